#pragma once

#include <filesystem>
#include <optional>

namespace lf::device {

// Facts of the machine the game runs on, read when asked. Main thread.

// The battery's charge from 0 to 1; empty when the machine cannot tell (no battery, or unknown).
std::optional<float> BatteryLevel();

// Whether the screen may dim and lock while the game runs; also holds for a window opened later. The
// battle keeps it awake.
void KeepScreenAwake(bool awake);

// The user's own folder for the game's save, created when missing. Throws std::runtime_error when the
// system offers none.
std::filesystem::path DefaultDataFolder();

}  // namespace lf::device
