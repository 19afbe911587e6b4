#pragma once

#include <array>
#include <optional>

#include "core/qb_event_manager.h"
#include "core/sheet_button.h"
#include "core/ui_game_event.h"
#include "data/tables/attribute_type.h"
#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "quests/tutorial/hand_focus.h"

namespace lf {

class StatItem;

// The main screen's share of the tutorials: it points the spotlight at the bottom-bar tab that a tutorial
// step leads through and hands on to that tab once it is pressed, and it shows the two hands of the stat
// list: the tutorial hand (from quest 22 on) and the navigation hand, which stays on its row as the list
// scrolls and waits at the list's edge while the row is out of view. A tab that a tutorial leads through
// opens then, if it had not yet. Canvas units; listens to interface notices while it lives; main thread.
class MainScreenTutorial : public Behaviour, public QBEventListener<UiGameEvent> {
 public:
  static constexpr int kHandFromQuest = 22;
  static constexpr float kEdgeSwaySeconds = 1.5f;
  static constexpr float kEdgeHandUnits = 96.0f;

  // The bottom-bar tabs in the order tutorials name them: hero, pet, battle, explore, shop.
  enum Tab { kHero = 0, kPet = 1, kBattle = 2, kExplore = 3, kShop = 4 };
  std::array<Ref<SheetButton>, 5> btnMain;
  Ref<ui::ScrollView> scrollViewStats;
  Ref<HandFocus> handFocusStats;
  Ref<HandFocus> navHandFocusStats;

  // The tab a tutorial step leads through; none for a step that stays on the battle.
  static std::optional<Tab> TabOfStep(TutMainType step);

  void StartShowTutButtonMain(int index);
  void ShowTutButtonMain(SheetButton& tab);
  void OnClickTutButtonMainDone();
  void HandFocusToStats(ui::Button& button);
  void HideHandFocusStats();
  void NavFocusToStats(ui::Button& button);
  void HideNavHandFocusStats();

  // The upgrade button of the stat row of `attribute`, when the list has one.
  ui::Button* StatButton(AttributeType attribute) const;

  void OnBegin() override;
  void OnRemoved() override;
  void OnQBEvent(UiGameEvent record) override;

 private:
  Routine FollowRow(Ref<ui::Button> button);
  Routine PlaceHandAfterLayout(Ref<ui::Button> button);
  Routine NavFocusNextFrame(Ref<ui::Button> button);
  void PlaceHand(HandFocus& hand, const ui::Button& button, HandFocusDirection direction) const;

  int tabIndex_ = -1;
  RoutineHandle navFollow_;
};

}  // namespace lf
