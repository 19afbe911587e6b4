#pragma once

#include <concepts>
#include <typeinfo>

#include "engine/scene/object.h"

namespace lf {

Object* FindObject(ObjectId id);
[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

// A handle to a node or component that is kept beyond a call: an index with a generation. It empties itself
// once its object is destroyed; reading an empty handle through -> or * throws EmptyRefError.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : id_(object ? object->id() : ObjectId{}) {}
  Ref(T& object) : id_(object.id()) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  // The object, or nullptr once it is gone.
  T* get() const { return static_cast<T*>(FindObject(id_)); }
  T& operator*() const { return *checked(); }
  T* operator->() const { return checked(); }
  explicit operator bool() const { return get() != nullptr; }

  void reset() { id_ = {}; }
  ObjectId id() const { return id_; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T* checked() const {
    T* object = get();
    if (!object) ThrowEmptyRef(typeid(T));
    return object;
  }
  ObjectId id_;
};

}  // namespace lf
