#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/popup.h"
#include "engine/ui/label.h"

namespace lf {

// The tutorial's paged text: each page types out in half a second, each close shows the next page, and
// after the last one `ActionDone` runs once and the popup closes. Pages come already localized.
class PopupTut : public Popup {
 public:
  static constexpr float kTypeSeconds = 0.5f;

  Ref<ui::Label> txtDes;
  std::function<void()> ActionDone;

  void SetText(std::vector<std::string> pages);
  void ShowText();
  int currentIndex() const { return currentIndex_; }

  void OnInit() override;
  void OnClosePopup() override;
  void Build(Node& root);

 private:
  std::vector<std::string> textDesList_;
  int currentIndex_ = 0;
};

// The notice of a feature just opened, with an action run once as it closes.
class PopupUnlockFeature : public Popup {
 public:
  Ref<ui::Label> txtContent;
  std::function<void()> afterShowDone;

  void SetText(std::string_view text);

  void OnInit() override {}
  void OnClosePopup() override;
  void Build(Node& root);
};

// The hero's portrait that tells a tutorial's tips, over the text of a page's content column.
void AddTipGuide(Node& content);

}  // namespace lf
