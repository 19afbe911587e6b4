#pragma once

#include "engine/time/behaviour.h"

namespace lf {

// The base of the full-screen overlay of a battle mode (the campaign's main screen, one per dungeon).
// The screen manager makes each from "UI/Screens/<Type>" once and shows it for its mode.
class ScreensUI : public Behaviour {};

}  // namespace lf
