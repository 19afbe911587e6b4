#pragma once

#include <string_view>

#include "core/kit/kit.h"
#include "core/kit/press_feedback.h"

namespace lf::kit {

struct DialogOptions {
  float width = 880;
  bool closeButton = true;
  // A dark cover behind the window that catches touches.
  bool backdrop = true;
};

// A popup's window: a dark cover over the screen, the window with its title ribbon and close button,
// the content column (stack paragraphs, rows and cells in it) and the footer row of buttons. The window
// sizes itself to what it holds, so a long translation still fits.
struct Dialog {
  Node* body;         // the window: scale it to open and close the dialog
  ui::Label* title;   // on the ribbon
  Node* content;      // a column
  Node* footer;       // a row of buttons
  ui::Button* close;  // nullptr without a close button
};
Dialog MakeDialog(Node& root, const DialogOptions& options = {});

// A bottom sheet: the panel that rises over the battle from above the tab bar, with its ribbon title,
// close button, a body and a row of tabs at its foot.
struct SheetFrame {
  Node* body;
  ui::Label* title;
  Node* content;
  Node* tabs;
  ui::Button* close;
};
// `top` and `bottom` are the sheet's edges in canvas units from the bottom of the screen.
SheetFrame MakeSheetFrame(Node& root, float top = 1800, float bottom = 187);

// A tab of a sheet's tab row: slate when closed, amber when open, with an icon and a name.
struct Tab {
  ui::Button* button;
  ui::Image* face;
  ui::Label* text;
  Node* badge;
  void SetOpen(bool open) const;
};
Tab MakeTab(Node& tabs, std::string name, std::string_view icon, std::string_view text);

}  // namespace lf::kit
