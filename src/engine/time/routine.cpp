/*
 * Keeps every started coroutine in a numbered slot and resumes it when the thing it waits for has
 * come. Starting claims a slot and runs the first step at once; within that step an awaitable
 * records the next wait in the slot, and the phase callbacks later compare it with the clocks.
 * Parent and child slots point at each other, so a child's end wakes its parent and stopping a
 * parent stops its child. A coroutine that is in the middle of a step is only marked for stopping,
 * and its frame is destroyed after the step returns.
 */
#include "engine/time/routine.h"

#include <exception>

#include "engine/scene/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"

namespace lf {

struct Scheduler::Slot {
  detail::Frame frame;
  // Raised each time the slot is freed, so an old handle with generation 1 does not match the
  // slot's next user with generation 2.
  std::uint32_t generation = 1;
  Ref<Component> owner;
  // The owner's activation epoch at the start; a different value later means a routine must end.
  std::uint32_t epoch = 0;
  bool task = false;
  bool inUse = false;
  bool running = false;
  bool stopRequested = false;
  WaitKind wait = WaitKind::NextFrame;
  double until = 0.0;
  // The earliest frame in which the routine step may resume this slot; fixed-step and end-of-frame
  // waits ignore it.
  std::int64_t notBeforeFrame = 0;
  std::function<bool()> condition;
  std::uint32_t parent = 0;  // the routine waiting on this one, or 0
  std::uint32_t child = 0;   // the routine this one waits on, or 0
};

namespace {
constexpr int kRoutinePhase = 0;
constexpr int kFixedPhase = 1;
constexpr int kEndOfFramePhase = 2;
}  // namespace

// Logs the exception and lets the coroutine run to its final suspend point, so it counts as ended
// normally and a waiting parent goes on. The rethrow is there to recover the exception's type.
void detail::PromiseBase::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    log::Error("routine: {}", e.what());
  } catch (...) {
    log::Error("routine: unknown error");
  }
}

double detail::ScaledNow() { return Time::Get().time; }
double detail::UnscaledNow() { return Time::Get().unscaledTime; }

RoutineHandle::operator bool() const { return Scheduler::Get().IsRunning(*this); }

Scheduler::Scheduler() {
  slots_.emplace_back();  // slot 0 means none
  Runtime& runtime = Runtime::Current();
  runtime.OnPhase(FramePhase::Routines, [this] { StepPhase(kRoutinePhase); });
  runtime.OnPhase(FramePhase::Fixed, [this] { StepPhase(kFixedPhase); });
  runtime.OnPhase(FramePhase::EndOfFrame, [this] { StepPhase(kEndOfFramePhase); });
}

Scheduler::~Scheduler() {
  for (auto& slot : slots_)
    if (slot.inUse && slot.frame) slot.frame.handle.destroy();
}

Scheduler& Scheduler::Get() { return Runtime::Current().Service<Scheduler>(); }

std::uint32_t Scheduler::Claim(detail::Frame frame, Ref<Component> owner, std::uint32_t epoch, bool task) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  // Everything is reset except the generation, which must survive reuse for old handles to stay
  // invalid.
  Slot& slot = slots_[index];
  const std::uint32_t generation = slot.generation;
  slot = Slot{};
  slot.generation = generation;
  slot.frame = frame;
  slot.owner = owner;
  slot.epoch = epoch;
  slot.task = task;
  slot.inUse = true;
  // The awaitables know only the promise, and find their slot through this number.
  frame.promise->slot = index;
  ++live_;
  return index;
}

RoutineHandle Scheduler::StartFrame(Component& owner, detail::Frame frame, bool task) {
  if (!frame) return {};
  if (!task && !owner.node().activeInHierarchy()) {
    // A routine cannot start on an inactive node.
    log::Warn("routine not started: {} is inactive", owner.node().name());
    frame.handle.destroy();
    return {};
  }
  const std::uint32_t index = Claim(frame, Ref<Component>(owner), owner.activationEpoch(), task);
  // The handle is taken before the first step, because that step may end the coroutine and free
  // the slot. The caller then receives a handle that already tests false.
  const RoutineHandle handle{index, slots_[index].generation};
  Resume(index);
  return handle;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  return StartFrame(owner, routine.Release(), false);
}

