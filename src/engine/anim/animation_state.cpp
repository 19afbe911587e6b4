/*
 * Plays clips on a fixed number of tracks and tells a listener about events, finished passes and
 * ends. Step hands time to Advance, which walks a track through events, pass ends and queued clips
 * until the time is used up. Listeners may call back into the object, so the track is updated
 * before a notice goes out, and its serial shows Advance that the clip was replaced meanwhile.
 */
#include "engine/anim/animation_state.h"

#include <fmt/format.h>

#include <stdexcept>

namespace lf {

AnimationState::AnimationState(std::shared_ptr<const Rig> rig) { SetRig(std::move(rig)); }

void AnimationState::SetRig(std::shared_ptr<const Rig> rig, std::string_view skinName) {
  rig_ = std::move(rig);
  // Track entries point to clips found in the old rig, so they go with it; the skin index is
  // likewise set anew for the new rig.
  tracks_ = {};
  skin_ = rig_->defaultSkin;
  if (!skinName.empty()) ChangeSkin(skinName);
  ++revision_;
}

const Clip& AnimationState::ClipNamed(std::string_view clipName) const {
  const Clip* clip = rig_->FindClip(clipName);
  if (clip == nullptr)
    throw std::out_of_range(fmt::format("rig {} has no clip \"{}\"", rig_->name, clipName));
  return *clip;
}

AnimationState::Track& AnimationState::TrackAt(int track) {
  if (track < 0 || track >= kTrackCount) throw std::out_of_range(fmt::format("no animation track {}", track));
  return tracks_[static_cast<std::size_t>(track)];
}

const AnimationState::Track& AnimationState::TrackAt(int track) const {
  return const_cast<AnimationState*>(this)->TrackAt(track);
}

void AnimationState::Start(int trackIndex, const Clip& clip, bool loop) {
  Track& track = TrackAt(trackIndex);
  const std::optional<Entry> old = track.current;
  track.current = Entry{&clip, loop};
  track.held.reset();
  ++track.serial;
  ++revision_;
  // The new clip is in place before the old one's end is told, so a listener that starts another wins.
  if (old && listener_.onEnd) {
    // Called through a copy, since the listener may call SetListener and so replace the function
    // that is running.
    const auto onEnd = listener_.onEnd;
    onEnd(trackIndex, *old->clip);
  }
}

void AnimationState::SetClip(int track, std::string_view clipName, bool loop) {
  // An unknown name throws here, before the queue is touched. The queue is emptied before Start,
  // so that what an onEnd listener queues is kept.
  const Clip& clip = ClipNamed(clipName);
  TrackAt(track).queue.clear();
  Start(track, clip, loop);
}

void AnimationState::QueueClip(int track, std::string_view clipName, bool loop) {
  const Clip& clip = ClipNamed(clipName);
  Track& queueTrack = TrackAt(track);
  // `complete` stays set once a looping clip has finished a pass, so `loop` is needed too: a loop
  // still running gets the clip queued behind it.
  if (!queueTrack.current || (queueTrack.current->complete && !queueTrack.current->loop)) {
    Start(track, clip, loop);
  } else {
    queueTrack.queue.push_back({&clip, loop});
  }
}

void AnimationState::Clear(int trackIndex) {
  Track& track = TrackAt(trackIndex);
  track.queue.clear();
  // An empty track keeps the pose it already holds, so clearing twice changes nothing and sends no
  // second notice.
  if (!track.current) return;
  const Entry old = *track.current;
  track.current.reset();
  track.held = PoseSource{old.clip, old.time, true};
  ++track.serial;
  ++revision_;
  if (listener_.onEnd) {
    const auto onEnd = listener_.onEnd;
    onEnd(trackIndex, *old.clip);
  }
}

void AnimationState::ClearAll() {
  for (int track = 0; track < kTrackCount; ++track) Clear(track);
}

float AnimationState::Duration(std::string_view clipName) const { return ClipNamed(clipName).duration; }

const Clip* AnimationState::Current(int track) const {
  const Track& t = TrackAt(track);
  return t.current ? t.current->clip : nullptr;
}

float AnimationState::TrackTime(int track) const {
  const Track& t = TrackAt(track);
  return t.current ? t.current->time : 0;
}

bool AnimationState::IsDone(int track) const {
  const Track& t = TrackAt(track);
  return !t.current || t.current->complete;
}

void AnimationState::SetTrackSpeed(int track, float speed) {
  Track& t = TrackAt(track);
  if (t.current) t.current->speed = speed > 0 ? speed : 0;
}

void AnimationState::SetSkin(std::string_view skinName) {
  ChangeSkin(skinName);
  for (Track& track : tracks_) {
    if (track.held) track.held->parts = false;
  }
}

void AnimationState::ChangeSkin(std::string_view skinName) {
  const int skin = rig_->FindSkin(skinName);
  if (skin < 0) throw std::out_of_range(fmt::format("rig {} has no skin \"{}\"", rig_->name, skinName));
  skin_ = skin;
  ++revision_;
}

void AnimationState::SetToSetupPose() {
  for (Track& track : tracks_) track.held.reset();
  ++revision_;
}

AnimationState::PoseSource AnimationState::PoseOf(int track) const {
  const Track& t = TrackAt(track);
  if (t.current) return {t.current->clip, t.current->time, true};
  return t.held.value_or(PoseSource{});
}

void AnimationState::Step(float seconds) {
  // Written this way round so that NaN is turned away along with negative time; zero goes on and
  // can still fire an event at time 0.
  if (!(seconds >= 0)) return;
  for (int track = 0; track < kTrackCount; ++track) {
    if (tracks_[static_cast<std::size_t>(track)].current) Advance(track, seconds * speed_);
  }
}

void AnimationState::Advance(int trackIndex, float seconds) {
  Track& track = tracks_[static_cast<std::size_t>(trackIndex)];
  std::uint32_t serial = track.serial;
  const auto unchanged = [&] { return track.serial == serial; };
  // Time left to play, in the current clip's own seconds.
  float remaining = seconds * track.current->speed;
  while (true) {
    Entry& entry = *track.current;
    const Clip& clip = *entry.clip;
    if (entry.complete && !entry.loop) {
      if (track.queue.empty()) return;
      const Queued next = track.queue.front();
      track.queue.pop_front();
      // The rest is turned back into the figure's seconds before Start overwrites the old entry:
      // 0.5 clip seconds left at speed 2 are 0.25 for a next clip at speed 1.
      const float figureSeconds = entry.speed > 0 ? remaining / entry.speed : 0;
      Start(trackIndex, *next.clip, next.loop);
      // Start raises the serial itself, so the clip is compared instead to see whether an onEnd
      // listener put another in place.
      if (!track.current || track.current->clip != next.clip) return;
      serial = track.serial;
      remaining = figureSeconds * track.current->speed;
      continue;
    }
    const float end = entry.time + remaining;
    const bool passEnds = end >= clip.duration;
    const float reached = passEnds ? clip.duration : end;
    while (entry.nextEvent < clip.events.size() && clip.events[entry.nextEvent].time <= reached) {
      // The index moves on before the listener runs, so an event is not told twice in a pass; the
      // time is set so that TrackTime gives the event's own moment.
      const ClipEvent& event = clip.events[entry.nextEvent++];
      entry.time = event.time;
      if (listener_.onEvent) {
        const auto onEvent = listener_.onEvent;
        onEvent(trackIndex, clip, event);
        if (!unchanged()) return;
      }
    }
    if (!passEnds) {
      entry.time = end;
      return;
    }
    // A loop of 1 second at 0.9 with 0.3 to play has 0.2 left over for the next pass.
    remaining = end - clip.duration;
    entry.time = clip.duration;
    entry.complete = true;
    if (listener_.onComplete) {
      const auto onComplete = listener_.onComplete;
      onComplete(trackIndex, clip);
      if (!unchanged()) return;
    }
    if (!track.queue.empty()) {
      // Loops and once-clips alike hand over to the queue at the end of a pass.
      track.current->loop = false;
      continue;
    }
    // A clip played once stays on the track at its end, so PoseOf goes on giving its last pose.
    if (!entry.loop) return;
    entry.time = 0;
    entry.nextEvent = 0;
  }
}

}  // namespace lf
