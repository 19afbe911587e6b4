/*
 * Plays timed changes from a pool of reusable slots, stepped once in each tween phase. A Tween is
 * only a slot number and a generation, and Find turns it into live state or null once that tween
 * has ended. Step picks the clock and calls Advance, which calls GoTo to place the tween at an
 * absolute elapsed time, and Finish then frees the slot. A Sequence is itself a tween whose GoTo
 * drives its children, so Step leaves those alone. User callbacks may start or end tweens at
 * almost any point, which is why slots are looked up again after calls.
 */
#include "engine/time/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/time/random.h"
#include "engine/time/time.h"

namespace lf {

struct Tweens::State {
  // Must match the handle's generation. It goes up when the tween finishes, so old handles stop
  // matching even after the slot is reused.
  std::uint32_t generation = 1;
  bool inUse = false;
  ObjectId owner;
  ObjectId target;
  float duration = 0.0f;
  float delay = 0.0f;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  bool paused = false;
  bool started = false;
  bool child = false;    // played by a sequence, not by the tween step
  float elapsed = 0.0f;  // seconds since the start, delay included
  std::function<void()> start;
  std::function<void(float)> apply;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;
  // Sequences only.
  struct Entry {
    float at;
    std::uint32_t slot = 0;  // a tween, or 0 for a callback
    std::function<void()> callback;
  };
  std::vector<Entry> entries;
  bool sequence = false;
  // Starts below zero so that a callback placed at 0 counts as newly passed on the first step.
  float lastPosition = -1.0f;
};

Tweens::Tweens() {
  // Slot 0 is a placeholder that is never handed out, so 0 can mean "no tween" in a default handle
  // and "callback" in a sequence entry.
  states_.emplace_back();
  Runtime::Current().OnPhase(FramePhase::Tweens, [this] { Step(); });
}

Tweens& Tweens::Get() { return Runtime::Current().Service<Tweens>(); }

Tween Tweens::Make(const Object& owner, float duration, std::function<void()> start,
                   std::function<void(float)> apply) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(states_.size());
    states_.emplace_back();
  }
  State& s = states_[index];
  // The generation is carried over the reset. Starting again from 1 could make a handle to an
  // earlier tween in this slot valid again.
  const std::uint32_t generation = s.generation;
  s = State{};
  s.generation = generation;
  s.inUse = true;
  s.owner = owner.id();
  s.target = owner.id();
  s.duration = std::max(0.0f, duration);
  s.start = std::move(start);
  s.apply = std::move(apply);
  ++live_;
  return Tween(index, generation);
}

Tweens::State* Tweens::Find(const Tween& tween) {
  if (tween.slot_ == 0 || tween.slot_ >= states_.size()) return nullptr;
  State& s = states_[tween.slot_];
  return s.inUse && s.generation == tween.generation_ ? &s : nullptr;
}

const Tweens::State* Tweens::Find(const Tween& tween) const { return const_cast<Tweens*>(this)->Find(tween); }

// The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5 seconds. A
// negative loop count gives infinity, which callers test with isfinite.
float Tweens::TotalLength(const State& s) const {
  if (s.loops < 0) return INFINITY;
  return s.delay + s.duration * static_cast<float>(std::max(1, s.loops));
}

