#pragma once

#include "core/button_base.h"
#include "core/notification_event.h"
#include "core/qb_event_manager.h"
#include "core/sheet.h"
#include "engine/scene/ref.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "progression/heroes/gear_button.h"
#include "progression/heroes/sheet_hero.h"

namespace lf {

// The hero information tab of the hero sheet: the hero panel with the list of heroes, the weapon and
// armour slots and the stats button, and the hero tutorials that point into it (gear, enhance, rank-up).
// Made once by the hero sheet and kept. Main thread.
class SheetHeroInfor : public Sheet, public QBEventListener<NotificationEvent> {
 public:
  // Set by the template.
  Ref<ui::Button> btnWeapon;
  Ref<ui::Button> btnEnhance;
  Ref<ui::Button> btnUpRankHero;
  Ref<ui::Button> btnArmor;
  Ref<Node> objSkillInfor;
  Ref<Node> objSelectHero;
  Ref<Node> btnGrSelectHero;
  Ref<ButtonBase> btnStatsInfo;
  Ref<GearButton> gearButtonWeapon;
  Ref<GearButton> gearButtonArmor;
  Ref<ListHeroItemSheet> listHeroItemSheet;
  Ref<SheetHero> sheetHero;

  void ShowTutGear();
  void ShowTutWeapon();
  void ShowTutUpgradeHero();
  void ShowTutUpgradeRankHero();
  Task OnClickChangeHeroTutDone(Ref<ui::Button> control);
  Task OnClickButtonEnhanceTutDone();
  void ActionClickDone(GearType gear);

  void OnCreate() override;
  void OnEnable() override;
  void OnRemoved() override;
  void OnQBEvent(NotificationEvent record) override;
  void Build(Node& root);

 private:
  void SpotlightGear(ui::Button* control, GearType gear);
};

}  // namespace lf
