#pragma once

#include <map>
#include <string>

#include "tools/playtest/driver.h"
#include "tools/playtest/player.h"
#include "tools/playtest/view_reading.h"

namespace lf::playtest {

// The careless player: puts every coin into the cheapest stat, calls the boss whenever it may, taps away
// whatever stands in front of the battle (the spotlighted control first, so tutorials still pass) and
// goes back to the battle from any sheet at once. It looks at its quest only now and then, so that the
// levels run far ahead of the quests. It looks twice a second of game time and reads the save once a
// second.
class CarelessPlayer : public Player {
 public:
  static constexpr double kStepSeconds = 0.5;
  static constexpr double kReadSeconds = 1.0;
  // It forgets its quests for this long, then claims what is ready for a short while.
  static constexpr double kQuestNeglectSeconds = 10 * 60;
  static constexpr double kQuestClaimSeconds = 20;
  // How often it presses one control of a popup before it tries another.
  static constexpr int kPressesPerControl = 2;

  void Play(Driver& driver, double seconds) override;

 private:
  bool Act(Driver& driver, const View& view);
  bool HandlePopup(Driver& driver, const View& view);
  bool ClaimQuest(Driver& driver, const View& view);
  bool CallBoss(Driver& driver, const View& view);
  bool BuyCheapestStat(Driver& driver, const View& view);

  std::map<std::string, std::string> saved_;
  double sinceRead_ = kReadSeconds;
  double questClock_ = 0;
  FrontPopup popup_;
};

}  // namespace lf::playtest
