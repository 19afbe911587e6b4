#pragma once

#include <functional>
#include <string>

#include "core/notification_event.h"
#include "core/qb_event_manager.h"
#include "core/sheet.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"
#include "engine/time/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace lf {

class ButtonSheetControl;

// A sheet that holds tab buttons and shows one tab's sheet at a time inside itself: the hero sheet and
// the shop sheet. The owner makes each tab sheet once from its template and keeps it.
class SheetTabOwner {
 public:
  virtual ~SheetTabOwner() = default;
  // Opens the tab sheet that `sheetTemplate` makes, for `button`; returns it.
  virtual Sheet* OpenSheet(ButtonSheetControl& button, const Template& sheetTemplate) = 0;
};

// The badges that other parts of the game answer for: the skill and relic tabs ask the managers that own
// skills and relics, which register their test here when they start. A kind without a test shows nothing.
class TabBadgeTests {
 public:
  static void Set(NotificationType kind, std::function<bool()> test);
  static bool Ask(NotificationType kind);
};

// Whether a tab of a kind shows its badge; the four hero kinds also say which source of the bottom bar's
// hero button they stand for (gear 0, skills 1, relics 2, mastery 3), the others -1.
bool IsTabBadgeDue(NotificationType kind);
int HeroButtonSource(NotificationType kind);

// One tab of a sheet with tabs: its press opens its tab sheet inside the owner, and it keeps its own
// badge, which it reports to the bottom bar's hero button for the hero tabs. A tab whose sheet the game
// does not have yet (no template under its path) shows its lock and opens nothing. The tab marked
// `isFirstOpen` opens whenever its owner is shown. Main thread.
class ButtonSheetControl : public Behaviour, public QBEventListener<NotificationEvent> {
 public:
  // Set by the owner's template.
  NotificationType notificationType = NotificationType::None;
  Ref<Node> notification;
  // The template path of the tab sheet, "UI/Sheets/<Type>".
  std::string sheetPath;
  // The owner: a component that is a SheetTabOwner.
  Ref<Component> sheetControl;
  Ref<ui::RectTransform> rectTransform;
  Ref<ui::Button> btnSelect;
  Ref<ui::Label> nameButton;
  bool isFirstOpen = false;
  Ref<ui::Image> bgButton;
  // Shown while the game has no sheet for this tab.
  Ref<Node> lockObj;

  void OnClick();
  void CheckNotification();
  Sheet* GetSheet() const { return sheet_.get(); }
  ui::Image* GetBtnBgImg() const { return bgButton.get(); }
  // The tab sheet's template, or none while the game has none.
  const Template* SheetTemplate() const;
  // Whether a weapon or an armour notice is due.
  static bool IsNotiSheetHero();

  void OnCreate() override;
  void OnEnable() override;
  void OnRemoved() override;
  void OnQBEvent(NotificationEvent record) override;

 private:
  void SetBadge(bool on);
  Ref<Sheet> sheet_;
};

}  // namespace lf
