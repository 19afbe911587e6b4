/*
 * Runs queued actions in order, pausing while a popup opened by one of them is still showing. Run
 * empties the member list and hands it to RunFrom, which loops until such a popup appears;
 * RunOnceClosed then waits and re-enters RunFrom at the saved index.
 */
#include "shop/rewards/claim_done_chain.h"

#include <cstddef>
#include <utility>

#include "core/popup.h"
#include "core/popup_manager.h"
#include "engine/scene/node.h"

namespace lf {
namespace {

using Actions = std::vector<std::function<Popup*()>>;

void RunFrom(Actions actions, std::size_t next);

bool IsShown(const Ref<Popup>& popup) {
  const Popup* shown = popup.get();
  return shown && shown->node().activeSelf();
}

Task RunOnceClosed(Ref<Popup> shown, Actions actions, std::size_t next) {
  // A popup that has been destroyed counts as closed, so the chain goes on.
  co_await WaitUntil{[shown] { return !IsShown(shown); }};
  RunFrom(std::move(actions), next);
}

void RunFrom(Actions actions, std::size_t next) {
  while (next < actions.size()) {
    Popup* opened = actions[next++]();
    // Without a popup, or after the last action, there is nothing to wait for.
    if (!opened || next == actions.size()) continue;
    const Ref<Popup> shown(*opened);
    PopupManager* popups = MonoSingleton<PopupManager>::Find();
    if (popups && IsShown(shown)) {
      popups->StartTask(RunOnceClosed(shown, std::move(actions), next));
      return;
    }
  }
}

}  // namespace

void ClaimDoneChain::Add(std::function<void()> action) {
  if (action)
    actions_.push_back([action = std::move(action)]() -> Popup* {
      action();
      return nullptr;
    });
}

void ClaimDoneChain::AddTurn(std::function<Popup*()> open) {
  if (open) actions_.push_back(std::move(open));
}

void ClaimDoneChain::Run() { RunFrom(std::exchange(actions_, {}), 0); }

}  // namespace lf