// Places the tween at an absolute time rather than moving it by a step, so stepping, completing
// early and playing inside a sequence share one path. During the delay it only records the time;
// neither start nor apply runs.
void Tweens::GoTo(std::uint32_t slot, float elapsed) {
  states_[slot].elapsed = elapsed;
  const float playing = elapsed - states_[slot].delay;
  if (playing < 0.0f) return;
  // Runs once, on the first call past the delay, and before apply, because the ready-made tweens
  // read their starting value here. A tween completed during its delay still passes through this
  // step.
  if (!states_[slot].started) {
    states_[slot].started = true;
    if (states_[slot].start) states_[slot].start();
  }
  if (states_[slot].sequence) {
    // Children play by position; callbacks fire once as the position passes them.
    const State& s = states_[slot];
    const float length = s.duration;
    const float position =
        length > 0 ? std::fmod(std::min(playing, TotalLength(s) - s.delay), length + 1e-6f) : 0.0f;
    const float last = s.lastPosition;
    const std::size_t count = s.entries.size();
    // The count is fixed before the loop, so entries added by a callback wait for the next call.
    // The inUse test ends the loop when a callback finishes this sequence, since Finish takes the
    // entries away.
    for (std::size_t i = 0; i < count && states_[slot].inUse; ++i) {
      const State::Entry& entry = states_[slot].entries[i];
      if (entry.slot == 0) {
        if (entry.at <= position && entry.at > last && entry.callback) entry.callback();
      } else if (position >= entry.at && states_[entry.slot].inUse) {
        // The child's time runs from its own place in the timeline and is held at its end. A 0.5
        // second child placed at 1 gets 0.5 when the position is 2, so a large step still lands it
        // on its final value.
        GoTo(entry.slot, std::min(position - entry.at, TotalLength(states_[entry.slot])));
      }
    }
    states_[slot].lastPosition = position;
    return;
  }
  const State& s = states_[slot];
  // A tween without duration keeps this value and goes straight to its end, avoiding a division by
  // zero.
  float t = 1.0f;
  if (s.duration > 0.0f) {
    const float passes = playing / s.duration;
    const float lastPass = s.loops < 0 ? INFINITY : static_cast<float>(std::max(1, s.loops));
    // The end is handled apart so that it lands on an exact value. With Yoyo, 2 loops end on pass
    // 1, which is odd, so t is 0 and the value is back at its start; 3 loops end on pass 2 with t
    // at 1.
    if (passes >= lastPass) {
      const int pass = static_cast<int>(lastPass) - 1;
      t = (s.loopType == LoopType::Yoyo && pass % 2 == 1) ? 0.0f : 1.0f;
    } else {
      // With duration 2 and Yoyo, 3.5 seconds of play is 1.75 passes: pass 1 runs backwards, so t
      // is 1 - 0.75 = 0.25. Restart would give 0.75.
      const int pass = static_cast<int>(std::floor(passes));
      const float local = passes - static_cast<float>(pass);
      t = (s.loopType == LoopType::Yoyo && pass % 2 == 1) ? 1.0f - local : local;
    }
  }
  if (s.apply) s.apply(Evaluate(s.ease, t));
}

// Returns true when the caller should finish the tween: its end was reached or a callback failed.
// Time is capped at the total, so with 0.3 in all, a step from 0.29 to 0.31 applies 0.3 exactly. A
// tween ended by its own callback returns false, because its slot is already freed.
bool Tweens::Advance(std::uint32_t slot, float dt) {
  const float next = states_[slot].elapsed + dt;
  const float total = TotalLength(states_[slot]);
  const bool failed = !Guarded("tween", [&] { GoTo(slot, std::min(next, total)); });
  if (failed) return true;
  State& after = states_[slot];
  if (!after.inUse) return false;
  if (after.onUpdate) Guarded("tween update", after.onUpdate);
  return next >= total;
}

void Tweens::Step() {
  const Time& time = Time::Get();
  // Slots appended by callbacks during this loop lie beyond the count and first move on the next
  // step.
  const std::size_t count = states_.size();
  for (std::uint32_t i = 1; i < count; ++i) {
    State& s = states_[i];
    if (!s.inUse || s.child || s.paused) continue;
    // Checked before any callback runs, because the ready-made tweens hold plain references to
    // their node. Ending this way skips the completion.
    const Object* owner = FindObject(s.owner);
    if (!owner || owner->destroying()) {
      Finish(i, false);
      continue;
    }
    const std::uint32_t generation = s.generation;
    const float dt = s.unscaled ? time.unscaledDeltaTime : time.deltaTime;
    // A callback may kill this tween and start another in the same slot. Without the generation
    // test, that new tween would be finished in its place.
    if (Advance(i, dt) && states_[i].inUse && states_[i].generation == generation) Finish(i, true);
  }
}

// Frees the slot first and calls the completion last, from a local copy, because the completion
// may start a tween that takes this very slot. A sequence also ends its children, without their
// completions. Finishing a slot not in use does nothing, so a child killed earlier is not freed
// twice.
void Tweens::Finish(std::uint32_t slot, bool complete) {
  State& s = states_[slot];
  if (!s.inUse) return;
  std::function<void()> done = complete ? std::move(s.onComplete) : nullptr;
  std::vector<State::Entry> entries = std::move(s.entries);
  // The callables stay until the slot is reused: one of them may be what is running now.
  s.inUse = false;
  ++s.generation;
  free_.push_back(slot);
  --live_;
  for (const auto& entry : entries)
    if (entry.slot != 0) Finish(entry.slot, false);
  if (done) Guarded("tween completion", done);
}

void Tweens::KillAll(const Object& target, bool complete) {
  // The size is read again each time round because completions may add slots. Children are passed
  // over; they end with their sequence.
  for (std::uint32_t i = 1; i < states_.size(); ++i) {
    if (!states_[i].inUse || states_[i].child || states_[i].target != target.id()) continue;
    Tween(i, states_[i].generation).Kill(complete);
  }
}

int Tweens::CountOf(const Object& target) const {
  int n = 0;
  for (const auto& s : states_) n += (s.inUse && !s.child && s.target == target.id()) ? 1 : 0;
  return n;
}

// --- the handle

