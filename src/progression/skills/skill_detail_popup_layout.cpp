/*
 * Builds both skill windows by making a common frame first and then adding the text lines that go
 * into it.
 */
#include "progression/skills/skill_detail_popup.h"

namespace lf {

void SkillDetailPopup::Build(Node& root) {
  const DetailFrame frame = BuildFrame(root, true);
  _cooldownText = DetailLine(frame, "_cooldownText");
  _descriptionText = DetailLine(frame, "_descriptionText");
}

void SkillDetailPopupPreview::Build(Node& root) {
  const DetailFrame frame = BuildFrame(root, false);
  // Holds the node around the text, so the whole block can be switched at once.
  ownedEffect = *_ownedEffect->node().parent();
  _cooldownText = DetailLine(frame, "_cooldownText");
  _descriptionText = DetailLine(frame, "_descriptionText");
  _previewText = DetailLine(frame, "_previewText");
}

}  // namespace lf
