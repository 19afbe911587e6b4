/*
 * Runs the companion sheet: tiles for the table's companions, slots for the team, and the bulk
 * buttons. Opening sets up the slots first and then, the first time, the tiles, which put
 * themselves back into their saved slots. Equipping or unequipping a tile writes the team data,
 * updates the slot and reports to OnChangeCompanion, which refreshes the totals and passes the
 * change to the battle's pet. Levels, fragments and slot numbers live in the team data, so tiles
 * read them afresh; a tile caches only its owned bonus. The warning node doubles as the flag for
 * an empty main slot.
 */
#include "progression/companions/sheet_companions.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/fighters/pet.h"
#include "core/in_game_event.h"
#include "core/notification_event.h"
#include "core/popup_manager.h"
#include "core/sheet_controller.h"
#include "core/ui_game_event.h"
#include "data/collections/companions_data_manager.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "data/tables/quest_kinds.h"
#include "engine/ui/localization.h"
#include "progression/collectibles/collectible_rules.h"
#include "progression/collectibles/effect_sound.h"
#include "progression/collectibles/slot_parts.h"
#include "progression/companions/companion_detail_popup.h"
#include "progression/summary/summary_enhance_all_popup.h"
#include "quests/tutorial/tut_data_manager.h"

namespace lf {

namespace {
constexpr std::string_view kLevelPrefix = "lv.";
// The skin a figure wears before its own is known.
constexpr std::string_view kFirstSkin = "1";

CompanionsDataManager& Team() { return *CompanionsDataManager::Instance(); }
std::string Localize(std::string_view key) { return ui::Localization::Get().Localize(key); }
}  // namespace

// --- PetTraitsDisplay

void PetTraitsDisplay::Display(const std::vector<CompanionTrait>& traits) {
  // The loop runs over the lines, not the traits: with three lines and two traits the third line
  // is hidden, and traits beyond the last line are not shown. The text list must be at least as
  // long as the line list.
  for (std::size_t i = 0; i < _petTraits.size(); ++i) {
    const bool shown = i < traits.size();
    _petTraits[i]->SetActive(shown);
    if (shown) _petTraitTexts[i]->SetText(Localize(fmt::format("companion_Trait_{}", ToString(traits[i]))));
  }
}

// --- CompanionElement

ProgressData& CompanionElement::Progress() const { return Team().GetProgressData(Data->id); }

LargeNumber CompanionElement::BaseAttack() const {
  HeroData* roster = HeroData::Instance();
  // Without hero data the attack passed on is a default LargeNumber, so a tile can still be asked
  // for its strength.
  return Data->GetBaseAttack(roster ? roster->GetStat(AttributeType::ATTACK) : LargeNumber(), Level());
}

LargeNumber CompanionElement::Attack() const { return BaseAttack() * Team().AtkCoefficient(); }

float CompanionElement::AtkSpeed() const {
  // Trait boosts are added to the row's own speed, not multiplied: a speed of 1.5 with two traits
  // giving 0.1 and 0.2 comes to 1.8.
  return Data->atkSpeed + [this] {
    float boost = 0;
    for (const CompanionTrait trait : Data->traits) boost += Team().GetSpeedCoefficientByTrait(trait);
    return boost;
  }();
}

void CompanionElement::Init(const CompanionData& row) {
  // SetInfo must come first, because Progress() and Level() look up the record through Data.
  SetInfo(row);
  OwnedEffect = Team().GetOwnedEffectByRarity(row.rarity, Level()).value_or(LargeNumber());
  const ProgressData& record = Progress();
  // A saved place is restored by linking tile and slot directly. EquipToSlot would play the sound,
  // write the team data again and report a change that did not happen.
  if (record.equippedSlot >= 0) {
    if (SheetCompanions* sheet = _sheetCompanions.get()) {
      if (CompanionSlot* slot = sheet->GetSlotAt(record.equippedSlot)) {
        _equippedSlot = *slot;
        slot->SetCompanion(this);
      }
    }
    ShowEquipped(true);
  }
  const bool owned = record.IsUnlocked();
  // On a tile not yet owned the mark means it can be unlocked by ads; on an owned tile the same
  // mark is used for the dps hint.
  SetNoti(!owned && row.isAds);
  ShowOwned(owned);
  _button->onClick.Connect(this, &CompanionElement::ShowDetailPopup);
}

void CompanionElement::SetInfo(const CompanionData& row) {
  Data = &row;
  ShowLook(row.iconNoBanner, static_cast<int32_t>(row.rarity));
  ShowLevel(kLevelPrefix, Level());
  UpdateFragmentProcess();
}

void CompanionElement::UpdateFragmentProcess() {
  ShowFragments(Progress().fragments, Level(), [](int32_t level) { return Team().GetMergeCost(level); });
}

bool CompanionElement::CanEnhance() const { return Team().CanEnhance(Progress()); }

// Spends the fragments for one level and raises it. Nothing is checked here, so callers ask
// CanEnhance first. With 12 fragments and a cost of 10 at level 3, the companion ends at level 4
// with 2 fragments.
void CompanionElement::Enhance() {
  CompanionsDataManager& team = Team();
  const ProgressData& record = Progress();
  // The level is copied before any write, so both the cost and the new level are counted from the
  // old one.
  const int32_t level = record.level;
  team.SetFragmentCompanion(Data->id, record.fragments - team.GetMergeCost(level));
  team.SetLevelCompanion(Data->id, level + 1);
  // When the new level has no listed effect the old one stands in, which makes the difference
  // below zero.
  const LargeNumber effect = team.GetOwnedEffectByRarity(Data->rarity, Level()).value_or(OwnedEffect);
  if (HeroData* roster = HeroData::Instance()) {
    // The hero receives the difference, not the whole bonus: going from 10 to 12 passes 2.
    // OwnedEffect must therefore hold what was last given to the hero.
    roster->SetPercentOwnerAtk(effect - OwnedEffect, OwnedType::Companions, false);
  }
  // Stored before the sheet is refreshed, since UpdateTotalOwnedEffect sums this field over the
  // tiles.
  OwnedEffect = effect;
  if (SheetCompanions* sheet = _sheetCompanions.get()) {
    sheet->UpdateTotalOwnedEffect();
    sheet->UpdateTotalStats();
  }
  UpdateFragmentProcess();
  ShowLevel(kLevelPrefix, Level());
}

void CompanionElement::Equip(CompanionSlot& slot) { slot_rules::Equip(*this, slot); }

void CompanionElement::EquipToSlot(CompanionSlot& slot) {
  PlayEffectSound("SFX/equip");
  // A companion moving from another slot leaves that one first, so it never stands in two places.
  // Choosing the slot it already has skips this step.
  if (_equippedSlot && _equippedSlot.get() != &slot) UnEquip();
  _equippedSlot = slot;
  Team().SetEquipSlotCompanion(Data->id, slot.SlotId());
  slot.SetCompanion(this);
  ShowEquipped(true);
  if (SheetCompanions* sheet = _sheetCompanions.get()) sheet->OnChangeCompanion(slot);
}

void CompanionElement::UnEquip() {
  // The slot is held in a local because the steps below still need it, while the tile's own link
  // is cleared last.
  CompanionSlot* slot = _equippedSlot.get();
  if (slot) Team().UnEquipCompanion(slot->SlotId());
  // A slot number of -1 means not on the team; Init restores a place only for 0 and above.
  Team().SetEquipSlotCompanion(Data->id, -1);
  if (slot) slot->SetCompanion(nullptr);
  ShowEquipped(false);
  if (slot) {
    // Reported after the slot has been emptied, so that OnChangeCompanion finds no companion in
    // the main slot and shows the warning.
    if (SheetCompanions* sheet = _sheetCompanions.get()) sheet->OnChangeCompanion(*slot);
  }
  _equippedSlot = {};
}

void CompanionElement::Unlock() {
  levelObj->SetActive(true);
  _lock->SetActive(false);
  SetNoti(false);
}

void CompanionElement::DisplaySelecting(CompanionElement& tile) {
  // The spare tile borrows the chosen tile's row, so its level and progress come from the same
  // record.
  Data = tile.Data;
  Cover(tile, kLevelPrefix, tile.Level());
}

void CompanionElement::OnCloseBoardSelect() { Uncover(); }

void CompanionElement::ShowDetailPopup() {
  if (!Data) return;
  if (PopupManager* popups = PopupManager::Instance()) {
    popups->OpenPopup<CompanionDetailPopup>(
        [this](CompanionDetailPopup& popup) { popup.Init(*this, *_sheetCompanions); });
  }
}

// --- CompanionSlot

void CompanionSlot::SetCompanion(CompanionElement* tile) {
  Hold(tile);
  if (tile) {
    // The state is written to the team data as well as to the slot, because InitEquipSlots reads
    // it back from there at the next opening.
    Team().SetSlotState(_slotId, SlotState::Equipped);
    // The rig goes in before the state changes, since ChangeToEquipped shows the figure only when
    // it has one.
    SetSkeletonDataAsset(tile->Data->rig, tile->Data->indexIdSkin);
    slot_parts::ShowDiscBack(*_back, static_cast<int32_t>(tile->Data->rarity));
    ChangeState(SlotState::Equipped);
  } else {
    slot_parts::ShowDiscBack(*_back, std::nullopt);
    Team().SetSlotState(_slotId, SlotState::Empty);
    ChangeState(SlotState::Empty);
  }
}

void CompanionSlot::SetSkeletonDataAsset(const std::string& rig, int32_t skin) {
  _skeletonGraphic->SetRig(rig, kFirstSkin);
  // Skins are named by their number as text, so skin index 3 selects the skin "3".
  _skeletonGraphic->State().ChangeSkin(std::to_string(skin));
  if (_skeletonGraphic->State().HasClip("idle")) _skeletonGraphic->State().SetClip(0, "idle", true);
}

void CompanionSlot::ChangeToEmpty() {
  _skeletonGraphic->node().SetActive(false);
  _iconPlus->SetActive(IsUnlocked());
}

void CompanionSlot::ChangeToEquipped() {
  _iconPlus->SetActive(false);
  // InitEquipSlots can mark a slot as equipped before its tile has supplied a figure. The node
  // then stays hidden until SetCompanion sets the rig.
  _skeletonGraphic->node().SetActive(_skeletonGraphic->HasRig());
  HideNotification();
}

void CompanionSlot::HideNotification() {
  if (_notification) _notification->SetActive(false);
  // Hiding also records the hint as shown, so CheckAndShowNotification does not bring it back for
  // this slot.
  Team().SetShownNotification(_slotId);
}

void CompanionSlot::CheckAndShowNotification() {
  if (_notification) _notification->SetActive(!Team().HasShownNotification(_slotId));
}

// --- SheetCompanions

void SheetCompanions::OnCreate() {
  // The owned total has a translated word built into its text, so it must be written again when
  // the language changes.
  ui::Localization::Get().onLanguageChanged.Connect(this, &SheetCompanions::UpdateTotalOwnedEffect);
  _boardSelecting->onClick.Connect(this, &SheetCompanions::CloseBoardSelect);
  _quickEquipButton->AddListener(this, &SheetCompanions::QuickEquip);
  _quickEnhanceButton->AddListener(this, &SheetCompanions::EnhanceAll);
}

void SheetCompanions::Open() {
  // Awake first, so that the slots' locks have checked their requirements.
  node().SetActive(true);
  CompanionsDataManager& team = Team();
  _quickEnhanceButton->SetNoti(team.CanEnhanceAll());
  _quickEquipButton->SetNoti(team.CanQuickEquied());
  InitEquipSlots();
  // Read after InitEquipSlots, which has just loaded the slot states from the team data.
  const bool mainEquipped = _companionSlots[0]->CurrentState() == SlotState::Equipped;
  // Restoring tiles does not go through OnChangeCompanion, so the first opening sets the warning
  // and the stats group itself. Later openings rely on OnChangeCompanion having kept them right.
  if (!isInitData_) {
    _warning->SetActive(!mainEquipped);
    _statsGroup->SetActive(mainEquipped);
    InitCompanionElements();
  }
  // UpdateTotalStats leaves early while the warning is showing, so it has to run after the warning
  // is set.
  UpdateTotalStats();
  UpdateTotalOwnedEffect();
  if (const CompanionData* main = team.MainCompanion(); mainEquipped && main) DisplayCompanionTraits(*main);
  Sheet::Open();
  StartTask(CheckNextFrame());
}

Task SheetCompanions::CheckNextFrame() {
  co_await NextFrame{};
  CheckNotiCompanionsDpsMaxNotEquip();
}

void SheetCompanions::Close() {
  Sheet::Close();
  CloseBoardSelect();
}

void SheetCompanions::InitEquipSlots() {
  for (std::size_t i = 0; i < _companionSlots.size(); ++i) {
    CompanionSlot& slot = *_companionSlots[i];
    // A slot's id is its index in the list; GetSlotAt depends on this when it turns a saved slot
    // number into a slot.
    slot.Init(static_cast<int32_t>(i));
    slot.ChangeState(Team().GetSlotState(static_cast<int32_t>(i)));
  }
}

void SheetCompanions::InitCompanionElements() {
  isInitData_ = true;
  for (std::size_t i = 0; i < _companionElements.size(); ++i) {
    // The link to the sheet comes before Init, which uses it to find the tile's saved slot. Tile i
    // takes row i, so there must be at least as many rows as tiles.
    _companionElements[i]->_sheetCompanions = *this;
    _companionElements[i]->Init(companionsDataSO->rows.at(i));
  }
}

CompanionSlot* SheetCompanions::GetSlotAt(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(_companionSlots.size())) return nullptr;
  return _companionSlots[index].get();
}

