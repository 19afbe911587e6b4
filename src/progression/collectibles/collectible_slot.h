#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "core/button_base.h"
#include "data/collections/progress_book.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"

namespace lf {

// A place of a row of slots that holds one tile of type Tile: empty or equipped, locked until its
// requirement is met, and, while the player picks a slot, a target whose press places the chosen tile.
// The skill and companion slots derive from it and say how they look. Main thread.
template <class Tile>
class CollectibleSlot : public Behaviour {
 public:
  using State = SlotState;

  Ref<Node> _iconPlus;
  Ref<Node> _selectingObject;
  Ref<ButtonBase> _button;

  int32_t SlotId() const { return _slotId; }
  Tile* Holding() const { return _held.get(); }
  State CurrentState() const { return _currentState; }
  virtual bool IsUnlocked() const = 0;

  // Any value other than Empty and Equipped is std::invalid_argument.
  void ChangeState(State newState) {
    switch (newState) {
      case SlotState::Empty:
        _currentState = newState;
        ChangeToEmpty();
        return;
      case SlotState::Equipped:
        _currentState = newState;
        ChangeToEquipped();
        return;
    }
    throw std::invalid_argument("newState");
  }
  virtual void ChangeToEmpty() = 0;
  virtual void ChangeToEquipped() = 0;

  void EnableClickToEquip(Tile& tile, std::function<void()> onComplete) {
    _selectingObject->SetActive(true);
    _button->AddListener(
        [this, chosen = Ref<Tile>(tile), onComplete = std::move(onComplete)] {
          if (Tile* held = chosen.get()) held->Equip(static_cast<typename Tile::Slot&>(*this));
          if (onComplete) onComplete();
        },
        true);
  }
  void DisableClickToEquip() {
    _selectingObject->SetActive(false);
    _button->AddListener(this, &CollectibleSlot::ShowSkillDetail, true);
  }
  // Opens the held tile's window.
  virtual void ShowSkillDetail() {
    if (Tile* tile = Holding()) tile->ShowDetailPopup();
  }

  void OnCreate() override { DisableClickToEquip(); }

 protected:
  void Hold(Tile* tile) { _held = tile ? Ref<Tile>(*tile) : Ref<Tile>(); }

  int32_t _slotId = 0;
  State _currentState = State::Empty;

 private:
  Ref<Tile> _held;
};

// What the skill and companion sheets do alike with their rows of slots and their tiles.
namespace slot_rules {

template <class Slot>
Slot* FirstEmptyUnlocked(const std::vector<Ref<Slot>>& slots) {
  for (const Ref<Slot>& slot : slots) {
    if (slot->IsUnlocked() && slot->CurrentState() == SlotState::Empty) return slot.get();
  }
  return nullptr;
}

template <class Slot>
int32_t CountUnlocked(const std::vector<Ref<Slot>>& slots) {
  return static_cast<int32_t>(
      std::ranges::count_if(slots, [](const Ref<Slot>& slot) { return slot->IsUnlocked(); }));
}

// A tile into a slot: nothing when it is there already; the slot's tile leaves first.
template <class Tile, class Slot>
void Equip(Tile& tile, Slot& slot) {
  if (slot.Holding() == &tile) return;
  if (slot.CurrentState() == SlotState::Equipped) {
    if (Tile* held = slot.Holding()) held->UnEquip();
  }
  tile.EquipToSlot(slot);
}

// Empties every equipped slot, then gives the open ones, in slot order, the tiles of `order` in turn.
template <class Slot, class Tile>
void Refill(const std::vector<Ref<Slot>>& slots, const std::vector<Tile*>& order) {
  for (const Ref<Slot>& slot : slots) {
    if (slot->CurrentState() != SlotState::Equipped) continue;
    if (Tile* held = slot->Holding()) held->UnEquip();
  }
  auto next = order.begin();
  for (const Ref<Slot>& slot : slots) {
    if (next == order.end()) break;
    if (slot->IsUnlocked()) (*next++)->Equip(*slot);
  }
}

}  // namespace slot_rules
}  // namespace lf
