#pragma once

#include <functional>
#include <optional>

#include "data/player/player_data.h"

namespace lf {

// The reward of a spin that has been spent but not yet paid. A spin is spent the moment it starts, while
// its reward is paid only once the reward popup has closed; the ledger keeps the reward saved in between,
// so a quit or a scene change neither loses it nor pays it twice. The game settles it at start and when
// the reward popup closes. Main thread.
class SpinLedger {
 public:
  static void Record(const Reward& reward);
  static std::optional<Reward> Pending();
  // Pays the pending reward once and forgets it, in the same frame's save; false when nothing was owed.
  static bool Settle(const std::function<void(const Reward&)>& pay);
  // Paid by whoever holds it now: nothing is owed any more.
  static void Forget();
};

}  // namespace lf
