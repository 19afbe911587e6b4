/*
 * Runs the frame: it holds the scenes, templates, services and object table, and calls component
 * hooks phase by phase. Components join and leave hook lists by slot; leaving only makes a hole,
 * which Compact closes after a pass. Wake-ups, OnBegin calls and removals are queued and handled
 * at set points: the close of the outermost build scope, the Begin phase and the Destroy phase.
 */
#include "engine/scene/runtime.h"

#include <atomic>
#include <stdexcept>

#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace lf {
namespace {
Runtime* gCurrent = nullptr;
}

Runtime::Runtime() {
  if (gCurrent) throw std::logic_error("a runtime already exists");
  // Set first, so code run by the two constructors below can already call Current().
  gCurrent = this;
  scenes_ = std::make_unique<SceneManager>();
  templates_ = std::make_unique<Templates>();
}

Runtime::~Runtime() {
  scenes_->Clear();
  FlushDestroyed();
  // Services go newest first: later ones may lean on earlier ones. One that is going is found no more.
  while (!services_.empty()) {
    ServiceEntry last = std::move(services_.back());
    services_.pop_back();
    if (servicesByKind_[last.kind] == last.holder.get()) servicesByKind_[last.kind] = nullptr;
    last.holder.reset();
  }
  scenes_.reset();
  templates_.reset();
  // Cleared last, because objects freed above leave the object table through it.
  gCurrent = nullptr;
}

Runtime& Runtime::Current() {
  if (!gCurrent) throw std::logic_error("no runtime");
  return *gCurrent;
}

Runtime* Runtime::TryCurrent() { return gCurrent; }

std::size_t Runtime::NewServiceKind() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

void Runtime::AddService(std::size_t kind, std::unique_ptr<HolderBase> holder) {
  if (kind >= servicesByKind_.size()) servicesByKind_.resize(kind + 1, nullptr);
  // The first service of a kind stays the one found by kind; a later one is only owned.
  if (servicesByKind_[kind] == nullptr) servicesByKind_[kind] = holder.get();
  services_.push_back({kind, std::move(holder)});
}

void Runtime::OnPhase(FramePhase phase, std::function<void()> work) {
  phases_[static_cast<int>(phase)].push_back(std::move(work));
}

void Runtime::RunPhase(FramePhase phase) {
  switch (phase) {
    case FramePhase::Begin:
      scenes_->Advance();
      RunBegins();
      break;
    case FramePhase::Fixed:
      RunHookList(0, "FixedStep");
      break;
    case FramePhase::Update:
      RunHookList(1, "Update");
      break;
    case FramePhase::LateUpdate:
      RunHookList(2, "LateUpdate");
      break;
    default:
      break;
  }
  auto& work = phases_[static_cast<int>(phase)];
  for (std::size_t i = 0; i < work.size(); ++i) work[i]();
  if (phase == FramePhase::Destroy) FlushDestroyed();
}

void Runtime::RunBegins() {
  // Components that are due but disabled wait for a later frame.
  std::vector<Ref<Component>> due;
  // Swapped out, so components first activated by an OnBegin wait for the next Begin phase.
  due.swap(pendingBegin_);
  for (auto& ref : due) {
    Component* c = ref.get();
    // A component switched off and on before it began is queued twice; begun_ drops the second
    // entry.
    if (!c || c->begun_ || c->removed_) continue;
    if (!c->isActiveAndEnabled()) {
      pendingBegin_.push_back(ref);
      continue;
    }
    c->Begin();
  }
}

void Runtime::RunHookList(int list, const char* what) {
  HookList& hooks = hooks_[list];
  // The count is fixed up front, so a component listed during the pass is first visited in the
  // next one. One that leaves turns to null and is skipped.
  const std::size_t count = hooks.items.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = hooks.items[i];
    if (!c) continue;
    Guarded(what, [&] {
      switch (list) {
        case 0:
          c->FixedStep();
          break;
        case 1:
          c->Update();
          break;
        case 2:
          c->LateUpdate();
          break;
      }
    });
  }
  hooks.Compact(list);
}

