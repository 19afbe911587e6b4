#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace lf {

class Component;
class Node;
class SceneManager;
class Templates;

// The steps of one frame, in order. Subsystems add their work to a step; the scene's own work (starting
// components, fixed steps, updates, late updates, destruction) runs first within its step.
enum class FramePhase {
  Input,
  Begin,
  Fixed,
  Update,
  Routines,
  Tweens,
  Animation,
  LateUpdate,
  Layout,
  EndOfFrame,
  Destroy,
  Save,
  Draw,
  Count
};

// Which per-frame or application hooks a component type overrides; only those lists visit it.
enum HookBits : unsigned {
  kHookFixed = 1u << 0,
  kHookUpdate = 1u << 1,
  kHookLateUpdate = 1u << 2,
  kHookPause = 1u << 3,
  kHookFocus = 1u << 4,
  kHookQuit = 1u << 5,
};
inline constexpr int kListedHookCount = 6;

// All run-long state of one game: objects, scenes, hook lists, subsystem services and the error count.
// Exactly one exists at a time; it is made first and destroyed last, so a test can start the game anew
// in one process.
class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static Runtime* TryCurrent();

  ObjectTable& objects() { return objects_; }
  SceneManager& scenes() { return *scenes_; }
  Templates& templates() { return *templates_; }

  // A subsystem's state, made on first use and destroyed with the runtime, newest first.
  template <class T>
  T& Service() {
    if (T* found = FindService<T>()) return *found;
    auto holder = std::make_unique<Holder<T>>();
    T& value = holder->value;
    AddService(ServiceKind<T>(), std::move(holder));
    return value;
  }
  template <class T>
  T* FindService() const {
    const std::size_t kind = ServiceKind<T>();
    HolderBase* holder = kind < servicesByKind_.size() ? servicesByKind_[kind] : nullptr;
    return holder ? &static_cast<Holder<T>*>(holder)->value : nullptr;
  }

  // Adds work to one step of every frame, after the work already there.
  void OnPhase(FramePhase phase, std::function<void()> work);
  // Runs one step: the scene's own work for it, then what was added.
  void RunPhase(FramePhase phase);

  // Application notices, passed to every active component that overrides the hook.
  void SendPause(bool paused);
  void SendFocus(bool focused);
  void SendQuit();

  int errorCount() const { return errors_; }
  void CountError() { ++errors_; }

  // Nodes and components made while a build scope is open are wired first and brought to life together
  // when the outermost scope closes.
  class BuildScope {
   public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
  };
  bool building() const { return buildDepth_ > 0; }

  // Components whose OnBegin is due, and the hook lists; kept by the scene's life-cycle code.
  struct HookList {
    std::vector<Component*> items;
    int holes = 0;
    void Add(Component* c, int& slot);
    void Remove(int& slot);
    void Compact(int list);
  };
  HookList& hookList(int index) { return hooks_[index]; }
  std::vector<Ref<Component>>& pendingBegin() { return pendingBegin_; }
  std::vector<Ref<Component>>& pendingAwakeComponents() { return pendingAwakeComponents_; }
  std::vector<ObjectId>& pendingDestroy() { return pendingDestroy_; }

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
  };
  template <class T>
  struct Holder : HolderBase {
    T value;
  };
  struct ServiceEntry {
    std::size_t kind;
    std::unique_ptr<HolderBase> holder;
  };

  // A number of its own for each service type, counted from 0, so that finding a service every frame
  // is an index and not a search.
  static std::size_t NewServiceKind();
  template <class T>
  static std::size_t ServiceKind() {
    static const std::size_t kind = NewServiceKind();
    return kind;
  }
  void AddService(std::size_t kind, std::unique_ptr<HolderBase> holder);

  void RunBegins();
  void RunHookList(int list, const char* what);
  void FlushDestroyed();
  void CloseBuildScope();

  ObjectTable objects_;
  std::vector<ServiceEntry> services_;       // in the order they were made
  std::vector<HolderBase*> servicesByKind_;  // nullptr where none is made
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<Templates> templates_;
  std::vector<std::function<void()>> phases_[static_cast<int>(FramePhase::Count)];
  HookList hooks_[kListedHookCount];
  std::vector<Ref<Component>> pendingBegin_;
  std::vector<Ref<Component>> pendingAwakeComponents_;
  std::vector<ObjectId> pendingDestroy_;
  int buildDepth_ = 0;
  int errors_ = 0;
};

}  // namespace lf
