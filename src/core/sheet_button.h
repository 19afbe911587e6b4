#pragma once

#include <functional>
#include <string>

#include "core/sheet.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"
#include "engine/time/behaviour.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace lf {

// A tab of the bottom bar: its press opens its sheet through the sheet controller (the battle tab has no
// sheet: it uncovers the battle), and it grows into its open look while its sheet shows. Main thread.
class SheetButton : public Behaviour {
 public:
  static constexpr glm::vec2 kOpenSize{275, 205};
  static constexpr glm::vec2 kClosedSize{202, 187};

  // Set by the scene.
  Ref<ui::Button> _button;
  Ref<Node> noti;
  // The template of the tab's sheet; none for the battle tab. Templates live as long as the runtime.
  const Template* sheet = nullptr;
  // Where the template is registered, when `sheet` is not set: looked up at each press, so a tab opens
  // its sheet once that sheet exists, and does nothing before.
  std::string sheetPath;
  bool _startSelect = false;
  Ref<ui::RectTransform> rectTransform;
  Ref<Node> icOn;
  Ref<Node> icOff;
  Ref<ui::Image> iconBg;
  std::string spriteBgOn = "ui/button-amber";
  std::string spriteBgOff = "ui/button-slate";
  bool isSetAnim = true;
  // The feature lock over the tab; the tab is locked while it shows.
  Ref<Node> unlockFeature;
  // How the tab's sheet carries on a tutorial step, when the scene knows it better than the sheet; the
  // sheet's own ContinueTutorial otherwise.
  std::function<void(Sheet&, TutMainType)> continueTutorial;

  // Opens the tab's sheet, unless this tab's sheet is the open one.
  void OnClick();
  virtual void OpenSheet();
  // Closes the open sheet and returns to the closed look; nothing when the tab is closed.
  void CloseSheet();
  void SetAnimOpen(bool open);
  void SetNoti(bool on);
  Sheet* GetSheet() const { return _sheet.get(); }
  bool IsLock() const;
  bool isOpen() const { return isOpen_; }
  // Carries on, inside the tab's sheet, the tutorial step whose spotlight on this tab was just tapped.
  virtual void OnClickTut();

  void OnBegin() override;

 protected:
  // The tab's sheet template, when one is registered.
  const Template* SheetTemplate() const;
  // The tutorial's hand-on after the tab was pressed: a couple of frames for the sheet to show.
  Task ContinueTutorialInSheet(TutMainType step);

 private:
  Ref<Sheet> _sheet;
  bool isOpen_ = false;
};

}  // namespace lf
