#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace lf {

// The identity of a live engine object: a slot index and the generation that slot had when the object was
// made. Index 0 is never used, so a default id names nothing.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  friend bool operator==(ObjectId, ObjectId) = default;
  explicit operator bool() const { return index != 0; }
};

// Base of everything a handle can point at: nodes and components. Registers itself in the current runtime's
// object table on construction and leaves it on destruction, which empties every handle to it.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return id_; }

  // True from the moment the object is asked to be destroyed until it is gone at the end of the frame.
  // Listeners and singletons treat such an object as absent already.
  bool destroying() const { return destroying_; }

 protected:
  void MarkDestroying() { destroying_ = true; }

 private:
  ObjectId id_;
  bool destroying_ = false;
};

// Slots of every live object of one runtime; what makes `Ref` safe.
class ObjectTable {
 public:
  ObjectTable();
  ObjectId Add(Object* object);
  void Remove(ObjectId id);
  Object* Find(ObjectId id) const {
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
  std::size_t liveCount() const { return live_; }

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::size_t live_ = 0;
};

// Thrown when an empty handle is used.
class EmptyRefError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace lf