// Gives the slot itself, not an index: the first unlocked empty one in list order, so the main
// slot is offered first. Null when none is free.
CompanionSlot* SheetCompanions::GetEmptySlotIndex() const {
  for (const Ref<CompanionSlot>& slot : _companionSlots) {
    if (slot->IsUnlocked() && slot->CurrentState() == SlotState::Empty) return slot.get();
  }
  return nullptr;
}

int32_t SheetCompanions::GetCountSlotUnlock() const {
  return static_cast<int32_t>(std::ranges::count_if(
      _companionSlots, [](const Ref<CompanionSlot>& slot) { return slot->IsUnlocked(); }));
}

void SheetCompanions::StartSelectingSlot(CompanionElement& tile) {
  _boardSelecting->node().SetActive(true);
  _bgBlack->SetActive(true);
  for (const Ref<CompanionSlot>& slot : _companionSlots) {
    // Locked slots do not become clickable. The callback closes the board once a slot has been
    // used.
    if (slot->IsUnlocked()) slot->EnableClickToEquip(tile, [this] { CloseBoardSelect(); });
  }
  DisplaySelectingCompanion(tile);
}

void SheetCompanions::DisplaySelectingCompanion(CompanionElement& tile) {
  _selectingCompanion->DisplaySelecting(tile);
  _buttonsGroup->SetActive(false);
}

