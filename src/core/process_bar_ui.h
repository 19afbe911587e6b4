#pragma once

#include <string>

#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

// How full a bar of `value` out of `maxValue` is: 0 to 1, and 0 for a zero maximum or a negative share.
float BarFill(int value, int maxValue);

// A progress bar with a "value/max" text: a slider when it has one, else a filled image. A full bar takes
// its full look, which each kind of bar gives its own way. Main thread.
class ProcessBarUI : public Component {
 public:
  Ref<ui::Image> _fill;
  Ref<ui::Label> _text;
  Ref<ui::Slider> _slider;

  void UpdateProcess(int value, int maxValue);

 protected:
  virtual void ChangeBarNotFull() = 0;
  virtual void ChangeBarFull() = 0;
};

// A bar whose fill changes colour when full.
class ProcessBarUIColor : public ProcessBarUI {
 public:
  render::Color _notFullColor = render::kWhite;
  render::Color _fullColor = render::kWhite;

 protected:
  void ChangeBarNotFull() override { _fill->color = _notFullColor; }
  void ChangeBarFull() override { _fill->color = _fullColor; }
};

// A bar whose fill changes picture when full.
class ProcessBarUISprite : public ProcessBarUI {
 public:
  std::string _notFullSprite;
  std::string _fullSprite;

 protected:
  void ChangeBarNotFull() override { _fill->SetPicture(_notFullSprite); }
  void ChangeBarFull() override { _fill->SetPicture(_fullSprite); }
};

}  // namespace lf
