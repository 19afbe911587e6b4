/*
 * Runs the skill tab: tiles that level up and equip skills, the slots they go into, and the sheet
 * that joins them with quick equip, enhance all and the notice dots. Level, fragments and equipped
 * slot live in the record SkillDataManager keeps for each skill; tiles read it through Progress()
 * and write it through the manager, while the link between tile and slot is its picture on screen.
 * SheetSkill::OnBegin restores those links from the records by calling Init on each tile. Later
 * changes start in a tile, which then calls back into the sheet to refresh the total and the dots.
 */
#include "progression/skills/sheet_skill.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/notification_event.h"
#include "core/popup_manager.h"
#include "core/ui_game_event.h"
#include "data/collections/skill_data_manager.h"
#include "data/heroes/hero_data.h"
#include "data/tables/quest_kinds.h"
#include "engine/ui/localization.h"
#include "progression/collectibles/collectible_rules.h"
#include "progression/collectibles/effect_sound.h"
#include "progression/collectibles/slot_parts.h"
#include "progression/skills/skill_detail_popup.h"
#include "progression/summary/summary_enhance_all_popup.h"
#include "quests/tutorial/tut_data_manager.h"

namespace lf {

namespace {
constexpr std::string_view kLevelPrefix = "lv.";

// Dereferences the instance directly, so the manager must exist before a tile, slot or sheet
// method that uses it runs.
SkillDataManager& Skills() { return *SkillDataManager::Instance(); }
std::string Localize(std::string_view key) { return ui::Localization::Get().Localize(key); }
}  // namespace

// --- SkillElement

ProgressData& SkillElement::Progress() const { return Skills().GetProgressData(Data->id); }

void SkillElement::Init(const SkillData& row, SheetSkill& sheet) {
  // Must come first: it sets Data, and Level() and Progress() look up the record by Data->id.
  SetInfo(row);
  _sheetSkill = sheet;
  // This is the baseline for Enhance, which passes on only the growth from here. The bonus is not
  // handed to HeroData at this point. A level without an entry counts as zero.
  OwnedEffect = Skills().GetOwnedEffectByRarity(row.rarity, Level()).value_or(LargeNumber());
  const ProgressData& record = Progress();
  // A negative slot means not equipped. If the saved index has no slot on the sheet, the tile
  // still shows as equipped but is linked to none.
  if (record.equippedSlot >= 0) {
    if (SkillSlot* slot = sheet.GetSlotAt(record.equippedSlot)) {
      _equippedSlot = *slot;
      slot->SetSkill(this);
    }
    ShowEquipped(true);
  }
  const bool owned = record.IsUnlocked();
  ShowOwned(owned);
  // An unowned skill that ads can unlock carries a dot. The sheet's check for better skills uses
  // the same dot but touches owned tiles only, so this one stays until Unlock clears it.
  SetNoti(!owned && row.isAds);
  _button->onClick.Connect(this, &SkillElement::ShowDetailPopup);
}

void SkillElement::SetInfo(const SkillData& row) {
  Data = &row;
  ShowLook(row.icon, static_cast<int32_t>(row.rarity));
  ShowLevel(kLevelPrefix, Level());
  UpdateFragmentProcess();
}

void SkillElement::UpdateFragmentProcess() {
  ShowFragments(Progress().fragments, Level(), [](int32_t level) { return Skills().GetMergeCost(level); });
}

bool SkillElement::CanEnhance() const { return Skills().CanEnhance(Progress()); }

// Spends the fragments for the present level and raises it by one without checking that this is
// allowed, so callers ask CanEnhance first. HeroData is given the difference alone: if the bonus
// goes from 10 to 12 percent, it receives 2.
void SkillElement::Enhance() {
  SkillDataManager& skills = Skills();
  const ProgressData& record = Progress();
  // Copied before the setters run, because record is a reference into the stored data; cost and
  // new level must both derive from the old level.
  const int32_t level = record.level;
  skills.SetFragmentSkill(Data->id, record.fragments - skills.GetMergeCost(level));
  skills.SetLevelSkillPlayerData(Data->id, level + 1);
  // If the new level has no entry, the old effect is kept and the difference becomes zero.
  const LargeNumber effect = skills.GetOwnedEffectByRarity(Data->rarity, Level()).value_or(OwnedEffect);
  if (HeroData* roster = HeroData::Instance())
    roster->SetPercentOwnerAtk(effect - OwnedEffect, OwnedType::Skills, false);
  OwnedEffect = effect;
  // Comes after OwnedEffect is updated, since the sheet's total is the sum of that field over the
  // owned tiles.
  if (SheetSkill* sheet = _sheetSkill.get()) sheet->UpdateTotalOwnedEffect();
  UpdateFragmentProcess();
  ShowLevel(kLevelPrefix, Level());
}

void SkillElement::Equip(SkillSlot& slot) { slot_rules::Equip(*this, slot); }

// Puts this skill into the given slot and saves it. It does not itself unequip a tile already
// sitting there; the detail popup calls it with an empty slot and goes through slot selection when
// there is none.
void SkillElement::EquipToSlot(SkillSlot& slot) {
  PlayEffectSound("SFX/equip");
  // A skill moving between slots leaves the old one first, otherwise both would show it. Choosing
  // the slot it already has skips this.
  if (_equippedSlot && _equippedSlot.get() != &slot) UnEquip();
  _equippedSlot = slot;
  // The record is written before the event goes out, so a listener that reads it finds the new
  // slot.
  Skills().SetEquipSlotSkillPlayerData(Data->id, slot.SlotId());
  slot.SetSkill(this);
  ShowEquipped(true);
  Skills().onSlotChanged.Emit(slot.SlotId(), Data->id);
  if (SheetSkill* sheet = _sheetSkill.get()) sheet->CheckNotiSkillMaxOwnerEffectNotEquip();
}

// Takes the skill out of its slot. The event is sent with -1 while the record still names the old
// slot, so listeners should go by the event's arguments. Without a linked slot there is no event,
// but the record is still reset.
void SkillElement::UnEquip() {
  SkillSlot* slot = _equippedSlot.get();
  if (slot) Skills().onSlotChanged.Emit(slot->SlotId(), -1);
  Skills().SetEquipSlotSkillPlayerData(Data->id, -1);
  if (slot) slot->SetSkill(nullptr);
  _equippedSlot = {};
  ShowEquipped(false);
  if (SheetSkill* sheet = _sheetSkill.get()) sheet->CheckNotiSkillMaxOwnerEffectNotEquip();
}

// Changes the look and the dots but not the record, which must already count as unlocked for the
// sheet's check to include this tile.
void SkillElement::Unlock() {
  ShowOwned(true);
  SetNoti(false);
  if (SheetSkill* sheet = _sheetSkill.get()) sheet->CheckNotiSkillMaxOwnerEffectNotEquip();
}

void SkillElement::DisplaySelecting(SkillElement& tile) {
  // The spare tile borrows the row, so its level and fragments come from the same record as the
  // chosen tile's.
  Data = tile.Data;
  Cover(tile, kLevelPrefix, tile.Level());
}

void SkillElement::OnCloseBoardSelect() { Uncover(); }

void SkillElement::ShowDetailPopup() {
  if (!Data) return;
  if (PopupManager* popups = PopupManager::Instance()) {
    popups->OpenPopup<SkillDetailPopup>([this](SkillDetailPopup& popup) { popup.Init(*this, *_sheetSkill); });
  }
}

// --- SkillSlot

void SkillSlot::OnCreate() {
  _slotId = node().siblingIndex();
  CollectibleSlot::OnCreate();
}

// All locks must be open. A missing lock reference does not block the slot, and a slot without
// locks counts as unlocked.
bool SkillSlot::IsUnlocked() const {
  return std::ranges::all_of(
      _locks, [](const Ref<UnlockFeatureButton>& lock) { return !lock || lock->IsUnlocked(); });
}

// Shows the tile, or the empty look for null, and writes the same state to the manager, so that
// screen and stored slot state change together. The tile's Data must be set.
void SkillSlot::SetSkill(SkillElement* tile) {
  Hold(tile);
  if (tile) {
    _icon->SetPicture(tile->Data->icon);
    slot_parts::ShowDiscBack(*_back, static_cast<int32_t>(tile->Data->rarity));
    Skills().SetSkillSlotState(_slotId, SlotState::Equipped);
    ChangeState(SlotState::Equipped);
  } else {
    slot_parts::ShowDiscBack(*_back, std::nullopt);
    Skills().SetSkillSlotState(_slotId, SlotState::Empty);
    ChangeState(SlotState::Empty);
  }
}

void SkillSlot::ChangeToEmpty() {
  _icon->node().SetActive(false);
  _iconPlus->SetActive(true);
}

void SkillSlot::ChangeToEquipped() {
  _iconPlus->SetActive(false);
  _icon->node().SetActive(true);
  Skills().SetShownNotification(_slotId);
}

void SkillSlot::HideNotification() { Skills().SetShownNotification(_slotId); }

// Sets the icon's visibility itself, because this class's ChangeToEquipped leaves the icon alone.
// Neither a tile nor the manager is involved.
void UniqueSkillSlot::SetUniqueSkill(const SkillData* row) {
  _skillData = row;
  _icon->node().SetActive(row != nullptr);
  if (!row) {
    slot_parts::ShowDiscBack(*_back, std::nullopt);
    ChangeState(SlotState::Empty);
    return;
  }
  _icon->SetPicture(row->icon);
  slot_parts::ShowDiscBack(*_back, static_cast<int32_t>(row->rarity));
  ChangeState(SlotState::Equipped);
}

// Must not fall back to SkillSlot's version, which passes the slot id to the manager: this slot
// comes after those of the bar and has no saved state there.
void UniqueSkillSlot::ChangeToEquipped() { _iconPlus->SetActive(false); }

void UniqueSkillSlot::ShowSkillDetail() {
  if (!_skillData) return;
  if (PopupManager* popups = PopupManager::Instance()) {
    popups->OpenPopup<SkillDetailPopup>([row = _skillData](SkillDetailPopup& popup) { popup.Init(*row); });
  }
}

// --- SheetSkill

void SheetSkill::OnBegin() {
  // A second run would connect the click handlers again, so that one tap acted twice, and would
  // initialise the tiles anew.
  if (started_) return;
  started_ = true;
  _boardSelecting->onClick.Connect(this, &SheetSkill::CloseBoardSelect);
  ui::Localization::Get().onLanguageChanged.Connect(this, &SheetSkill::UpdateTotalOwnedEffect);
  _quickEquipButton->AddListener(this, &SheetSkill::QuickEquip);
  _quickEnhanceButton->AddListener(this, &SheetSkill::EnhanceAll);
  // Tiles and rows are paired by index, which relies on Build making one tile per row; at() throws
  // if there are more tiles than rows.
  for (std::size_t i = 0; i < _skillElements.size(); ++i) {
    _skillElements[i]->Init(skillDataSo->rows.at(i), *this);
  }
  // These need the loop to be finished: the dots compare all owned tiles with their slots, and the
  // total adds up the effects that Init stored.
  CheckNotiSkillMaxOwnerEffectNotEquip();
  UpdateTotalOwnedEffect();
}

void SheetSkill::Open() {
  Sheet::Open();
  RefreshNotices();
  const HeroData* roster = HeroData::Find();
  const ItemHeroData* hero = roster ? roster->GetHero() : nullptr;
  // Looked up at each opening, since the hero may have changed in between. The slot keeps a
  // pointer into the hero's own list; no hero or an empty list gives the empty disc.
  _uniqueSkillSlot->SetUniqueSkill(hero && !hero->uniqueSkills.empty() ? &hero->uniqueSkills.front()
                                                                       : nullptr);
}

void SheetSkill::RefreshNotices() {
  _quickEnhanceButton->SetNoti(Skills().CanEnhanceAnySkill());
  _quickEquipButton->SetNoti(CanQuickEquipped());
}

void SheetSkill::Close() {
  Sheet::Close();
  // Ends a slot choice left open, so the tab does not come back with its buttons hidden and slots
  // waiting for a tap.
  CloseBoardSelect();
}

SkillSlot* SheetSkill::GetSlotAt(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(_skillSlots.size())) return nullptr;
  return _skillSlots[index].get();
}

