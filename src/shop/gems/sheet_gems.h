#pragma once

#include <vector>

#include "core/button_base.h"
#include "core/in_game_event.h"
#include "core/qb_event_manager.h"
#include "core/sheet.h"
#include "data/player/player_data.h"
#include "engine/scene/ref.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/ads/button_ads_base.h"
#include "shop/package_views/item_package.h"
#include "shop/rewards/claim_done_chain.h"

namespace lf {

// One gem offer: its name, gems, bonus and the text of its button. A press grants the gems and the bonus
// in one cell of the shop reward popup, with the first-purchase bonus when no offer was taken before.
class ItemShopGems : public Behaviour {
 public:
  Ref<ui::Label> txtName, txtAmount, txtBonus, txtPrice;
  Ref<ui::Image> imgGem;
  Ref<ButtonBase> btnBuy;
  Ref<Node> rectBonusHolder;

  void Init(const ItemGemData& data);
  void UpdateUI();
  void OnClickBuy();
  const ItemGemData* itemGemData() const { return itemGemData_; }

  void OnBegin() override;
  void Build(Node& root);

 private:
  const ItemGemData* itemGemData_ = nullptr;
  ClaimDoneChain claimDone_;
};

// A free claim of gems every two hours: ready, or waiting with the time left on its button. Its content
// is a package item. The wait is kept in the profile, so it runs on with the game shut or in the
// background; the countdown on screen follows the saved moment by the calendar clock and starts again
// from it whenever the item is shown or the game comes back. Main thread.
class ItemFreeGem : public Behaviour {
 public:
  static constexpr int32_t kWaitHours = 2;
  static constexpr float kTickSeconds = 60;

  Ref<ItemPackage> itemPackage;
  Ref<ButtonBase> btnReceive;
  Ref<ui::Label> txtPrice;

  virtual void CheckCondition();
  virtual void OnClick();

  void OnBegin() override;
  void OnEnable() override { CheckCondition(); }
  void OnPause(bool paused) override;

 protected:
  virtual PlayerData::TimePoint NextFree() const;
  virtual void ResetTime();
  virtual void OnEndTime();
  virtual void SetReady(bool ready);
  void StartCountDown(int64_t remaining);

 private:
  Routine CountDown(int64_t remaining);
  RoutineHandle countDown_;
};

// The second free claim, behind a rewarded advertisement, on its own two-hour wait.
class ItemFreeGemAd : public ItemFreeGem {
 public:
  Ref<ButtonAdsBase> btnAd;
  Ref<Node> iconAd;

  void CheckCondition() override;
  void OnBegin() override;

 protected:
  PlayerData::TimePoint NextFree() const override;
  void ResetTime() override;
  void SetReady(bool ready) override;
};

// The shop's gem tab: the two free claims over a grid of the gem offers, one per gem row, made once when
// the tab first starts; the first-purchase banner shows while no offer has been taken. Main thread.
class SheetGems : public Sheet, public QBEventListener<InGameEvent> {
 public:
  Ref<Node> itemGemContainer;
  Ref<Node> firstPurchaseReward;
  std::vector<Ref<ItemShopGems>> offers;

  void Open() override;
  void OnQBEvent(InGameEvent record) override;
  void OnBegin() override;
  void OnRemoved() override;
  void Build(Node& root);

 private:
  bool listening_ = false;
};

}  // namespace lf