void Runtime::SendPause(bool paused) {
  // Register fills list n from bit n of hooks_, so the numbers 3, 4 and 5 here and below must
  // match those bits.
  HookList& hooks = hooks_[3];
  for (std::size_t i = 0, n = hooks.items.size(); i < n; ++i)
    if (Component* c = hooks.items[i]) Guarded("OnPause", [&] { c->OnPause(paused); });
  hooks.Compact(3);
}

void Runtime::SendFocus(bool focused) {
  HookList& hooks = hooks_[4];
  for (std::size_t i = 0, n = hooks.items.size(); i < n; ++i)
    if (Component* c = hooks.items[i]) Guarded("OnFocus", [&] { c->OnFocus(focused); });
  hooks.Compact(4);
}

void Runtime::SendQuit() {
  HookList& hooks = hooks_[5];
  for (std::size_t i = 0, n = hooks.items.size(); i < n; ++i)
    if (Component* c = hooks.items[i]) Guarded("OnQuit", [&] { c->OnQuit(); });
  hooks.Compact(5);
}

void Runtime::FlushDestroyed() {
  // OnRemoved may destroy more; keep going until nothing is left.
  while (!pendingDestroy_.empty()) {
    std::vector<ObjectId> batch;
    batch.swap(pendingDestroy_);
    for (ObjectId id : batch) {
      Object* object = objects_.Find(id);
      // Already freed, for example along with a parent destroyed earlier in the batch.
      if (!object) continue;
      if (auto* node = dynamic_cast<Node*>(object)) {
        node->RemoveTree();
      } else if (auto* component = dynamic_cast<Component*>(object)) {
        Node& owner = component->node();
        // Same order as in RemoveTree: OnDisable, then OnRemoved, then the memory.
        if (component->active_) component->Deactivate();
        if (component->created_ && !component->removed_) {
          component->removed_ = true;
          Guarded("OnRemoved", [&] { component->OnRemoved(); });
        }
        std::erase_if(owner.components_,
                      [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
      }
    }
  }
}

void Runtime::HookList::Add(Component* c, int& slot) {
  // slot is the component's own hookSlots_ entry; Remove later uses this index to find the item.
  slot = static_cast<int>(items.size());
  items.push_back(c);
}

void Runtime::HookList::Remove(int& slot) {
  if (slot < 0) return;
  // Erasing here would shift the items under a running pass and make other components' slots
  // wrong.
  items[slot] = nullptr;
  ++holes;
  slot = -1;
}

void Runtime::HookList::Compact(int list) {
  if (holes == 0) return;
  std::size_t out = 0;
  // Shifts the rest down and rewrites their slots: A, null, B becomes A, B, and B's slot goes from
  // 2 to 1.
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i]) continue;
    items[out] = items[i];
    items[out]->hookSlots_[list] = static_cast<int>(out);
    ++out;
  }
  items.resize(out);
  holes = 0;
}

Runtime::BuildScope::BuildScope() { ++Current().buildDepth_; }

Runtime::BuildScope::~BuildScope() {
  Runtime& runtime = Current();
  // Only the outermost scope wakes components, so nested builds finish first.
  if (--runtime.buildDepth_ == 0) runtime.CloseBuildScope();
}

void Runtime::CloseBuildScope() {
  // Components made while waking others are woken in the same pass.
  while (!pendingAwakeComponents_.empty()) {
    std::vector<Ref<Component>> components;
    components.swap(pendingAwakeComponents_);
    // Entries on inactive nodes are dropped here, and ActivateTree wakes them later. The created_
    // test skips a component queued twice, by Attach and by ActivateTree.
    for (auto& ref : components)
      if (Component* c = ref.get(); c && c->node().activeInHierarchy() && !c->created_) c->Awaken();
  }
}

}  // namespace lf
