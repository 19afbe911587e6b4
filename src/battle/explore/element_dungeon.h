#pragma once

#include <string>

#include "core/button_base.h"
#include "core/in_game_event.h"
#include "core/qb_event_manager.h"
#include "core/state_spam_enemy.h"
#include "data/tables/item_type.h"
#include "data/tables/reward_tables.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/ads/ads_manager.h"

namespace lf {

// One dungeon in the explore list: its banner and title, what it pays, the keys left (or, with none, the
// advertisement entries left today) and the door to its level select. It refreshes when shown and when
// that dungeon's keys change. Main thread.
class ElementDungeon : public Behaviour, public QBEventListener<InGameEvent> {
 public:
  ItemType itemType = ItemType::Gem;
  const RewardDungeonTable* rewardDungeonDataSo = nullptr;
  StateSpamEnemy dungeonType = StateSpamEnemy::DungeonGem;
  Ref<ui::Label> txtTitle, keyValue;
  Ref<ui::Image> iconReward, keyIcon;
  Ref<ButtonBase> btnEnter, btnAds;
  std::string titleText;  // the localization key of the name the level select shows

  void SetUp();
  void OnClickButton() { ShowPopupLevelSelect(); }
  void ShowPopupLevelSelect();
  // Marks the dungeon open: its lock has lifted.
  void UnlockDungeon();
  int Keys() const { return key_; }

  static AdLocation GetKeyByDungeonType(StateSpamEnemy dungeon);
  static std::string_view GetTitle(StateSpamEnemy dungeon);

  void OnCreate() override;
  void OnEnable() override { SetUp(); }
  void OnRemoved() override;
  void OnQBEvent(InGameEvent record) override;

 private:
  void EnterDungeon() const;

  int key_ = 0;
  int timeEnterAd_ = 0;
};

}  // namespace lf
