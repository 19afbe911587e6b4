/*
 * Lays out the companion detail window and its read-only preview on the shared detail frame. Both
 * add an attack line, a speed line and the same row of trait pills, which BuildPetTraits makes.
 * Each Build must run before its window is filled, because Init and ShowPreview write straight
 * into the labels set here.
 */
#include "core/kit/kit.h"
#include "progression/collectibles/detail_frame.h"
#include "progression/companions/companion_detail_popup.h"
#include "progression/companions/sheet_companions.h"

namespace lf {

namespace {
// Three pills of 220 with two gaps of 16 take 692 of the row's 780; a fourth would not fit.
constexpr int kTraitLines = 3;
}  // namespace

PetTraitsDisplay& BuildPetTraits(Node& parent) {
  Node& node = parent.AddChild("_petTraitsDisplay");
  node.Add<ui::RectTransform>();
  kit::Row(node, 16).align = ui::Align::Centre;
  kit::Size(node, {780, 56});
  auto& display = node.Add<PetTraitsDisplay>();
  for (int i = 0; i < kTraitLines; ++i) {
    Node& pill = kit::Box(node, "trait", {0.5f, 0.5f}, {0, 0}, {220, 56});
    kit::Size(pill, {220, 56});
    pill.Add<ui::Image>().SetPicture("ui/pill");
    ui::Label& text = kit::Text(pill, "txtTrait", kit::Role::Label, "");
    text.color = kit::palette::kLevel;
    // The two lists grow together, so a pill and its text share one index.
    display._petTraits.emplace_back(pill);
    display._petTraitTexts.emplace_back(text);
  }
  return display;
}

void CompanionDetailPopup::Build(Node& root) {
  const DetailFrame frame = BuildFrame(root, true);
  _attack = DetailValue(frame, "_attack", "text_Attack");
  _attackSpeed = DetailValue(frame, "_attackSpeed", "text_AttackSpeed");
  _petTraitsDisplay = BuildPetTraits(*frame.lines);
}

void CompanionDetailPopupPreview::Build(Node& root) {
  const DetailFrame frame = BuildFrame(root, false);
  _attack = DetailValue(frame, "_attack", "text_Attack");
  _attackSpeed = DetailValue(frame, "_attackSpeed", "text_AttackSpeed");
  _petTraitsDisplay = BuildPetTraits(*frame.lines);
}

}  // namespace lf
