/*
 * Runs the weapon and armour popups: tiles showing the progress held by the gears data manager, a
 * panel for the worn gear, and the percents that gear adds to the hero. Those percents go to the
 * hero data as differences, so each tile keeps the effects it last worked out and compares with
 * them when it is enhanced or replaced. OnInit pairs tiles with table rows by index and finds the
 * worn tile, on which the panel and the quick equip mark depend. Equipping and enhancing both end
 * with an event, raised once progress, hero and labels are up to date.
 */
#include "progression/gear/gears_popup.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/in_game_event.h"
#include "core/notification_event.h"
#include "core/popup_manager.h"
#include "core/ui_game_event.h"
#include "data/collections/gears_data_manager.h"
#include "data/heroes/hero_data.h"
#include "data/tables/quest_kinds.h"
#include "engine/ui/localization.h"
#include "progression/collectibles/collectible_rules.h"
#include "progression/collectibles/detail_frame.h"
#include "progression/collectibles/effect_sound.h"
#include "progression/gear/gear_detail_popup.h"
#include "progression/summary/summary_enhance_all_popup.h"
#include "quests/tutorial/tut_data_manager.h"

namespace lf {

namespace {
constexpr std::string_view kLevelPrefix = "Lv.";

GearsDataManager& Gears() { return *GearsDataManager::Instance(); }
std::string Localize(std::string_view key) { return ui::Localization::Get().Localize(key); }

std::string BonusLine(std::string_view attribute, const LargeNumber& value) {
  return fmt::format("{} <color=yellow>+{}%</color>", attribute, value.ToString());
}
}  // namespace

// --- GearElement

ProgressData& GearElement::Progress() const {
  // Weapons and armours are looked up in separate sets of records, so an id means nothing without
  // its kind.
  return _data->gearType == GearType::Armor ? Gears().GetPlayerArmorData(_data->id)
                                            : Gears().GetPlayerWeaponData(_data->id);
}

bool GearElement::IsEquipped() const {
  const ProgressData* worn = Gears().GetEquipped(_data->gearType);
  return worn && worn->id == _data->id;
}

// Draws a row without binding the tile to it. _data is left alone, so a tile filled only this way
// still has no row and cannot open the detail window.
void GearElement::DisplayInfo(const GearData& row) {
  ShowLook(row.icon, static_cast<int32_t>(row.rarity));
  node().SetName(row.name);
}

void GearElement::Init(const GearData& row, GearsPopup& popup, bool isEquipped) {
  _data = &row;
  _gearsPopup = popup;
  ShowLook(row.icon, static_cast<int32_t>(row.rarity));
  ShowLevel(kLevelPrefix, Level());
  UpdateFragmentProcess();
  const bool owned = IsUnlocked();
  ShowOwned(owned);
  ShowEquipped(isEquipped);
  // The effects are only stored here, not sent to the hero. They are the base from which Enhance
  // and EquipNewGear work out later differences.
  OwnedEffect = row.GetOwnedEffectByLevel(Level());
  EquippedEffect = row.GetEffectByLevel(Level());
  SetNoti(!owned && row.isAds);
  _button->onClick.Connect(this, &GearElement::ShowDetailPopup);
}

void GearElement::UpdateFragmentProcess() {
  ShowFragments(Progress().fragments, Level(), [](int32_t level) { return Gears().GetMergeCost(level); });
}

bool GearElement::CanEnhance() const { return Gears().CanEnhance(Progress()); }

// Spends the merge cost of the current level and raises it by one. Nothing here checks that the
// fragments suffice, so callers must ask CanEnhance first.
void GearElement::Enhance() {
  GearsDataManager& gears = Gears();
  const ProgressData& record = Progress();
  // The level is copied because record refers to the live progress, while the cost and the new
  // level must both come from the old level.
  const int32_t level = record.level;
  gears.SetFragmentGear(_data->id, _data->gearType, record.fragments - gears.GetMergeCost(level));
  gears.SetLevelGear(*_data, level + 1);
  const LargeNumber oldOwned = OwnedEffect;
  OwnedEffect = _data->GetOwnedEffectByLevel(Level());
  GearsPopup* popup = _gearsPopup.get();
  // The popup adds up the tiles' stored OwnedEffect, so this has to follow the assignment above.
  if (popup) popup->UpdateTotalOwnedEffect();
  UpdateFragmentProcess();
  ShowLevel(kLevelPrefix, Level());
  // Stays zero unless this gear is worn, since the equipped effect of other gear does not reach
  // the hero.
  LargeNumber equippedGain;
  const LargeNumber oldEquipped = EquippedEffect;
  EquippedEffect = _data->GetEffectByLevel(Level());
  if (IsEquipped()) {
    equippedGain = EquippedEffect - oldEquipped;
    if (popup) popup->DisplayEquippedGearData();
  }
  // Only the growth is sent. A worn gear going from 10 to 12 owned and from 20 to 25 equipped
  // sends 2 + 5 = 7; the same gear unworn sends 2.
  SetOwnedEffect(equippedGain + (OwnedEffect - oldOwned), _data->gearType, false);
  if (popup) popup->CheckNotiEquipGearLargest();
  InGameEvent::Trigger(InGameEventType::EquipGear);
}

// The kind picks the stat: armour changes health, weapons change attack. Without hero data the
// change is dropped.
void GearElement::SetOwnedEffect(const LargeNumber& value, GearType kind, bool isReduce, bool _isShowText) {
  HeroData* roster = HeroData::Instance();
  if (!roster) return;
  if (kind == GearType::Armor) {
    roster->SetPercentOwnerHp(value, OwnedType::Armor, isReduce, _isShowText);
  } else if (kind == GearType::Weapon) {
    roster->SetPercentOwnerAtk(value, OwnedType::Weapon, isReduce, _isShowText);
  }
}

void GearElement::Equip() {
  PlayEffectSound("SFX/equip");
  if (GearsPopup* popup = _gearsPopup.get()) popup->EquipNewGear(*this);
  // Must follow EquipNewGear, which clears the mark of the gear worn so far. When that is this
  // same tile, the mark would otherwise stay off.
  ShowEquipped(true);
  InGameEvent::Trigger(InGameEventType::EquipGear);
}

void GearElement::Unlock() {
  ShowOwned(true);
  // One mark serves both the advertisement offer and the largest gear hint. It is cleared before
  // the check below, which may set it again if the new gear is now the best.
  SetNoti(false);
  if (GearsPopup* popup = _gearsPopup.get()) popup->CheckNotiEquipGearLargest();
}

void GearElement::ShowDetailPopup() {
  if (!_data) return;
  if (PopupManager* popups = PopupManager::Instance()) {
    popups->OpenPopup<GearDetailPopup>([this](GearDetailPopup& popup) { popup.Init(*this, *_gearsPopup); });
  }
}

// --- GearsPopup

void GearsPopup::Open(GearType kind, std::function<void(GearsPopup&)> shown) {
  PopupManager* popups = PopupManager::Instance();
  if (!popups) return;
  if (kind == GearType::Armor) {
    // The caller's function takes the base popup, so it is wrapped for the concrete type. An empty
    // one is passed on as empty, because a wrapper around it would throw when called.
    popups->OpenPopup<ArmorsPopup>(
        nullptr, shown ? [shown](ArmorsPopup& popup) { shown(popup); } : std::function<void(ArmorsPopup&)>());
  } else {
    popups->OpenPopup<WeaponsPopup>(nullptr, shown ? [shown](WeaponsPopup& popup) { shown(popup); }
                                                   : std::function<void(WeaponsPopup&)>());
  }
}

std::string WeaponsPopup::GetAttributeName() const { return Localize("text_Attack"); }
std::string ArmorsPopup::GetAttributeName() const { return Localize("text_Health"); }

void GearsPopup::OnInit() {
  _quickEquipButton->AddListener(this, &GearsPopup::QuickEquip);
  _enhanceAllButton->AddListener(this, &GearsPopup::EnhanceAll);
  ui::Localization::Get().onLanguageChanged.Connect(this, &GearsPopup::LocalizeText);
  const ProgressData* worn = Gears().GetEquipped(gearType);
  // Tiles and table rows share their index. Build makes one tile for each row, and at() throws
  // should the table ever be shorter.
  for (std::size_t i = 0; i < _gearElements.size(); ++i) {
    GearElement& tile = *_gearElements[i];
    const GearData& row = gearsTable->gearsData.at(i);
    const bool isWorn = worn && worn->id == row.id;
    tile.Init(row, *this, isWorn);
    // Remembered before the panel is drawn below, which shows itself only when there is a worn
    // tile.
    if (isWorn) _equippedGear = tile;
  }
  DisplayEquippedGear();
  LocalizeText();
  CheckNotiEquipGearLargest();
}

void GearsPopup::OnBeforeShow() { StartTask(UpdateTotalNextFrame()); }

Task GearsPopup::UpdateTotalNextFrame() {
  co_await NextFrame{};
  UpdateTotalOwnedEffect();
}

// Sets the enhance all mark either way at each opening, since fragments may have changed while the
// popup was closed.
void GearsPopup::OnShowDone() { _enhanceAllButton->SetNoti(CanEnhanceAnyGear()); }

void GearsPopup::LocalizeText() {
  txtTitle->SetText(Localize(gearType == GearType::Armor ? "text_Armors" : "text_Weapons"));
  // The gear's name and the bonus lines are built from localized text, so the panel is drawn
  // again.
  if (_equippedGear) DisplayEquippedGear();
}

std::string GearsPopup::HandleStringRarity(GearRarity rarity) {
  return Localize(collectible_rules::GearRarityKey(rarity));
}

void GearsPopup::DisplayEquippedGear() {
  GearElement* worn = _equippedGear.get();
  _wornPanel->SetActive(worn != nullptr);
  if (!worn) return;
  _name->SetText(
      collectible_rules::GearFullName(*worn->_data, [](std::string_view key) { return Localize(key); }));
  _icon->SetPicture(worn->_data->icon);
  // The frame picture is taken from the tile, so the tile must have had its look set by Init.
  _frame->SetPicture(worn->_frame->pictureName());
  DisplayEquippedGearData();
}

void GearsPopup::DisplayEquippedGearData() {
  GearElement* worn = _equippedGear.get();
  if (!worn) return;
  _level->SetText(fmt::format("{} {}", kLevelPrefix, worn->Level()));
  const ProgressData& record = worn->Progress();
  // At MaxLevel there is no next step to pay for, so the cost table is not asked and 0 is passed.
  const int32_t cost = record.level < GearsDataManager::MaxLevel ? Gears().GetMergeCost(record.level) : 0;
  ShowFragmentPart(*_levelImage, *_fragmentBar, record, cost, Localize("btn_Max"));
  _ownedEffect->SetText(BonusLine(GetAttributeName(), worn->OwnedEffect));
  _equippedEffect->SetText(BonusLine(GetAttributeName(), worn->EquippedEffect));
}

void GearsPopup::UpdateTotalOwnedEffect() {
  LargeNumber total;
  for (const Ref<GearElement>& tile : _gearElements) {
    // Locked gear is left out, although its tile also holds an owned effect.
    if (tile->IsUnlocked()) total = total + tile->OwnedEffect;
  }
  _totalOwnedEffect->SetText(BonusLine(GetAttributeName(), total));
}

// Finds the unlocked tile with the largest equipped effect. The comparison is strict and starts
// from zero, so of two equal gears the earlier tile wins and a gear without effect is never
// chosen.
GearElement* GearsPopup::GetLargestEffectGear() {
  LargeNumber largest;
  GearElement* choice = nullptr;
  for (const Ref<GearElement>& tile : _gearElements) {
    if (tile->IsUnlocked() && tile->EquippedEffect > largest) {
      largest = tile->EquippedEffect;
      choice = tile.get();
    }
  }
  // With no candidate the earlier choice is kept and returned; the result is null only if none was
  // ever found.
  if (choice) largestEffectGear_ = *choice;
  return largestEffectGear_.get();
}

void GearsPopup::CheckNotiEquipGearLargest() {
  // The old mark goes first, because GetLargestEffectGear overwrites the field that remembers
  // which tile carries it.
  if (GearElement* previous = largestEffectGear_.get()) previous->SetNotiLargestGear(false);
  GearElement* choice = GetLargestEffectGear();
  if (!choice) return;
  // When the best gear is already worn, both the button and the tile lose their marks.
  const bool better = choice != _equippedGear.get();
  _quickEquipButton->SetNoti(better);
  choice->SetNotiLargestGear(better);
  NotificationEvent::TriggerNotiGearPopup(gearType);
}

// Replaces the worn gear and moves the hero's percent from the old equipped effect to the new one.
// Owned effects are untouched, as both gears stay owned.
void GearsPopup::EquipNewGear(GearElement& tile) {
  if (GearElement* worn = _equippedGear.get()) {
    worn->UnEquip();
    // Size and direction are passed apart. Going from 30 to 20 sends 10 with smaller true, which
    // takes it off; going from 20 to 30 sends 10 to be added.
    const bool smaller = tile.EquippedEffect < worn->EquippedEffect;
    GearElement::SetOwnedEffect(LargeNumber::Abs(tile.EquippedEffect, worn->EquippedEffect),
                                tile._data->gearType, smaller);
  } else {
    GearElement::SetOwnedEffect(tile.EquippedEffect, tile._data->gearType, false);
  }
  // Changed only after the difference is worked out from the old tile, and before the panel and
  // the mark check, which both read it.
  _equippedGear = tile;
  DisplayEquippedGear();
  if (gearType == GearType::Armor) {
    Gears().SetEquippedArmor(tile._data->id);
  } else {
    Gears().SetEquippedWeapon(tile._data->id);
  }
  CheckNotiEquipGearLargest();
}

void GearsPopup::QuickEquip() {
  if (GearElement* choice = GetLargestEffectGear()) choice->Equip();
}

bool GearsPopup::CanEnhanceAnyGear() const {
  return std::ranges::any_of(
      _gearElements, [](const Ref<GearElement>& tile) { return tile->IsUnlocked() && tile->CanEnhance(); });
}

void GearsPopup::EnhanceAll() {
  std::vector<collectible_rules::EnhanceResult> results;
  for (const Ref<GearElement>& tile : _gearElements) {
    if (!tile->IsUnlocked()) continue;
    GearElement& gear = *tile;
    // Enhances this tile repeatedly until CanEnhance fails, and gives no result when there was
    // nothing to do, so the summary lists only gear that changed.
    const auto result = collectible_rules::EnhanceWhilePossible(
        gear._data->icon, gear.Level(), [&gear] { return gear.CanEnhance(); }, [&gear] { gear.Enhance(); });
    if (!result) continue;
    UiGameEvent::TriggerCheckUpdateItemCollection(CollectionType::Gear, gear._data->id);
    results.push_back(*result);
  }
  // Comes before the early return, so the marks are refreshed even when nothing could be enhanced.
  CheckAndHideNotificationEnhanceAll();
  if (results.empty()) return;
  PlayEffectSound("SFX/sfx_Enhance");
  if (PopupManager* popups = PopupManager::Instance()) {
    // The results move into the function handed over, so the summary does not depend on this
    // call's local vector.
    popups->OpenPopup<SummaryEnhanceAllPopup>(
        nullptr, [results = std::move(results)](SummaryEnhanceAllPopup& popup) { popup.Init(results); });
  }
}

// Only ever clears the enhance all mark; setting it is left to OnShowDone. The largest gear is
// checked again in either case, since new levels can change which one is best.
void GearsPopup::CheckAndHideNotificationEnhanceAll() {
  if (!CanEnhanceAnyGear()) {
    NotificationEvent::TriggerNotiGearPopup(gearType);
    _enhanceAllButton->SetNoti(false);
  }
  CheckNotiEquipGearLargest();
}

void GearsPopup::ShowTut() {
  if (TutDataManager* tutorials = TutDataManager::Instance()) {
    // Finishing the focus calls the virtual OnClickDone, which does nothing for weapons and leads
    // on to the next tutorial page for armour.
    tutorials->ShowTutFocus(
        HandFocusDirection::left_up, [this] { OnClickDone(); }, nullptr, _quickEquipButton->Button(), nullptr,
        true);
  }
}

void ArmorsPopup::OnClickDone() {
  // An unset isHeroInfoOpen counts as closed, as calling an empty function would throw. The popup
  // closes whether or not the page opens.
  if (isHeroInfoOpen && isHeroInfoOpen()) TutDataManager::OpenPages({"tut_12.1"}, showTutWeapon);
  OnClosePopup();
}

}  // namespace lf
