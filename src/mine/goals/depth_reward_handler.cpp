/*
 * Offers one depth goal at a time from the mine table and pays it when the board is deep enough.
 * Update polls Reached and arms the button; a press runs ClaimReward, which opens the reward
 * popup, moves to the next goal and redraws through Show. The goal index and the claimed flag are
 * held by MineDataManager, so this class keeps no progress of its own.
 */
#include "mine/goals/depth_reward_handler.h"

#include <fmt/format.h>

#include "core/popup_manager.h"
#include "core/sprite_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "mine/board/mine_board.h"
#include "mine/goals/reward_button.h"
#include "mine/state/mine_data_manager.h"
#include "shop/rewards/reward_popup_shop.h"

namespace lf {
namespace {

// Returns null for an empty table as well as a missing one, so callers may index a row without
// checking the size.
const std::vector<RewardDepth>* Rows() {
  const MineDataManager* data = MineDataManager::Instance();
  return data && data->mineDataSo && !data->mineDataSo->depthReward.empty() ? &data->mineDataSo->depthReward
                                                                            : nullptr;
}

}  // namespace

int32_t DepthRewardHandler::IndexDepthGoal() const {
  const MineDataManager* data = MineDataManager::Instance();
  const auto* rows = Rows();
  if (!data || !rows) return 0;
  // An index past the table's end stays on the last row: with 10 rows, a stored 12 gives 9.
  return std::min<int32_t>(data->DepthGoal(), static_cast<int32_t>(rows->size()) - 1);
}

int32_t DepthRewardHandler::CurrentDepthGoal() const {
  const auto* rows = Rows();
  return rows ? (*rows)[static_cast<std::size_t>(IndexDepthGoal())].depth : 0;
}

Reward DepthRewardHandler::CurrentReward() const {
  const auto* rows = Rows();
  if (!rows) return {};
  const RewardDepth& row = (*rows)[static_cast<std::size_t>(IndexDepthGoal())];
  return {row.rewardType, row.amount};
}

bool DepthRewardHandler::AllClaimed() const {
  const MineDataManager* data = MineDataManager::Instance();
  return data && data->IsLastDepthGoalClaimed();
}

void DepthRewardHandler::OnBegin() {
  MineDataManager* data = MineDataManager::Instance();
  if (!data || !Rows()) return;
  if (!data->IsInitializedDepthReward()) {
    // The index is set first because CurrentReward looks up its row through it.
    data->SetDepthGoal(0);
    data->SetDepthReward(CurrentReward());
    data->SetInitializedDepthReward(true);
  }
  Show();
}

bool DepthRewardHandler::Reached() const {
  const MineBoard* owner = board.get();
  // Only dug depth counts: the countdown of a new board's introduction is not digging.
  return owner && !owner->InIntroduction() && !AllClaimed() && owner->Depth() >= CurrentDepthGoal();
}

void DepthRewardHandler::Update() {
  RewardButton* button = _rewardButton.get();
  // The CanClaim test keeps the handler from being connected again on each frame while the reward
  // waits.
  if (!button || button->CanClaim() || !Reached()) return;
  button->EnableClaim([this] { ClaimReward(); });
}

void DepthRewardHandler::Show() {
  const Reward reward = CurrentReward();
  if (RewardButton* button = _rewardButton.get()) {
    const SpriteManager* icons = SpriteManager::Instance();
    button->DisplayReward(icons ? icons->GetSpriteReward(reward.Type) : "", &reward.Amount);
  }
  if (ui::Label* text = _goalText.get())
    text->SetText(AllClaimed() ? ui::Localization::Get().Localize("text_MineGoalsDone")
                               : fmt::format("{}m", CurrentDepthGoal()));
}

void DepthRewardHandler::ClaimReward() {
  MineDataManager* data = MineDataManager::Instance();
  const auto* rows = Rows();
  if (!data || !rows || !Reached()) return;
  // Taken before the goal index moves, and captured by value, so the popup pays the goal just
  // reached and not the next one.
  const Reward reward = CurrentReward();
  if (PopupManager* popups = PopupManager::Instance())
    popups->OpenPopup<RewardPopupShop>(
        [reward](RewardPopupShop& popup) { popup.ClaimRewardAndShow(reward); });
  const int32_t last = static_cast<int32_t>(rows->size()) - 1;
  // With 5 rows, index 4 has no successor, so the claimed flag is set instead of advancing; from
  // then on Reached is false.
  if (IndexDepthGoal() >= last) {
    // The last goal stays on show, paid.
    data->SetLastDepthGoalClaimed(true);
  } else {
    data->SetDepthGoal(IndexDepthGoal() + 1);
    data->SetDepthReward(CurrentReward());
  }
  Show();
  // A board already past the next goal keeps the button armed. At depth 120 with goals 50 and 100,
  // claiming the first leaves the second ready to press.
  if (!Reached())
    if (RewardButton* button = _rewardButton.get()) button->DisableClaim();
}

}  // namespace lf
