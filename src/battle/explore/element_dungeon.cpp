/*
 * Takes one dungeon tile from its key count to the fight. SetUp chooses between the key door and
 * the advertisement door, and runs again when the tile is shown or when an event reports a key
 * change for its dungeon. Both doors open the same level select, which is handed a start callback;
 * that callback runs EnterDungeon, which brings the battle tab back and switches the enemy manager
 * to this dungeon's state.
 */
#include "battle/explore/element_dungeon.h"

#include <string>

#include "battle/dungeons/dungeon_rules.h"
#include "battle/dungeons/popup_dungeon_level_select.h"
#include "battle/dungeons/popup_dungeon_level_select_trait.h"
#include "battle/fighters/enemy_manager.h"
#include "battle/modes/state_spam_enemy_normal.h"
#include "core/popup_manager.h"
#include "core/sheet_controller.h"
#include "core/sprite_manager.h"
#include "data/player/player_data.h"
#include "engine/scene/node.h"
#include "services/ads/ads_manager.h"

namespace lf {

AdLocation ElementDungeon::GetKeyByDungeonType(StateSpamEnemy dungeon) {
  return AdsManager::GetKeyByDungeonType(dungeon);
}

std::string_view ElementDungeon::GetTitle(StateSpamEnemy dungeon) {
  return dungeon_rules::TileTitle(dungeon);
}

void ElementDungeon::OnCreate() {
  btnEnter->AddListener(this, &ElementDungeon::OnClickButton);
  btnAds->AddListener(this, &ElementDungeon::OnClickButton);
  QBEventManager::AddListener<InGameEvent>(this);
}

void ElementDungeon::OnRemoved() { QBEventManager::RemoveListener<InGameEvent>(this); }

void ElementDungeon::SetUp() {
  const PlayerData* profile = PlayerData::Find();
  key_ = profile ? profile->GetKeyDungeon(dungeonType) : 0;
  const AdsManager* ads = AdsManager::Instance();
  timeEnterAd_ = ads ? ads->GetCountAds(GetKeyByDungeonType(dungeonType)) : 0;
  // The key door shows when keys are left, and also when neither keys nor advertisement entries
  // are, so one door is visible in each case: 0 keys and 2 entries give the advertisement door, 0
  // and 0 the key door.
  const bool withKey = timeEnterAd_ <= 0 || key_ > 0;
  btnEnter->node().SetActive(withKey);
  btnAds->node().SetActive(!withKey);
  if (withKey) btnEnter->SetNoti(key_ > 0);
  const SpriteManager* sprites = SpriteManager::Instance();
  if (sprites)
    keyIcon->SetPicture(withKey ? std::string(sprites->GetSpriteDungeonDataOtherKey(dungeonType))
                                : std::string(sprites->GetSpriteItemData(ItemType::Ad)));
  keyValue->SetText(dungeon_rules::KeysText(withKey ? key_ : timeEnterAd_));
}

void ElementDungeon::OnQBEvent(InGameEvent record) {
  // Which dungeon changed is read from the shared event object and not from the record, so a
  // sender has to fill the shared one first.
  if (record.EventType == InGameEventType::ChangeKeyDungeon &&
      InGameEvent::shared().stateSpamEnemy == dungeonType)
    SetUp();
}

void ElementDungeon::UnlockDungeon() {
  if (PlayerData* profile = PlayerData::Find()) profile->SetUnlockDungeon(static_cast<int32_t>(dungeonType));
}

void ElementDungeon::EnterDungeon() const {
  EnemyManager* enemies = EnemyManager::Find();
  if (!enemies) return;
  // Done before ChangeState, while the campaign state can still be the current one; in another
  // state the cast gives null and the step is skipped.
  if (auto* campaign = dynamic_cast<StateSpamEnemyNormal*>(enemies->GetBaseStateSpamEnemy()))
    campaign->HideUi();
  // The fight is watched: the battle tab comes back, so that nothing counts the battle as covered.
  if (SheetController* sheets = SheetController::Find()) {
    if (SheetButton* battle = sheets->AttackButton()) {
      battle->OnClick();
    } else {
      sheets->CloseOpenedSheet();
    }
  }
  enemies->ChangeState(dungeonType);
}

void ElementDungeon::ShowPopupLevelSelect() {
  PopupManager* popups = MonoSingleton<PopupManager>::Find();
  const PlayerData* profile = PlayerData::Find();
  if (!popups || !profile) return;
  // The callback may run after the tile is gone, so it holds a Ref and checks it instead of
  // capturing `this`.
  const Ref<ElementDungeon> self(*this);
  const auto start = [self] {
    if (const ElementDungeon* tile = self.get()) tile->EnterDungeon();
  };
  const int keys = profile->GetKeyDungeon(dungeonType);
  // The trait dungeon has to branch off before the table check below: its tile is built with a
  // null reward table, and the check would return without opening a popup.
  if (dungeonType == StateSpamEnemy::DungeonTrait) {
    popups->OpenPopup<PopupDungeonLevelSelectTrait>([start, keys](PopupDungeonLevelSelectTrait& select) {
      select.OnClickBattle(start);
      select.SetUp(keys);
    });
    return;
  }
  if (!rewardDungeonDataSo) return;
  const int level = profile->GetLevelState(dungeonType);
  std::string icon;
  if (const SpriteManager* sprites = SpriteManager::Instance())
    icon = sprites->GetSpriteDungeonDataOtherKey(dungeonType);
  // The members are copied to locals so that [=] captures their values; naming a member in the
  // lambda would capture `this`. The table itself is captured as a pointer and has to outlive the
  // popup's set-up.
  const RewardDungeonTable* table = rewardDungeonDataSo;
  const std::string title = titleText;
  const ItemType item = itemType;
  const StateSpamEnemy dungeon = dungeonType;
  popups->OpenPopup<PopupDungeonLevelSelect>([=](PopupDungeonLevelSelect& select) {
    select.SetUp(*table, level, title, item, dungeon, keys, icon);
    select.OnClickBattle(start);
  });
}

}  // namespace lf
