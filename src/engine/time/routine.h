#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace lf {

class AsyncOperation;

namespace detail {

struct PromiseBase {
  std::uint32_t slot = 0;  // the scheduler's slot, once started
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();
};

// A started or startable coroutine frame and its promise.
struct Frame {
  std::coroutine_handle<> handle;
  PromiseBase* promise = nullptr;
  explicit operator bool() const { return static_cast<bool>(handle); }
};

// A coroutine not yet started; owns its frame until the scheduler takes it.
template <class Self>
class LazyCoroutine {
 public:
  struct promise_type : PromiseBase {
    Self get_return_object() { return Self(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };
  LazyCoroutine(LazyCoroutine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  LazyCoroutine& operator=(LazyCoroutine&&) = delete;
  ~LazyCoroutine() {
    if (frame_) std::coroutine_handle<>::from_address(frame_).destroy();
  }
  // Hands the frame over; the coroutine object is empty afterwards.
  Frame Release() {
    if (!frame_) return {};
    auto h = std::coroutine_handle<promise_type>::from_address(std::exchange(frame_, nullptr));
    return {h, &h.promise()};
  }

  explicit LazyCoroutine(std::coroutine_handle<promise_type> h) : frame_(h.address()) {}

 private:
  void* frame_;
};

}  // namespace detail

// A per-frame coroutine owned by a component. It runs its first step at once when started, then one step
// whenever what it awaits is ready. It stops when its owner's node leaves the active hierarchy (even when
// the routine itself caused that: it runs on only to its next co_await), when the owner is destroyed, or
// when stopped by handle. Coroutines take their arguments by value and are never capturing lambdas.
class Routine : public detail::LazyCoroutine<Routine> {
 public:
  using LazyCoroutine::LazyCoroutine;
  // Awaiting a routine inside another runs it as a child: the parent goes on when the child ends.
  auto operator co_await() &&;
};

// Like a routine, but it goes on while its owner is inactive and ends only with its owner.
class Task : public detail::LazyCoroutine<Task> {
 public:
  using LazyCoroutine::LazyCoroutine;
  auto operator co_await() &&;
};

// Names a started routine or task; empty once it has ended.
struct RoutineHandle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  explicit operator bool() const;
};

// Starts coroutines for owners and steps them at the frame's routine step (and the fixed and end-of-frame
// steps for those waiting on them).
class Scheduler {
 public:
  Scheduler();
  ~Scheduler();

  static Scheduler& Get();

  RoutineHandle Start(Component& owner, Routine routine);
  RoutineHandle Start(Component& owner, Task task);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineHandle handle) const;
  std::size_t runningCount() const { return live_; }

  // --- used by the awaitables
  enum class WaitKind { NextFrame, ScaledUntil, UnscaledUntil, Condition, FixedStep, EndOfFrame, Child };
  void SetWait(std::uint32_t slot, WaitKind kind, double until = 0.0);
  void SetCondition(std::uint32_t slot, std::function<bool()> condition);
  // Starts `child` under the routine in `parent`; false when the child ended at once.
  bool StartChild(std::uint32_t parent, detail::Frame child, bool task);

 private:
  struct Slot;
  std::uint32_t Claim(detail::Frame frame, Ref<Component> owner, std::uint32_t epoch, bool task);
  RoutineHandle StartFrame(Component& owner, detail::Frame frame, bool task);
  void Resume(std::uint32_t slot);
  bool OwnerGone(const Slot& slot) const;
  void Finish(std::uint32_t slot);
  void StepPhase(int phase);

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::size_t live_ = 0;
};

// --- awaitables

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const;
  void await_resume() const noexcept {}
};

// Seconds of unscaled time: goes on while the game's time scale is 0.
struct WaitRealSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    Scheduler::Get().SetWait(h.promise().slot, Scheduler::WaitKind::NextFrame);
  }
  void await_resume() const noexcept {}
};

struct NextFixedStep {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    Scheduler::Get().SetWait(h.promise().slot, Scheduler::WaitKind::FixedStep);
  }
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    Scheduler::Get().SetWait(h.promise().slot, Scheduler::WaitKind::EndOfFrame);
  }
  void await_resume() const noexcept {}
};

// Waits, checking once a frame, until the condition holds; ready at once when it already does.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    Scheduler::Get().SetCondition(h.promise().slot, std::move(condition));
  }
  void await_resume() const noexcept {}
};

WaitUntil WaitWhile(std::function<bool()> condition);
WaitUntil WaitDone(std::shared_ptr<AsyncOperation> operation);

namespace detail {
double ScaledNow();
double UnscaledNow();

struct ChildAwaiter {
  Frame child;
  bool task;
  bool await_ready() const noexcept { return false; }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> h) {
    return Scheduler::Get().StartChild(h.promise().slot, child, task);
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

inline auto Routine::operator co_await() && { return detail::ChildAwaiter{Release(), false}; }
inline auto Task::operator co_await() && { return detail::ChildAwaiter{Release(), true}; }

template <class P>
void WaitSeconds::await_suspend(std::coroutine_handle<P> h) const {
  Scheduler::Get().SetWait(h.promise().slot, Scheduler::WaitKind::ScaledUntil, detail::ScaledNow() + seconds);
}

template <class P>
void WaitRealSeconds::await_suspend(std::coroutine_handle<P> h) const {
  Scheduler::Get().SetWait(h.promise().slot, Scheduler::WaitKind::UnscaledUntil,
                           detail::UnscaledNow() + seconds);
}

}  // namespace lf
