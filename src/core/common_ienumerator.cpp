/*
 * Builds coroutines of one shape: suspend on a wait, then call the action, where an empty action
 * is simply skipped.
 */
#include "core/common_ienumerator.h"

#include "core/wait_for_seconds_cache.h"

namespace lf {

Routine CommonIEnumerator::WaitForSeconds(float seconds, std::function<void()> action) {
  co_await WaitForSecondsCache::Get(seconds);
  if (action) action();
}

Routine CommonIEnumerator::WaitForFrames(int frames, std::function<void()> action) {
  for (int i = 0; i < frames; ++i) co_await NextFrame{};
  if (action) action();
}

Routine CommonIEnumerator::WaitUntil(std::function<bool()> condition, std::function<void()> action) {
  // The lf:: prefix is needed, as a bare WaitUntil here names this member function.
  co_await lf::WaitUntil{std::move(condition)};
  if (action) action();
}

}  // namespace lf
