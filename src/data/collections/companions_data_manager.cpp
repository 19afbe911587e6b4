/*
 * Manages the companions a player owns, the equipped team and the bonuses that relics add to it.
 * LoadData comes first: it reads progress into the book, then builds the team, the effect index
 * and the rarity pools. All of these hold pointers into the companion table, so its rows must stay
 * in place. Companion ids double as row positions in that table. Attack and speed figures are
 * worked out on request from the roster, the profile and the current relic coefficients.
 */
#include "data/collections/companions_data_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/ui_game_event.h"
#include "data/collections/collection_rules.h"
#include "data/heroes/hero_data.h"
#include "data/player/player_data.h"
#include "data/store/secure_player_prefs.h"
#include "data/tables/quest_kinds.h"

namespace lf {

void CompanionsDataManager::LoadData() {
  const auto& rows = companionsDataSO->rows;
  book_.Load(rows);
  // Cleared first so that loading again does not keep companions from the earlier team. Records
  // whose slot lies outside the team, such as -1, are passed over.
  equippedCompanions_ = {};
  for (const ProgressData& record : book_.Records()) {
    if (record.equippedSlot >= 0 && record.equippedSlot < SlotCount) {
      equippedCompanions_[record.equippedSlot] = &rows.at(record.id);
    }
  }
  slots_.Load();
  ownedEffectDictionary_ =
      collection_rules::IndexOwnedEffects(companionsDataSO->ownedEffectByRarity, "The companion table");
  companionsByRarity_.clear();
  for (const CompanionData& companion : rows) companionsByRarity_[companion.rarity].push_back(&companion);
  // Older saves may also name the team by slot; these entries are read, never written.
  for (int32_t slot = 0; slot < SlotCount; ++slot) {
    const std::string key = fmt::format("equippedCompanion_{}", slot);
    if (!SecurePlayerPrefs::HasKey(key)) continue;
    const int32_t id = SecurePlayerPrefs::GetInt(key, -1);
    // An id outside the table is ignored and the slot stays as the book filled it.
    if (id >= 0 && id < static_cast<int32_t>(rows.size())) equippedCompanions_[slot] = &rows[id];
  }
}

// Does nothing more when the companion is null or the book returns false. The level is read after
// the fragments are added, so the roster receives the effect of the level as it now stands.
void CompanionsDataManager::AddFragmentToCompanion(const CompanionData* companion, int32_t amount) {
  if (!companion || !book_.AddFragments(companion->id, amount)) return;
  const auto effect = GetOwnedEffectByRarity(companion->rarity, book_.At(companion->id).level);
  UiGameEvent::TriggerCheckUpdateItemCollection(CollectionType::Companions, companion->id);
  HeroData* roster = HeroData::Instance();
  if (effect && roster) roster->SetPercentOwnerAtk(*effect, OwnedType::Companions, false);
}

// A rarity without companions gives an empty pool, and Pick then throws std::out_of_range. The
// pool may be a temporary, but the returned reference is to a table row and outlives it.
const CompanionData& CompanionsDataManager::GetRandomCompanionByRarity(Rarity rarity) const {
  const auto it = companionsByRarity_.find(rarity);
  return collection_rules::Pick(it == companionsByRarity_.end() ? std::vector<const CompanionData*>{}
                                                                : it->second);
}

// Returns null when nothing is unlocked; the check keeps Pick from throwing on an empty pool.
const CompanionData* CompanionsDataManager::GetRandomCompanionUnlocked() const {
  std::vector<const CompanionData*> pool;
  for (const ProgressData& record : book_.Records()) {
    if (record.IsUnlocked()) pool.push_back(&companionsDataSO->rows.at(record.id));
  }
  return pool.empty() ? nullptr : &collection_rules::Pick(pool);
}

void CompanionsDataManager::SetEquipSlotCompanion(int32_t id, int32_t slot) {
  book_.SetEquipSlot(id, slot);
  if (slot >= 0) equippedCompanions_.at(slot) = &companionsDataSO->rows.at(id);
}

std::optional<LargeNumber> CompanionsDataManager::GetOwnedEffectByRarity(Rarity rarity, int32_t level) const {
  return collection_rules::OwnedEffect(ownedEffectDictionary_, companionsDataSO->ownedEffectByRarity, rarity,
                                       level);
}

int32_t CompanionsDataManager::EquippedCompanionsCount() const {
  return static_cast<int32_t>(
      std::ranges::count_if(equippedCompanions_, [](const auto* c) { return c != nullptr; }));
}

// The level is a parameter so that owned companions outside the team can be rated too, as
// GetSortedElements does. Without a roster the hero's attack counts as zero.
LargeNumber CompanionsDataManager::AttackOf(const CompanionData& companion, int32_t level) const {
  HeroData* roster = HeroData::Instance();
  const LargeNumber heroAttack = roster ? roster->GetStat(AttributeType::ATTACK) : LargeNumber::Zero();
  return companion.GetAttack(heroAttack, level, atkCoefficient_);
}

LargeNumber CompanionsDataManager::GetTotalAttack() const {
  LargeNumber total;
  for (const CompanionData* companion : equippedCompanions_) {
    if (companion) total = total + AttackOf(*companion, book_.At(companion->id).level);
  }
  return total;
}

float CompanionsDataManager::GetAvgAtkSpeed() const {
  float sum = 0;
  int32_t count = 0;
  for (const CompanionData* companion : equippedCompanions_) {
    if (!companion) continue;
    sum += companion->GetAtkSpeed(speedCoefficients_);
    ++count;
  }
  const float mean = sum / static_cast<float>(count);
  const PlayerData* profile = PlayerData::Instance();
  // The profile's bonus is a percentage on top of the mean: a mean of 2 with a bonus of 10 gives
  // 2.2.
  return mean + mean * (profile ? profile->GetOwnerPercentPetSpeed() : 0) / 100;
}

// Counts companions, not traits: one that lists the trait is counted once whatever else it has.
int32_t CompanionsDataManager::CountPetType(CompanionTrait trait) const {
  return static_cast<int32_t>(std::ranges::count_if(equippedCompanions_, [trait](const CompanionData* c) {
    return c && std::ranges::find(c->traits, trait) != c->traits.end();
  }));
}

float CompanionsDataManager::GetSpeedCoefficientByTrait(CompanionTrait trait) const {
  const auto it = speedCoefficients_.find(trait);
  return it == speedCoefficients_.end() ? 0 : it->second;
}

// Bonuses for one trait add up: 20 and then 5 give 25, and switching the 5 off returns to 20.
// Switching off a trait that has no entry changes nothing, so no negative bonus is created.
void CompanionsDataManager::ChangeSpeedCoefficient(CompanionTrait trait, float stat, bool on) {
  const auto it = speedCoefficients_.find(trait);
  if (it == speedCoefficients_.end()) {
    if (on) speedCoefficients_[trait] = stat;
    return;
  }
  it->second += on ? stat : -stat;
}

// Remembers the stat each relic was applied with and undoes that stat, not the new one. If the
// attack relic goes from 30 to 50 while on, the coefficient moves from 1.3 back to 1 and then to
// 1.5. Switching off a relic that was never on does nothing.
void CompanionsDataManager::OnRelicSkill(int32_t relicId, float stat, bool on) {
  const auto applied = relicApplied_.find(relicId);
  if (applied != relicApplied_.end()) {
    // Whatever comes, what the relic gave before goes first: switching on twice never adds twice.
    const float given = applied->second;
    // The stat was copied above because erasing makes the iterator invalid.
    relicApplied_.erase(applied);
    ApplyRelic(relicId, given, false);
  }
  if (!on) return;
  relicApplied_[relicId] = stat;
  ApplyRelic(relicId, stat, true);
}

void CompanionsDataManager::ApplyRelic(int32_t relicId, float stat, bool on) {
  const float factor = 1 + stat / 100;
  switch (relicId) {
    case kRelicAttack:
      // Attack relics multiply, so switching off divides by the same factor; this is why the stat
      // must be the one used when switching on.
      atkCoefficient_ = on ? atkCoefficient_ * factor : atkCoefficient_ / factor;
      break;
    case kRelicDemonSpeed:
      ChangeSpeedCoefficient(CompanionTrait::Demon, stat, on);
      break;
    case kRelicNightSpeed:
      ChangeSpeedCoefficient(CompanionTrait::Night, stat, on);
      break;
    case kRelicCooldownOnHit:
      // This value is set rather than added up, and its sign does not matter: both -2 and 2 give
      // 2.
      reduceSkillCooldownOnHit_ = on ? std::abs(stat) : 0;
      break;
    default:
      break;
  }
}

// Ranks unlocked companions by attack times the table's attack speed, strongest first, leaving
// trait speed bonuses out. Fewer than count come back when fewer are owned, and a count of zero
// gives an empty list. The pointers refer to the book's own records, and the order of equal
// strengths is not fixed.
std::vector<const ProgressData*> CompanionsDataManager::GetSortedElements(int32_t count) const {
  std::vector<std::pair<float, const ProgressData*>> owned;
  for (const ProgressData& record : book_.Records()) {
    if (!record.IsUnlocked()) continue;
    const CompanionData& companion = companionsDataSO->rows.at(record.id);
    owned.emplace_back((AttackOf(companion, record.level) * companion.atkSpeed).ToFloat(), &record);
  }
  std::ranges::sort(owned, [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<const ProgressData*> sorted;
  for (const auto& [strength, record] : owned) {
    if (static_cast<int32_t>(sorted.size()) >= count) break;
    sorted.push_back(record);
  }
  return sorted;
}

// Compares the team with the same number of strongest companions. With strengths 50, 40 and 30
// owned and 50 and 30 equipped, the top two include the unequipped 40, so the answer is true. An
// empty team asks for zero companions and gives false.
bool CompanionsDataManager::CanQuickEquied() const {
  const auto strongest = GetSortedElements(EquippedCompanionsCount());
  return std::ranges::any_of(strongest, [](const ProgressData* record) { return !record->IsEquipped(); });
}

}  // namespace lf
