#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/numbers/named_enum.h"
#include "data/tables/attribute_type.h"
#include "data/tables/quest_tables.h"

namespace lf {

// One collectible's progress: its level (from 1), the fragments held and the slot it is equipped in.
struct ProgressData {
  int32_t id = 0;
  int32_t level = 1;
  int32_t fragments = 0;
  int32_t equippedSlot = -1;
  bool isAds = false;  // it can also be obtained by watching advertisements
  int32_t adsCount = 0;
  OwnedType ownedType = OwnedType::None;

  // Owned: enhanced, holding fragments or earned by advertisements.
  bool IsUnlocked() const;
  bool IsUnlockAds() const;
  bool IsEquipped() const { return equippedSlot >= 0; }
};

// The state of a skill or companion slot, saved as its number.
LF_NAMED_ENUM(SlotState, int32_t, (Empty, 0), (Equipped, 1))

// What opens each slot of a row of slots: the first at the main quest that teaches the slots, the others at
// campaign stages (absolute stage indexes, one for each later slot). The battle's bar and the sheet read
// the same requirements.
UnlockData SlotRequirement(int32_t questIndex, const std::vector<int32_t>& stages, int32_t slot);

// The progress records of one collectible table, one per row by id, saved under "<prefix>Level_<id>",
// "<prefix>Fragment_<id>" and, for items that go into slots, "<prefix>EquippedSlot_<id>". Every change is
// saved at once. Main thread.
class ProgressBook {
 public:
  ProgressBook(std::string prefix, OwnedType source, bool slotted)
      : prefix_(std::move(prefix)), source_(source), slotted_(slotted) {}

  // Reads one record per row, in row order; rows give their id and advertisement fields.
  template <class Row>
  void Load(const std::vector<Row>& rows) {
    records_.clear();
    for (const Row& row : rows) records_.push_back(Read(row.id, row.isAds, row.adsCount));
  }

  const std::vector<ProgressData>& Records() const { return records_; }
  // std::out_of_range for an id outside the table.
  ProgressData& At(int32_t id) { return records_.at(id); }
  const ProgressData& At(int32_t id) const { return records_.at(id); }

  // A negative count is stored as 0.
  void SetFragments(int32_t id, int32_t count);
  // A level above the top is ignored.
  void SetLevel(int32_t id, int32_t level);
  void SetEquipSlot(int32_t id, int32_t slot);
  // Adds fragments; true when this made the item owned for the first time.
  bool AddFragments(int32_t id, int32_t amount);

  // Below the top level with the fragments its level costs; `mergeCosts` entry i is the cost from level i.
  static bool CanEnhance(const ProgressData& record, const std::vector<int32_t>& mergeCosts);
  bool CanEnhanceAny(const std::vector<int32_t>& mergeCosts) const;
  // Not owned yet although advertisements can earn it.
  bool IsNotiAds() const;

 private:
  ProgressData Read(int32_t id, bool isAds, int32_t adsCount) const;
  std::string Key(const char* field, int32_t id) const;

  std::string prefix_;
  OwnedType source_;
  bool slotted_;
  std::vector<ProgressData> records_;
};

// The state and the first-equip notice of each slot, saved under "<prefix>SlotState_<slot>" and
// "<prefix>SlotNoti_<slot>". Main thread.
class SlotBook {
 public:
  SlotBook(std::string prefix, int32_t count) : prefix_(std::move(prefix)), count_(count) {}

  void Load();
  // std::out_of_range for a slot outside 0..count-1.
  SlotState State(int32_t slot) const { return states_.at(slot); }
  void SetState(int32_t slot, SlotState state);
  bool HasShownNotification(int32_t slot) const { return shown_.at(slot); }
  // Only the first call for a slot changes anything.
  void SetShownNotification(int32_t slot);

 private:
  std::string prefix_;
  int32_t count_;
  std::vector<SlotState> states_;
  std::vector<bool> shown_;
};

}  // namespace lf