SkillSlot* SheetSkill::GetEmptySlotIndex() const { return slot_rules::FirstEmptyUnlocked(_skillSlots); }

int32_t SheetSkill::GetCountSlotUnlock() const { return slot_rules::CountUnlocked(_skillSlots); }

bool SheetSkill::IsSelecting() const { return _boardSelecting->node().activeSelf(); }

void SheetSkill::StartSelectingSlot(SkillElement& tile) {
  _boardSelecting->node().SetActive(true);
  for (const Ref<SkillSlot>& slot : _skillSlots) {
    // Locked slots are left out, so a tap cannot put a skill there. After a choice the callback
    // closes the board.
    if (slot->IsUnlocked()) slot->EnableClickToEquip(tile, [this] { CloseBoardSelect(); });
  }
  DisplaySelectingSkill(tile);
}

void SheetSkill::DisplaySelectingSkill(SkillElement& tile) {
  _selectingSkill->DisplaySelecting(tile);
  _buttonsGroup->SetActive(false);
}

// Undoes StartSelectingSlot. It is also reached from Close when no choice was running, so its
// steps must work in that case too.
void SheetSkill::CloseBoardSelect() {
  _boardSelecting->node().SetActive(false);
  for (const Ref<SkillSlot>& slot : _skillSlots) slot->DisableClickToEquip();
  _buttonsGroup->SetActive(true);
  _selectingSkill->OnCloseBoardSelect();
}

