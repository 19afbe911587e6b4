#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/scene/object.h"
#include "engine/time/ease.h"

namespace lf {

class Node;

enum class LoopType { Restart, Yoyo };

// A handle to a running change of some value over time. Tweens ease out-quad by default, run in scaled
// time unless told otherwise, start from the value they find when their delay ends, and die silently with
// their owner. Setters return the handle so they chain: `tween::Scale(node, 1.0f, 0.3f).SetEase(...)`.
class Tween {
 public:
  Tween() = default;

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // Plays `loops` times (-1: forever).
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Runs in unscaled time: goes on while the game's time scale is 0.
  Tween& SetUnscaled(bool unscaled = true);
  Tween& OnComplete(std::function<void()> done);
  Tween& OnUpdate(std::function<void()> step);
  // The object whose tweens `tween::KillAll` ends; the owner by default.
  Tween& SetTarget(const Object& target);

  // Ends it; with `complete` it jumps to its end first and calls its completion.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause();
  void Play();

  bool IsActive() const;
  bool IsPlaying() const;
  // Seconds of one pass, without the delay.
  float duration() const;

  std::uint32_t slot() const { return slot_; }

 private:
  friend class Tweens;
  friend class Sequence;
  Tween(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

// Tweens of one runtime, stepped once a frame at the tween step.
class Tweens {
 public:
  Tweens();
  static Tweens& Get();

  // A tween of `duration` seconds. `start` runs when the delay ends (to read the current value);
  // `apply` gets the eased progress, 0 to 1 (beyond, for Back and Elastic).
  Tween Make(const Object& owner, float duration, std::function<void()> start,
             std::function<void(float)> apply);
  void KillAll(const Object& target, bool complete = false);
  int CountOf(const Object& target) const;
  std::size_t activeCount() const { return live_; }

 private:
  friend class Tween;
  friend class Sequence;
  struct State;
  State* Find(const Tween& tween);
  const State* Find(const Tween& tween) const;
  void Step();
  bool Advance(std::uint32_t slot, float dt);
  void GoTo(std::uint32_t slot, float elapsed);
  void Finish(std::uint32_t slot, bool complete);
  float TotalLength(const State& state) const;

  std::deque<State> states_;  // a deque: states stay put while user code makes new ones
  std::vector<std::uint32_t> free_;
  std::size_t live_ = 0;
};

// A timeline of tweens, intervals and callbacks, played as one tween.
class Sequence {
 public:
  explicit Sequence(const Object& owner);
  Sequence& Append(Tween tween);
  // Starts with the last appended tween.
  Sequence& Join(Tween tween);
  Sequence& Insert(float atSeconds, Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Tween tween() const { return tween_; }
  operator Tween() const { return tween_; }

 private:
  Tween tween_;
  float lastStart_ = 0.0f;
};

namespace tween {

Tween Value(const Object& owner, float from, float to, float duration, std::function<void(float)> onValue);
// Calls `done` after `seconds`.
Tween Delay(const Object& owner, float seconds, std::function<void()> done);

Tween Move(Node& node, const glm::vec3& to, float duration);
Tween LocalMove(Node& node, const glm::vec3& to, float duration);
Tween LocalMoveX(Node& node, float to, float duration);
Tween LocalMoveY(Node& node, float to, float duration);
Tween Scale(Node& node, const glm::vec3& to, float duration);
Tween Scale(Node& node, float to, float duration);
// Turns to Euler angles in degrees (z, then x, then y).
Tween LocalRotate(Node& node, const glm::vec3& toDegrees, float duration);
// Shakes the local position around where it was by up to `strength`, fading out.
Tween Shake(Node& node, float duration, float strength, int vibrato = 10);
// Springs the scale by `punch` and back.
Tween PunchScale(Node& node, const glm::vec3& punch, float duration);

void KillAll(const Object& target, bool complete = false);

}  // namespace tween
}  // namespace lf
