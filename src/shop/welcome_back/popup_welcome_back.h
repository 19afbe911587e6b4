#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/button_base.h"
#include "core/fly_item_manager.h"
#include "core/numbers/large_number.h"
#include "core/popup.h"
#include "data/tables/collectible_tables.h"
#include "data/tables/reward_tables.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/ads/button_ads_base.h"

namespace lf {

class PopupWelcomeBack;

// One pending gear of the welcome-back reward: its icon and how many pieces wait. A claim flies the
// pieces to the hero tab and adds them as fragments when the last lands.
class ItemWelcomeBack : public Behaviour {
 public:
  // Set by the template.
  Ref<ui::Image> icon;
  Ref<ui::Label> txtValue;

  const GearData* gearData = nullptr;
  int32_t value = 0;
  Ref<PopupWelcomeBack> popupWelcomeBack;

  void SetUp(const GearData& gear, int32_t count, PopupWelcomeBack& popup);
  void OnRewardAnimation(float factor);
  void Reward() { OnRewardAnimation(1.0f); }
  void RewardX15() { OnRewardAnimation(1.5f); }

  static void Build(Node& root);
};

// What the game paid while the player was away: coins for every minute since the last claim (up to 12
// hours) and gear pieces for every ten minutes, drawn from the welcome-back table and kept until claimed.
// A claim is allowed five minutes after the previous one; an advertisement raises it by half. Universal
// time; main thread.
class PopupWelcomeBack : public Popup {
 public:
  static constexpr int64_t kClaimGapSeconds = 300;
  static constexpr int64_t kMaxMinutes = 720;
  static constexpr int32_t kMinutesPerMilestone = 10;
  static constexpr int32_t kCoinIcons = 5;
  static constexpr float kAdFactor = 1.5f;

  // Set where the template is registered.
  std::vector<const GearsTable*> gearData;
  const std::vector<WelcomeBackTier>* welcomeBackDataSo = nullptr;
  const Template* itemWelcomeBackPrefab = nullptr;
  // Set by the template.
  Ref<Node> parentSpamItem;
  Ref<Node> parentSpamItemReward;
  Ref<Node> iconCoin;
  Ref<ui::Label> txtDescriptionCollection;
  Ref<ui::Label> txtAmountCoinCollectIn1Minutes;
  Ref<ui::Label> txtAmountRewardTotalCoin;
  Ref<ui::Label> txtTimer;
  // Shown while no piece waits.
  Ref<Node> emptyHint;
  Ref<ButtonBase> btnOk;
  Ref<ButtonAdsBase> btnX15;

  std::map<std::string, int32_t> rewardData;
  int32_t indexRewardMilestone = 0;
  LargeNumber rewardCoins;
  int64_t timerSetActiveButton = 0;
  std::vector<Ref<ItemWelcomeBack>> listItems;
  const RandomDirectionRange splashRange{{-500, -500}, {500, 500}, 100, 200};

  void OnInit() override;
  Task Show() override;
  void SetUpReward();
  // Turns the milestones passed since the last drawing, up to `target`, into pieces.
  void CheckRewardTime(int32_t target);
  void AddRewardData(GearRarity rarity, int32_t count);
  void GenerateAllItemReward();
  void SetActiveButton();
  void OnClickOnReward();
  void OnClickRewardX15();
  // The gear of a pending name, the first of that name in table order; none after a table change.
  const GearData* FindGear(const std::string& name) const;

  void Build(Node& root);

 private:
  Routine IE_ActiveButton(int64_t seconds);
  Task OnRewardDone();
  void SaveData() const;
  void SetButtons(bool on);
  RoutineHandle countdown_;
};

}  // namespace lf
