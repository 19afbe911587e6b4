#pragma once

#include "core/button_base.h"
#include "core/kit/kit.h"
#include "data/collections/progress_book.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lf {

// The window of every collectible's detail and preview popup: the framed icon beside the name, rarity and
// level; the fragment bar; the owned-effect line; a column of the item's own lines (cooldown and
// description, attack and speed, traits); the "not owned" note; and, with actions, the advertisement,
// equip, unequip and enhance buttons. Popups wire the parts to their own fields.
struct DetailFrame {
  Node* body = nullptr;
  ui::Button* close = nullptr;
  ui::Label* title = nullptr;
  ui::Image* frame = nullptr;
  ui::Image* icon = nullptr;
  ui::Label* name = nullptr;
  ui::Label* rarity = nullptr;
  ui::Label* level = nullptr;
  ui::Image* barFill = nullptr;
  ui::Label* fragmentHave = nullptr;
  ui::Label* ownedEffect = nullptr;
  Node* lines = nullptr;  // a column for the item's own lines
  Node* unowned = nullptr;
  ButtonBase* ads = nullptr;
  ui::Label* adsCount = nullptr;
  ButtonBase* equip = nullptr;
  ButtonBase* unequip = nullptr;
  ButtonBase* enhance = nullptr;
};

// With `actions` false the window has no buttons: a preview.
DetailFrame MakeDetailFrame(Node& root, bool actions);

// A button that a collectible screen acts with: a tone, a localized label, a red dot and the slate cover
// it wears while it cannot be pressed.
ButtonBase& ActionButton(Node& parent, std::string name, kit::Tone tone, std::string_view key,
                         glm::vec2 size);

// The fragment part of a window: a full bar with `maxText` at the top level, else the fragments against
// the cost of the item's level, green once they cover it.
void ShowFragmentPart(ui::Image& fill, ui::Label& have, const ProgressData& record, int32_t cost,
                      std::string_view maxText);

// A line of the item's own column.
ui::Label& DetailLine(const DetailFrame& frame, std::string name);
// A line of the item's own column with a muted name (a text key) before its value; returns the value.
ui::Label& DetailValue(const DetailFrame& frame, std::string name, std::string_view key);

}  // namespace lf
