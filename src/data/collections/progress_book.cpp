/*
 * Holds the shared progress logic behind the collectible managers: records read from preferences,
 * written back on each change, and tested for ownership and enhancement. Records are stored in row
 * order but looked up by id, so a row's id must equal its position in the table. Advertisement
 * views are not kept in the record; they are read from preferences whenever ownership is asked.
 * SlotBook keeps slot states and notices in the same write-through way.
 */
#include "data/collections/progress_book.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/store/secure_player_prefs.h"
#include "data/tables/collectible_tables.h"

namespace lf {
namespace {
using Prefs = SecurePlayerPrefs;
}  // namespace

bool ProgressData::IsUnlocked() const { return level > 1 || fragments > 0 || IsUnlockAds(); }

// The key joins the owned type and the id, so equal ids in different collections count separately.
// With adsCount 3, two views leave the item locked and the third unlocks it.
bool ProgressData::IsUnlockAds() const {
  return isAds && Prefs::GetInt(fmt::format("skillAdsCount_{}{}", ToString(ownedType), id), 0) >= adsCount;
}

// Later slots are shifted by one into `stages`: slot 1 reads entry 0, and a slot beyond the list
// throws std::out_of_range.
UnlockData SlotRequirement(int32_t questIndex, const std::vector<int32_t>& stages, int32_t slot) {
  if (slot <= 0) return {.unlockType = UnlockType::Quest, .requireNumber = questIndex, .requireLevel = {}};
  return {.unlockType = UnlockType::Level,
          .requireNumber = 0,
          .requireLevel = {.difficulty = Difficulty::Normal, .stage = stages.at(slot - 1), .colorRgb = {}}};
}

// Prefix "skill", field "Level" and id 4 give "skillLevel_4". Saved progress is found by this
// exact text, so changing the format loses it.
std::string ProgressBook::Key(const char* field, int32_t id) const {
  return fmt::format("{}{}_{}", prefix_, field, id);
}

ProgressData ProgressBook::Read(int32_t id, bool isAds, int32_t adsCount) const {
  ProgressData record{.id = id, .isAds = isAds, .adsCount = adsCount, .ownedType = source_};
  record.level = Prefs::GetOrSetDefault(Key("Level", id), 1);
  record.fragments = std::max(0, Prefs::GetOrSetDefault(Key("Fragment", id), 0));
  if (slotted_) record.equippedSlot = Prefs::GetOrSetDefault(Key("EquippedSlot", id), -1);
  return record;
}

void ProgressBook::SetFragments(int32_t id, int32_t count) {
  ProgressData& record = At(id);
  record.fragments = std::max(0, count);
  Prefs::SetInt(Key("Fragment", id), record.fragments);
}

void ProgressBook::SetLevel(int32_t id, int32_t level) {
  if (level > kMaxCollectibleLevel) return;
  At(id).level = level;
  Prefs::SetInt(Key("Level", id), level);
}

void ProgressBook::SetEquipSlot(int32_t id, int32_t slot) {
  At(id).equippedSlot = slot;
  Prefs::SetInt(Key("EquippedSlot", id), slot);
}

// Ownership must be read before SetFragments, because `record` refers to the entry being changed.
// From level 1 with no fragments, adding 5 returns true and adding 5 more returns false.
bool ProgressBook::AddFragments(int32_t id, int32_t amount) {
  const ProgressData& record = At(id);
  // Owned once it has fragments or levels; advertisement views alone do not grant the owned effect.
  const bool wasOwned = record.fragments > 0 || record.level > 1;
  SetFragments(id, record.fragments + amount);
  return !wasOwned && At(id).fragments > 0;
}

// The top level is ruled out before the lookup, so `mergeCosts` needs no entry for it. If entry 3
// is 8, a level 3 record needs 8 fragments.
bool ProgressBook::CanEnhance(const ProgressData& record, const std::vector<int32_t>& mergeCosts) {
  if (record.level >= kMaxCollectibleLevel) return false;
  return record.fragments >= mergeCosts.at(record.level);
}

bool ProgressBook::CanEnhanceAny(const std::vector<int32_t>& mergeCosts) const {
  return std::ranges::any_of(records_,
                             [&mergeCosts](const ProgressData& r) { return CanEnhance(r, mergeCosts); });
}

bool ProgressBook::IsNotiAds() const {
  return std::ranges::any_of(records_, [](const ProgressData& r) {
    return r.isAds && r.level <= 1 && r.fragments <= 0 && !r.IsUnlockAds();
  });
}

// Both lists are empty until this runs, so any slot lookup before it throws std::out_of_range.
void SlotBook::Load() {
  states_.clear();
  shown_.clear();
  for (int32_t slot = 0; slot < count_; ++slot) {
    states_.push_back(
        static_cast<SlotState>(Prefs::GetOrSetDefault(fmt::format("{}SlotState_{}", prefix_, slot), 0)));
  }
  for (int32_t slot = 0; slot < count_; ++slot) {
    shown_.push_back(Prefs::GetOrSetDefault(fmt::format("{}SlotNoti_{}", prefix_, slot), false));
  }
}

void SlotBook::SetState(int32_t slot, SlotState state) {
  states_.at(slot) = state;
  Prefs::SetInt(fmt::format("{}SlotState_{}", prefix_, slot), static_cast<int32_t>(state));
}

void SlotBook::SetShownNotification(int32_t slot) {
  if (shown_.at(slot)) return;
  shown_.at(slot) = true;
  Prefs::SetBool(fmt::format("{}SlotNoti_{}", prefix_, slot), true);
}

}  // namespace lf
