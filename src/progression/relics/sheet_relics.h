#pragma once

#include <cstdint>
#include <vector>

#include "core/button_base.h"
#include "core/qb_event_manager.h"
#include "core/sheet.h"
#include "core/ui_game_event.h"
#include "core/wallet/button_base_item_value.h"
#include "data/tables/research_tables.h"
#include "data/tables/stats_mission.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/heroes/sheet_hero_control.h"
#include "quests/tutorial/tutorial_focus.h"
#include "services/ads/button_ads_base.h"

namespace lf {

class SheetRelics;

// One relic type's slot on the relic tab: locked until a relic of the type is found, then waiting (a relic
// is owned but none is equipped) or showing the equipped relic. Its arrow tells that an owned relic of the
// type can be enhanced with the stones at hand. Saves its state as "elementRelic<id>". Main thread.
class ElementRelic : public Behaviour, public QBEventListener<UiGameEvent> {
 public:
  int32_t idElementRelic = 0;
  Ref<Node> lockObj;
  Ref<Node> unlockObj;
  Ref<Node> notiObj;
  Ref<ui::Image> icRelicSelect;
  Ref<ButtonBase> btnInforNoti;
  Ref<ButtonBase> btnSelected;
  Ref<Node> arrow;
  Ref<ui::Label> txtType;
  const OwnedEffectByType* ownedEffectByType = nullptr;
  const RelicData* relicDataSelect = nullptr;

  StatsMission State() const { return statsMission_; }
  void ChangeState(StatsMission state);
  void SetUp();
  void ShowSelected(const RelicData& relic);
  void RefreshArrow();
  void OpenPopup();

  void OnCreate() override;
  void OnRemoved() override;
  void OnQBEvent(UiGameEvent record) override;

 private:
  StatsMission statsMission_ = StatsMission::None;
};

// The relic tab of the hero sheet: the seven type slots, the find button that draws a relic not yet
// owned for relic stones (or for an advertisement), the collection of all 28 relics and the total bonus
// that owned relics give. Finding adds the relic's owned attack and health through the relic manager.
// Made once and kept. Main thread.
class SheetRelics : public Sheet, public TabSheetTutorial, public QBEventListener<UiGameEvent> {
 public:
  // The sheet's own tutorial highlight; its done button starts as the find button.
  Ref<TutorialFocus> tutorialFocus;
  const RelicTable* relicDataSo = nullptr;
  Ref<ui::Button> btnCollection;
  Ref<ButtonAdsBase> btnAds;
  Ref<ButtonBaseItemValue> btnFindRelic;
  std::vector<Ref<ElementRelic>> elements;
  Ref<ui::Label> txtDisCoveredRelic;
  Ref<ui::Label> txtFindRelic;
  Ref<ui::Label> ownedEffectAtk;
  Ref<ui::Label> ownedEffectHp;
  int32_t levelPriceFind = 0;

  void ShowFindPrice();
  // Draws and grants a relic not yet owned, opening the popup that announces it; the price is already
  // paid (or an advertisement was watched). Returns the relic id, -1 when every relic is owned.
  int32_t FindRelic();
  void WriteOwnedTotals();
  ElementRelic* GetElement(RelicType type) const;
  // The relic tutorial, led by the sheet's highlight while the battle goes on: first the find button,
  // then, once the new relic's popup has closed, the slot that waits for it to be equipped.
  void OnClickTut();
  void OnClickDone();
  void StartTabTutorial() override { OnClickTut(); }

  void OnCreate() override;
  void OnRemoved() override;
  void OnQBEvent(UiGameEvent record) override;
  void Build(Node& root);
};

}  // namespace lf
