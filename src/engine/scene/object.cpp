/*
 * Gives out object ids and resolves them. An Object takes a slot in the runtime's table when
 * constructed and gives it back when destroyed, and FindObject looks an id up in that table.
 */
#include "engine/scene/object.h"

#include <string>

#include "engine/scene/ref.h"
#include "engine/scene/runtime.h"

namespace lf {

Object::Object() : id_(Runtime::Current().objects().Add(this)) {}

Object::~Object() {
  if (Runtime* runtime = Runtime::TryCurrent()) runtime->objects().Remove(id_);
}

// Fills slot 0, so that real ids start at index 1.
ObjectTable::ObjectTable() { slots_.emplace_back(); }

ObjectId ObjectTable::Add(Object* object) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  slots_[index].object = object;
  ++live_;
  return {index, slots_[index].generation};
}

void ObjectTable::Remove(ObjectId id) {
  if (Find(id) == nullptr) return;
  Slot& slot = slots_[id.index];
  slot.object = nullptr;
  // Makes old ids stale: after {5, 1} is removed, the next object in slot 5 gets {5, 2}.
  ++slot.generation;
  free_.push_back(id.index);
  --live_;
}

Object* FindObject(ObjectId id) {
  Runtime* runtime = Runtime::TryCurrent();
  return runtime ? runtime->objects().Find(id) : nullptr;
}

void ThrowEmptyRef(const std::type_info& type) {
  throw EmptyRefError(std::string("empty handle to ") + type.name());
}

}  // namespace lf
