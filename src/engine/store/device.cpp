/*
 * Answers questions about the machine through SDL: battery charge, screen saver and save folder.
 */
#include "engine/store/device.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace lf::device {
namespace {

constexpr const char* kOrganisation = "Lanternfall";
constexpr const char* kApplication = "Lanternfall";
constexpr float kPercent = 100.0f;

}  // namespace

std::optional<float> BatteryLevel() {
  // SDL reports -1 when it cannot tell the charge, so a negative value counts as unknown; 87
  // becomes 0.87.
  int percent = -1;
  const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
  if (state == SDL_POWERSTATE_UNKNOWN || state == SDL_POWERSTATE_NO_BATTERY || percent < 0)
    return std::nullopt;
  return static_cast<float>(percent) / kPercent;
}

void KeepScreenAwake(bool awake) {
  // SDL reads the hint when its video part starts, which covers a call made earlier; the calls
  // below act on video already running.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, awake ? "0" : "1");
  if (awake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

std::filesystem::path DefaultDataFolder() {
  // SDL allocates the path, so SDL_free must release it.
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(kOrganisation, kApplication),
                                                        SDL_free);
  if (!path)
    throw std::runtime_error(std::string("The system offers no folder for the save: ") + SDL_GetError());
  return std::filesystem::path(path.get());
}

}  // namespace lf::device
