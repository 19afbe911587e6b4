#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "tools/playtest/driver.h"
#include "tools/playtest/player.h"
#include "tools/playtest/view_reading.h"

namespace lf::playtest {

class ExploreTrips;

// The keen player: follows every tutorial (taps the spotlighted control, reads each page), claims what is
// ready, pulls from the summon shop for gems when a quest asks for summons, puts its coins into the stats
// the quest asks for and then into the cheapest, watches the short
// advertisement a stat offers for free levels, closes what it has finished with, spends its dungeon keys,
// keeps a research going, digs the mine when its pickaxes have piled up, and tries the boss again once it
// has grown stronger since it lost. Every few minutes it goes round the sheets that have something new for
// it: levels and ranks up its heroes and unlocks new ones, enhances and equips the best of its gear, skills
// and companions, finds and enhances relics, spends mastery points, rolls its first traits, pulls summons
// with the gems it can spare, takes the free gems, buys the guild's daily offers and exchanges pieces for a
// hero it lacks. It looks four times a second of game time and reads the save once a second.
class AttentivePlayer : public Player {
 public:
  AttentivePlayer();
  ~AttentivePlayer() override;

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
  // How long one popup may stay in front before it tries all of its controls again.
  static constexpr double kPopupRetrySeconds = 20.0;

  void Play(Driver& driver, double seconds) override;

  // At most this many advertisements a calendar day; it closes any beyond. No limit when negative.
  void LimitAdvertisements(int perDay) { adsPerDay_ = perDay; }
  // The battle stops while it digs, so it goes down the mine once a sitting or so, as its pickaxes pile up:
  // at least this much play comes before the first visit and between two (half an hour unless set).
  void SpaceMineVisits(double seconds) { mineVisitSeconds_ = seconds; }
  // Advertisements it watched, and the most on one day.
  int advertisementsWatched() const { return adsWatched_; }
  int mostAdvertisementsInADay() const { return mostAdsInADay_; }
  // Fights it lost, anywhere; and campaign bosses it lost to below level 100, to their blows or to their
  // clock. A wave that beats the hero between bosses is no boss lost.
  int losses() const { return losses_; }
  int bossesLostBelowLevel100() const { return bossesLostBelow100_; }
  // A boss is taken for fought while its clock (the campaign's only "txtTime") was seen this recently.
  static constexpr double kBossClockSeenSeconds = 35;

  // Gems it spent on summons, heroes and the guild's offers in its rounds, and heroes it unlocked or bought.
  double gemsSpent() const;
  int heroesGained() const;

  // A wallet amount as the game writes it ("950", "12.5A", "3.2AB") as a number; nullopt when unreadable.
  static std::optional<double> ParseAmount(std::string_view text);

 private:
  // One decision; true when it touched something.
  bool Act(Driver& driver, const View& view);
  // The tutorial's spotlight, tapped once in reach; one that stays out of reach for long is scrolled to, or
  // else left for a moment to what covers it.
  bool FollowSpotlight(Driver& driver, const View& view);
  bool HandlePopup(Driver& driver, const View& view);
  bool ClaimQuest(Driver& driver, const View& view);
  bool CallBoss(Driver& driver, const View& view);
  // A summon quest under way: the quest panel leads to the summon shop, where it pulls eleven for gems.
  bool GoSummon(Driver& driver, const View& view);
  bool Summon(Driver& driver, const View& view);
  bool TakeFreeLevels(Driver& driver, const View& view);
  bool BuyStat(Driver& driver, const View& view);
  // Scrolls the stat list to its next row now and then; true when it moved.
  bool RevealNextStat(Driver& driver);
  bool BackToBattle(Driver& driver, const View& view);
  void ReadSave(Driver& driver);
  // Trips out of the campaign (attentive_explore.cpp): the dungeons while keys last, research when none
  // runs, the mine when pickaxes have piled up; and, down there, the digging.
  bool Explore(Driver& driver, const View& view);
  bool DigInMine(Driver& driver, const View& view);
  std::shared_ptr<ExploreTrips> trips_;
  // A round of growth when one is due or under way (attentive_growth.cpp); true when it touched something.
  struct Growth;
  bool Grow(Driver& driver, const View& view);
  std::unique_ptr<Growth> growth_;

  std::map<std::string, std::string> saved_;
  double sinceRead_ = kReadSeconds;
  int levelsSinceLoss_ = kLevelsBeforeRetry;
  std::optional<std::string> lastState_;
  // The popup in front, its controls' presses, the last of them, and the controls that led to an
  // advertisement.
  FrontPopup popup_;
  int idleInPopup_ = 0;
  std::string lastPopupPress_;
  std::set<std::string> advertised_;
  double sheetSeconds_ = 0;
  // Seconds since it last let the quest panel lead it to the summon shop.
  double sinceSummonVisit_ = kSummonVisitSeconds;
  // The summon shop's row it went for ("summonGears"), as the quest panel is hidden under the shop.
  std::string summonRow_;
  // The stat row it scrolled to last, and how long ago.
  static constexpr int kStatRows = 10;
  static constexpr double kRevealSeconds = 2.0;
  int revealRow_ = 0;
  static constexpr double kSpotlightWaitSeconds = 10.0;
  double spotlightOutOfReachSeconds_ = 0;
  double sinceReveal_ = 0;
  static constexpr double kSummonVisitSeconds = 30;
  // How long the front popup, `readPopup_`, has been read before anything in it is pressed.
  double popupSeconds_ = 0;
  std::string readPopup_;
  bool AdvertisementShown(Driver& driver);
  int adsPerDay_ = -1;
  double mineVisitSeconds_ = 30 * 60;
  long long adsDay_ = -1;
  int adsToday_ = 0;
  int adsWatched_ = 0;
  int mostAdsInADay_ = 0;
  bool watching_ = false;
  int losses_ = 0;
  int bossesLostBelow100_ = 0;
  // When the campaign boss's clock was last on screen, in seconds of play; negative before.
  double bossClockSeenAt_ = -1;
};

}  // namespace lf::playtest
