#include "core/shell/startup.h"

#include "engine/scene/log.h"
#include "engine/scene/runtime.h"

namespace lf {

Startup& Startup::Get() { return Runtime::Current().Service<Startup>(); }

void Startup::LoadManagers() {
  for (const auto& [manager, load] : Get().loaders_) Guarded(manager + " load", load);
}

bool Startup::LocalizationLoaded() {
  const auto& loaded = Get().localizationLoaded;
  return !loaded || loaded();
}

Task Startup::InitAnalytics() {
  if (auto init = Get().initAnalytics) co_await init();
}

Task Startup::InitAds() {
  if (auto init = Get().initAds) co_await init();
}

bool Startup::AdsReady() {
  const auto& ready = Get().adsReady;
  return ready && ready();
}

bool Startup::RewardedVideoReady() {
  const auto& ready = Get().rewardedVideoReady;
  return ready && ready();
}

}  // namespace lf
