#pragma once

#include <memory>
#include <string>

#include "core/type_name.h"
#include "engine/time/routine.h"

namespace lf {

// Base of read-only data assets that exist once and load themselves from the resource path "Managers/"
// followed by their simple type name. T provides `static std::unique_ptr<T> LoadResource(const std::string&
// path)`, which gives nothing for a missing asset. The held asset lives in the runtime and goes with it.
template <class T>
class ScriptableSingleton {
 public:
  // The held asset, loading it at once when none is held yet; nullptr when the asset is missing.
  static T* Instance() {
    auto& held = Slot().asset;
    if (!held) held = T::LoadResource(ResourcePath());
    return held.get();
  }
  // A routine that loads the asset and holds it; its caller starts it on a component.
  static Routine LoadAsync() {
    co_await NextFrame{};
    Slot().asset = T::LoadResource(ResourcePath());
  }
  static std::string ResourcePath() {
    std::string name = FullTypeName(typeid(T));
    if (const auto colon = name.rfind(':'); colon != std::string::npos) name.erase(0, colon + 1);
    return "Managers/" + name;
  }

 private:
  struct Held {
    std::unique_ptr<T> asset;
  };
  static Held& Slot() { return Runtime::Current().Service<Held>(); }
};

}  // namespace lf
