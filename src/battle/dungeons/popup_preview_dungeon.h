#pragma once

#include <string_view>

#include "core/popup.h"
#include "engine/ui/label.h"

namespace lf {

// A dungeon's name and what awaits inside, opened from its level select.
class PopupPreviewDungeon : public Popup {
 public:
  Ref<ui::Label> txtName;
  Ref<ui::Label> txtDes;

  void Init(std::string_view name, std::string_view description);

  void OnInit() override;
  void Build(Node& root);
};

}  // namespace lf