#define LF_TWEEN_STATE()                     \
  Tweens& tweens = Tweens::Get();            \
  Tweens::State* state = tweens.Find(*this); \
  if (!state) return *this

// Like the other setters, it does nothing on a handle whose tween has ended, and still returns the
// handle so that a chain can go on.
Tween& Tween::SetEase(Ease ease) {
  LF_TWEEN_STATE();
  state->ease = ease;
  return *this;
}

// Set the delay, and likewise the loops, before giving a tween to a sequence: Insert measures its
// length once, at that moment.
Tween& Tween::SetDelay(float seconds) {
  LF_TWEEN_STATE();
  state->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  LF_TWEEN_STATE();
  state->loops = loops == 0 ? 1 : loops;
  state->loopType = type;
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  LF_TWEEN_STATE();
  state->unscaled = unscaled;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> done) {
  LF_TWEEN_STATE();
  state->onComplete = std::move(done);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> step) {
  LF_TWEEN_STATE();
  state->onUpdate = std::move(step);
  return *this;
}

Tween& Tween::SetTarget(const Object& target) {
  LF_TWEEN_STATE();
  state->target = target.id();
  return *this;
}

#undef LF_TWEEN_STATE

void Tween::Kill(bool complete) {
  Tweens& tweens = Tweens::Get();
  Tweens::State* state = tweens.Find(*this);
  if (!state) return;
  const Object* owner = FindObject(state->owner);
  if (!owner || owner->destroying()) complete = false;  // nothing of a dead owner is touched
  if (complete) {
    const float total = tweens.TotalLength(*state);
    // An endless tween has no end to jump to, so its value stays where it is, though its
    // completion is still called.
    if (std::isfinite(total)) Guarded("tween", [&] { tweens.GoTo(slot_, total); });
  }
  tweens.Finish(slot_, complete);
}

void Tween::Pause() {
  if (Tweens::State* state = Tweens::Get().Find(*this)) state->paused = true;
}

void Tween::Play() {
  if (Tweens::State* state = Tweens::Get().Find(*this)) state->paused = false;
}

bool Tween::IsActive() const { return Tweens::Get().Find(*this) != nullptr; }

// Also true while the delay is still running; only a pause or the end makes it false.
bool Tween::IsPlaying() const {
  const Tweens::State* state = Tweens::Get().Find(*this);
  return state && !state->paused;
}

float Tween::duration() const {
  const Tweens::State* state = Tweens::Get().Find(*this);
  return state ? state->duration : 0.0f;
}

// --- sequences

Sequence::Sequence(const Object& owner) {
  Tweens& tweens = Tweens::Get();
  // Starts with zero length, which grows as entries are added.
  tween_ = tweens.Make(owner, 0.0f, nullptr, nullptr);
  Tweens::State* state = tweens.Find(tween_);
  state->sequence = true;
  state->ease = Ease::Linear;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
  Tweens& tweens = Tweens::Get();
  Tweens::State* child = tweens.Find(tween);
  Tweens::State* self = tweens.Find(tween_);
  if (!child || !self) return *this;
  // From here on the sequence plays this tween and Step skips it, so its own pause flag and
  // unscaled setting no longer count.
  child->child = true;
  const float length = tweens.TotalLength(*child);
  self->entries.push_back({atSeconds, tween.slot_, nullptr});
  // The length includes the child's delay and loops. Appending 0.3 seconds, then 0.2 with a 0.1
  // delay, gives 0.6. An endless child adds nothing to the duration.
  if (std::isfinite(length)) self->duration = std::max(self->duration, atSeconds + length);
  lastStart_ = atSeconds;
  return *this;
}

Sequence& Sequence::Append(Tween tween) {
  const Tweens::State* self = Tweens::Get().Find(tween_);
  return Insert(self ? self->duration : 0.0f, tween);
}

Sequence& Sequence::Join(Tween tween) { return Insert(lastStart_, tween); }

// Moves only the end of the timeline. A Join after it still lines up with the tween placed before
// the interval.
Sequence& Sequence::AppendInterval(float seconds) {
  if (Tweens::State* self = Tweens::Get().Find(tween_)) self->duration += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (Tweens::State* self = Tweens::Get().Find(tween_))
    self->entries.push_back({self->duration, 0, std::move(callback)});
  return *this;
}

// --- ready-made tweens

