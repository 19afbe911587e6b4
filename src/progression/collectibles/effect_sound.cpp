/*
 * Passes a clip on as an SFX sound, looking the audio manager up at each call.
 */
#include "progression/collectibles/effect_sound.h"

#include "core/audio_manager.h"
#include "data/tables/reward_tables.h"

namespace lf {

void PlayEffectSound(std::string_view clip) {
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(SoundType::SFX, clip);
}

}  // namespace lf
