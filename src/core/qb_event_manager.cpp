/*
 * Keeps the listener bags behind the bus, one per record type, and erases a bag once it is empty.
 * Entries remember an engine object's id, so a destroyed listener is detected without touching its
 * pointer.
 */
#include "core/qb_event_manager.h"

#include <algorithm>

namespace lf {

bool QBEventManager::Alive(const Entry& entry) {
  // A listener that is no engine object has no id and counts as alive until it is removed.
  if (!entry.object) return true;
  const Object* object = FindObject(entry.object);
  return object && !object->destroying();
}

void QBEventManager::Add(std::type_index type, QBEventListenerBase* listener) {
  const auto* object = dynamic_cast<const Object*>(listener);
  bags_[type].push_back({listener, object ? object->id() : ObjectId{}});
}

void QBEventManager::Remove(std::type_index type, QBEventListenerBase* listener) {
  const auto it = bags_.find(type);
  if (it == bags_.end()) return;
  Bag kept;
  for (const Entry& entry : it->second) {
    // Rebuilding also folds copies: removing B from A, A, B leaves a single A.
    const bool seen = std::any_of(kept.begin(), kept.end(),
                                  [&entry](const Entry& k) { return k.listener == entry.listener; });
    if (entry.listener != listener && !seen) kept.push_back(entry);
  }
  if (kept.empty()) {
    bags_.erase(it);
  } else {
    it->second = std::move(kept);
  }
}

std::size_t QBEventManager::Count(std::type_index type) const {
  const auto it = bags_.find(type);
  return it == bags_.end() ? 0 : it->second.size();
}

void QBEventManager::DropDead(std::type_index type) {
  const auto it = bags_.find(type);
  if (it == bags_.end()) return;
  std::erase_if(it->second, [](const Entry& entry) { return !Alive(entry); });
  if (it->second.empty()) bags_.erase(it);
}

}  // namespace lf
