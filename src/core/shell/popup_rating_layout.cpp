/*
 * Lays out the rating question and the thank-you on a shared dialog frame, which also fills the
 * popup's rootCanvas and btnClose. The rating adds two footer buttons, the ones
 * PopupRating::OnInit listens to.
 */
#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "core/shell/popup_rating.h"
#include "engine/ui/localized_label.h"

namespace lf {
namespace {

constexpr glm::vec2 kButtonSize{340, 120};

void Localize(ui::Label& label, std::string_view key) { label.node().Add<ui::LocalizedLabel>().SetKey(key); }

ButtonBase& RatingButton(Node& footer, std::string name, kit::Tone tone, std::string_view key) {
  ui::Button& button = kit::Button(footer, std::move(name), tone, key, kButtonSize);
  Localize(kit::ButtonLabel(button), key);
  // ButtonBase sits on the same node as the kit's button; it is what the popup stores, listens to
  // and disables.
  return button.node().Add<ButtonBase>();
}

// The window with its title and its one paragraph, wired to the popup.
kit::Dialog TitledDialog(Node& root, Popup& popup, std::string_view title, std::string_view text) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = 880});
  popup.rootCanvas = dialog.body;
  popup.btnClose = dialog.close;
  Localize(*dialog.title, title);
  Localize(kit::Paragraph(*dialog.content, "txtDes", text), text);
  return dialog;
}

}  // namespace

void PopupRating::Build(Node& root) {
  const kit::Dialog dialog = TitledDialog(root, *this, "text_RateTitle", "text_RateDes");
  btn1_4s = RatingButton(*dialog.footer, "btn1_4s", kit::Tone::Neutral, "btn_Rate1_4");
  btn5s = RatingButton(*dialog.footer, "btn5s", kit::Tone::Confirm, "btn_Rate5");
}

// The returned dialog is not needed: this popup has no footer buttons and leaves through the close
// button set by TitledDialog.
void PopupThanks::Build(Node& root) { TitledDialog(root, *this, "text_ThanksTitle", "text_ThanksDes"); }

}  // namespace lf
