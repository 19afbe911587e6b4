/*
 * Keeps the start-up loaders sorted as they are added and gives the splash static access to them
 * and to optional hooks. An unset hook does not stop start-up: localization counts as loaded, the
 * init tasks simply finish, and the two advertisement checks answer false.
 */
#include "core/shell/startup.h"

#include <algorithm>

#include "engine/scene/log.h"
#include "engine/scene/runtime.h"

namespace lf {

namespace {

// A name outside kManagerOrder ranks 18, one past the last manager's 17, and so sorts behind all
// of them.
std::size_t RankOf(std::string_view manager) {
  const auto* it = std::find(Startup::kManagerOrder.begin(), Startup::kManagerOrder.end(), manager);
  return static_cast<std::size_t>(it - Startup::kManagerOrder.begin());
}

}  // namespace

Startup& Startup::Get() { return Runtime::Current().Service<Startup>(); }

void Startup::AddLoader(std::string manager, Loader load) {
  const std::size_t rank = RankOf(manager);
  // Looking for a strictly greater rank keeps equal ranks in the order added: a second unlisted
  // loader goes after the first.
  const auto place = std::find_if(loaders_.begin(), loaders_.end(),
                                  [rank](const auto& loader) { return RankOf(loader.first) > rank; });
  loaders_.emplace(place, std::move(manager), std::move(load));
}

void Startup::LoadManagers() {
  for (const auto& [manager, load] : Get().loaders_) Guarded(manager + " load", load);
}

bool Startup::LocalizationLoaded() {
  const auto& loaded = Get().localizationLoaded;
  return !loaded || loaded();
}

Task Startup::InitAnalytics() {
  // The local copy lives in the coroutine's frame, so the callable lasts through the wait even if
  // the hook is replaced meanwhile.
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
