#pragma once

#include <map>
#include <stdexcept>
#include <typeindex>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/runtime.h"

namespace lf {

// Marker shared by every event listener.
class QBEventListenerBase {
 public:
  virtual ~QBEventListenerBase() = default;
};

// A listener of one event record type; a class implements it once per record type it hears.
template <class T>
class QBEventListener : public virtual QBEventListenerBase {
 public:
  virtual void OnQBEvent(T record) = 0;
};

// The typed publish-and-subscribe bus: per record type, a bag of listeners. Raising a record calls every
// listener of its type at once, inside the raiser's call, in no guaranteed order. A listener that is an
// engine object (a component) and has been destroyed, or is being destroyed, is skipped and dropped, also
// when that happens during a dispatch. Listeners added or removed during a dispatch do not change who that
// dispatch calls. An exception from a listener ends the dispatch and reaches the raiser. Lives in the
// runtime; main thread.
class QBEventManager {
 public:
  template <class T>
  static void AddListener(QBEventListener<T>* listener) {
    Get().Add(std::type_index(typeid(T)), Check(listener));
  }
  // Removes every copy of `listener`; the other listeners of the type are kept once each.
  template <class T>
  static void RemoveListener(QBEventListener<T>* listener) {
    Get().Remove(std::type_index(typeid(T)), Check(listener));
  }
  template <class T>
  static void TriggerEvent(const T& record) {
    Get().Dispatch(std::type_index(typeid(T)), [&record](QBEventListenerBase* listener) {
      if (auto* typed = dynamic_cast<QBEventListener<T>*>(listener)) typed->OnQBEvent(record);
    });
  }
  // How many listeners of T are registered, copies counted.
  template <class T>
  static std::size_t ListenerCount() {
    return Get().Count(std::type_index(typeid(T)));
  }

 private:
  struct Entry {
    QBEventListenerBase* listener;
    ObjectId object;  // set when the listener is an engine object, whose destruction makes it absent
  };
  using Bag = std::vector<Entry>;

  static QBEventManager& Get() { return Runtime::Current().Service<QBEventManager>(); }
  static QBEventListenerBase* Check(QBEventListenerBase* listener) {
    if (!listener) throw std::invalid_argument("listener");
    return listener;
  }
  static bool Alive(const Entry& entry);

  void Add(std::type_index type, QBEventListenerBase* listener);
  void Remove(std::type_index type, QBEventListenerBase* listener);
  std::size_t Count(std::type_index type) const;
  template <class Call>
  void Dispatch(std::type_index type, Call call) {
    const auto it = bags_.find(type);
    if (it == bags_.end()) return;
    const Bag snapshot = it->second;
    bool sawDead = false;
    for (const Entry& entry : snapshot) {
      if (!Alive(entry)) {
        sawDead = true;
        continue;
      }
      call(entry.listener);
    }
    if (sawDead) DropDead(type);
  }
  void DropDead(std::type_index type);

  std::map<std::type_index, Bag> bags_;
};

}  // namespace lf