void SheetCompanions::CloseBoardSelect() {
  _boardSelecting->node().SetActive(false);
  _bgBlack->SetActive(false);
  for (const Ref<CompanionSlot>& slot : _companionSlots) slot->DisableClickToEquip();
  _buttonsGroup->SetActive(true);
  _selectingCompanion->OnCloseBoardSelect();
}

std::vector<CompanionElement*> SheetCompanions::GetSortedElements(int32_t count) const {
  std::vector<CompanionElement*> owned;
  for (const Ref<CompanionElement>& tile : _companionElements) {
    if (tile->IsUnlocked()) owned.push_back(tile.get());
  }
  // Equal ones keep their table order, so the choice repeats.
  std::ranges::sort(owned, [](const CompanionElement* a, const CompanionElement* b) {
    const LargeNumber left = a->Dps();
    const LargeNumber right = b->Dps();
    return left > right || (left == right && a->Data->id < b->Data->id);
  });
  // Negative counts are raised to 0 first; converted directly to an unsigned size they would
  // become huge.
  if (static_cast<int32_t>(owned.size()) > count) owned.resize(static_cast<std::size_t>(std::max(count, 0)));
  return owned;
}

void SheetCompanions::CheckNotiCompanionsDpsMaxNotEquip() {
  // The marks of the last ranking are cleared first, or a tile that has dropped out of the best
  // would keep its mark.
  for (const Ref<CompanionElement>& tile : sortedElements_) {
    if (tile) tile->SetNotiDps(false);
  }
  // The ranking is as long as the number of open slots. With three open, the three strongest are
  // compared with the team; if one of them is not equipped, it and the quick equip button are
  // marked.
  const std::vector<CompanionElement*> best = GetSortedElements(GetCountSlotUnlock());
  sortedElements_.assign(best.begin(), best.end());
  bool waiting = false;
  for (CompanionElement* tile : best) {
    tile->SetNotiDps(!tile->IsEquipped());
    waiting = waiting || !tile->IsEquipped();
  }
  _quickEquipButton->SetNoti(waiting);
  NotificationEvent::TriggerCompanion();
}

