#pragma once

#include <functional>
#include <vector>

#include "core/in_game_event.h"
#include "core/numbers/large_number.h"
#include "core/qb_event_manager.h"
#include "core/shell/unlock_feature_button.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/ads/ads_manager.h"
#include "shop/summon/summon_roll.h"

namespace lf {

class SheetSummon;

// A gem summon button: its press runs the panel's summon, and its price turns red while the gems fall
// short, re-read whenever a balance changes. Main thread.
class GachaButton : public Behaviour, public QBEventListener<InGameEvent> {
 public:
  // A summon: true when it was made.
  using SummonAction = std::function<bool()>;

  Ref<ui::Label> _text;
  Ref<ui::Button> _button;

  // A gem button: the action, and the price it shows.
  void Init(SummonAction action, const LargeNumber& price);
  // The advertisement button: a plain action.
  void Init(std::function<void()> action);
  void UpdateCost();
  bool HaveEnoughGem() const;
  const LargeNumber& gemCost() const { return _gemCost; }

  void OnEnable() override;
  void OnDisable() override;
  void OnRemoved() override;
  void OnQBEvent(InGameEvent record) override;

 private:
  void OnPress();

  SummonAction summon_;
  LargeNumber _gemCost;
  bool listening_ = false;
};

// The advertisement summon's count of views left today and of pulls the next view gives: 20 at first,
// one more after each view, at most 35. Main thread.
class GachaBtnAds : public Behaviour {
 public:
  AdLocation adsLocation = AdLocation::SummonGear;
  Ref<ui::Label> txtProcess;
  Ref<ui::Label> txtAmountSummon;
  Ref<ui::Button> btnAds;
  Ref<Node> noti;

  void Init(SummonType type);
  void UpdateUI();
  // After a completed view: one view fewer, one pull more next time.
  void OnClickAds();
  void SetNoti(bool on);
  int32_t RemainCount() const { return remainCount_; }
  int32_t amountSummon() const { return amountSummon_; }

 private:
  SummonType summonType_ = SummonType::Gears;
  int32_t remainCount_ = 0;
  int32_t amountSummon_ = 0;
  int32_t quota_ = 0;
};

// One summon kind's panel on the summon sheet: its banner, its level gauge, the rates button, the
// 11- and 35-pull gem buttons and the advertisement summon, locked until the kind's feature opens. Each
// summon credits its pulls at once and shows them in the result popup, which it reuses while that is open.
// Main thread.
class SummonItemView : public Behaviour {
 public:
  SummonType _summonType = SummonType::Gears;
  Ref<GachaButton> _gachaX11, _gachaX35, _gachaX20;
  Ref<GachaBtnAds> _gachaAds;
  Ref<SheetSummon> _sheetSummon;
  Ref<ui::Image> _levelSlider;  // the gauge's fill, filled horizontally
  Ref<ui::Label> _levelText, _expText;
  Ref<ui::Label> txtTitle;
  LargeNumber _gachaX11Price{500};
  LargeNumber _gachaX35Price{1500};
  Ref<ui::Button> moreInfo;
  // The lock over the advertisement summon, which opens with the kind's own feature; none where the
  // unlock table has no row for the kind.
  Ref<UnlockFeatureButton> unlockFeatureButton;

  SummonType GetSummonType() const { return _summonType; }

  bool TryGachaX11();
  bool TryGachaX35();
  void TryGachaX20();
  void UpdateSlider();
  void OnClickMoreInfo();

  void OnBegin() override;
  void Build(Node& root);

 private:
  bool TryGacha(int32_t count, const LargeNumber& price);
  void ShowPopupReward(const std::vector<SummonResult>& results);
};

}  // namespace lf
