#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/anim/rig.h"

namespace lf {

// What a figure's clips tell the game while they play.
struct AnimationListener {
  // A named event of a clip, once per pass, in time order.
  std::function<void(int track, const Clip& clip, const ClipEvent& event)> onEvent;
  // A pass of a clip reached its end (every pass of a looping clip, the only pass of one played once).
  std::function<void(int track, const Clip& clip)> onComplete;
  // A clip left its track: replaced, cleared, or followed by the clip queued after it.
  std::function<void(int track, const Clip& clip)> onEnd;
};

// The playing state of one figure: which clip runs on each track, how far it is, the skin, and the speed.
// Stepped by the frame's scaled seconds whether or not the figure is drawn: events depend on time alone.
// Track 0 is the figure's main track; a higher track overrides the channels that its clip keys.
class AnimationState {
 public:
  static constexpr int kTrackCount = 4;

  explicit AnimationState(std::shared_ptr<const Rig> rig);

  const Rig& GetRig() const { return *rig_; }
  // Swaps the rig: tracks are emptied without notices, the skin is `skinName` (or the rig's own choice).
  void SetRig(std::shared_ptr<const Rig> rig, std::string_view skinName = {});

  void SetListener(AnimationListener listener) { listener_ = std::move(listener); }

  // Starts `clipName` at once, replacing what the track played. Throws std::out_of_range for an unknown name.
  void SetClip(int track, std::string_view clipName, bool loop);
  // Starts `clipName` when the track's current pass ends, or at once on a track that is empty or done.
  void QueueClip(int track, std::string_view clipName, bool loop);
  // Empties the track; the figure keeps the pose it had until a clip or the setup pose replaces it.
  void Clear(int track);
  void ClearAll();

  bool HasClip(std::string_view clipName) const { return rig_->FindClip(clipName) != nullptr; }
  // Seconds of one pass of the clip. Throws std::out_of_range for an unknown name.
  float Duration(std::string_view clipName) const;
  // The clip on the track, or none.
  const Clip* Current(int track) const;
  // Seconds into the current pass of the track.
  float TrackTime(int track) const;
  // True when the track is empty or its clip has finished a pass.
  bool IsDone(int track) const;

  // The time scale of the whole figure (1 is as authored); negative values count as 0.
  void SetSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }
  float Speed() const { return speed_; }
  // The time scale of the clip now on the track; a new clip starts at 1.
  void SetTrackSpeed(int track, float speed);

  // Wears the skin and puts the parts back to their setup look. Throws std::out_of_range for an unknown name.
  void SetSkin(std::string_view skinName);
  // Wears the skin and leaves everything else as it is.
  void ChangeSkin(std::string_view skinName);
  const Skin& CurrentSkin() const { return rig_->skins[static_cast<std::size_t>(skin_)]; }
  // Drops every held pose, so that what no clip keys shows the rig's rest pose.
  void SetToSetupPose();

  // Advances every track by `seconds` of the figure's clock (before its speed), firing events, completions
  // and ends. A listener may change this state; a track that it changes waits for the next step.
  void Step(float seconds);

  // What pose evaluation reads of a track: the clip that poses it and the time into its pass.
  struct PoseSource {
    const Clip* clip = nullptr;
    float time = 0;
    bool parts = true;  // false once the parts went back to their setup look
  };
  PoseSource PoseOf(int track) const;
  // Grows by one whenever anything that the pose depends on besides time changes.
  std::uint32_t Revision() const { return revision_; }

 private:
  struct Entry {
    const Clip* clip = nullptr;
    bool loop = false;
    float time = 0;  // within the current pass
    float speed = 1;
    bool complete = false;
    std::size_t nextEvent = 0;
  };
  struct Queued {
    const Clip* clip;
    bool loop;
  };
  struct Track {
    std::optional<Entry> current;
    std::deque<Queued> queue;
    std::optional<PoseSource> held;  // the pose kept after a clear
    std::uint32_t serial = 0;        // changes whenever the current entry is replaced
  };

  const Clip& ClipNamed(std::string_view clipName) const;
  Track& TrackAt(int track);
  const Track& TrackAt(int track) const;
  void Start(int trackIndex, const Clip& clip, bool loop);
  void EndCurrent(int trackIndex);
  void Advance(int trackIndex, float seconds);
  // Runs a listener; false when it changed the track, which ends the track's step.
  template <typename Notice>
  bool Notify(int trackIndex, std::uint32_t serial, const Notice& notice);

  std::shared_ptr<const Rig> rig_;
  std::array<Track, kTrackCount> tracks_;
  AnimationListener listener_;
  int skin_ = 0;
  float speed_ = 1;
  std::uint32_t revision_ = 0;
};

}  // namespace lf