RoutineHandle Scheduler::Start(Component& owner, Task task) {
  return StartFrame(owner, task.Release(), true);
}

// Slot 0 is the empty handle. A coroutine marked for stopping counts as not running, even while
// its last step is still on the stack.
bool Scheduler::IsRunning(RoutineHandle handle) const {
  return handle.slot != 0 && handle.slot < slots_.size() && slots_[handle.slot].inUse &&
         slots_[handle.slot].generation == handle.generation && !slots_[handle.slot].stopRequested;
}

void Scheduler::Stop(RoutineHandle handle) {
  if (!IsRunning(handle)) return;
  Finish(handle.slot);
}

// Children are passed over because finishing their parent finishes them too.
void Scheduler::StopAll(const Component& owner) {
  for (std::uint32_t i = 1; i < slots_.size(); ++i)
    if (slots_[i].inUse && slots_[i].owner.id() == owner.id() && slots_[i].parent == 0) Finish(i);
}

void Scheduler::SetWait(std::uint32_t slot, WaitKind kind, double until) {
  Slot& s = slots_[slot];
  s.wait = kind;
  s.until = until;
  s.condition = nullptr;
  // Without this, a NextFrame wait set during Update of frame 10 would end in frame 10's own
  // routine step instead of frame 11's.
  s.notBeforeFrame = Time::Get().frameCount + 1;
}

void Scheduler::SetCondition(std::uint32_t slot, std::function<bool()> condition) {
  // Must come before the assignment, since SetWait clears the condition.
  SetWait(slot, WaitKind::Condition);
  slots_[slot].condition = std::move(condition);
  // A condition is checked again in this frame's routine step when it was set before it.
  slots_[slot].notBeforeFrame = Time::Get().frameCount;
}

bool Scheduler::StartChild(std::uint32_t parent, detail::Frame child, bool task) {
  if (!child) return false;
  const Slot& p = slots_[parent];
  // The child takes its parent's owner and epoch. Under a task even a routine becomes a task, so
  // that it does not stop for inactivity while its parent goes on. Claim may grow slots_, so p
  // must not be used after this call.
  const std::uint32_t index = Claim(child, p.owner, p.epoch, p.task || task);
  slots_[index].parent = parent;
  // Both links are set before the child's first step, because the child may end within it and the
  // code that handles its end relies on them.
  slots_[parent].wait = WaitKind::Child;
  slots_[parent].child = index;
  Resume(index);
  // The child ended in its first step, or the parent was stopped meanwhile: the parent does not wait.
  if (slots_[parent].child == index) return true;
  // The result goes to await_suspend: false lets the parent continue at once, while true keeps a
  // stopped parent suspended until Resume destroys its frame.
  return slots_[parent].stopRequested;
}

// A missing or dying owner ends routines and tasks alike; a changed activation epoch ends only
// routines.
bool Scheduler::OwnerGone(const Slot& slot) const {
  const Component* owner = slot.owner.get();
  if (!owner || owner->destroying()) return true;
  return !slot.task && owner->activationEpoch() != slot.epoch;
}

// Runs one step, then ends the coroutine if it is done, was stopped, or lost its owner during the
// step. When a child has run to its end, its parent is resumed in the same call and not a frame
// later.
void Scheduler::Resume(std::uint32_t index) {
  if (OwnerGone(slots_[index])) {
    Finish(index);
    return;
  }
  slots_[index].running = true;
  const std::coroutine_handle<> handle = slots_[index].frame.handle;
  handle.resume();  // may start others and grow slots_: no references held across it
  Slot& slot = slots_[index];
  slot.running = false;
  if (slot.stopRequested || handle.done() || OwnerGone(slot)) {
    // These are read before Finish, which frees the slot, destroys the frame and clears the
    // parent's link.
    const bool ended = handle.done() && !slot.stopRequested;
    const std::uint32_t parent = slot.parent;
    const bool parentWaits = parent != 0 && slots_[parent].inUse && slots_[parent].child == index;
    Finish(index);
    if (ended && parentWaits && slots_[parent].inUse) {
      slots_[parent].child = 0;
      slots_[parent].wait = WaitKind::NextFrame;
      // A parent mid-step (the child ended in its first step) goes on by itself.
      if (!slots_[parent].running) Resume(parent);
    }
  }
}

