/*
 * Runs the trait dungeon's door: it decides between fighting with a key and fighting after an
 * advertisement, and opens the sweep and preview popups. SetUp stores the key count and OnShowDone
 * relies on it, so SetUp has to come first. OnClickBattle supplies the function that starts the
 * fight, and both the battle button and a finished advertisement reach it through
 * BtnAdsActionDone. After a sweep AutoSetKey reads the keys again from the player's data.
 */
#include "battle/dungeons/popup_dungeon_level_select_trait.h"

#include <string>

#include "battle/dungeons/dungeon_rules.h"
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

namespace lf {

namespace {
constexpr StateSpamEnemy kTrait = StateSpamEnemy::DungeonTrait;
}  // namespace

void PopupDungeonLevelSelectTrait::OnInit() {
  btnSweep->AddListener(this, &PopupDungeonLevelSelectTrait::OnClickSweep);
  btnPreview->onClick.Connect(this, &PopupDungeonLevelSelectTrait::OnClickPreview);
  // Answers a press made while the button is disabled, the state SetUp and AutoSetKey give it when
  // no key is left.
  btnBattle->AddListenerDisable([] { PopupNoti::OpenPopupNoti(NotiType::NeedMoreMaterials); });
  if (btnClose) btnClose->onClick.Connect(this, [this] { OnClosePopup(); });
}

void PopupDungeonLevelSelectTrait::OnClickBattle(std::function<void()> startState) {
  // Both paths below read this member when they fire instead of holding their own copy, so a later
  // call replaces the start for both.
  currentStartState_ = std::move(startState);
  btnBattle->AddListener(this, &PopupDungeonLevelSelectTrait::BtnAdsActionDone, true);
  btnAds->ActionDone = [this] { BtnAdsActionDone(); };
}

void PopupDungeonLevelSelectTrait::BtnAdsActionDone() {
  if (currentStartState_) currentStartState_();
  // The fight is started first and the popup hides one frame later, once this handler has
  // returned.
  StartTask(HideNextFrame());
}

Task PopupDungeonLevelSelectTrait::HideNextFrame() {
  co_await NextFrame{};
  Hide();
}

void PopupDungeonLevelSelectTrait::SetUp(int keys) {
  keyValue_ = keys;
  btnAds->SetAdLocation(AdLocation::DungeonTrait);
  const AdsManager* ads = AdsManager::Instance();
  const int viewsLeft = ads ? ads->GetCountAds(AdLocation::DungeonTrait) : 0;
  // A key wins over an advertisement, which is offered only when there is no key and a view is
  // left. With 0 keys and 2 views the ad button shows and the line counts 2; with 0 keys and 0
  // views the battle button shows, disabled, with a count of 0. A missing ads manager counts as 0
  // views.
  const bool withKey = viewsLeft <= 0 || keys > 0;
  btnAds->node().SetActive(!withKey);
  btnBattle->node().SetActive(withKey);
  if (const SpriteManager* sprites = SpriteManager::Instance())
    iconKey->SetPicture(withKey ? std::string(sprites->GetSpriteDungeonDataOtherKey(kTrait))
                                : std::string(sprites->GetSpriteItemData(ItemType::Ad)));
  txtKey->SetText(dungeon_rules::KeysText(withKey ? keys : viewsLeft));
  btnBattle->SetState(keys > 0);
}

void PopupDungeonLevelSelectTrait::OnShowDone() {
  const PlayerData* profile = PlayerData::Find();
  if (!profile) return;
  const int bar = profile->GetLevelState(kTrait);
  // A sweep repeats the furthest bar, so it needs a bar above 0 as well as a key.
  btnSweep->SetState(bar > 0 && keyValue_ > 0);
  const auto& texts = ui::Localization::Get();
  txtHighestDamage->SetText(texts.Localize("dungeon_HighestRecord") + " " +
                            profile->GetHighestDamage().ToString());
  txtHighestLevel->SetText(std::to_string(bar));
}

void PopupDungeonLevelSelectTrait::AutoSetKey() {
  const PlayerData* profile = PlayerData::Find();
  // Without player data the count falls to 0, which disables both buttons.
  keyValue_ = profile ? profile->GetKeyDungeon(kTrait) : 0;
  txtKey->SetText(dungeon_rules::KeysText(keyValue_));
  btnBattle->SetState(keyValue_ > 0);
  btnSweep->SetState(keyValue_ > 0 && profile && profile->GetLevelState(kTrait) > 0);
}

void PopupDungeonLevelSelectTrait::ShowTut() {
  if (TutDataManager* tutorials = TutDataManager::Find())
    tutorials->ShowTutFocus(HandFocusDirection::left_up, nullptr, nullptr, btnBattle->Button(), nullptr,
                            true);
}

void PopupDungeonLevelSelectTrait::OnClickSweep() {
  PopupManager* popups = MonoSingleton<PopupManager>::Find();
  if (!popups) return;
  // The count is copied so that the callback does not depend on this popup.
  const int keys = keyValue_;
  popups->OpenPopup<PopupSweepDungeon>(
      [keys](PopupSweepDungeon& sweep) { sweep.SetUpModeTrait(kTrait, keys); });
}

void PopupDungeonLevelSelectTrait::OnClickPreview() {
  PopupManager* popups = MonoSingleton<PopupManager>::Find();
  if (!popups) return;
  popups->OpenPopup<PopupPreviewDungeon>([](PopupPreviewDungeon& preview) {
    const auto& texts = ui::Localization::Get();
    // The key endings are fixed because this popup serves a single dungeon.
    preview.Init(texts.Localize("dungeon_name_Giant demon"), texts.Localize("dungeon_detail_Giant demon"));
  });
}

}  // namespace lf