// Keeps the order of the tiles, which is the table's, and sorts nothing. Callers treat the last
// ones as the best, so the table has to run from weakest to strongest.
std::vector<SkillElement*> SheetSkill::GetSortedSkillElements() const {
  std::vector<SkillElement*> owned;
  for (const Ref<SkillElement>& tile : _skillElements) {
    if (tile->IsUnlocked()) owned.push_back(tile.get());
  }
  return owned;
}

bool SheetSkill::CanQuickEquipped() const {
  std::vector<bool> owned;
  for (const ProgressData& record : Skills().GetProgressDatas()) owned.push_back(record.IsUnlocked());
  const auto& records = Skills().GetProgressDatas();
  // Works on the records alone, using a position in the list as the skill's id. With three open
  // slots and skills 0, 2, 5 and 7 owned, it looks at 2, 5 and 7 and is true if one of them is not
  // equipped.
  return std::ranges::any_of(collectible_rules::LastOwned(owned, GetCountSlotUnlock()),
                             [&records](int32_t id) { return !records[id].IsEquipped(); });
}

void SheetSkill::CheckNotiSkillMaxOwnerEffectNotEquip() {
  // Clears the previous picks first, because the set can shift. With three slots and 1, 4 and 6
  // picked, gaining 8 makes it 4, 6 and 8, and tile 1 would otherwise keep its dot.
  for (const Ref<SkillElement>& tile : sortedSkillElements_) {
    if (tile) tile->SetNotiDps(false);
  }
  std::vector<SkillElement*> owned = GetSortedSkillElements();
  const auto slots = static_cast<std::size_t>(GetCountSlotUnlock());
  // Keeps the last ones, one per open slot: five owned and three slots drop the first two. The
  // size check keeps the subtraction from going before the beginning.
  if (owned.size() > slots) owned.erase(owned.begin(), owned.end() - static_cast<std::ptrdiff_t>(slots));
  sortedSkillElements_.assign(owned.begin(), owned.end());
  bool waiting = false;
  for (SkillElement* tile : owned) {
    tile->SetNotiDps(!tile->IsEquipped());
    waiting = waiting || !tile->IsEquipped();
  }
  _quickEquipButton->SetNoti(waiting);
  NotificationEvent::TriggerNotiSheet(NotificationType::SkillInfo, waiting);
}

