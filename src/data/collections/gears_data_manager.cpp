/*
 * Keeps a weapon book and an armour book side by side, plus the worn id of each, and picks between
 * them by gear type. LoadData fills all of this from the two tables and the saved preferences, so
 * the table pointers must be set before it runs. Changes to levels and fragments go through the
 * books, which save them, while the worn ids are saved here. Fragment gains also feed the owned
 * percents of HeroData.
 */
#include "data/collections/gears_data_manager.h"

#include "core/ui_game_event.h"
#include "data/collections/collection_rules.h"
#include "data/heroes/hero_data.h"
#include "data/store/secure_player_prefs.h"
#include "data/tables/quest_kinds.h"

namespace lf {

// These books are not slotted, so the worn items come from two separate ids, where -1 stands for
// nothing worn.
void GearsDataManager::LoadData() {
  weapons_.Load(weaponsDataSo->gearsData);
  armors_.Load(armorsDataSo->gearsData);
  equippedWeaponId_ = SecurePlayerPrefs::GetOrSetDefault("equippedWeapon", -1);
  equippedArmorId_ = SecurePlayerPrefs::GetOrSetDefault("equippedArmor", -1);
}

void GearsDataManager::SetFragmentGear(int32_t id, GearType type, int32_t count) {
  (type == GearType::Armor ? armors_ : weapons_).SetFragments(id, count);
}

void GearsDataManager::SetLevelGear(const GearData& gear, int32_t level) {
  (gear.gearType == GearType::Weapon ? weapons_ : armors_).SetLevel(gear.id, level);
}

// Goes past the book update only when this call made the item owned. The level read afterwards is
// then at most 1, as a higher one would already have counted as owned.
void GearsDataManager::AddFragmentToGear(const GearData& gear, int32_t amount) {
  const bool weapon = gear.gearType == GearType::Weapon;
  ProgressBook& book = weapon ? weapons_ : armors_;
  if (!book.AddFragments(gear.id, amount)) return;
  const LargeNumber effect = gear.GetOwnedEffectByLevel(book.At(gear.id).level);
  HeroData* roster = HeroData::Instance();
  if (!roster) return;
  if (weapon) {
    UiGameEvent::TriggerCheckUpdateItemCollection(CollectionType::Gear, gear.id);
    roster->SetPercentOwnerAtk(effect, OwnedType::Weapon, false);
  } else {
    roster->SetPercentOwnerHp(effect, GetOwnerType(gear.gearType), false);
  }
}

// Ownership plays no part here, so locked gear can be drawn. The result refers to a table row, not
// to the local pool.
const GearData& GearsDataManager::GetRandomGearByRarity(GearRarity rarity) const {
  std::vector<const GearData*> pool;
  for (const GearsTable* table : {weaponsDataSo, armorsDataSo}) {
    for (const GearData& gear : table->gearsData) {
      if (gear.rarity == rarity) pool.push_back(&gear);
    }
  }
  return collection_rules::Pick(pool);
}

// A record's id is used as the index of its table row. The empty pool is caught first because Pick
// needs at least one candidate.
const GearData* GearsDataManager::GetRandomGearUnlocked() const {
  std::vector<const GearData*> pool;
  for (const GearType type : {GearType::Weapon, GearType::Armor}) {
    const GearsTable& table = type == GearType::Weapon ? *weaponsDataSo : *armorsDataSo;
    for (const ProgressData& record : Book(type)->Records()) {
      if (record.IsUnlocked()) pool.push_back(&table.gearsData.at(record.id));
    }
  }
  return pool.empty() ? nullptr : &collection_rules::Pick(pool);
}

void GearsDataManager::SetEquippedWeapon(int32_t id) {
  equippedWeaponId_ = id;
  SecurePlayerPrefs::SetInt("equippedWeapon", id);
}

void GearsDataManager::SetEquippedArmor(int32_t id) {
  equippedArmorId_ = id;
  SecurePlayerPrefs::SetInt("equippedArmor", id);
}

// Id 0 is a real item, so only a negative id means nothing is worn.
ProgressData* GearsDataManager::GetEquipped(GearType type) {
  const bool armor = type == GearType::Armor;
  const int32_t id = armor ? equippedArmorId_ : equippedWeaponId_;
  if (id < 0) return nullptr;
  return &(armor ? armors_ : weapons_).At(id);
}

OwnedType GearsDataManager::GetOwnerType(GearType type) {
  switch (type) {
    case GearType::Armor:
      return OwnedType::Armor;
    case GearType::Weapon:
      return OwnedType::Weapon;
    default:
      return OwnedType::None;
  }
}

const ProgressBook* GearsDataManager::Book(GearType type) const {
  if (type == GearType::Weapon) return &weapons_;
  if (type == GearType::Armor) return &armors_;
  return nullptr;
}

bool GearsDataManager::IsNotiAds(GearType type) const {
  const ProgressBook* book = Book(type);
  return book && book->IsNotiAds();
}

// Past the null check the type is Weapon or Armor, so "not weapon" can safely select the armour
// table and id.
bool GearsDataManager::IsNoti(GearType type) const {
  const ProgressBook* book = Book(type);
  if (!book) return false;
  const bool weapon = type == GearType::Weapon;
  return book->IsNotiAds() || book->CanEnhanceAny(*mergeCosts) ||
         !IsEquiedLargestEffectGear((weapon ? weaponsDataSo : armorsDataSo)->gearsData, book->Records(),
                                    weapon ? equippedWeaponId_ : equippedArmorId_);
}

// Gears and records are paired by position, up to the shorter list. The strict comparison keeps
// the earlier of equal effects: with owned effects 5, 9 and 9 for ids 0, 1 and 2, the best is id
// 1, so wearing id 2 gives false. Wearing nothing while owning something gives false too.
bool GearsDataManager::IsEquiedLargestEffectGear(const std::vector<GearData>& gears,
                                                 const std::vector<ProgressData>& records,
                                                 int32_t equippedId) {
  const GearData* best = nullptr;
  LargeNumber bestEffect;
  const std::size_t count = std::min(gears.size(), records.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (!records[i].IsUnlocked()) continue;
    const LargeNumber effect = gears[i].GetEffectByLevel(records[i].level);
    if (!best || effect > bestEffect) {
      best = &gears[i];
      bestEffect = effect;
    }
  }
  return !best || best->id == equippedId;
}

}  // namespace lf
