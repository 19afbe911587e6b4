#pragma once

#include <functional>
#include <stdexcept>

#include "core/qb_event_manager.h"

namespace lf {

// A listener that turns each record of type T into a Target with OnEvent and hands it to a callback.
// It registers itself when made and unregisters on Dispose; it is skipped once its owner is destroyed.
template <class Target, class T>
class QBEventListenerWrapper : public QBEventListener<T> {
 public:
  QBEventListenerWrapper(const Object* owner, std::function<void(Target)> callback)
      : owner_(owner ? owner->id() : throw std::invalid_argument("owner")), callback_(std::move(callback)) {
    if (!callback_) throw std::invalid_argument("callback");
    QBEventManager::AddListener<T>(this);
  }
  ~QBEventListenerWrapper() override { Dispose(); }

  void OnQBEvent(T record) override {
    const Object* owner = FindObject(owner_);
    if (!callback_ || !owner || owner->destroying()) return;
    callback_(OnEvent(record));
  }
  virtual void Dispose() {
    if (Runtime::TryCurrent()) QBEventManager::RemoveListener<T>(this);
  }
  virtual Target OnEvent(const T&) { return Target{}; }

 private:
  ObjectId owner_;
  std::function<void(Target)> callback_;
};

}  // namespace lf
