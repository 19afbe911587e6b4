#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "tools/playtest/driver.h"
#include "tools/playtest/player.h"

namespace lf::playtest {

// The keen player: follows every tutorial (taps the spotlighted control, reads each page), claims what is
// ready, puts its coins into the stats the quest asks for and then into the cheapest, watches the short
// advertisement a stat offers for free levels, closes what it has finished with, leaves the mine once it
// has read its pages, and tries the boss again once it has grown stronger since it lost. It looks four
// times a second of game time and reads the save once a second.
class AttentivePlayer : public Player {
 public:
  static constexpr double kStepSeconds = 0.25;
  static constexpr double kReadSeconds = 1.0;
  // After a loss it buys at least this many levels before it calls the boss again.
  static constexpr int kLevelsBeforeRetry = 3;
  // How often it presses one control of a popup before it takes it for done.
  static constexpr int kPressesPerControl = 2;
  // How long it looks at a sheet before it goes back to the battle.
  static constexpr double kSheetReadSeconds = 2.0;
  // How long it looks at a popup before it presses anything in it.
  static constexpr double kPopupReadSeconds = 1.0;

  void Play(Driver& driver, double seconds) override;

  // A wallet amount as the game writes it ("950", "12.5A", "3.2AB") as a number; nullopt when unreadable.
  static std::optional<double> ParseAmount(std::string_view text);

 private:
  // One decision; true when it touched something.
  bool Act(Driver& driver, const View& view);
  bool WakeUp(Driver& driver, const View& view);
  bool HandleSpotlight(Driver& driver, const View& view);
  bool HandlePopup(Driver& driver, const View& view);
  bool ClaimQuest(Driver& driver, const View& view);
  bool CallBoss(Driver& driver, const View& view);
  bool TakeFreeLevels(Driver& driver, const View& view);
  bool BuyStat(Driver& driver, const View& view);
  bool BackToBattle(Driver& driver, const View& view);
  void ReadSave(Driver& driver);

  std::map<std::string, std::string> saved_;
  double sinceRead_ = kReadSeconds;
  int levelsSinceLoss_ = kLevelsBeforeRetry;
  std::optional<std::string> lastState_;
  // The popup in front, its controls' presses, the last of them, and the controls that led to an
  // advertisement.
  std::string frontPopup_;
  std::map<std::string, int> presses_;
  std::string lastPopupPress_;
  std::set<std::string> advertised_;
  double sheetSeconds_ = 0;
  double popupSeconds_ = 0;
};

}  // namespace lf::playtest