// Ends a slot together with its chain of children, the child first. Calling it on a slot already
// free does nothing.
void Scheduler::Finish(std::uint32_t index) {
  Slot& slot = slots_[index];
  if (!slot.inUse) return;
  if (slot.child != 0) {
    const std::uint32_t child = slot.child;
    slot.child = 0;
    Finish(child);
  }
  if (slot.running) {
    slot.stopRequested = true;  // destroyed once its current step returns
    return;
  }
  Slot& s = slots_[index];
  if (s.parent != 0 && slots_[s.parent].child == index) slots_[s.parent].child = 0;
  // The frame is copied out and the slot released before the frame is destroyed, so a local's
  // destructor that starts or stops routines finds the bookkeeping complete.
  const detail::Frame frame = s.frame;
  s.inUse = false;
  s.frame = {};
  s.condition = nullptr;
  s.owner.reset();
  ++s.generation;
  free_.push_back(index);
  --live_;
  if (frame) frame.handle.destroy();  // locals' destructors run now and may touch the scheduler
}

void Scheduler::StepPhase(int phase) {
  const Time& time = Time::Get();
  // The count is fixed up front, so slots appended during this pass are not visited until a later
  // one.
  const std::size_t count = slots_.size();
  for (std::uint32_t i = 1; i < count; ++i) {
    Slot& slot = slots_[i];
    if (!slot.inUse || slot.running) continue;
    if (OwnerGone(slot)) {
      // A child is left to its parent, whose own finish takes it along.
      if (slot.parent == 0) Finish(i);
      continue;
    }
    bool ready = false;
    switch (slot.wait) {
      // Never ready here: Resume wakes the parent when the child ends.
      case WaitKind::Child:
        break;
      case WaitKind::FixedStep:
        ready = phase == kFixedPhase;
        break;
      case WaitKind::EndOfFrame:
        ready = phase == kEndOfFramePhase;
        break;
      case WaitKind::NextFrame:
        ready = phase == kRoutinePhase && time.frameCount >= slot.notBeforeFrame;
        break;
      case WaitKind::ScaledUntil:
        // A wait of 0 seconds still lasts until the next frame, because the frame test applies as
        // well as the time.
        ready = phase == kRoutinePhase && time.frameCount >= slot.notBeforeFrame && time.time >= slot.until;
        break;
      case WaitKind::UnscaledUntil:
        ready = phase == kRoutinePhase && time.frameCount >= slot.notBeforeFrame &&
                time.unscaledTime >= slot.until;
        break;
      case WaitKind::Condition:
        if (phase == kRoutinePhase && time.frameCount >= slot.notBeforeFrame) {
          // The condition may start routines and move the slots: hold it apart while it runs.
          std::function<bool()> condition = std::move(slot.condition);
          // The condition may stop its own routine and the slot may be claimed again. The
          // generation shows whether the condition still belongs to this slot and can be put back
          // for the next check.
          const std::uint32_t generation = slot.generation;
          bool holds = false;
          Guarded("routine condition", [&] { holds = condition(); });
          if (slots_[i].inUse && slots_[i].generation == generation && !holds)
            slots_[i].condition = std::move(condition);
          ready = holds;
        }
        break;
    }
    if (ready) Resume(i);
  }
}

WaitUntil WaitWhile(std::function<bool()> condition) {
  return WaitUntil{[condition = std::move(condition)] { return !condition(); }};
}

// The lambda shares ownership of the operation, so it stays alive for as long as it is waited on.
WaitUntil WaitDone(std::shared_ptr<AsyncOperation> operation) {
  return WaitUntil{[operation = std::move(operation)] { return operation->isDone(); }};
}

}  // namespace lf
