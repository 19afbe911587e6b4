#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/popup.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/ads/ads_manager.h"
#include "shop/rewards/claim_done_chain.h"
#include "shop/rewards/item_reward.h"
#include "shop/rewards/reward_grant.h"

namespace lf {

// The general reward popup: credits a claim's rewards at once (or shows rewards a caller has already
// credited), then shows them over the open chest, one cell at a time 0.1 s apart. With an advertisement
// placement it offers to claim everything a second time. What the claim leaves to do after closing (the
// caller's action, the chest summary, a new hero) runs once the popup has closed. Reused for every claim.
class RewardPopupShop : public Popup {
 public:
  static constexpr int kTimeCountInitSeconds = 3;
  static constexpr float kRevealGapSeconds = 0.1f;

  Ref<ui::Label> txtTitle;
  Ref<ui::Label> txtAds;
  Ref<ui::Label> txtOk;
  Ref<Node> containerRewards;
  Ref<Node> containerSingle;
  Ref<ItemReward> itemSingle;
  std::vector<Ref<ItemReward>> poolReward;
  // The background of the cells of granted rewards.
  std::string spBackItem = "frames/rare";
  Ref<Node> taptocloseGO;
  Ref<ui::Button> adsButton;
  Ref<Node> chest;

  // A scene that pays some rewards out its own way while it is open (the mine flies them to its counters):
  // `payout` returns true for a reward it took, which the popup then only shows. Ends with its owner.
  static void SetScenePayout(const Object& owner, std::function<bool(const Reward&)> payout);

  // Opens the popup for a claim, unless the claim leaves nothing to show: then its action runs at once.
  static void Claim(std::vector<Reward> rewards, std::optional<AdLocation> ad = std::nullopt,
                    std::function<void()> claimDone = nullptr);

  void ClaimRewardAndShow(std::vector<Reward> rewards, std::optional<AdLocation> ad = std::nullopt,
                          std::function<void()> claimDone = nullptr);
  void ClaimRewardAndShow(const Reward& reward, std::optional<AdLocation> ad = std::nullopt,
                          std::function<void()> claimDone = nullptr);
  // Rewards the caller has credited; no advertisement is offered.
  void ShowReward(std::vector<ItemRewardData> records, std::function<void()> claimDone = nullptr);
  // The cell of a granted reward: its amount, icon and name on the granted background.
  ItemRewardData RecordOf(const Reward& reward) const;

  // Runs `action` once `condition` holds, checked every frame while the popup is shown.
  void WaitUntil(std::function<void()> action, std::function<bool()> condition);

  RewardGrant& Grant() { return grant_; }
  const std::vector<ItemRewardData>& Shown() const { return listReward_; }

  // Room above and below the rows in the tray, canvas units.
  static constexpr float kTrayPadding = 56;

  void OnInit() override;
  void OnBeforeShow() override;
  void OnShowDone() override;
  void OnClosePopup() override;
  void Hide() override;
  void Build(Node& root);

 private:
  void FitRewardRows();
  void Prepare(std::optional<AdLocation> ad, std::function<void()> claimDone);
  void DisplayReward();
  ItemReward& GetItemFromPool();
  ItemReward& AddCell();
  std::vector<ItemRewardData> RecordsOf(const std::vector<Reward>& rewards) const;
  void OnClickAd();
  // Grants the claim, or hands it to the scene's own payout, and returns the cells to show.
  std::vector<ItemRewardData> GrantCurrent(bool reclaim);
  Routine Reveal();
  Routine WaitToClose();
  Routine RunWhen(std::function<void()> action, std::function<bool()> condition);

  RewardGrant grant_;
  ClaimDoneChain claimDone_;
  // The closed claim's actions, run once the popup is hidden.
  ClaimDoneChain closedDone_;
  std::vector<Reward> curReward_;
  std::vector<ItemRewardData> listReward_;
  std::vector<Ref<ItemReward>> displayed_;
  std::optional<AdLocation> ad_;
};

}  // namespace lf
