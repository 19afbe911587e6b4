#pragma once

#include <string>
#include <string_view>

#include "core/button_base.h"
#include "data/tables/stats_mission.h"

namespace lf {

// A shop cell's icon that opens the read-only card of the gear, skill or companion it holds, found in its
// tables by name. A disabled trigger opens nothing. Main thread.
class TriggerPreviewSummonObject : public ButtonBase {
 public:
  // The row to preview, matched by name.
  std::string summonName;

  void Init(std::string_view name) { summonName = name; }
  void OnCreate() override;
  virtual void OnClick() {}

 private:
  void Press();
};

// Gear: the armour rows, then the weapon rows.
class TriggerPreviewGear : public TriggerPreviewSummonObject {
 public:
  void OnClick() override;
};

class TriggerPreviewSkill : public TriggerPreviewSummonObject {
 public:
  void OnClick() override;
};

class TriggerPreviewCompanion : public TriggerPreviewSummonObject {
 public:
  void OnClick() override;
};

// Adds the preview of a kind to `node`, with the engine button it presses through when there is none.
TriggerPreviewSummonObject& AddSummonPreview(Node& node, SummonType type);

}  // namespace lf
