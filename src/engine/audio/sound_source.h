#pragma once

#include "engine/audio/audio_player.h"
#include "engine/scene/component.h"

namespace lf {

// An AudioPlayer that lives on a node, playing through the runtime's sound device (opened on first use).
// Nothing starts by itself; switching the component or its node off stops what it plays.
class SoundSource final : public Component, public AudioPlayer {
 public:
  SoundSource();

  void OnDisable() override;
};

}  // namespace lf
