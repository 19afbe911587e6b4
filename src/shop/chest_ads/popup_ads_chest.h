#pragma once

#include <string>
#include <string_view>

#include "core/numbers/large_number.h"
#include "core/popup.h"
#include "engine/anim/canvas_figure.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/ads/button_ads_base.h"
#include "shop/chest_ads/chest_ads_item.h"

namespace lf {

// The ad chest's offer: the opened chest, what it holds and a button that watches an advertisement for
// it. Coins are 180 minutes of this level's offline income, gems 1000, or ten minutes of shorter skill
// cooldowns. Closing it lets the chest fly on; a watched advertisement takes the chest away and pays out,
// the coins and gems flying to their counters.
class PopupAdsChest : public Popup {
 public:
  static constexpr int kCoinMinutes = 180;
  static constexpr int kCoinIcons = 30;
  static constexpr int kGemAmount = 1000;
  static constexpr int kGemIcons = 20;

  // Set by the template.
  Ref<ui::Image> icon;
  Ref<ui::Label> txtAmount;
  Ref<ui::Label> txtDes;
  Ref<Node> bottom;
  Ref<CanvasFigure> animHelperUi;
  Ref<ButtonAdsBase> btnWatchAds;

  Ref<ChestAdsItem> chestAdsItem;
  Ref<ChestAdsManager> chestAdsManager;
  LargeNumber coinReward;

  // Run before it shows: takes the chest's kind, placement and reward.
  void Init(ChestAdsItem& chest);
  Task Show() override;
  void OnClosePopup() override;
  void OnClickWatchAds();
  void AdsChestCoin();
  void AdsChestGem();
  void AdsChestBlessing();
  void OnReward();
  std::string_view GetRewardSprite() const;
  std::string GetRewardText() const;
  static std::string_view GetDesText(ChestAdsType type);

  void OnInit() override;
  void Build(Node& root);

 private:
  ChestAdsType type() const;
  void FlyTo(ItemType item, const LargeNumber& amount, int icons);
};

}  // namespace lf
