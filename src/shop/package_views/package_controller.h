#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/button_base.h"
#include "core/kit/kit.h"
#include "data/tables/reward_tables.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shop/package_views/item_package.h"
#include "shop/rewards/claim_done_chain.h"

namespace lf {

// The one-time bonus of the first offer taken in the game, packages and gem offers alike: a locked
// Torvik is unlocked and announced after the reward popup, otherwise ten of his pieces follow it in a
// second reward popup. Either way the flag is cleared and FirstPurchase raised.
void ApplyFirstPurchaseBonus(ClaimDoneChain& claimDone);

// One package view of the package tab (or of the lose popup): the title, tag and price of its row, and
// the content items below it. Its owner gives it the condition under which it is offered before Init; a
// press grants every item, shows them in the shop reward popup and, on the first offer of the game, adds
// the first-purchase bonus. The condition is checked at Init and after each grant only. Main thread.
class PackageController : public Behaviour {
 public:
  PackageIdType packageId = PackageIdType::pkad;
  Ref<ui::Label> txtTitle, txtTag, txtPrice;
  Ref<ui::Image> imgTitle;
  Ref<ButtonBase> btnBuy;
  Ref<Node> ItemPackageContainer;
  // The tag's badge, shown only when the row has a tag.
  Ref<Node> goTag;
  // The buy button's colour while it can be pressed; a locked one turns slate and keeps its text in sight.
  kit::Tone buyTone = kit::Tone::Confirm;
  std::function<bool()> checkStatus;

  // Binds the view to its row; `checkStatus` must be set first.
  void Init(const PackageData& data);
  void CheckCondition();
  virtual void UpdateUI();

  const PackageData* packageData() const { return packageData_; }
  const std::vector<Ref<ItemPackage>>& itemPackages() const { return itemPackages_; }
  ClaimDoneChain& claimDone() { return claimDone_; }
  bool hasInit() const { return hasInit_; }

  void OnCreate() override;
  void OnBegin() override;

 protected:
  virtual void OnFailCondition() {}
  // What taking the package moves on: nothing here, the reset of a timed package.
  virtual void UpdateCondition() {}
  virtual void OnClickBuy();
  void OnSuccessBuy();
  // Claims every item and shows the cells, with the claim's after-close chain.
  void ClaimAndShow();
  void SetBuyEnabled(bool enabled);

  const PackageData* packageData_ = nullptr;

 private:
  std::vector<Ref<ItemPackage>> itemPackages_;
  ClaimDoneChain claimDone_;
  bool hasInit_ = false;
};

// A large banner package; it is hidden while not offered.
class PackageBigController : public PackageController {
 protected:
  void OnFailCondition() override;
};

// A package that locks itself for `dayRefreshInit` days once taken, showing the time left on its button.
// Only taking it moves the reset; when the countdown of an open game runs out the button and its price
// come back and the stored reset stays where it was. The countdown follows the stored reset by the
// calendar clock and is looked at again whenever the view is shown or the game comes back.
class PackageResetByTime : public PackageController {
 public:
  static constexpr float kTickSeconds = 60;

  int32_t dayRefreshInit = 1;

  void OnEnable() override;
  void OnPause(bool paused) override;

 protected:
  void OnFailCondition() override;
  void UpdateCondition() override;

 private:
  void CheckAgain();
  Routine CountDown(int64_t remaining);
  RoutineHandle countDown_;
};

// A free timed package: taken without the first-purchase bonus; the daily gift also counts its gems as
// earned and refreshes the shop's free-package badge.
class PackageFree : public PackageResetByTime {
 public:
  static constexpr int64_t kMiniFreeGems = 300;

 protected:
  void OnClickBuy() override;
};

}  // namespace lf
