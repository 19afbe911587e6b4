#include "progression/heroes/button_group_sheet_hero.h"

#include <fmt/format.h>

#include "core/audio_manager.h"
#include "core/popup_manager.h"
#include "core/popup_noti.h"
#include "core/sheet_controller.h"
#include "core/shell/button_base_screen_main.h"
#include "core/shell/ui_main_menu.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/localization.h"
#include "progression/heroes/button_sheet_control.h"
#include "progression/heroes/hero_progress.h"
#include "progression/heroes/popup_hero_promotion.h"
#include "progression/heroes/popup_unlock_new_hero.h"
#include "progression/heroes/popup_upgrade_rank_hero.h"
#include "progression/heroes/sheet_hero.h"
#include "quests/tutorial/tut_data_manager.h"

namespace lf {
namespace {
constexpr const char* kEnhanceSound = "SFX/sfx_Enhance";
// Heroes whose way in is elsewhere in the game: the login calendar and the shop's packages.
constexpr int32_t kCalendarHeroId = 2;
constexpr int32_t kPackageHeroId = 1;
// Compared with a strict greater-than: at level 4 the player still gets the notice, from 5 on the
// calendar opens.
constexpr int32_t kCalendarOpensAfterLevel = 4;
// The shop sheet's tab of packages.
constexpr const char* kPackageTab = "btnPackage";

// The login calendar opens as the main screen's calendar button opens it.
void OpenCalendar() {
  const UiMainMenu* menu = UiMainMenu::Instance();
  if (!menu) return;
  // The calendar is found by its popup type, so nothing opens if no feature button carries that
  // type or its openPopup is unset.
  for (const Ref<ButtonBaseScreenMain>& ref : menu->featureButtons)
    if (const ButtonBaseScreenMain* button = ref.get();
        button && button->popupType == PopupType::PopupDailyMonth)
      if (button->openPopup) button->openPopup();
}

void SetShown(const Ref<Node>& node, bool on) {
  if (Node* n = node.get()) n->SetActive(on);
}
}  // namespace

// --- ButtonEnhance

void ButtonEnhance::OnCreate() {
  if (ui::Button* control = btn.get()) {
    control->onClick.Connect(this, &ButtonEnhance::OnClick);
    control->onDown.Connect(this, &ButtonEnhance::OnPointerDown);
    control->onUp.Connect(this, &ButtonEnhance::TriggerStopHolding);
  }
  QBEventManager::AddListener<InGameEvent>(this);
  InitData();
}

// Pairs with the AddListener in OnCreate, so that no event reaches this object after its removal.
void ButtonEnhance::OnRemoved() { QBEventManager::RemoveListener<InGameEvent>(this); }

void ButtonEnhance::InitData() {
  const PlayerData* profile = PlayerData::Instance();
  // cost_ holds the shards owned, not a price. Without a profile it is 0, which puts the button in
  // its disabled state.
  cost_ = profile ? profile->GetExpShard().ToInt() : 0;
  SetText();
}

void ButtonEnhance::SetText() {
  // Owned over needed: with 7 shards it reads 7/1, as one press takes one shard.
  if (ui::Label* text = txtCost.get()) text->SetText(fmt::format("{}/1", cost_));
  SetState(cost_ > 0);
}

void ButtonEnhance::SetState(bool enabled) {
  if (ui::Label* text = txtCost.get()) text->color = enabled ? render::kWhite : render::Color{1, 0, 0, 1};
  // This is the class's own flag, not the control's. The control still takes presses without
  // shards, so that OnClick can show where to get more.
  interactable_ = enabled;
  SetShown(disable, !enabled);
  if (!enabled) NotCanUpdate();
}

// Called when the shards run out. The advertisement takes the button's place only while views
// remain and the tutorial data allows it; otherwise the normal button is left as it is.
void ButtonEnhance::NotCanUpdate() {
  ButtonAdsBase* ads = btnAds.get();
  if (!ads) return;
  ads->SetAdLocation(AdLocation::EnhanceHero);
  const TutDataManager* tutorials = TutDataManager::Instance();
  const bool offerAd = ads->GetAdsCount() > 0 && tutorials && tutorials->IsShowTutUpgradeHero();
  ads->node().SetActive(offerAd);
  if (offerAd && btn) btn->node().SetActive(false);
}

// Shows the maximum sign once the level reaches the number of table entries: with 200 entries, 199
// can still be enhanced and 200 cannot. A missing table counts as not at the top. Hero data must
// exist by now.
void ButtonEnhance::SetUp(int32_t level) {
  const HeroUpgradeTable* table = HeroData::Instance()->GetDataUpdateHeroSo();
  const bool atTop = table && level >= static_cast<int32_t>(table->levels.size());
  if (atTop) {
    if (btn) btn->node().SetActive(false);
    if (ButtonAdsBase* ads = btnAds.get()) ads->node().SetActive(false);
    SetShown(enhanceMax, true);
    return;
  }
  SetText();
  SetShown(enhanceMax, false);
}

// At a promotion gate both ways to enhance are hidden until the hero is promoted.
void ButtonEnhance::SetActivePromotion(bool isPromotion, int32_t level) {
  if (isPromotion) {
    if (btn) btn->node().SetActive(false);
    if (ButtonAdsBase* ads = btnAds.get()) ads->node().SetActive(false);
    return;
  }
  // The normal button comes back only if the advertisement is not standing in for it. SetUp
  // follows because it may hide the button again, at the top level or when no shards are left.
  if (btn && !(btnAds && btnAds->node().activeSelf())) btn->node().SetActive(true);
  SetUp(level);
}

void ButtonEnhance::NotEnhance() {
  if (btn) btn->node().SetActive(false);
  if (ButtonAdsBase* ads = btnAds.get()) ads->node().SetActive(false);
  SetShown(enhanceMax, false);
}

void ButtonEnhance::OnClick() {
  if (!interactable_) {
    ButtonBaseItemValue::OpenNavigation(ItemType::ExpShard);
    return;
  }
  PlayerData* profile = PlayerData::Instance();
  // The profile is asked again, as cost_ is only a copy of its count.
  if (!profile || profile->GetExpShard() == LargeNumber::Zero()) return;
  // Lowered by hand so the text is right at once. The change event makes InitData read the whole
  // count again, so the shard is not counted twice.
  --cost_;
  profile->SetValue(ItemType::ExpShard, profile->GetExpShard() - LargeNumber(1));
  SetText();
  Raise();
}

// The advertisement's way in: the same events as a press, but no shard is spent.
void ButtonEnhance::TriggerEnhance() {
  SetText();
  Raise();
}

void ButtonEnhance::Raise() {
  UiGameEvent::Trigger(UiGameEventType::UpdateHero);
  UiGameEvent::TriggerCheckDailyQuest(QuestDailyDayType::EnhanceHero);
}

void ButtonEnhance::OnPointerDown() {
  if (!btn || !btn->interactable) return;
  isHolding_ = true;
  const TutDataManager* tutorials = TutDataManager::Instance();
  // While a tutorial focus is shown, holding does not repeat; a plain click still works through
  // onClick.
  if (tutorials && tutorials->IsShowShowTutFocus()) return;
  // Stops an earlier repeat first, so two never spend shards side by side.
  StopRoutine(repeat_);
  repeat_ = StartRoutine(Repeat());
}

void ButtonEnhance::TriggerStopHolding() {
  isHolding_ = false;
  StopRoutine(repeat_);
}

Routine ButtonEnhance::Repeat() {
  float timer = 0;
  // First phase: nothing is spent until the press has lasted holdTime, which leaves a short tap to
  // onClick alone.
  while (isHolding_ && timer < holdTime) {
    co_await NextFrame{};
    timer += Time::Get().deltaTime;
  }
  while (isHolding_) {
    timer += Time::Get().deltaTime;
    // Read before the press, because OnClick clears the flag when it spends the last shard. With 2
    // shards and the control still held, two rounds spend them and a third opens the navigation
    // and ends the loop.
    const bool hadShards = interactable_;
    OnClick();
    // The press that spends the last shard may hide the control under the finger, the advertisement
    // taking its place: the control lets go, and its release stops this routine, which ends at its wait.
    // Out of shards, the press has shown where more come from. Repeating it would reopen that popup at
    // every interval, each time before its opening ends, so its ways and its close would never wake.
    if (!hadShards) break;
    co_await WaitSeconds{hero_rules::RepeatInterval(timer)};
  }
  isHolding_ = false;
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(SoundType::SFX, kEnhanceSound);
}

void ButtonEnhance::OnQBEvent(InGameEvent record) {
  // Other items and other events are ignored; only a change in shards matters here.
  if (record.EventType != InGameEventType::ChangeItemType || record.ItemType != ItemType::ExpShard) return;
  InitData();
  // cost_ is fresh from InitData. If shards have arrived while the advertisement stood in, the
  // normal button takes its place back.
  if (cost_ > 0 && btn && !btn->node().activeSelf() && btnAds && btnAds->node().activeSelf()) {
    btn->node().SetActive(true);
    btnAds->node().SetActive(false);
  }
}

// --- ButtonGroupSheetHero

void ButtonGroupSheetHero::OnCreate() {
  if (ButtonBaseItemValue* purchase = btnPurchase.get())
    purchase->AddListener(this, &ButtonGroupSheetHero::OnClickPurchase);
  if (ButtonBaseItemValue* unlock = btnUnlock.get())
    unlock->AddListener(this, &ButtonGroupSheetHero::OnClickUnlock);
  if (ButtonBase* equip = btnEquip.get()) equip->AddListener(this, &ButtonGroupSheetHero::OnClickEquip);
  if (ButtonBase* obtain = btnObtain.get()) obtain->AddListener(this, &ButtonGroupSheetHero::OnClickObtain);
  if (ButtonBase* promotion = btnPromotion.get())
    promotion->AddListener(this, &ButtonGroupSheetHero::OnClickPromotion);
  if (ButtonBase* rank = btnUpgradeRank.get())
    rank->AddListener(this, &ButtonGroupSheetHero::OnClickUpgradeRank);
  if (ButtonAdsBase* ads = btnAds.get()) {
    // A finished advertisement enhances once without touching the shards.
    ads->ActionDone = [this] {
      if (ButtonEnhance* enhance = btnEnhance.get()) enhance->TriggerEnhance();
    };
    ads->ActionEnd = [this] {
      ButtonAdsBase* button = btnAds.get();
      // While views remain the advertisement stays. After the last one the normal button returns,
      // and without shards a press on it opens the navigation.
      if (!button || button->GetAdsCount() > 0) return;
      button->node().SetActive(false);
      if (ButtonEnhance* enhance = btnEnhance.get(); enhance && enhance->btn)
        enhance->btn->node().SetActive(true);
    };
  }
  QBEventManager::AddListener<UiGameEvent>(this);
}

void ButtonGroupSheetHero::OnRemoved() { QBEventManager::RemoveListener<UiGameEvent>(this); }

void ButtonGroupSheetHero::Show(const Ref<ButtonBase>& button, bool on) {
  if (ButtonBase* b = button.get()) b->node().SetActive(on);
}

void ButtonGroupSheetHero::SetUpButtonBottom(StatsMission state, const ItemHeroData& hero,
                                             HeroRarityType rank) {
  heroRarityType_ = rank;
  // Only the address is kept, for OnClickObtain, so the hero's row must outlive this group's use
  // of it.
  hero_ = &hero;
  ButtonEnhance* enhance = btnEnhance.get();
  switch (state) {
    case StatsMission::Lock: {
      if (enhance) enhance->NotEnhance();
      Show(btnPromotion, false);
      Show(btnUpgradeRank, false);
      Show(btnEquip, false);
      if (ButtonBaseItemValue* unlock = btnUnlock.get()) {
        unlock->itemType = hero.itemTypePiece;
        // The price is the fixed number of pieces needed to unlock, counted in this hero's own
        // piece item.
        unlock->SetUpData(hero.itemTypePiece, LargeNumber(hero_rules::kPiecesToUnlock));
        unlock->node().SetActive(true);
      }
      // A locked hero offers either purchase or obtain beside the unlock button, never both.
      const bool purchase = hero.obtainHeroType == ObtainHeroType::Purchase;
      if (ButtonBaseItemValue* buy = btnPurchase.get()) {
        buy->node().SetActive(purchase);
        if (purchase) buy->SetUpData(ItemType::Gem, hero.cost);
      }
      Show(btnObtain, !purchase);
      break;
    }
    case StatsMission::Unlock:
    case StatsMission::Selected:
      // An owned hero and the selected one differ only here: the selected one has nothing left to
      // equip.
      Show(btnEquip, state == StatsMission::Unlock);
      // InitData may bring up the advertisement, so it runs before SetUpUnlock, which hides it
      // again at a promotion gate.
      if (enhance) enhance->InitData();
      SetUpUnlock(hero);
      break;
    default:
      break;
  }
}

void ButtonGroupSheetHero::SetUpUnlock(const ItemHeroData&) {
  if (ButtonBaseItemValue* buy = btnPurchase.get()) buy->node().SetActive(false);
  if (ButtonBaseItemValue* unlock = btnUnlock.get()) unlock->node().SetActive(false);
  Show(btnObtain, false);
  levelHero_ = HeroProgress::Level();
  const bool atGate = HeroProgress::IsAtGate(levelHero_);
  Show(btnPromotion, atGate);
  if (ButtonEnhance* enhance = btnEnhance.get()) enhance->SetActivePromotion(atGate, levelHero_);
  // SS is the highest rank, so the button disappears there.
  Show(btnUpgradeRank, heroRarityType_ < HeroRarityType::SS);
}

void ButtonGroupSheetHero::SetUpButtonPromotion(int32_t level) {
  // Kept because OnClickPromotion looks the promotion up by this level.
  levelHero_ = level;
  ButtonEnhance* enhance = btnEnhance.get();
  if (ItemHeroData::IsMaxLevel200(level)) {
    Show(btnPromotion, false);
    // Passing the top level makes SetUp hide the enhance buttons and show the maximum sign.
    if (enhance) enhance->SetUp(kMaxLevelHero);
    return;
  }
  Show(btnPromotion, true);
  if (enhance) {
    if (enhance->btn) enhance->btn->node().SetActive(false);
    if (ButtonAdsBase* ads = enhance->btnAds.get()) ads->node().SetActive(false);
  }
}

void ButtonGroupSheetHero::UpgradeRarity(HeroRarityType rank) {
  // Stored as well as shown, so the next click on the rank button starts from the new rank.
  heroRarityType_ = rank;
  Show(btnUpgradeRank, rank < HeroRarityType::SS);
}

void ButtonGroupSheetHero::OnClickEquip() {
  SheetHero* sheet = item.get();
  if (!sheet) return;
  ItemSheetHero* shown = sheet->ItemSheetHeroSelected();
  if (!shown || !shown->heroData) return;
  // The hero equipped so far goes back to plain unlocked, unless it is the one shown, which would
  // only be switched back and forth.
  if (ItemSheetHero* equipped = sheet->ItemSheetHeroEquipped(); equipped && equipped != shown)
    equipped->ChangeStatsMission(StatsMission::Unlock);
  shown->ChangeStatsMission(StatsMission::Selected);
  HeroData::Instance()->SetCharacterSelect(*shown->heroData);
  Show(btnEquip, false);
}

void ButtonGroupSheetHero::OnClickPurchase() {
  SheetHero* sheet = item.get();
  ItemSheetHero* shown = sheet ? sheet->ItemSheetHeroSelected() : nullptr;
  if (!shown || !shown->heroData) return;
  const ItemHeroData& hero = *shown->heroData;
  // A bought hero is equipped at once. The button set is then rebuilt for the selected state,
  // which removes the purchase, unlock and obtain buttons.
  OnClickEquip();
  SetUpButtonBottom(StatsMission::Selected, hero, hero.heroRarityType);
  // The function refers to the hero's data row, not to a local copy, so the row must last until
  // the popup is filled.
  if (PopupManager* popups = PopupManager::Instance())
    popups->OpenPopup<PopupUnlockNewHero>([&hero](PopupUnlockNewHero& popup) { popup.SetUp(hero); });
}

void ButtonGroupSheetHero::OnClickObtain() {
  if (!hero_) return;
  if (hero_->id == kCalendarHeroId) {
    const PlayerData* profile = PlayerData::Instance();
    if (profile && profile->GetLevelBossHp() > kCalendarOpensAfterLevel) {
      // The battle sheet is brought up first, then the calendar is opened.
      if (SheetController* controller = SheetController::Instance())
        if (SheetButton* battle = controller->AttackButton()) battle->OnClick();
      OpenCalendar();
      return;
    }
    if (PopupManager* popups = PopupManager::Instance())
      popups->OpenPopup<PopupNoti>(
          [](PopupNoti& popup) { popup.Init(ui::Localization::Get().Localize("text_ObtainPellune")); });
    return;
  }
  // Heroes with any other id get no response from this button.
  if (hero_->id == kPackageHeroId) {
    if (SheetController* controller = SheetController::Instance())
      if (SheetButton* shop = controller->ShopButton()) shop->OnClick();
    StartTask(PressPackagesTab());
  }
}

Task ButtonGroupSheetHero::PressPackagesTab() {
  // The shop was pressed just before, so its tab is looked for one frame later. Everything is
  // fetched again after the wait instead of being carried across it.
  co_await NextFrame{};
  SheetController* controller = SheetController::Instance();
  SheetButton* shop = controller ? controller->ShopButton() : nullptr;
  if (!shop || !shop->GetSheet()) co_return;
  // The tab is found by its node name; if that node is renamed, the press silently does nothing.
  if (Node* packages = shop->GetSheet()->node().FindDeep(kPackageTab))
    if (auto* tab = packages->Get<ButtonSheetControl>()) tab->OnClick();
}

void ButtonGroupSheetHero::OnClickPromotion() {
  const PromotionData* promotion = HeroProgress::PromotionAt(levelHero_);
  SheetHero* sheet = item.get();
  const ItemHeroData* hero = sheet ? sheet->dataHeroSelect() : nullptr;
  PopupManager* popups = PopupManager::Instance();
  if (!promotion || !hero || !popups) return;
  // Copied so the popup gets the level of the click, even if levelHero_ changes before it is
  // filled.
  const int32_t level = levelHero_;
  popups->OpenPopup<PopupHeroPromotion>(
      [promotion, level, hero](PopupHeroPromotion& popup) { popup.SetUp(*promotion, level, *hero); });
}

void ButtonGroupSheetHero::OnClickUpgradeRank() {
  SheetHero* sheet = item.get();
  const ItemHeroData* hero = sheet ? sheet->dataHeroSelect() : nullptr;
  PopupManager* popups = PopupManager::Instance();
  if (!hero || !popups || heroRarityType_ >= HeroRarityType::SS) return;
  const HeroRarityType oldRank = heroRarityType_;
  // The next rank is the next enumerator, so the ranks must stay consecutive. The check above
  // keeps the step from going past SS.
  const auto newRank = static_cast<HeroRarityType>(static_cast<int32_t>(oldRank) + 1);
  popups->OpenPopup<PopupUpgradeRankHero>([this, hero, oldRank, newRank](PopupUpgradeRankHero& popup) {
    // The popup reports the rank back through this callback, so the group must still exist when it
    // is called.
    popup.SetUp(*hero, oldRank, newRank, [this](HeroRarityType rank) { UpgradeRarity(rank); });
  });
}

void ButtonGroupSheetHero::OnQBEvent(UiGameEvent record) {
  if (record.EventType != UiGameEventType::DoneUpgradeLevelMaxHero) return;
  Show(btnPromotion, false);
  ButtonEnhance* enhance = btnEnhance.get();
  if (!enhance) return;
  if (enhance->btn) enhance->btn->node().SetActive(true);
  // Runs after the button is shown, as it may hide it again: at the top level for the maximum
  // sign, or without shards for the advertisement.
  enhance->SetUp(HeroProgress::Level());
}

}  // namespace lf
