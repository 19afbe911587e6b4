#pragma once

#include <cstdint>

#include "core/button_base.h"
#include "core/in_game_event.h"
#include "core/qb_event_manager.h"
#include "core/ui_game_event.h"
#include "core/wallet/button_base_item_value.h"
#include "data/tables/hero_tables.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/time/routine.h"
#include "engine/ui/label.h"
#include "services/ads/button_ads_base.h"

namespace lf {

class SheetHero;
class SheetHeroInfor;

// The enhance control of the hero sheet: a tap or each repeat of a hold spends one experience shard and
// tells the sheet to add its experience; without shards it offers an advertisement (once the enhance
// tutorial was shown) or shows where shards come from. The count shows the shards owned. At level 200
// the max-level marker takes its place. A hold ends at the release, when the control leaves the finger,
// and at the first press that finds no shard. Hold timing is scaled game time; main thread.
class ButtonEnhance : public Behaviour, public QBEventListener<InGameEvent> {
 public:
  // Set by the template.
  Ref<ui::Button> btn;
  Ref<ui::Label> txtCost;
  Ref<Node> enhanceMax;
  Ref<Node> disable;
  Ref<ButtonAdsBase> btnAds;
  // Seconds of holding before repeats start.
  float holdTime = 0.4f;

  bool isHolding() const { return isHolding_; }
  bool interactable() const { return interactable_; }
  int32_t cost() const { return cost_; }

  void InitData();
  void SetText();
  // At the table's last level the marker replaces the control; otherwise the count is refreshed.
  void SetUp(int32_t level);
  void SetState(bool enabled);
  void NotCanUpdate();
  void SetActivePromotion(bool isPromotion, int32_t level);
  void NotEnhance();
  void OnClick();
  void TriggerEnhance();
  void TriggerStopHolding();

  void OnCreate() override;
  void OnRemoved() override;
  void OnQBEvent(InGameEvent record) override;

 private:
  void OnPointerDown();
  void Raise();
  Routine Repeat();

  bool isHolding_ = false;
  bool interactable_ = false;
  int32_t cost_ = 0;
  RoutineHandle repeat_;
};

// The buttons under the hero: unlock with pieces, buy, how to obtain, equip, enhance, promote and rank
// up, chosen by the shown hero's state, the level and its rank. Main thread.
class ButtonGroupSheetHero : public Behaviour, public QBEventListener<UiGameEvent> {
 public:
  // Set by the template.
  Ref<ButtonAdsBase> btnAds;
  Ref<ButtonBase> btnEquip;
  Ref<ButtonBase> btnObtain;
  Ref<ButtonBase> btnPromotion;
  Ref<ButtonBase> btnUpgradeRank;
  Ref<ButtonEnhance> btnEnhance;
  Ref<ButtonBaseItemValue> btnPurchase;
  Ref<ButtonBaseItemValue> btnUnlock;
  Ref<SheetHero> item;

  HeroRarityType heroRarityType() const { return heroRarityType_; }
  int32_t levelHero() const { return levelHero_; }

  void SetUpButtonBottom(StatsMission state, const ItemHeroData& hero, HeroRarityType rank);
  void SetUpUnlock(const ItemHeroData& hero);
  void SetUpButtonPromotion(int32_t level);
  void UpgradeRarity(HeroRarityType rank);

  void OnClickPurchase();
  void OnClickUnlock() { OnClickPurchase(); }
  void OnClickEquip();
  void OnClickObtain();
  void OnClickPromotion();
  void OnClickUpgradeRank();

  void OnCreate() override;
  void OnRemoved() override;
  void OnQBEvent(UiGameEvent record) override;

 private:
  static void Show(const Ref<ButtonBase>& button, bool on);
  Task PressPackagesTab();
  const ItemHeroData* hero_ = nullptr;
  HeroRarityType heroRarityType_ = HeroRarityType::D;
  int32_t levelHero_ = 1;
};

}  // namespace lf
