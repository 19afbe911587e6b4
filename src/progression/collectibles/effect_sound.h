#pragma once

#include <string_view>

namespace lf {

// Plays an effect clip of the clip table ("SFX/equip", "SFX/sfx_Enhance"); nothing without audio.
void PlayEffectSound(std::string_view clip);

}  // namespace lf
