/*
 * Lets the player choose a number of keys and trades them for rewards without a fight. For the
 * gem, gold and relic dungeons OnSweep only opens PopupRewardAutoDungeon, whose OnReward spends
 * the keys and pays. For the trait dungeon OnSweepModeTrait does both at once and opens
 * PopupRewardModeTrait with the result. In either case the keys are counted again from the
 * player's data before they are spent, and the level select below is told to refresh.
 */
#include "battle/dungeons/popup_sweep_dungeon.h"

#include <algorithm>
#include <string>

#include "battle/dungeons/dungeon_rules.h"
#include "battle/dungeons/popup_dungeon_level_select.h"
#include "battle/dungeons/popup_dungeon_level_select_trait.h"
#include "battle/dungeons/popup_reward_mode_trait.h"
#include "core/popup_manager.h"
#include "core/sprite_manager.h"
#include "data/player/player_data.h"
#include "engine/scene/node.h"

namespace lf {

namespace {
PopupManager* Popups() { return MonoSingleton<PopupManager>::Find(); }
}  // namespace

void PopupSweepDungeon::OnInit() {
  btnMin->onClick.Connect(this, &PopupSweepDungeon::SetMin);
  btnMax->onClick.Connect(this, &PopupSweepDungeon::SetMax);
  btnNext->onClick.Connect(this, &PopupSweepDungeon::Increment);
  btnBack->onClick.Connect(this, &PopupSweepDungeon::Decrement);
  // The mode is read at the press, so one listener serves both, whichever setup ran last.
  btnSweep->onClick.Connect(this, [this] { trait_ ? OnSweepModeTrait() : OnSweep(); });
  if (btnClose) btnClose->onClick.Connect(this, [this] { OnClosePopup(); });
}

void PopupSweepDungeon::SetUp(const LargeNumber& reward, StateSpamEnemy dungeon, int keys,
                              ItemType itemType) {
  reward_ = reward;
  itemType_ = itemType;
  Prepare(dungeon, keys, false);
}

// No reward or item is passed, because OnSweepModeTrait looks the pay up in its table.
void PopupSweepDungeon::SetUpModeTrait(StateSpamEnemy dungeon, int keys) { Prepare(dungeon, keys, true); }

void PopupSweepDungeon::Prepare(StateSpamEnemy dungeon, int keys, bool trait) {
  stateSpamEnemy_ = dungeon;
  totalKeyValue_ = keys;
  // Each opening starts again at one key, whatever was chosen before.
  currentKeyValue_ = 1;
  trait_ = trait;
  if (const SpriteManager* sprites = SpriteManager::Instance())
    keyIcon->SetPicture(sprites->GetSpriteDungeonDataOtherKey(dungeon));
  Refresh();
}

void PopupSweepDungeon::Refresh() {
  txtKeyValue->SetText(std::to_string(currentKeyValue_) + "/" + std::to_string(totalKeyValue_));
  txtKeyValueTotal->SetText("x" + std::to_string(totalKeyValue_));
  // The buttons stop at the ends of the range: with 2 of 5 keys all four work, with 1 of 1 none
  // does.
  btnMin->interactable = btnBack->interactable = currentKeyValue_ > 1;
  btnMax->interactable = btnNext->interactable = currentKeyValue_ < totalKeyValue_;
}

void PopupSweepDungeon::SetMin() {
  currentKeyValue_ = 1;
  Refresh();
}

void PopupSweepDungeon::SetMax() {
  // The choice stays between 1 and the total, and the lower bound of 1 holds even when the total
  // is 0.
  currentKeyValue_ = std::max(totalKeyValue_, 1);
  Refresh();
}

void PopupSweepDungeon::Increment() {
  currentKeyValue_ = std::min(currentKeyValue_ + 1, std::max(totalKeyValue_, 1));
  Refresh();
}

void PopupSweepDungeon::Decrement() {
  currentKeyValue_ = std::max(currentKeyValue_ - 1, 1);
  Refresh();
}

void PopupSweepDungeon::OnSweep() {
  PopupManager* popups = Popups();
  if (!popups) return;
  // The callback gets copies and a Ref instead of this popup's members, so it can tell when the
  // popup is gone. No key is spent at this point.
  Ref<PopupSweepDungeon> self(*this);
  const StateSpamEnemy dungeon = stateSpamEnemy_;
  const LargeNumber reward = reward_;
  const ItemType item = itemType_;
  const int keys = currentKeyValue_;
  popups->OpenPopup<PopupRewardAutoDungeon>([=](PopupRewardAutoDungeon& result) {
    if (PopupSweepDungeon* sweep = self.get()) result.SetUp(*sweep, dungeon, reward, item, keys);
  });
  OnClosePopup();
}

void PopupSweepDungeon::OnSweepModeTrait() {
  PlayerData* profile = PlayerData::Find();
  PopupManager* popups = Popups();
  // The table pointer starts as null and has to be assigned from outside; until then a press does
  // nothing.
  if (!profile || !popups || !rewardDungeonTraitDataSo) return;
  const int bar = profile->GetLevelState(stateSpamEnemy_);
  // Limits the choice to the keys owned now: 3 chosen with 2 owned sweeps 2. With none left the
  // method returns before anything is paid.
  const int keys = std::min(currentKeyValue_, profile->GetKeyDungeon(stateSpamEnemy_));
  if (keys <= 0) return;
  const RewardDungeonTraitTable& table = *rewardDungeonTraitDataSo;
  const std::vector<int32_t> counts = PopupRewardModeTrait::FragmentCounts(table, bar, keys);
  // Points grow with the keys like the fragments do, and a table without rows pays zero points.
  const LargeNumber points = table.rewards.empty()
                                 ? LargeNumber()
                                 : dungeon_rules::RowOrLast(table.rewards, bar) * static_cast<float>(keys);
  // No fight took place, so the popup shows the highest damage on record.
  const LargeNumber best = profile->GetHighestDamage();
  popups->OpenPopup<PopupRewardModeTrait>([counts, points, best](PopupRewardModeTrait& popup) {
    popup.ClaimReward({0, 1, 2, 3}, counts, points, best);
  });
  profile->SetKeyDungeon(stateSpamEnemy_, profile->GetKeyDungeon(stateSpamEnemy_) - keys);
  // This follows the new key count because AutoSetKey reads it from the player's data.
  if (PopupDungeonLevelSelectTrait* select = popups->Find<PopupDungeonLevelSelectTrait>())
    select->AutoSetKey();
  OnClosePopup();
}

void PopupRewardAutoDungeon::OnInit() {
  rewardButton->onClick.Connect(this, &PopupRewardAutoDungeon::OnReward);
}

void PopupRewardAutoDungeon::SetUp(PopupSweepDungeon& sweep, StateSpamEnemy dungeon,
                                   const LargeNumber& reward, ItemType itemType, int keys) {
  popupSweepDungeon_ = sweep;
  dungeonType_ = dungeon;
  itemType_ = itemType;
  currentValue_ = keys;
  // Holds the pay for all chosen keys, not for one: 100 with 3 keys is stored as 300. OnReward
  // relies on this.
  reward_ = reward * static_cast<float>(keys);
  itemValue->SetText("+" + reward_.ToString());
  if (const SpriteManager* sprites = SpriteManager::Instance())
    itemIcon->SetPicture(sprites->GetSpriteItemData(itemType));
}

void PopupRewardAutoDungeon::OnReward() {
  PlayerData* profile = PlayerData::Find();
  if (!profile) return;
  // Spent from the keys owned now, never more than there are.
  const int owned = profile->GetKeyDungeon(dungeonType_);
  const int spent = std::min(currentValue_, owned);
  profile->SetKeyDungeon(dungeonType_, owned - spent);
  if (PopupManager* popups = Popups())
    if (PopupDungeonLevelSelect* select = popups->Find<PopupDungeonLevelSelect>()) select->AutoSetKey();
  // Pays the share of the total that the spent keys cover: with 300 for 3 keys and only 2 owned,
  // 300 * 2 / 3 = 200. The cast keeps the division from being cut to 0, and spent > 0 means
  // currentValue_ is above 0 too, so nothing is divided by zero.
  if (spent > 0)
    profile->SetValue(itemType_,
                      profile->GetValue(itemType_) + reward_ * (static_cast<float>(spent) / currentValue_));
  // The sweep popup is held by a Ref and may be gone by now, hence the check.
  if (PopupSweepDungeon* sweep = popupSweepDungeon_.get()) sweep->Close();
  OnClosePopup();
}

}  // namespace lf
