#pragma once

#include <cstdint>
#include <vector>

#include "core/button_base.h"
#include "core/popup.h"
#include "core/qb_event_manager.h"
#include "core/ui_game_event.h"
#include "core/wallet/button_base_item_value.h"
#include "data/tables/research_tables.h"
#include "data/tables/stats_mission.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/ads/button_ads_base.h"

namespace lf {

class ElementRelic;
class PopupSelectRelic;

// One relic of a type in the relic window: its icon, a cover while not found, the equipped mark and the
// arrow while it can be enhanced. Tapping it shows that relic. Main thread.
class RelicItemUI : public Behaviour, public QBEventListener<UiGameEvent> {
 public:
  Ref<ui::Image> ic;
  Ref<Node> highlight;
  Ref<Node> holderCover;
  Ref<Node> equip;
  Ref<ui::Button> btnHover;
  Ref<Node> arrow;
  Ref<PopupSelectRelic> popupSelectRelic;
  const RelicData* relicData = nullptr;
  StatsMission statsMission = StatsMission::None;

  void SetUp(const RelicData& relic, PopupSelectRelic& popup);
  void SetState(StatsMission state);
  void SetHighlight(bool on) { highlight->SetActive(on); }
  void RefreshArrow();

  void OnCreate() override;
  void OnRemoved() override;
  void OnQBEvent(UiGameEvent record) override;
};

// The window of one relic type: the four relics as tiles and the shown relic's name, level, owned bonus
// and effect, with equip, enhance (relic stones, or an advertisement when the stones fall short) and, at
// levels 100 to 180, the promotion that must be bought with emeralds before the next enhance. Enhancing
// keeps the relic's owned bonus equal to what its new level gives. Reused between openings. Main thread.
class PopupSelectRelic : public Popup {
 public:
  Ref<ui::Label> txtType;
  Ref<ui::Label> txtName;
  Ref<ui::Label> txtLevel;
  Ref<ui::Label> txtDes;
  Ref<ui::Image> icon;
  Ref<ui::Label> txtOwnedEffect;
  Ref<ButtonBase> btnEquip;
  Ref<ButtonBase> btnPromotion;
  Ref<ButtonBaseItemValue> enhanceButton;
  Ref<ButtonAdsBase> btnAdsEnhanceRelic;
  Ref<Node> unowned;
  Ref<Node> maxLevel;
  std::vector<Ref<RelicItemUI>> relicItemUI;

  const OwnedEffectByType* CurrentOwnedEffectByType() const { return group_; }
  const RelicData* RelicDataSelected() const { return relic_; }
  int32_t Level() const { return level_; }

  void SetUp(const RelicData& relic, const OwnedEffectByType& group, ElementRelic& slot);
  void SetUpNoti(const OwnedEffectByType& group, ElementRelic& slot);
  void Highlight(RelicItemUI& tile);
  void CheckPromotion();
  void Enhance();
  void Equip();
  void OpenPromotion();

  void OnInit() override;
  void Build(Node& root);

 private:
  void SetUpTiles();
  void ShowSelectedRelic();
  void SetEnhancePrice();
  void SetStateButton(StatsMission state);
  StatsMission StateOf(const RelicData& relic) const;
  Task TutorialStep();

  const OwnedEffectByType* group_ = nullptr;
  const RelicData* relic_ = nullptr;
  Ref<ElementRelic> elementRelic_;
  Ref<RelicItemUI> currentItemUI_;
  int32_t level_ = 0;
};

}  // namespace lf
