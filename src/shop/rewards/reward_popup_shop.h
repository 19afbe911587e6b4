#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/popup.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/ads/ads_manager.h"
#include "shop/rewards/claim_done_chain.h"
#include "shop/rewards/reward_grant.h"

namespace lf {

// One reward cell of the popup: its frame, icon and amount.
struct RewardCellRefs {
  Ref<Node> root;
  Ref<ui::Image> back;
  Ref<ui::Image> icon;
  Ref<ui::Label> amount;
  Ref<ui::Label> name;
};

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
  RewardCellRefs itemSingle;
  std::vector<RewardCellRefs> poolReward;
  Ref<Node> taptocloseGO;
  Ref<ui::Button> adsButton;
  Ref<Node> chest;

  // Opens the popup for a claim, unless the claim leaves nothing to show: then its action runs at once.
  static void Claim(std::vector<Reward> rewards, std::optional<AdLocation> ad = std::nullopt,
                    std::function<void()> claimDone = nullptr);

  void ClaimRewardAndShow(std::vector<Reward> rewards, std::optional<AdLocation> ad = std::nullopt,
                          std::function<void()> claimDone = nullptr);
  void ClaimRewardAndShow(const Reward& reward, std::optional<AdLocation> ad = std::nullopt,
                          std::function<void()> claimDone = nullptr);
  // Rewards the caller has credited; no advertisement is offered.
  void ShowReward(std::vector<Reward> records, std::function<void()> claimDone = nullptr);

  RewardGrant& Grant() { return grant_; }
  const std::vector<Reward>& Shown() const { return listReward_; }

  void OnInit() override;
  void OnBeforeShow() override;
  void OnShowDone() override;
  void OnClosePopup() override;
  void Build(Node& root);

 private:
  void Prepare(std::optional<AdLocation> ad, std::function<void()> claimDone);
  void DisplayReward();
  RewardCellRefs& GetItemFromPool();
  RewardCellRefs AddCell();
  void Fill(const RewardCellRefs& cell, const Reward& reward) const;
  void OnClickAd();
  Routine Reveal();
  Routine WaitToClose();

  RewardGrant grant_;
  ClaimDoneChain claimDone_;
  std::vector<Reward> curReward_;
  std::vector<Reward> listReward_;
  std::vector<int> displayed_;  // pool indices in display order
  std::optional<AdLocation> ad_;
};

}  // namespace lf