void SheetCompanions::QuickEquip() {
  // The button acts only while it is marked, so a press with nothing to improve does nothing.
  if (!_quickEquipButton->IsNoti()) return;
  const std::vector<CompanionElement*> order =
      GetSortedElements(static_cast<int32_t>(_companionSlots.size()));
  // Kept so that the next check can clear the marks of these tiles.
  sortedElements_.assign(order.begin(), order.end());
  slot_rules::Refill(_companionSlots, order);
  _quickEquipButton->SetNoti(false);
  NotificationEvent::TriggerCompanion();
}

void SheetCompanions::EnhanceAll() {
  if (!_quickEnhanceButton->IsNoti()) return;
  std::vector<collectible_rules::EnhanceResult> results;
  for (const Ref<CompanionElement>& tile : _companionElements) {
    if (!tile->IsUnlocked()) continue;
    CompanionElement& companion = *tile;
    const auto result = collectible_rules::EnhanceWhilePossible(
        companion.Data->iconNoBanner, companion.Level(), [&companion] { return companion.CanEnhance(); },
        [&companion] { companion.Enhance(); });
    if (!result) continue;
    // Sent once for a companion that was enhanced, however many levels it gained.
    UiGameEvent::TriggerCheckUpdateItemCollection(CollectionType::Companions, companion.Data->id);
    results.push_back(*result);
  }
  PlayEffectSound("SFX/sfx_Enhance");
  if (PopupManager* popups = PopupManager::Instance()) {
    // The results move into the callback, which then owns them after this method has returned.
    popups->OpenPopup<SummaryEnhanceAllPopup>(
        nullptr, [results = std::move(results)](SummaryEnhanceAllPopup& popup) { popup.Init(results); });
  }
  if (SheetController* sheets = SheetController::Instance(); sheets && sheets->PetSheetButton()) {
    sheets->PetSheetButton()->SetNoti(false);
  }
  _quickEnhanceButton->SetNoti(false);
  // New levels change attack, so the ranking of the strongest has to be made again.
  CheckNotiCompanionsDpsMaxNotEquip();
}

