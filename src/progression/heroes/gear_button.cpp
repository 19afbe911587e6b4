/*
 * Fills the hero's weapon or armour slot from the gear data and opens the matching popup through
 * GearPopupHooks. LoadData wires the tap and shows the worn item, and CheckNoti sets the badge.
 * Both run again after an equip event, while creation runs LoadData alone.
 */
#include "progression/heroes/gear_button.h"

#include <fmt/format.h>

#include "data/collections/gears_data_manager.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/localized_label.h"

namespace lf {

GearPopupHooks& GearPopupHooks::Get() { return Runtime::Current().Service<GearPopupHooks>(); }

void GearButton::OnCreate() {
  QBEventManager::AddListener<InGameEvent>(this);
  LoadData();
}

void GearButton::OnRemoved() { QBEventManager::RemoveListener<InGameEvent>(this); }

// A ring slot returns before anything is wired or drawn. With nothing worn, the tap still works
// and the icon and level keep what the template gave them.
void GearButton::LoadData() {
  GearsDataManager* gears = GearsDataManager::Instance();
  ui::Button* control = button.get();
  if (gearType == GearType::Ring) return;
  if (control) {
    // LoadData runs again after each equip event, so the old connection goes first; otherwise one
    // tap would open the popup several times.
    control->onClick.DisconnectOwner(this);
    control->onClick.Connect(
        this, gearType == GearType::Weapon ? &GearButton::OpenWeapons : &GearButton::OpenArmor);
  }
  if (!gears) return;
  const ProgressData* worn = gears->GetEquipped(gearType);
  if (!worn) return;
  const GearData& row =
      gearType == GearType::Weapon ? gears->GetWeaponInfo(worn->id) : gears->GetArmorInfo(worn->id);
  if (ui::Image* picture = icon.get()) {
    picture->SetPicture(row.icon);
    picture->color = render::kWhite;
  }
  if (ui::Label* text = level.get()) {
    // The slot's name stands in the level's place only while nothing is worn.
    if (auto* name = text->node().Get<ui::LocalizedLabel>()) name->SetEnabled(false);
    text->SetText(fmt::format("Lv.{}", worn->level));
  }
}

void GearButton::CheckNoti() {
  const GearsDataManager* gears = GearsDataManager::Instance();
  const bool on = gears && (gears->IsNoti(gearType) || gears->IsNotiAds(gearType));
  if (Node* badge = noti.get()) badge->SetActive(on);
}

void GearButton::OpenWeapons() {
  // An unset std::function tests false, so the tap then does nothing.
  if (const auto& open = GearPopupHooks::Get().open) open(GearType::Weapon);
}

void GearButton::OpenArmor() {
  if (const auto& open = GearPopupHooks::Get().open) open(GearType::Armor);
}

void GearButton::OnQBEvent(InGameEvent record) {
  if (record.EventType != InGameEventType::EquipGear) return;
  LoadData();
  CheckNoti();
}

}  // namespace lf