namespace tween {
namespace {

template <class V>
Tween Between(Node& node, float duration, std::function<V()> read, std::function<void(const V&)> write,
              V to) {
  // Shared because start writes the value and apply reads it from two separate callables, which
  // may also be copied.
  auto from = std::make_shared<V>();
  return Tweens::Get().Make(
      node, duration, [from, read] { *from = read(); },
      [from, write, to](float t) { write(*from + (to - *from) * t); });
}

}  // namespace

Tween Value(const Object& owner, float from, float to, float duration, std::function<void(float)> onValue) {
  return Tweens::Get().Make(owner, duration, nullptr, [from, to, onValue = std::move(onValue)](float t) {
    onValue(from + (to - from) * t);
  });
}

Tween Delay(const Object& owner, float seconds, std::function<void()> done) {
  return Tweens::Get()
      .Make(owner, seconds, nullptr, nullptr)
      .SetEase(Ease::Linear)
      .OnComplete(std::move(done));
}

Tween Move(Node& node, const glm::vec3& to, float duration) {
  return Between<glm::vec3>(
      node, duration, [&node] { return node.position(); },
      [&node](const glm::vec3& v) { node.SetPosition(v); }, to);
}

Tween LocalMove(Node& node, const glm::vec3& to, float duration) {
  return Between<glm::vec3>(
      node, duration, [&node] { return node.localPosition(); },
      [&node](const glm::vec3& v) { node.SetLocalPosition(v); }, to);
}

Tween LocalMoveX(Node& node, float to, float duration) {
  return Between<float>(
      node, duration, [&node] { return node.localPosition().x; },
      [&node](const float& x) {
        // Reads the whole position again at each step and changes one axis, so a LocalMoveY on the
        // same node can run at the same time.
        glm::vec3 p = node.localPosition();
        p.x = x;
        node.SetLocalPosition(p);
      },
      to);
}

Tween LocalMoveY(Node& node, float to, float duration) {
  return Between<float>(
      node, duration, [&node] { return node.localPosition().y; },
      [&node](const float& y) {
        glm::vec3 p = node.localPosition();
        p.y = y;
        node.SetLocalPosition(p);
      },
      to);
}

Tween Scale(Node& node, const glm::vec3& to, float duration) {
  return Between<glm::vec3>(
      node, duration, [&node] { return node.localScale(); },
      [&node](const glm::vec3& v) { node.SetLocalScale(v); }, to);
}

Tween Scale(Node& node, float to, float duration) { return Scale(node, glm::vec3(to), duration); }

// Blends each angle as a plain number, not along the shortest turn: a start read as 350 going to
// 10 turns back through 180.
Tween LocalRotate(Node& node, const glm::vec3& toDegrees, float duration) {
  return Between<glm::vec3>(
      node, duration, [&node] { return node.localEuler(); },
      [&node](const glm::vec3& v) { node.SetLocalEuler(v); }, toDegrees);
}

Tween Shake(Node& node, float duration, float strength, int vibrato) {
  auto origin = std::make_shared<glm::vec3>();
  auto offsets = std::make_shared<std::vector<glm::vec2>>();
  // The vibrato counts jolts a second: 10 over 0.5 seconds gives 5 steps. There is at least one,
  // so the lookup below has two offsets to blend.
  const int steps = std::max(1, static_cast<int>(std::round(vibrato * duration)));
  return Tweens::Get()
      .Make(
          node, duration,
          [&node, origin, offsets, steps] {
            *origin = node.localPosition();
            Random& random = Random::Shared();
            offsets->clear();
            for (int i = 0; i < steps; ++i)
              offsets->emplace_back(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
            offsets->emplace_back(0.0f, 0.0f);
          },
          [&node, origin, offsets, strength, steps](float t) {
            const float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(steps);
            // Capped so that i + 1 stays inside the list at t = 1. With 5 steps there are 6
            // offsets, the last of them zero; t = 0.5 gives 2.5, halfway between offsets 2 and 3,
            // at half strength.
            const int i = std::min(static_cast<int>(at), steps - 1);
            const glm::vec2 a = (*offsets)[i], b = (*offsets)[i + 1];
            const glm::vec2 offset = (a + (b - a) * (at - static_cast<float>(i))) * strength * (1.0f - t);
            node.SetLocalPosition(*origin + glm::vec3(offset, 0.0f));
          })
      .SetEase(Ease::Linear);
}

Tween PunchScale(Node& node, const glm::vec3& punch, float duration) {
  auto origin = std::make_shared<glm::vec3>();
  return Tweens::Get()
      .Make(
          node, duration, [&node, origin] { *origin = node.localScale(); },
          [&node, origin, punch](float t) {
            // One full sine wave that fades out: about +0.75 of the punch at t = 0.25, -0.25 at t
            // = 0.75 and nothing at the end, which restores the original scale.
            const float wave = std::sin(t * 3.14159265f * 2.0f) * (1.0f - t);
            node.SetLocalScale(*origin + punch * wave);
          })
      .SetEase(Ease::Linear);
}

void KillAll(const Object& target, bool complete) { Tweens::Get().KillAll(target, complete); }

}  // namespace tween
}  // namespace lf
