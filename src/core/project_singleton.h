#pragma once

#include <memory>

#include "engine/scene/runtime.h"

namespace lf {

// A plain object that exists once per run, made on first use. Held in the runtime, so a restarted game
// makes a fresh one.
template <class T>
class ProjectSingleton {
 public:
  static T& Instance() {
    auto& held = Slot().instance;
    if (!held) held = std::make_unique<T>();
    return *held;
  }
  // Puts `instance` in the slot; an empty one makes the next Instance() create a new object.
  static void SetInstance(std::unique_ptr<T> instance) { Slot().instance = std::move(instance); }

 private:
  struct Held {
    std::unique_ptr<T> instance;
  };
  static Held& Slot() { return Runtime::Current().Service<Held>(); }
};

}  // namespace lf
