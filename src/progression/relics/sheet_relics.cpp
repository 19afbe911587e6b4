/*
 * Runs the relic tab: one slot per relic type, the find button with its price, and the totals of
 * owned bonuses. A find, paid or by advertisement, draws a relic, updates its slot and saved
 * state, moves the price on and opens the announcement popup. Slots open the window of their type
 * and follow enhance events to refresh their arrows. A slot's place in `elements` is its RelicType
 * value, and relic ids run in blocks of four per type, so the two orders must agree.
 */
#include "progression/relics/sheet_relics.h"

#include <fmt/format.h>

#include "battle/relics/relic_skill_manager.h"
#include "core/collection_util.h"
#include "core/notification_event.h"
#include "core/popup_manager.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "data/store/secure_player_prefs.h"
#include "engine/ui/localization.h"
#include "progression/relics/popup_relic_collection.h"
#include "progression/relics/popup_select_relic.h"
#include "progression/relics/popup_unlock_new_relic.h"
#include "progression/relics/relic_rules.h"

namespace lf {

namespace {

std::string Localize(std::string_view key) { return ui::Localization::Get().Localize(key); }

std::string SlotKey(int32_t id) { return fmt::format("elementRelic{}", id); }

RelicSkillManager* Relics() { return RelicSkillManager::Instance(); }

}  // namespace

// --- ElementRelic

void ElementRelic::OnCreate() { QBEventManager::AddListener<UiGameEvent>(this); }

void ElementRelic::OnRemoved() { QBEventManager::RemoveListener<UiGameEvent>(this); }

void ElementRelic::OnQBEvent(UiGameEvent record) {
  if (record.EventType == UiGameEventType::UpgradeRelicSkill) RefreshArrow();
}

// Moves the slot between locked, found and equipped, showing one of three nodes. A slot with an
// equipped relic ignores Unlock, so finding another relic of its type doesn't hide the equipped
// one. Lock is not written here, since SetUp passes it as the default for a slot without a saved
// state.
void ElementRelic::ChangeState(StatsMission state) {
  if (state == statsMission_) return;
  if (state == StatsMission::Unlock && statsMission_ == StatsMission::Selected) return;
  statsMission_ = state;
  lockObj->SetActive(state == StatsMission::Lock);
  notiObj->SetActive(state == StatsMission::Unlock);
  unlockObj->SetActive(state == StatsMission::Selected);
  if (state != StatsMission::Lock) SecurePlayerPrefs::SetEnum(SlotKey(idElementRelic), state);
}

// Needs `ownedEffectByType` to be set first. The saved slot state is applied, then an equipped
// relic found through the skill manager overrides it, because ShowSelected also switches the slot
// to Selected and saves that.
void ElementRelic::SetUp() {
  ChangeState(SecurePlayerPrefs::GetOrSetDefault(SlotKey(idElementRelic), StatsMission::Lock));
  const RelicSkillManager* relics = Relics();
  if (!relics || !ownedEffectByType) return;
  for (const int32_t id : ownedEffectByType->relics) {
    if (relics->GetStatsMissionRelic(id) == StatsMission::Selected)
      ShowSelected(relics->relicDataSo->relics.at(id));
  }
  RefreshArrow();
}

// Keeps a pointer to `relic`, which must therefore live in the relic table and not in a temporary.
// The state changes before the arrow is refreshed, as a slot still locked would keep its arrow
// hidden.
void ElementRelic::ShowSelected(const RelicData& relic) {
  relicDataSelect = &relic;
  icRelicSelect->SetPicture(relic.icon);
  ChangeState(StatsMission::Selected);
  RefreshArrow();
}

// Without a skill manager or a type the arrow is hidden. The notification goes out on every call,
// even if the arrow stays as it was.
void ElementRelic::RefreshArrow() {
  const RelicSkillManager* relics = Relics();
  const bool can = relics && ownedEffectByType && relics->IsCanUpgrade(ownedEffectByType->rarity);
  arrow->SetActive(can && statsMission_ != StatsMission::Lock);
  NotificationEvent::TriggerNotiSheet(NotificationType::ChangeValueOmamori, true);
}

void ElementRelic::OpenPopup() {
  PopupManager* popups = PopupManager::Instance();
  if (!popups || !ownedEffectByType) return;
  // The callback works through a reference that it checks, so a slot removed before the popup is
  // ready is skipped. An equipped relic opens as the shown one; otherwise the popup gets only the
  // type.
  const Ref<ElementRelic> self = *this;
  popups->OpenPopup<PopupSelectRelic>([self](PopupSelectRelic& popup) {
    ElementRelic* slot = self.get();
    if (!slot) return;
    if (slot->statsMission_ == StatsMission::Selected && slot->relicDataSelect) {
      popup.SetUp(*slot->relicDataSelect, *slot->ownedEffectByType, *slot);
    } else {
      popup.SetUpNoti(*slot->ownedEffectByType, *slot);
    }
  });
}

// --- SheetRelics

void SheetRelics::OnCreate() {
  Sheet::OnCreate();
  QBEventManager::AddListener<UiGameEvent>(this);
  btnFindRelic->AddListener([this] { FindRelic(); });
  btnCollection->onClick.Connect(this, [] {
    if (PopupManager* popups = PopupManager::Instance()) popups->OpenPopup<PopupRelicCollection>();
  });
  btnAds->ActionDone = [this] { FindRelic(); };
  ShowFindPrice();
  // The slot index is cast to RelicType, and the group is assigned before SetUp, which would
  // otherwise return before looking for the equipped relic.
  for (std::size_t i = 0; i < elements.size(); ++i) {
    ElementRelic& slot = *elements[i];
    slot.ownedEffectByType = relicDataSo->GetOwnedEffectByType(static_cast<RelicType>(i));
    slot.SetUp();
  }
  WriteOwnedTotals();
}

void SheetRelics::OnRemoved() { QBEventManager::RemoveListener<UiGameEvent>(this); }

void SheetRelics::OnQBEvent(UiGameEvent record) {
  if (record.EventType == UiGameEventType::ChangeTotalOwnedEffectRelic ||
      record.EventType == UiGameEventType::UpgradeRelicSkill) {
    WriteOwnedTotals();
  }
}

// A value outside the slots gives null; a negative one turns into a huge index and fails the same
// check.
ElementRelic* SheetRelics::GetElement(RelicType type) const {
  const auto index = static_cast<std::size_t>(type);
  return index < elements.size() ? elements[index].get() : nullptr;
}

// The number of relics found is also the index of the next price: after 3 finds the price is
// relicUnlockCostData[3]. The index is checked against the table before it is read. Without player
// data the count is taken as 0 and the button shows no notification.
void SheetRelics::ShowFindPrice() {
  const PlayerData* profile = PlayerData::Instance();
  levelPriceFind = profile ? profile->GetLevelPriceFindRelic() : 0;
  const auto found = static_cast<std::size_t>(levelPriceFind);
  if (levelPriceFind < RelicSkillManager::kAllRelicsFound &&
      found < relicDataSo->relicUnlockCostData.size()) {
    const LargeNumber& price = relicDataSo->relicUnlockCostData[found];
    btnFindRelic->SetUpData(ItemType::RelicStone, price);
    btnFindRelic->SetNoti(profile && profile->GetOmamori() >= price);
    txtFindRelic->SetText(Localize("text_Find Relic"));
    txtDisCoveredRelic->SetText(fmt::format("{}/{}", levelPriceFind, RelicSkillManager::kAllRelicsFound));
    return;
  }
  btnFindRelic->SetValue(LargeNumber::Zero());
  btnFindRelic->SetMaxButton();
  btnAds->node().SetActive(false);
  txtFindRelic->SetText(Localize("btn_MaxRelic"));
  txtDisCoveredRelic->SetText(
      fmt::format("{}/{}", RelicSkillManager::kAllRelicsFound, RelicSkillManager::kAllRelicsFound));
}

// Gives one relic that isn't owned yet and returns its id, or -1 when all are owned or a manager
// is missing. It takes no stones itself, because the advertisement button ends here too.
int32_t SheetRelics::FindRelic() {
  RelicSkillManager* relics = Relics();
  PlayerData* profile = PlayerData::Instance();
  if (!relics || !profile) return -1;
  const int32_t id = relic_rules::DrawUnownedRelic(
      relicDataSo->relicRatesFind, static_cast<int32_t>(relicDataSo->relics.size()),
      [relics](int32_t relic) { return relics->GetStatsMissionRelic(relic) != StatsMission::Lock; },
      [](int low, int high) { return CollectionUtil::RandomInt(low, high); });
  if (id < 0) return id;
  // Integer division gives the type: relic 9 belongs to type 2, where it is the second of four.
  if (ElementRelic* slot = GetElement(static_cast<RelicType>(id / relic_rules::kRelicsPerType)))
    slot->ChangeState(StatsMission::Unlock);
  relics->SetStatsMissionRelic(id, StatsMission::Unlock);
  relics->SetTotalPercentRelic(true, id);
  // The find count has to move on before ShowFindPrice, which reads it back for the next price and
  // the progress text.
  profile->SetLevelPriceFindRelic();
  ShowFindPrice();
  if (!btnFindRelic->Interactable()) NotificationEvent::TriggerNotiSheet(NotificationType::RelicInfo, false);
  // Runs after the states are saved, so that a slot that has just left Lock can show its arrow.
  for (const Ref<ElementRelic>& slot : elements) slot->RefreshArrow();
  if (PopupManager* popups = PopupManager::Instance()) {
    const RelicData& relic = relicDataSo->relics.at(id);
    popups->OpenPopup<PopupUnlockNewRelic>(
        [&relic, this](PopupUnlockNewRelic& popup) { popup.SetUp(relic, *this); });
  }
  return id;
}

// Writes only the share that relics add to attack and health. Without hero data the labels keep
// their last text.
void SheetRelics::WriteOwnedTotals() {
  HeroData* heroes = HeroData::Instance();
  if (!heroes) return;
  ownedEffectAtk->SetText(
      fmt::format("ATK  + {}%", heroes->GetPercentOwnedAtkOfOwnedType(OwnedType::RelicOwned).ToString()));
  ownedEffectHp->SetText(
      fmt::format("Hp  + {}%", heroes->GetPercentOwnedHpOfOwnedType(OwnedType::RelicOwned).ToString()));
}

void SheetRelics::OnClickTut() {
  TutorialFocus* focus = tutorialFocus.get();
  if (!focus) return;
  // The tutorial has just topped up the stones; the button shows that they now cover the find.
  ShowFindPrice();
  focus->AutoShow();
  focus->OnClickDone(nullptr);
}

// Leads the tutorial from a find to the first slot with a relic waiting to be equipped. The relic
// tutorial stays on until that slot's button is pressed, and only then is its type cleared. It
// must end on every path, or each later announcement popup would come back here when closed.
void SheetRelics::OnClickDone() {
  TutorialFocus* focus = tutorialFocus.get();
  for (const Ref<ElementRelic>& slot : elements) {
    if (!focus || slot->State() != StatsMission::Unlock) continue;
    ui::Button* press = slot->btnInforNoti->Button();
    if (!press) continue;
    focus->SetButtonClick(*press);
    focus->AutoShow();
    focus->OnClickDone([] { UiGameEvent::shared().tutMainType = TutMainType::None; });
    return;
  }
  // No slot waits for an equip: nothing is left to lead to.
  UiGameEvent::shared().tutMainType = TutMainType::None;
}

}  // namespace lf
