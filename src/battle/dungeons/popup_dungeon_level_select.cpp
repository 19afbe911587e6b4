/*
 * Lets the player pick a dungeon level, then fight it, sweep it or preview it, and pays the reward
 * when the fight is won. SetUp() fills the popup for one dungeon, and Next and Back move
 * currentLevel_ between 0 and maxLevelCurrent_. SetLevel() keeps reward_ in step with the level,
 * and both the sweep and the win payment read reward_. StartBattle() runs the callback stored by
 * OnClickBattle(), and a WinDungeon event later leads to OnReward().
 */
#include "battle/dungeons/popup_dungeon_level_select.h"

#include <algorithm>
#include <string>

#include "battle/dungeons/dungeon_rules.h"
#include "battle/dungeons/message_reward_dungeon.h"
#include "battle/dungeons/popup_preview_dungeon.h"
#include "battle/dungeons/popup_sweep_dungeon.h"
#include "core/popup_manager.h"
#include "core/popup_noti.h"
#include "core/sprite_manager.h"
#include "data/player/player_data.h"
#include "engine/scene/node.h"
#include "engine/ui/localization.h"
#include "quests/tutorial/tut_data_manager.h"
#include "services/ads/button_ads_base.h"
#include "services/analytics/analytics_manager.h"

namespace lf {

// autoSweepOn and btnClose may be absent from a layout; the other buttons are used unchecked and
// must be set before this runs. The event registration lasts until OnRemoved(), so it does not
// depend on the popup being visible.
void PopupDungeonLevelSelect::OnInit() {
  QBEventManager::AddListener<InGameEvent>(this);
  if (const PlayerData* profile = PlayerData::Find(); profile && autoSweepOn)
    autoSweepOn->node().SetActive(profile->GetIsAutoSweepDungeon());
  btnBack->onClick.Connect(this, &PopupDungeonLevelSelect::OnClickBack);
  btnNext->onClick.Connect(this, &PopupDungeonLevelSelect::OnClickNext);
  btnPreview->onClick.Connect(this, &PopupDungeonLevelSelect::OnClickPreview);
  btnAutoSweep->onClick.Connect(this, &PopupDungeonLevelSelect::OnClickAutoSweep);
  btnSweep->AddListener(this, &PopupDungeonLevelSelect::OnClickSweep);
  btnBattle->AddListenerDisable([] { PopupNoti::OpenPopupNoti(NotiType::NeedMoreMaterials); });
  // A completed advertisement enters the fight without a key.
  btnAds->ActionDone = [this] { StartBattle(); };
  if (btnClose) btnClose->onClick.Connect(this, [this] { OnClosePopup(); });
}

void PopupDungeonLevelSelect::OnRemoved() { QBEventManager::RemoveListener<InGameEvent>(this); }

// `table` is kept by address, so it must outlive the popup's use of it. `level` is an index from 0
// and is both the starting level and the highest one that can be chosen.
void PopupDungeonLevelSelect::SetUp(const RewardDungeonTable& table, int level, std::string title,
                                    ItemType item, StateSpamEnemy dungeon, int keys, std::string keyIcon) {
  rewardDungeonDataSo_ = &table;
  stateSpamEnemy_ = dungeon;
  itemType_ = item;
  totalKey_ = keys;
  const AdLocation placement = AdsManager::GetKeyByDungeonType(dungeon);
  btnAds->SetAdLocation(placement);
  SetBackPressable(true);
  // Both are set before SetText(), which reads currentLevel_ for the label and the reward.
  currentLevel_ = maxLevelCurrent_ = level;
  SetText();
  txtTitle->SetText(ui::Localization::Get().Localize(title));
  if (const SpriteManager* sprites = SpriteManager::Instance()) {
    icReward->SetPicture(sprites->GetSpriteItemData(item));
    const auto banners = sprites->GetSpriteDungeonBannerData(dungeon);
    // The banners come as a list: the first is the main picture, the second the left one. A
    // shorter list leaves the remaining image unchanged.
    if (banners.size() > 0) imgBannerDungeon->SetPicture(banners[0]);
    if (banners.size() > 1) imgBannerDungeonLeft->SetPicture(banners[1]);
  }
  const AdsManager* ads = AdsManager::Instance();
  const int viewsLeft = ads ? ads->GetCountAds(placement) : 0;
  // The advertisement button appears only when the keys are gone and views remain. Keys 1, views 2
  // shows the battle button; keys 0, views 2 the advertisement; keys 0, views 0 the battle button
  // again, switched off further down.
  const bool withKey = viewsLeft <= 0 || keys > 0;
  btnAds->node().SetActive(!withKey);
  btnBattle->node().SetActive(withKey);
  if (withKey) {
    iconKey->SetPicture(keyIcon);
    txtKey->SetText(dungeon_rules::KeysText(keys));
  } else {
    if (const SpriteManager* sprites = SpriteManager::Instance())
      iconKey->SetPicture(sprites->GetSpriteItemData(ItemType::Ad));
    // Here the label counts advertisement views instead of keys: 1 left of 3 reads "1/3".
    txtKey->SetText(std::to_string(viewsLeft) + "/" +
                    std::to_string(ads ? ads->GetCountAdsDefault(placement) : 0));
  }
  btnBattle->SetState(keys > 0);
}

void PopupDungeonLevelSelect::SetText() {
  // Levels count from 0 inside and from 1 on screen, so index 4 is shown as 5.
  txtLevelSelect->SetText(ui::Localization::Get().Localize("dungeon_Level") + " " +
                          std::to_string(currentLevel_ + 1));
  // Must come before the reward text, because this call refreshes reward_ for the current level.
  SetLevel(currentLevel_);
  txtReward->SetText(reward_.ToString());
}

// Changes the level and its reward but no label or button, and leaves maxLevelCurrent_ alone.
// MessageRewardDungeon uses it to move on to the next level, which may lie above that maximum.
void PopupDungeonLevelSelect::SetLevel(int level) {
  currentLevel_ = level;
  // The check keeps RowOrLast() from throwing on an empty table; reward_ then keeps its previous
  // value. A level beyond the table pays the last row.
  if (rewardDungeonDataSo_ && !rewardDungeonDataSo_->rewards.empty())
    reward_ = dungeon_rules::RowOrLast(rewardDungeonDataSo_->rewards, level);
}

// The caller supplies what starting the fight means. The callback is kept in the popup because the
// advertisement button starts the fight through StartBattle() as well.
void PopupDungeonLevelSelect::OnClickBattle(std::function<void()> startState) {
  startState_ = std::move(startState);
  btnBattle->AddListener(this, &PopupDungeonLevelSelect::StartBattle, true);
}

void PopupDungeonLevelSelect::StartBattle() {
  if (startState_) startState_();
  StartTask(HideNextFrame());
}

Task PopupDungeonLevelSelect::HideNextFrame() {
  // StartBattle() runs inside a button or advertisement callback. Waiting a frame lets that
  // callback return before the popup hides.
  co_await NextFrame{};
  Hide();
}

// Sets the buttons for a popup standing at its highest level: no Next and no sweep. After SetUp()
// the two levels are equal, so the last check turns sweeping on only if currentLevel_ has been
// lowered since.
void PopupDungeonLevelSelect::OnBeforeShow() {
  SetNextPressable(false);
  completed->SetActive(false);
  SetSweepEnabled(false);
  if (currentLevel_ == 0) SetBackPressable(false);
  if (currentLevel_ < maxLevelCurrent_ && totalKey_ > 0) SetSweepEnabled(true);
}

void PopupDungeonLevelSelect::OnClickNext() {
  if (currentLevel_ >= maxLevelCurrent_) return;
  ++currentLevel_;
  SetText();
  // Level 1 is reached here only from level 0, where Back was off, so it is switched on again.
  if (currentLevel_ == 1) {
    SetBackPressable(true);
    SetSweepEnabled(totalKey_ > 0);
  }
  // Runs after the level 1 check on purpose. With a maximum of 1, the step from 0 to 1 meets both,
  // and sweeping must end up off because the highest level has not been completed yet.
  if (currentLevel_ == maxLevelCurrent_) {
    SetNextPressable(false);
    completed->SetActive(false);
    SetSweepEnabled(false);
  }
}

void PopupDungeonLevelSelect::OnClickBack() {
  if (currentLevel_ <= 0) return;
  --currentLevel_;
  SetText();
  if (currentLevel_ == 0) SetBackPressable(false);
  // True only on the step down from the highest level; further steps need no change. With a
  // maximum of 4, going from 4 to 3 turns on Next, the completed mark and, with a key, the sweep.
  if (currentLevel_ == maxLevelCurrent_ - 1) {
    SetSweepEnabled(totalKey_ > 0);
    SetNextPressable(true);
    completed->SetActive(true);
  }
}

void PopupDungeonLevelSelect::OnClickSweep() {
  PopupManager* popups = MonoSingleton<PopupManager>::Find();
  if (!popups) return;
  // Copied into locals so that the setup callback holds its own values and does not reach back
  // into this popup, which closes below.
  const LargeNumber reward = reward_;
  const StateSpamEnemy dungeon = stateSpamEnemy_;
  const int keys = totalKey_;
  const ItemType item = itemType_;
  popups->OpenPopup<PopupSweepDungeon>(
      [reward, dungeon, keys, item](PopupSweepDungeon& sweep) { sweep.SetUp(reward, dungeon, keys, item); });
  OnClosePopup();
}

void PopupDungeonLevelSelect::OnClickPreview() {
  PopupManager* popups = MonoSingleton<PopupManager>::Find();
  if (!popups) return;
  // The title forms the end of the text keys, for the gem dungeon "dungeon_name_Evil hunt" and
  // "dungeon_detail_Evil hunt".
  const std::string title(GetTitle());
  popups->OpenPopup<PopupPreviewDungeon>([title](PopupPreviewDungeon& preview) {
    const auto& texts = ui::Localization::Get();
    preview.Init(texts.Localize("dungeon_name_" + title), texts.Localize("dungeon_detail_" + title));
  });
}

std::string_view PopupDungeonLevelSelect::GetTitle() const {
  return dungeon_rules::PreviewTitle(stateSpamEnemy_);
}

void PopupDungeonLevelSelect::OnClickAutoSweep() {
  PlayerData* profile = PlayerData::Find();
  if (!profile) return;
  profile->SetAutoSweepDungeon(!profile->GetIsAutoSweepDungeon());
  // Reads the setting back from the profile, so the mark shows the stored value.
  if (autoSweepOn) autoSweepOn->node().SetActive(profile->GetIsAutoSweepDungeon());
}

// Takes the key count from the profile again and updates what depends on it, without resetting the
// chosen level as SetUp() would. A missing profile counts as no keys.
void PopupDungeonLevelSelect::AutoSetKey() {
  const PlayerData* profile = PlayerData::Find();
  totalKey_ = profile ? profile->GetKeyDungeon(stateSpamEnemy_) : 0;
  txtKey->SetText(dungeon_rules::KeysText(totalKey_));
  btnBattle->SetState(totalKey_ > 0);
  SetSweepEnabled(totalKey_ > 0 && currentLevel_ < maxLevelCurrent_);
}

void PopupDungeonLevelSelect::ShowTut() {
  if (TutDataManager* tutorials = TutDataManager::Find())
    tutorials->ShowTutFocus(HandFocusDirection::right_down, nullptr, nullptr, btnBattle->Button(), nullptr,
                            true);
}

void PopupDungeonLevelSelect::OnQBEvent(InGameEvent record) {
  // The key is spent and the reward paid on a win, not when the fight starts.
  if (record.EventType == InGameEventType::WinDungeon) OnReward();
}

void PopupDungeonLevelSelect::OnReward() {
  PlayerData* profile = PlayerData::Find();
  if (!profile) return;
  // Two keys become 1. A fight entered by advertisement with 0 keys would give -1, so the count
  // stops at 0.
  const int keysLeft = std::max(profile->GetKeyDungeon(stateSpamEnemy_) - 1, 0);
  profile->SetKeyDungeon(stateSpamEnemy_, keysLeft);
  // Pays the reward of the level last set, whether by Next, Back or the message's move to the next
  // level.
  profile->SetValue(itemType_, profile->GetValue(itemType_) + reward_);
  const AdsManager* ads = AdsManager::Instance();
  const int viewsLeft = ads ? ads->GetCountAds(AdsManager::GetKeyByDungeonType(stateSpamEnemy_)) : 0;
  std::string icon;
  if (const SpriteManager* sprites = SpriteManager::Instance()) icon = sprites->GetSpriteItemData(itemType_);
  if (PopupManager* popups = MonoSingleton<PopupManager>::Find()) {
    const LargeNumber reward = reward_;
    const StateSpamEnemy dungeon = stateSpamEnemy_;
    const int level = currentLevel_;
    // Captures copies of the values just settled, so the message shows the key count after this
    // win. Capturing locals instead of members also keeps `this` out of the callback.
    popups->OpenPopup<MessageRewardDungeon>([=](MessageRewardDungeon& message) {
      message.SetUp(icon, reward, dungeon, keysLeft, viewsLeft, level);
    });
  }
  if (AnalyticsManager* analytics = AnalyticsManager::instance())
    analytics->Gem_earn_virtual_currency(reward_.ToString(), "dungeon_evil_hunt", itemType_,
                                         RewardType::None);
}

void PopupDungeonLevelSelect::SetSweepEnabled(bool on) { btnSweep->SetState(on); }
void PopupDungeonLevelSelect::SetNextPressable(bool on) { btnNext->interactable = on; }
void PopupDungeonLevelSelect::SetBackPressable(bool on) { btnBack->interactable = on; }

}  // namespace lf
