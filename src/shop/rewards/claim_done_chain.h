#pragma once

#include <functional>
#include <vector>

namespace lf {

// The actions a reward popup runs once it has closed: each caller's own and those that granting added
// (the chest summary, a new hero's announcement), in the order they came. A claim that arrives while the
// popup is still open adds to the chain rather than replacing it, so no claim's action is lost. Main thread.
class ClaimDoneChain {
 public:
  void Add(std::function<void()> action);
  bool Empty() const { return actions_.empty(); }
  // Runs every action once, in order, and leaves the chain empty; an action may add to the next chain.
  void Run();

 private:
  std::vector<std::function<void()>> actions_;
};

}  // namespace lf
