#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace lf {

// Identifies one connection, to disconnect it.
struct Connection {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// A list of listeners called in the order they connected. A listener may have an owner: once the owner is
// destroyed (or asked to be), the listener is skipped and dropped, so unsubscribing is never needed for
// safety. Listeners connected during an emission are first called by the next one; listeners removed
// during an emission are not called again. An exception from a listener ends the emission and reaches
// the emitter.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Connection Connect(Handler handler) { return Add(ObjectId{}, std::move(handler)); }
  Connection Connect(const Object* owner, Handler handler) {
    return Add(owner ? owner->id() : ObjectId{}, std::move(handler));
  }
  template <class T>
  Connection Connect(T* owner, void (T::*method)(Args...)) {
    return Add(owner->id(), [owner, method](Args... args) { (owner->*method)(args...); });
  }
  template <class T>
    requires(sizeof...(Args) > 0)
  Connection Connect(T* owner, void (T::*method)()) {
    return Add(owner->id(), [owner, method](Args...) { (owner->*method)(); });
  }

  void Disconnect(Connection connection) {
    for (auto& slot : slots_)
      if (slot->id == connection.id) slot->removed = true;
    Prune();
  }
  void DisconnectOwner(const Object* owner) {
    for (auto& slot : slots_)
      if (slot->owner == owner->id()) slot->removed = true;
    Prune();
  }
  void DisconnectAll() {
    for (auto& slot : slots_) slot->removed = true;
    Prune();
  }

  void Emit(Args... args) {
    ++depth_;
    struct Leave {
      Signal* signal;
      ~Leave() {
        if (--signal->depth_ == 0) signal->Prune();
      }
    } leave{this};
    const std::size_t count = slots_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Slot& slot = *slots_[i];  // slots stay put while emitting: pruning waits for the outermost emission
      if (slot.removed) continue;
      if (slot.owner) {
        const Object* owner = FindObject(slot.owner);
        if (!owner || owner->destroying()) {
          slot.removed = true;
          continue;
        }
      }
      slot.handler(args...);
    }
  }
  void operator()(Args... args) { Emit(args...); }

  std::size_t listenerCount() const {
    std::size_t n = 0;
    for (const auto& slot : slots_) n += slot->removed ? 0 : 1;
    return n;
  }

 private:
  struct Slot {
    std::uint64_t id;
    ObjectId owner;
    Handler handler;
    bool removed = false;
  };

  Connection Add(ObjectId owner, Handler handler) {
    slots_.push_back(std::make_unique<Slot>(Slot{++lastId_, owner, std::move(handler)}));
    return Connection{lastId_};
  }
  void Prune() {
    if (depth_ > 0) return;
    std::erase_if(slots_, [](const std::unique_ptr<Slot>& s) { return s->removed; });
  }

  std::vector<std::unique_ptr<Slot>> slots_;
  std::uint64_t lastId_ = 0;
  int depth_ = 0;
};

}  // namespace lf
