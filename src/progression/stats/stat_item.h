#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/in_game_event.h"
#include "core/kit/kit.h"
#include "core/numbers/large_number.h"
#include "core/qb_event_manager.h"
#include "data/tables/attribute_type.h"
#include "data/tables/hero_tables.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/stats/stat_ledger.h"
#include "progression/stats/stat_rules.h"

namespace lf {

class StatItem;
class StatsHeroControl;

// The upgrade button of a stat row: a press buys one level when the coins cover the price, and holding
// it buys more in a quickening repeat (stat_rules). Releasing after a repeat tells the battle that the
// stats settled. Hold time is scaled game time; main thread.
class ButtonUpgradeStats : public Behaviour {
 public:
  // Set by the row's layout.
  Ref<ui::Button> button;
  Ref<ui::Image> imageBg;
  Ref<StatItem> statItem;
  std::string spCanUpgrade = "ui/button-green";
  std::string spNoUpgrade = "ui/button-slate";
  float holdTime = stat_rules::kHoldSeconds;

  bool isHolding() const { return isHolding_; }
  bool isUpgrade() const { return isUpgrade_; }
  // Shows whether the price is affordable; nothing when unchanged.
  void UpdateBg(bool affordable);

  void OnCreate() override;
  void OnEnable() override;

 private:
  void OnPointerDown();
  void OnPointerUp();
  Routine Repeat();

  bool isHolding_ = false;
  bool isUpgrade_ = true;
  RoutineHandle repeat_;
};

// One row of the stat panel: a stat's upgrade level, its value and the coin price of the next level, with
// the upgrade button; locked while another stat is below its unlock level, and marked at the highest
// level, where it moves to the end of the panel. Listens to coin changes, unlocks and owned-bonus changes
// from creation to removal; main thread.
class StatItem : public Behaviour, public QBEventListener<InGameEvent> {
 public:
  static constexpr float kPressAnimationSeconds = 0.1f;
  static constexpr float kEnhanceScale = 1.15f;
  static constexpr int32_t kAdBonusLevels = 3;
  static constexpr float kAdOfferPauseSeconds = 3.0f;

  // Set by the panel.
  AttributeType attributeType = AttributeType::ATTACK;
  // The ledger and the curve outlive the row: they belong to the scene's data.
  StatLedger* ledger = nullptr;
  const StatData* data = nullptr;
  Ref<StatsHeroControl> statsHeroControl;
  bool isPercent = false;
  AttributeType attributeTypeUnlock = AttributeType::NA;
  int32_t levelUnlock = 0;

  // Set by the layout.
  Ref<ui::Label> txtName;
  Ref<ui::Label> txtLevel;
  Ref<ui::Label> txtStats;
  Ref<ui::Label> txtCoinUpgrade;
  Ref<ui::Label> txtLockDes;
  Ref<ui::Image> icon;
  Ref<ui::Image> imgBack;
  Ref<Node> lockObj;
  Ref<Node> maxLevelObj;
  Ref<Node> enhanceHighlight;
  Ref<ButtonUpgradeStats> buttonUpgrade;
  Ref<ui::Button> btnAds;

  void Build(Node& root);

  int32_t level() const { return level_; }
  bool isLock() const { return isLock_; }
  const LargeNumber& coinUpgrade() const { return coinUpgrade_; }

  // Buys one level at the shown price; `seconds` is the length of the row's pulse. Nothing when the coins
  // fall short or the row is at its highest level.
  void UpdateStat(float seconds);
  void SetText();
  void CheckStatButtonUpgrade();
  void Unlock();
  void ShowLockObj();
  void SetBack(std::string_view picture);
  bool IsMaxLevel() const;
  // The advertisement bonus: a completed view grants up to three levels without coins.
  void OnAdsClick();
  void GrantAdLevels();
  bool IsAdsOk() const { return timeShowAd_ > stat_rules::kUpgradesBeforeAdOffer; }
  bool isAdsReady() const { return isAdsReady_; }

  void OnCreate() override;
  void OnRemoved() override;
  void OnQBEvent(InGameEvent record) override;

 private:
  void PlayAnimationUpdate(float seconds);
  void ShowUpgradeOrAd(bool upgrade);
  void RaiseEnhance() const;

  int32_t level_ = 1;
  int32_t timeShowAd_ = 0;
  bool isLock_ = false;
  bool listening_ = false;
  bool isAdsReady_ = false;
  LargeNumber stats_;
  LargeNumber coinUpgrade_;
};

// The stat panel: its rows in list order, with backgrounds alternating from the top. Main thread.
class StatsHeroControl : public Behaviour {
 public:
  std::vector<Ref<StatItem>> statItems;
  std::array<std::string, 2> sprites{"ui/panel", "ui/panel-dim"};

  // Moves a row that reached its highest level to the end and lays the backgrounds again.
  void ChangePosStatsItemMax(StatItem& row);
  void LayBackgrounds();
};

}  // namespace lf