void SheetCompanions::CheckAndHideNotification() {
  _quickEnhanceButton->SetNoti(Team().CanEnhanceAnyCompanion());
  CheckNotiCompanionsDpsMaxNotEquip();
}

void SheetCompanions::OnChangeCompanion(CompanionSlot& slot) {
  if (slot.IsMainSlot()) {
    const CompanionElement* main = slot.GetCompanionElement();
    // Set before UpdateTotalStats below, which reads this node to decide whether the totals are on
    // view.
    _warning->SetActive(main == nullptr);
    _statsGroup->SetActive(main != nullptr);
    if (main) DisplayCompanionTraits(*main->Data);
    if (Pet* pet = Pet::Find()) pet->RefreshPet();
  }
  UpdateTotalStats();
  // Changes within one frame share a single pet refresh: of five, the first starts the task and
  // the other four only renew the marks.
  if (isChangePetThisFrame_) {
    CheckNotiCompanionsDpsMaxNotEquip();
    return;
  }
  isChangePetThisFrame_ = true;
  StartTask(RefreshPetAtEndOfFrame());
}

Task SheetCompanions::RefreshPetAtEndOfFrame() {
  co_await EndOfFrame{};
  if (Pet* pet = Pet::Find()) pet->RefreshStats();
  InGameEvent::Trigger(InGameEventType::ChangePet);
  // Lowered after the event, so a change made by a listener during it does not start a second
  // task.
  isChangePetThisFrame_ = false;
  CheckNotiCompanionsDpsMaxNotEquip();
}

void SheetCompanions::UpdateTotalStats() {
  if (_warning->activeSelf()) return;
  const CompanionsDataManager& team = Team();
  _totalAttackText->SetText(fmt::format("<color=yellow>{}</color>", team.GetTotalAttack().ToString()));
  // An empty team shows 0, and no mean is taken over nobody.
  const float speed = team.EquippedCompanionsCount() > 0 ? team.GetAvgAtkSpeed() : 0;
  _attackSpeed->SetText(fmt::format("<color=yellow>{}</color>",
                                    collectible_rules::ShortFloat(collectible_rules::RoundHalfEven2(speed))));
}

void SheetCompanions::UpdateTotalOwnedEffect() {
  LargeNumber total;
  for (const Ref<CompanionElement>& tile : _companionElements) {
    // Data is null until the first opening, yet a language change can call this earlier. The check
    // comes before IsUnlocked, which reads the record through Data.
    if (tile->Data && tile->IsUnlocked()) total = total + tile->OwnedEffect;
  }
  _totalOwnedEffect->SetText(fmt::format(":  {} +{}%", Localize("text_Attack"), total.ToString()));
}

void SheetCompanions::DisplayCompanionTraits(const CompanionData& row) {
  _petTraitsDisplay->Display(row.traits);
}

void SheetCompanions::ShowTutAddPet() {
  if (TutDataManager* tutorials = TutDataManager::Instance()) {
    // Points the hand at the quick equip button; the click leads on to the two pages in
    // OnClickDone.
    tutorials->ShowTutFocus(
        HandFocusDirection::right_down, [this] { OnClickDone(); }, nullptr, _quickEquipButton->Button(),
        nullptr, false);
  }
}

void SheetCompanions::ContinueTutorial(TutMainType step) {
  if (step == TutMainType::Quest36) ShowTutAddPet();
}

void SheetCompanions::OnClickDone() { TutDataManager::OpenPages({"tut_36.2", "tut_36.3"}, nullptr); }

}  // namespace lf
