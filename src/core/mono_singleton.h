#pragma once

#include "core/type_name.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/time/behaviour.h"

namespace lf {

// The registered instance of a single-instance manager type, kept in the runtime so that a game
// restarted in one process starts with every slot empty. A slot keeps a dead handle once its manager is
// destroyed; the next copy created takes it over.
template <class T>
struct SingletonSlot {
  Ref<Component> live;
};

// Base of the game's scene-resident managers: one instance per type, reached from anywhere through
// Instance(). The first copy to be created takes the slot; a later copy while the first lives destroys its
// own node at the end of the frame. Every copy runs Init once when it is created, duplicates included, so
// Init must tolerate running on a copy about to disappear. Main thread.
template <class T>
class MonoSingleton : public Behaviour {
 public:
  // The registered manager, or nullptr after logging "<type> is NULL." when there is none alive.
  static T* Instance() {
    if (T* found = Find()) return found;
    log::Warn("{} is NULL.", FullTypeName(typeid(T)));
    return nullptr;
  }
  // The registered manager or nullptr, without a warning.
  static T* Find() {
    const auto* slot = Runtime::Current().FindService<SingletonSlot<T>>();
    if (!slot) return nullptr;
    Component* live = slot->live.get();
    if (!live || live->destroying()) return nullptr;
    return static_cast<T*>(live);
  }

  // A manager's set-up, run when it is created.
  virtual void Init() {}

 protected:
  // Managers never declare a creation step of their own: registering is this one's job.
  void OnCreate() final {
    T* registered = Find();
    if (registered && registered != this) {
      node().Destroy();
    } else {
      Runtime::Current().Service<SingletonSlot<T>>().live = Ref<Component>(static_cast<Component*>(this));
    }
    Init();
  }
};

}  // namespace lf
