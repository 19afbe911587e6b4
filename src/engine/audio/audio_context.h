#pragma once

#include <AL/al.h>
#include <AL/alc.h>

namespace lf {

// The open output device and its mixing context, shared by the device, its clips and its players so that
// whichever goes last closes it. Empty members mean silence. Private to engine/audio.
struct AudioContext {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;

  AudioContext() = default;
  ~AudioContext();
  AudioContext(const AudioContext&) = delete;
  AudioContext& operator=(const AudioContext&) = delete;

  bool Audible() const { return context != nullptr; }
};

}  // namespace lf
