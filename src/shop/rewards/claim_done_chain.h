#pragma once

#include <functional>
#include <vector>

namespace lf {

class Popup;

// The actions a reward popup runs once it has closed: each caller's own and those that granting added
// (the chest summary, a new hero's announcement), in the order they came. A claim that arrives while the
// popup is still open adds to the chain rather than replacing it, so no claim's action is lost. An action
// that opens a popup takes its turn: what follows it waits until that popup has closed, so two
// announcements come one after the other and never one over the other. Main thread.
class ClaimDoneChain {
 public:
  void Add(std::function<void()> action);
  // An action that opens a popup and answers it (nullptr when it opened none).
  void AddTurn(std::function<Popup*()> open);
  bool Empty() const { return actions_.empty(); }
  // Runs every action once, in order, and leaves the chain empty; an action may add to the next chain.
  // Actions after an opened popup run once it has closed, on the popup manager's time.
  void Run();

 private:
  std::vector<std::function<Popup*()>> actions_;
};

}  // namespace lf
