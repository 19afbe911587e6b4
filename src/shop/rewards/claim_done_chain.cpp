#include "shop/rewards/claim_done_chain.h"

#include <utility>

namespace lf {

void ClaimDoneChain::Add(std::function<void()> action) {
  if (action) actions_.push_back(std::move(action));
}

void ClaimDoneChain::Run() {
  auto running = std::exchange(actions_, {});
  for (const auto& action : running) action();
}

}  // namespace lf
