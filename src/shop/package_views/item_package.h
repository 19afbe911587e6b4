#pragma once

#include <cstdint>
#include <string>

#include "core/numbers/large_number.h"
#include "core/popup_preview_item.h"
#include "data/tables/stats_mission.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/heroes/popup_unlock_new_hero.h"
#include "shop/summon/trigger_preview_summon_object.h"

namespace lf {

class PackageController;
struct ItemHeroData;

// One line of a package's contents: it grants its content when the package is taken and tells the reward
// popup what to show for it (an amount and two pictures). Set up by its package view's condition check;
// claimed once per grant of the package, before the reward cells are built. Main thread.
class ItemPackage : public Behaviour {
 public:
  Ref<ui::Image> imgBack, imgIcon;
  Ref<ui::Label> txtDes;

  virtual void Init(PackageController& owner);
  virtual void ClaimItem() = 0;

  std::string GetSpriteBack() const { return imgBack ? imgBack->pictureName() : std::string(); }
  std::string GetSpriteIcon() const { return imgIcon ? imgIcon->pictureName() : std::string(); }
  const LargeNumber& GetAmount() const { return amount; }
  PackageController* packageController() const;

 protected:
  LargeNumber amount;

 private:
  Ref<PackageController> packageController_;
};

// A wallet item or a summon chest of the tooltip kinds: a balance grows by `amountItem`, a chest makes
// 15, 35 or 105 summon pulls a unit and queues their summary after the reward popup.
class ItemPackageNormal : public ItemPackage {
 public:
  PreviewItemType item = PreviewItemType::Gem;
  int64_t amountItem = 0;
  // The icon's tooltip of `item`.
  Ref<TriggerPreviewItem> triggerPreviewItem;

  void Init(PackageController& owner) override;
  void ClaimItem() override;
  void OnCreate() override { amount = LargeNumber(static_cast<double>(amountItem)); }
};

// An entitlement: no interstitial advertisements, auto-blessing, or rewarded actions without watching.
// Its cell shows no amount.
class ItemPackageSpecial : public ItemPackage {
 public:
  PreviewItemType itemType = PreviewItemType::Skipinterstitialads;
  Ref<TriggerPreviewItem> triggerPreviewItem;

  void ClaimItem() override;
};

// Fragments of one chosen gear, skill or companion, found in its table by name.
class ItemPackageSummonObject : public ItemPackage {
 public:
  SummonType summonObjectType = SummonType::Gears;
  std::string objectName;  // the row's name
  int32_t amountSummon = 0;
  // The icon's card of the object, of the preview kind of `summonObjectType`.
  Ref<TriggerPreviewSummonObject> triggerPreviewSummonObject;

  void Init(PackageController& owner) override;
  void ClaimItem() override;
};

// Ten pieces of a hero the player picks on the view: it starts on the first hero of the roster each time
// it is set up, and the change button steps through the roster.
class ItemPackageHero : public ItemPackage {
 public:
  static constexpr int32_t kPieces = 10;

  Ref<ui::Label> txtHeroName;
  Ref<TriggerPreviewHero> triggerPreviewHero;

  void Init(PackageController& owner) override;
  void ClaimItem() override;
  void ChangeNextHero();
  const ItemHeroData* hero() const { return hero_; }

 private:
  void ShowHero();
  const ItemHeroData* hero_ = nullptr;
};

}  // namespace lf
