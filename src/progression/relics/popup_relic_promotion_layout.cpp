/*
 * Builds the promotion popup: a head with icon, name and step, two rows comparing current and next
 * values, the effect text and the emerald button. The labels whose content depends on the relic
 * are left empty for SetUp to fill. btnPromotion has to be set here before OnInit runs, because
 * OnInit adds its listener to it.
 */
#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "engine/ui/localized_label.h"
#include "progression/collectibles/detail_frame.h"
#include "progression/relics/popup_relic_promotion.h"
#include "progression/relics/relic_layout_parts.h"

namespace lf {

namespace {
constexpr float kIconSize = 160;
constexpr float kRowHeight = 64;
constexpr glm::vec2 kButtonSize{380, 120};

// A row of two values with an arrow between: the current one and the next.
void BeforeAfter(Node& content, std::string name, Ref<ui::Label>& before, Ref<ui::Label>& after) {
  Node& row = relic_layout::Block(content, std::move(name), {820, kRowHeight});
  before = kit::Text(row, "before", kit::Role::Value, "", ui::Align::Right);
  before->node().Get<ui::RectTransform>()->Place({0, 0.5f}, {0, 0}, {360, kRowHeight});
  ui::Label& arrow = kit::Text(row, "arrow", kit::Role::Value, ">");
  arrow.node().Get<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {80, kRowHeight});
  arrow.color = kit::palette::kMuted;
  after = kit::Text(row, "after", kit::Role::Value, "", ui::Align::Left);
  after->node().Get<ui::RectTransform>()->Place({1, 0.5f}, {0, 0}, {360, kRowHeight});
  after->color = kit::palette::kGain;
}
}  // namespace

void PopupRelicPromotion::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 900});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("title_Promotion");

  Node& head = relic_layout::Block(*dialog.content, "head", {820, kIconSize});
  Node& frame = kit::Box(head, "frame", {0, 0.5f}, {0, 0}, {kIconSize, kIconSize});
  frame.Add<ui::Image>().SetPicture("frames/rare");
  icon = kit::Picture(frame, "icon", "", {kIconSize - 32, kIconSize - 32});
  txtName = kit::Text(head, "txtName", kit::Role::Title, "", ui::Align::Left);
  txtName->node().Get<ui::RectTransform>()->Place({0, 1}, {kIconSize + 28, -8}, {620, 64});
  // The step's wording has a fixed 200 of width and the number starts right after it, so the
  // number keeps its place in each language.
  Node& stars = kit::Box(head, "stars", {0, 0}, {kIconSize + 28, 8}, {300, 64});
  ui::Label& step = kit::Text(stars, "txtStep", kit::Role::Name, "", ui::Align::Left);
  step.node().Add<ui::LocalizedLabel>().SetKey("text_PromotionStep");
  step.node().Get<ui::RectTransform>()->Place({0, 0.5f}, {0, 0}, {200, 64});
  step.color = kit::palette::kMuted;
  txtIndexStar = kit::Text(stars, "txtIndexStar", kit::Role::Value, "", ui::Align::Left);
  txtIndexStar->node().Get<ui::RectTransform>()->Place({0, 0.5f}, {200, 0}, {100, 64});
  txtIndexStar->color = kit::palette::kLevel;

  BeforeAfter(*dialog.content, "levels", txtLevelCurrent, txtLevelNext);
  BeforeAfter(*dialog.content, "ownedAtk", txtOwnedAtkCurrent, txtOwnedAtkNext);
  levelEffect = kit::Text(*dialog.content, "levelEffect", kit::Role::Name);
  kit::Size(levelEffect->node(), {820, 52});
  levelEffect->color = kit::palette::kLevel;
  // SetUp puts a colour tag into this text to set the next value apart.
  textDesLevelEffect = kit::Paragraph(*dialog.content, "textDesLevelEffect");

  // The title is passed empty because the LocalizedLabel below supplies it.
  const kit::CostButton buy = kit::MakeCostButton(*dialog.footer, "btnPromotion", kit::Tone::Confirm, "",
                                                  "icons/items/emerald", kButtonSize);
  buy.title->node().Add<ui::LocalizedLabel>().SetKey("btn_Promotion");
  txtCost = *buy.price;
  // The ButtonBase sits on the same node as the button just made, and it is what Buy listens to
  // and SetUp switches on or off.
  auto& press = buy.button->node().Add<ButtonBase>();
  // The lock cover serves here only as a shade over the button, so its padlock icon and text are
  // switched off.
  const kit::LockCover cover = kit::MakeLockCover(buy.button->node());
  cover.root->Find("icon")->SetActive(false);
  cover.text->node().SetActive(false);
  // The cover lies over the button and would otherwise take the presses meant for it.
  cover.root->Get<ui::Image>()->raycastTarget = false;
  cover.root->SetActive(false);  // shown by the button only while the emeralds fall short
  // Hands the shade to the ButtonBase, which shows it according to the state given by SetState.
  press.disable = *cover.root;
  btnPromotion = press;
}

}  // namespace lf
