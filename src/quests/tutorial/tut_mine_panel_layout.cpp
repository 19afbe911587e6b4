/*
 * Builds the two pages of the mine tutorial as siblings under one root and hands their nodes and
 * buttons to TutMinePanel. Neither page is hidden here; OnCreate does that, so Build must have run
 * before it.
 */
#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "engine/ui/localized_label.h"
#include "quests/tutorial/popup_tut.h"
#include "quests/tutorial/tut_mine_panel.h"

namespace lf {

namespace {
constexpr float kPageWidth = 880;
constexpr glm::vec2 kButtonSize{320, 120};

struct Page {
  Node* page;
  ButtonBase* button;
};

// One page: the hero's portrait over the tip and one button.
Page BuildPage(Node& root, const char* name, const char* textKey, const char* buttonName,
               const char* buttonKey) {
  Node& page = kit::Fill(root, name);
  kit::Dialog dialog = kit::MakeDialog(page, {.width = kPageWidth, .closeButton = false});
  // The texts are set by key through a LocalizedLabel, where the tutorial popups set an already
  // localized string.
  dialog.title->node().Add<ui::LocalizedLabel>().SetKey("text_Tutorial");
  AddTipGuide(*dialog.content);
  kit::Paragraph(*dialog.content, "txtDes").node().Add<ui::LocalizedLabel>().SetKey(textKey);
  // The label starts empty because the LocalizedLabel added to it below supplies the text.
  ui::Button& button = kit::Button(*dialog.footer, buttonName, kit::Tone::Confirm, "", kButtonSize);
  kit::ButtonLabel(button).node().Add<ui::LocalizedLabel>().SetKey(buttonKey);
  // The ButtonBase sits on the same node as the ui::Button, and it is the one the panel listens
  // to.
  return {&page, &button.node().Add<ButtonBase>()};
}
}  // namespace

void TutMinePanel::Build(Node& root) {
  const Page first = BuildPage(root, "tut1", "tut_mine_1", "btnNext", "btn_Next");
  tut1 = *first.page;
  btnNext = *first.button;
  const Page second = BuildPage(root, "tut2", "tut_mine_2", "btnDone", "btn_Ok");
  tut2 = *second.page;
  btnDone = *second.button;
}

}  // namespace lf