void SheetSkill::QuickEquip() {
  if (!_quickEquipButton->IsNoti()) return;
  std::vector<SkillElement*> order = GetSortedSkillElements();
  sortedSkillElements_.assign(order.begin(), order.end());
  // Best first, so that Refill is offered the last skills of the table before the earlier ones.
  std::ranges::reverse(order);
  slot_rules::Refill(_skillSlots, order);
  _quickEquipButton->SetNoti(false);
  NotificationEvent::TriggerNotiSheet(NotificationType::SkillInfo, false);
}

void SheetSkill::EnhanceAll() {
  std::vector<collectible_rules::EnhanceResult> results;
  for (const Ref<SkillElement>& tile : _skillElements) {
    if (!tile->IsUnlocked()) continue;
    SkillElement& skill = *tile;
    const auto result = collectible_rules::EnhanceWhilePossible(
        skill.Data->icon, skill.Level(), [&skill] { return skill.CanEnhance(); },
        [&skill] { skill.Enhance(); });
    // No result means that this skill was not enhanced, so it gets no summary entry and no
    // collection event.
    if (!result) continue;
    results.push_back(*result);
    UiGameEvent::TriggerCheckUpdateItemCollection(CollectionType::Skill, skill.Data->id);
  }
  // Done once after the loop, as each enhancement spends fragments, and done before the early
  // return so that the dots are right even if nothing was enhanced.
  CheckAndHideNotification();
  if (results.empty()) return;
  PlayEffectSound("SFX/sfx_Enhance");
  if (PopupManager* popups = PopupManager::Instance()) {
    popups->OpenPopup<SummaryEnhanceAllPopup>(
        nullptr, [results = std::move(results)](SummaryEnhanceAllPopup& popup) { popup.Init(results); });
  }
}

