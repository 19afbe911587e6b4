/*
 * Moves a component through its states: Awaken runs OnCreate, Activate and Deactivate wrap
 * OnEnable and OnDisable, and Begin runs OnBegin. The owning node and the runtime drive these
 * steps, and SetEnabled can switch the component in between. Per-frame hooks are reached through
 * the runtime's hook lists, which a component joins only once it is both active and begun.
 */
#include "engine/scene/component.h"

#include <atomic>

#include "engine/scene/log.h"
#include "engine/scene/node.h"

namespace lf {

int detail::NewComponentKind() {
  static std::atomic<int> next{0};
  return next++;
}

Component::~Component() { Unregister(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!created_ || !node_->activeInHierarchy() || removed_) return;
  if (enabled && !active_) {
    Activate();
  } else if (!enabled && active_) {
    Deactivate();
  }
}

bool Component::isActiveAndEnabled() const { return enabled_ && !removed_ && node_->activeInHierarchy(); }

void Component::Destroy() {
  if (destroying()) return;
  MarkDestroying();
  Runtime::Current().pendingDestroy().push_back(id());
}

void Component::Awaken() {
  // Set first, so a SetEnabled call inside OnCreate can take effect at once; the !active_ test
  // below then prevents a second OnEnable.
  created_ = true;
  Guarded("OnCreate", [&] { OnCreate(); });
  if (enabled_ && !active_ && !removed_ && node_->activeInHierarchy()) Activate();
}

void Component::Activate() {
  active_ = true;
  Guarded("OnEnable", [&] { OnEnable(); });
  if (!active_) return;  // OnEnable switched it off again
  if (begun_) {
    Register();
  } else {
    Runtime::Current().pendingBegin().push_back(Ref<Component>(this));
  }
}

void Component::Deactivate() {
  active_ = false;
  // Unlisted before OnDisable runs, so no per-frame hook can follow it.
  Unregister();
  Guarded("OnDisable", [&] { OnDisable(); });
}

void Component::Begin() {
  begun_ = true;
  Guarded("OnBegin", [&] { OnBegin(); });
  if (active_) Register();
}

void Component::Register() {
  Runtime& runtime = Runtime::Current();
  // Bit n of hooks_ selects list n; a slot of -1 means not listed, so registering twice adds
  // nothing.
  for (int list = 0; list < kListedHookCount; ++list)
    if ((hooks_ & (1u << list)) && hookSlots_[list] < 0) runtime.hookList(list).Add(this, hookSlots_[list]);
}

void Component::Unregister() {
  Runtime* runtime = Runtime::TryCurrent();
  if (!runtime) return;
  for (int list = 0; list < kListedHookCount; ++list)
    if (hookSlots_[list] >= 0) runtime->hookList(list).Remove(hookSlots_[list]);
}

}  // namespace lf
