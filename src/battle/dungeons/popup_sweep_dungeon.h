#pragma once

#include "core/numbers/large_number.h"
#include "core/popup.h"
#include "core/state_spam_enemy.h"
#include "data/tables/item_type.h"
#include "data/tables/reward_tables.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

// The sweep: choose how many keys to spend on a level already beaten, each paying its reward once without
// a fight. The trait dungeon sweeps at its furthest bar. Main thread.
class PopupSweepDungeon : public Popup {
 public:
  const RewardDungeonTraitTable* rewardDungeonTraitDataSo = nullptr;
  Ref<ui::Button> btnMin, btnMax, btnNext, btnBack, btnSweep;
  Ref<ui::Label> txtKeyValueTotal, txtKeyValue;
  Ref<ui::Image> keyIcon;

  void SetUp(const LargeNumber& reward, StateSpamEnemy dungeon, int keys, ItemType itemType);
  void SetUpModeTrait(StateSpamEnemy dungeon, int keys);
  void SetMin();
  void SetMax();
  void Increment();
  void Decrement();
  void OnSweep();
  void OnSweepModeTrait();
  void Close() { OnClosePopup(); }
  int KeysChosen() const { return currentKeyValue_; }

  void OnInit() override;
  void Build(Node& root);

 private:
  void Prepare(StateSpamEnemy dungeon, int keys, bool trait);
  void Refresh();

  int totalKeyValue_ = 0;
  int currentKeyValue_ = 1;
  bool trait_ = false;
  LargeNumber reward_;
  StateSpamEnemy stateSpamEnemy_ = StateSpamEnemy::DungeonGem;
  ItemType itemType_ = ItemType::Gem;
};

// What a sweep pays, shown before it is taken: the level's reward times the keys spent.
class PopupRewardAutoDungeon : public Popup {
 public:
  Ref<ui::Image> itemIcon;
  Ref<ui::Label> itemValue;
  Ref<ui::Button> rewardButton;

  void SetUp(PopupSweepDungeon& sweep, StateSpamEnemy dungeon, const LargeNumber& reward, ItemType itemType,
             int keys);
  void OnReward();
  const LargeNumber& Reward() const { return reward_; }

  void OnInit() override;
  void Build(Node& root);

 private:
  Ref<PopupSweepDungeon> popupSweepDungeon_;
  StateSpamEnemy dungeonType_ = StateSpamEnemy::DungeonGem;
  LargeNumber reward_;
  ItemType itemType_ = ItemType::Gem;
  int currentValue_ = 0;
};

}  // namespace lf
