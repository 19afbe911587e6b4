#pragma once

#include <functional>
#include <optional>

#include "core/popup.h"
#include "data/player/player_data.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shop/summon/reward_summary.h"

namespace lf {

// The lucky spin's reward: a plain reward rises into view and is credited when the popup has closed and
// its icons have landed on their counter; a summon chest is drawn at once as single pulls of random kinds,
// shown in a summary whose icons then fly to their tabs; a miner's chest becomes mine cubes or pickaxes.
// The owner hears when the reward is paid, in the same frame, and what it is owed as meanwhile, so a
// spin that was spent is paid exactly once whatever happens in between. Reused. Main thread.
class RewardPopup : public Popup {
 public:
  static constexpr float kIdentifySeconds = 0.4f;
  static constexpr float kRiseSeconds = 0.3f;
  static constexpr int kMostFlyingIcons = 30;
  static constexpr int kMostFlyingIconsPerItem = 10;
  static constexpr int32_t kFewestMineCubes = 75, kMostMineCubes = 300;
  static constexpr int32_t kFewestPickaxes = 1, kMostPickaxes = 10;

  Ref<RewardSummary> _rewardSummary;
  Ref<ui::Image> _rewardIcon;
  Ref<ui::Label> _rewardNameText;
  Ref<ui::Label> txtTitle;
  Ref<Node> _rewardGroup;
  Ref<Node> taptocloseGO;
  // Runs once after the next closing, then is cleared.
  std::function<void()> ActionDone;
  // Told what the claim is owed as while unpaid (a converted miner's chest), and nullopt once paid.
  std::function<void(std::optional<Reward> owed)> onOwedChanged;

  // The pulls of one summon chest, whatever its amount; 0 for any other reward.
  static int32_t ChestPulls(RewardType type);
  // What a miner's chest becomes: for a roll up to 0.5 mine cubes, else pickaxes; `amountRoll` in [0, 1]
  // picks the amount in the range, ends included.
  static Reward OpenMinersChest(float kindRoll, float amountRoll);
  // "x2000 <Coin>" as the popup writes a plain reward: the count only above 1, the name coloured.
  static std::string RewardNameText(const Reward& reward);

  // Shows the reward and, for pulls, makes them; called before the popup shows.
  void ClaimReward(const Reward& reward);
  bool isOtherReward() const { return isOtherReward_; }
  const Reward& curReward() const { return curReward_; }
  bool paid() const { return paid_; }

  void OnInit() override;
  void OnBeforeShow() override;
  void OnShowDone() override;
  void OnClosePopup() override;
  void OnDisable() override;
  void Build(Node& root);

 private:
  Task IdentifyReward(Reward reward);
  void ClaimOtherReward(const Reward& reward);
  Task OpenChest(int32_t pulls);
  void FlyAndPay();
  void ClaimThisReward();
  static void Pay(const Reward& reward);
  void MarkPaid();

  Reward curReward_;
  bool isOtherReward_ = false;
  bool paid_ = true;
};

}  // namespace lf
