#pragma once

#include <functional>

#include "core/in_game_event.h"
#include "core/qb_event_manager.h"
#include "data/tables/collectible_tables.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

// What the gear screens give the hero sheet: opening the weapon or armour popup, and starting its
// tutorial. Set by the gear screens when the game starts; a sheet without them opens nothing.
struct GearPopupHooks {
  std::function<void(GearType)> open;
  std::function<void(GearType)> startTutorial;

  static GearPopupHooks& Get();
};

// The weapon or the armour slot of the hero: the worn item's icon and level, and a badge while something
// of that kind can be improved or worn. Its tap opens that kind's gear popup. Main thread.
class GearButton : public Behaviour, public QBEventListener<InGameEvent> {
 public:
  GearType gearType = GearType::Weapon;
  Ref<ui::Button> button;
  Ref<ui::Image> icon;
  Ref<ui::Label> level;
  Ref<Node> noti;

  void LoadData();
  void CheckNoti();
  void OpenWeapons();
  void OpenArmor();

  void OnCreate() override;
  void OnRemoved() override;
  void OnQBEvent(InGameEvent record) override;
};

}  // namespace lf
