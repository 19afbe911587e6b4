/*
 * Lays out the windows of the two tutorial popups. Both Build methods go through BuildPage, which
 * stores the dialog's body and its OK button in the popup and returns the paragraph's label, so
 * that each popup only has to keep that label in its own field. AddTipGuide is shared with the
 * mine's tutorial pages.
 */
#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "engine/ui/localization.h"
#include "quests/tutorial/popup_tut.h"

namespace lf {

namespace {
constexpr float kDialogWidth = 880;
constexpr glm::vec2 kButtonSize{320, 120};

constexpr float kGuideSize = 160;

// The window of both tutorial popups: a paragraph and one OK button that closes (or turns the page).
ui::Label& BuildPage(Node& root, Popup& popup, const char* textName, const char* titleKey) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = kDialogWidth, .closeButton = false});
  dialog.title->SetText(ui::Localization::Get().Localize(titleKey));
  AddTipGuide(*dialog.content);
  popup.rootCanvas = dialog.body;
  ui::Label& text = kit::Paragraph(*dialog.content, textName);
  popup.btnClose = kit::Button(*dialog.footer, "btnClose", kit::Tone::Confirm,
                               ui::Localization::Get().Localize("btn_Ok"), kButtonSize);
  return text;
}
}  // namespace

void AddTipGuide(Node& content) {
  Node& line = kit::Box(content, "guide", {0.5f, 0.5f}, {0, 0}, {kGuideSize, kGuideSize});
  kit::Size(line, {kGuideSize, kGuideSize});
  Node& disc = kit::Box(line, "disc", {0.5f, 0.5f}, {0, 0}, {kGuideSize, kGuideSize});
  disc.Add<ui::Image>().SetPicture("frames/disc-legendary");
  // 0.84 of 160 makes the portrait 134.4 units wide, which leaves 25.6 units of the disc's width
  // showing as its frame.
  kit::Picture(disc, "portrait", "heroes/vashrel/portrait", {kGuideSize * 0.84f, kGuideSize * 0.84f});
}

void PopupTut::Build(Node& root) { txtDes = BuildPage(root, *this, "txtDes", "text_Tutorial"); }

void PopupUnlockFeature::Build(Node& root) {
  txtContent = BuildPage(root, *this, "txtContent", "text_NewFeature");
}

}  // namespace lf
