/*
 * Reuses node copies of a prefab: SpawnAt takes one from the prefab's list of inactive copies, or
 * builds one when the list is empty, and Recycle puts it back. The static methods share one pool
 * component, found or created by instance(). Copies in use are noted in spawnedObjects_, and
 * demand_ keeps live and peak counts from which LetGoOfSurplus decides how many idle copies to
 * keep. Nodes can be destroyed from outside at any time, so the stored handles are checked before
 * use.
 */
#include "core/object_pool.h"

#include <algorithm>

#include "engine/scene/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"

namespace lf {
namespace {

// The pool component that registered itself last in this run.
struct PoolSlot {
  Ref<ObjectPool> pool;
};

// The copy is held by Ref across the wait, because it may be destroyed before the time is up; then
// there is nothing to recycle.
Routine RecycleAfter(Ref<Node> copy, float seconds) {
  co_await WaitSeconds{seconds};
  if (Node* live = copy.get()) ObjectPool::Recycle(*live);
}

}  // namespace

// Looks first at the registered pool, then for one already in the active scene, and adds a new
// root node only when both fail. A pool that is being destroyed is passed over in both searches.
ObjectPool& ObjectPool::instance() {
  auto& slot = Runtime::Current().Service<PoolSlot>();
  if (ObjectPool* pool = slot.pool.get(); pool && !pool->destroying()) return *pool;
  Scene* scene = Runtime::Current().scenes().active();
  if (!scene) throw std::logic_error("no active scene for the object pool");
  for (std::size_t i = 0; i < scene->rootCount(); ++i) {
    if (auto* found = scene->root(i).GetInChildren<ObjectPool>(true); found && !found->destroying()) {
      slot.pool = found;
      return *found;
    }
  }
  Node& host = scene->AddRoot("ObjectPool");
  ObjectPool& pool = host.Add<ObjectPool>();
  slot.pool = &pool;
  return pool;
}

void ObjectPool::OnCreate() {
  // Registered before the startup pools are made, since CreatePool reaches its pool through
  // instance().
  Runtime::Current().Service<PoolSlot>().pool = this;
  stretchStarted_ = Time::Get().unscaledTime;
  if (startupPoolMode != StartupPoolMode::OnCreate || startupPoolsCreated_) return;
  startupPoolsCreated_ = true;
  for (const StartupPool& entry : startupPools)
    if (entry.prefab) CreatePool(*entry.prefab, entry.size);
}

void ObjectPool::CreatePool(const Template& prefab, int initialSize) {
  ObjectPool& pool = instance();
  // A prefab that already has a pool keeps it, and the new size is ignored.
  if (pool.pooledObjects_.contains(&prefab)) return;
  // Inserts an empty list, so the prefab counts as pooled even with an initial size of 0.
  pool.pooledObjects_[&prefab];
  // The initial size is also the floor that trimming respects: LetGoOfSurplus keeps live and idle
  // copies together at no fewer than this.
  pool.demand_[&prefab].madeWith = std::max(0, initialSize);
  pool.Fill(prefab, initialSize);
}

void ObjectPool::Fill(const Template& prefab, int size) {
  auto& list = pooledObjects_[&prefab];
  // The size is compared as a signed number; a negative request would otherwise turn into a huge
  // unsigned one.
  while (static_cast<int>(list.size()) < size) {
    // Built inactive under the pool, so its components wake only when it is first spawned.
    Runtime::BuildScope scope;
    Node& copy = prefab.Instantiate(&node());
    copy.SetActive(false);
    list.emplace_back(copy);
  }
}

Node& ObjectPool::Spawn(std::string_view path, Node* parent, const glm::vec3& localPosition) {
  return SpawnAt(Runtime::Current().templates().Get(path), parent, localPosition, glm::quat(1, 0, 0, 0));
}

Node& ObjectPool::SpawnAt(const Template& prefab, Node* parent, const glm::vec3& localPosition,
                          const glm::quat& localRotation) {
  ObjectPool& pool = instance();
  // The first spawn of an unknown prefab makes a pool of one copy, which is taken right below.
  if (!pool.pooledObjects_.contains(&prefab)) CreatePool(prefab, 1);
  auto& list = pool.pooledObjects_[&prefab];
  Node* copy = nullptr;
  while (!copy && !list.empty()) {
    Node* front = list.front().get();
    list.pop_front();
    // A copy may have been destroyed while it lay in the pool. Its handle is already off the list,
    // so the loop moves on to the next.
    if (front && !front->destroying()) copy = front;
  }
  if (copy) {
    // Placed before it is activated, so components that wake see the new parent and position.
    Place(*copy, parent, localPosition, localRotation);
    copy->SetActive(true);
  } else {
    copy = &prefab.Instantiate(parent, parent ? nullptr : pool.node().scene());
    copy->SetLocalPosition(localPosition);
    copy->SetLocalRotation(localRotation);
  }
  pool.spawnedObjects_[Key(*copy)] = {Ref<Node>(copy), &prefab};
  pool.Took(prefab);
  return *copy;
}

void ObjectPool::Place(Node& copy, Node* parent, const glm::vec3& localPosition,
                       const glm::quat& localRotation) {
  copy.SetParent(parent, true);
  // Set after the parent, so that position and rotation are relative to the new one.
  copy.SetLocalPosition(localPosition);
  copy.SetLocalRotation(localRotation);
}

void ObjectPool::Recycle(Node& copy) {
  ObjectPool& pool = instance();
  const auto it = pool.spawnedObjects_.find(Key(copy));
  // A node that the pool did not hand out, or no longer tracks, is destroyed instead of pooled.
  if (it == pool.spawnedObjects_.end()) {
    log::Info("Destroy {}", copy.name());
    copy.Destroy();
    return;
  }
  // The reference is to the template itself and not to the map entry, so it survives the erase in
  // the other overload.
  Recycle(copy, *it->second.prefab);
}

void ObjectPool::Recycle(Node& copy, const Template& prefab) {
  ObjectPool& pool = instance();
  pool.pooledObjects_[&prefab].emplace_back(copy);
  // The live count drops only when an entry was really removed, so a copy that was not tracked
  // does not lower it.
  if (pool.spawnedObjects_.erase(Key(copy))) pool.Gave(prefab);
  copy.SetParent(&pool.node(), true);
  copy.SetActive(false);
  pool.LetGoOfSurplus();
}

void ObjectPool::RecycleAll(const Template& prefab) {
  std::vector<Node*> copies;
  // Walks a separate list, because Recycle erases from spawnedObjects_.
  for (Node* copy : GetSpawned(prefab, copies)) Recycle(*copy, prefab);
}

void ObjectPool::RecycleAll() {
  ObjectPool& pool = instance();
  // Drops entries of destroyed copies first, as the handles are dereferenced below.
  pool.ForgetDead();
  std::vector<Spawned> all;
  for (const auto& [key, spawned] : pool.spawnedObjects_) all.push_back(spawned);
  for (const Spawned& spawned : all) Recycle(*spawned.copy, *spawned.prefab);
}

void ObjectPool::DelayRecycle(Node& copy, Behaviour& host, float seconds) {
  host.StartRoutine(RecycleAfter(Ref<Node>(copy), seconds));
}

bool ObjectPool::IsSpawned(const Node& node) {
  const auto& spawned = instance().spawnedObjects_;
  const auto it = spawned.find(Key(node));
  // A matching key is not enough: the entry must still refer to this very node.
  return it != spawned.end() && it->second.copy.get() == &node;
}

int ObjectPool::CountPooled(const Template& prefab) {
  const auto& pools = instance().pooledObjects_;
  const auto it = pools.find(&prefab);
  return it == pools.end() ? 0 : static_cast<int>(it->second.size());
}

int ObjectPool::CountSpawned(const Template& prefab) {
  std::vector<Node*> copies;
  return static_cast<int>(GetSpawned(prefab, copies).size());
}

int ObjectPool::CountAllPooled() {
  int total = 0;
  for (const auto& [prefab, list] : instance().pooledObjects_) total += static_cast<int>(list.size());
  return total;
}

std::vector<Node*>& ObjectPool::GetPooled(const Template& prefab, std::vector<Node*>& list, bool append) {
  if (!append) list.clear();
  const auto& pools = instance().pooledObjects_;
  if (const auto it = pools.find(&prefab); it != pools.end())
    for (const Ref<Node>& copy : it->second)
      if (Node* live = copy.get()) list.push_back(live);
  return list;
}

std::vector<Node*>& ObjectPool::GetSpawned(const Template& prefab, std::vector<Node*>& list, bool append) {
  if (!append) list.clear();
  ObjectPool& pool = instance();
  pool.ForgetDead();
  for (const auto& [key, spawned] : pool.spawnedObjects_)
    if (spawned.prefab == &prefab) list.push_back(spawned.copy.get());
  return list;
}

void ObjectPool::DestroyPooled(const Template& prefab) {
  auto& pools = instance().pooledObjects_;
  const auto it = pools.find(&prefab);
  if (it == pools.end()) return;
  for (const Ref<Node>& copy : it->second)
    if (Node* live = copy.get()) live->Destroy();
  // The emptied list stays in the map, so the prefab keeps its demand record and the next spawn
  // builds a copy directly.
  it->second.clear();
}

void ObjectPool::DestroyAll(const Template& prefab) {
  // Live copies must return to the pool first, so that DestroyPooled reaches them as well.
  RecycleAll(prefab);
  DestroyPooled(prefab);
}

// Works on this component's own maps, not through instance(). With the demand records gone too,
// the next spawn of a prefab starts a new pool.
void ObjectPool::DestroyAllPoolsAndSpawned() {
  for (auto& [prefab, list] : pooledObjects_)
    for (const Ref<Node>& copy : list)
      if (Node* live = copy.get()) live->Destroy();
  for (auto& [key, spawned] : spawnedObjects_)
    if (Node* live = spawned.copy.get()) live->Destroy();
  pooledObjects_.clear();
  spawnedObjects_.clear();
  demand_.clear();
}

// A live copy destroyed by its holder instead of recycled leaves an empty handle behind; such entries are
// dropped before the live copies are walked.
void ObjectPool::ForgetDead() {
  std::erase_if(spawnedObjects_, [this](const auto& entry) {
    if (entry.second.copy) return false;
    // Counted as given back, or the live count would stay too high and trimming would keep too few
    // idle copies.
    Gave(*entry.second.prefab);
    return true;
  });
}

void ObjectPool::Took(const Template& prefab) {
  Demand& demand = demand_[&prefab];
  ++demand.live;
  // The highest number of copies in use at once during the current stretch.
  demand.peak = std::max(demand.peak, demand.live);
}

void ObjectPool::Gave(const Template& prefab) {
  Demand& demand = demand_[&prefab];
  demand.live = std::max(0, demand.live - 1);
}

void ObjectPool::LetGoOfSurplus() {
  const double now = Time::Get().unscaledTime;
  // Trimming is driven by recycling and happens at most once per kDemandSeconds, in unscaled time.
  if (now - stretchStarted_ < kDemandSeconds) return;
  stretchStarted_ = now;
  ForgetDead();
  for (auto& [prefab, list] : pooledObjects_) {
    Demand& demand = demand_[prefab];
    // Idle copies needed to reach the highest recent demand again. With madeWith 2, peak 10,
    // lastPeak 6 and live 4, wanted is 10 - 4 = 6. The peak is never below the live count, so this
    // is not negative.
    const int wanted = std::max({demand.madeWith, demand.peak, demand.lastPeak}) - demand.live;
    // Dead handles go first, so that the size counts usable copies and front() below refers to a
    // live node.
    std::erase_if(list, [](const Ref<Node>& copy) { return !copy || copy->destroying(); });
    while (static_cast<int>(list.size()) > wanted) {
      list.front()->Destroy();
      list.pop_front();
    }
    // A peak counts for one more stretch after its own, so copies from a burst are not destroyed
    // at once. The new peak starts from the copies still in use.
    demand.lastPeak = demand.peak;
    demand.peak = demand.live;
  }
}

}  // namespace lf