// Owned skills count whether equipped or not: effects of 5 and 7 show as 12%. It is also connected
// to the language change, because the label's text is put together here.
void SheetSkill::UpdateTotalOwnedEffect() {
  LargeNumber total;
  for (const SkillElement* tile : GetSortedSkillElements()) total = total + tile->OwnedEffect;
  _totalOwnedEffect->SetText(
      fmt::format("{}: <color=yellow>{}%</color>", Localize("text_Attack"), total.ToString()));
}

void SheetSkill::CheckAndHideNotification() {
  const bool enhance = Skills().CanEnhanceAnySkill();
  _quickEnhanceButton->SetNoti(enhance);
  CheckNotiSkillMaxOwnerEffectNotEquip();
  NotificationEvent::TriggerNotiSheet(NotificationType::SkillInfo, enhance);
}

// Points the tutorial at the quick equip button; its callback leads to OnClickDone, which opens
// two pages and then triggers the next tutorial event.
void SheetSkill::ShowTutAddSkill() {
  if (TutDataManager* tutorials = TutDataManager::Instance()) {
    tutorials->ShowTutFocus(
        HandFocusDirection::right_down, [this] { OnClickDone(); }, nullptr, _quickEquipButton->Button(),
        nullptr, false);
  }
}

void SheetSkill::OnClickDone() {
  TutDataManager::OpenPages({"tut_25.2", "tut_4.0"},
                            [] { UiGameEvent::Trigger(UiGameEventType::TutUseSkillHero); });
}

}  // namespace lf
