#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>

#include "engine/render/color.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

// The interface kit: every screen of the game is laid out from these builders, so that each screen is a
// few dozen lines and all share one look (lantern-lit dusk: slate panels, warm amber light, buttons by
// meaning). Sizes are canvas units of the 1080-wide screen; nothing is smaller than a 28 label or a 96
// touch target. Builders make nodes under a parent and return what a screen wires to its fields.
namespace lf::kit {

using render::Color;

// The palette.
namespace palette {
inline constexpr Color kText{1.0f, 0.973f, 0.918f, 1};           // #FFF8EA
inline constexpr Color kMuted{0.682f, 0.714f, 0.863f, 1};        // #AEB6DC
inline constexpr Color kLevel{1.0f, 0.839f, 0.353f, 1};          // #FFD65A
inline constexpr Color kGain{0.659f, 0.941f, 0.471f, 1};         // #A8F078
inline constexpr Color kUnaffordable{1.0f, 0.416f, 0.416f, 1};   // #FF6A6A
inline constexpr Color kInk{0.098f, 0.059f, 0.157f, 1};          // #190F28, outlines of text and panels
inline constexpr Color kBackdrop{0.055f, 0.039f, 0.133f, 0.8f};  // #0E0A22 at 80%, behind popups
inline constexpr Color kBadge{0.961f, 0.220f, 0.290f, 1};        // #F5384A
}  // namespace palette

// What a text is, which sets its size and outline.
enum class Role {
  Critical,  // 64
  Title,     // 52
  Value,     // 44
  Button,    // 40
  Name,      // 34
  Label,     // 28
};

// What a button means, which sets its colour.
enum class Tone {
  Confirm,  // green: spend, confirm
  Bonus,    // amber: bonus, advertisement, the open tab
  Free,     // blue: a free action
  Danger,   // red: close, danger
  Neutral,  // slate: neutral; unaffordable shows a red price on it
};

// Rarity, which sets frames and colours: common to exotic.
inline constexpr int kRarityCount = 7;
Color RarityColor(int rarity);
std::string_view RarityName(int rarity);  // "common" ... "exotic", as the frames are named

// --- text

// A label of a role; `text` is shown as given.
ui::Label& Text(Node& parent, std::string name, Role role, std::string_view text = {},
                ui::Align align = ui::Align::Centre);
// A wrapped paragraph that stretches across its parent and grows to fit its lines.
ui::Label& Paragraph(Node& parent, std::string name, std::string_view text = {});
void Style(ui::Label& label, Role role, ui::Align align = ui::Align::Centre);

// --- pictures and panels

ui::Image& Picture(Node& parent, std::string name, std::string_view picture, glm::vec2 size);
// A nine-slice panel: "ui/panel", "ui/panel-dim", "ui/well" or "ui/window".
ui::Image& Panel(Node& parent, std::string name, std::string_view picture = "ui/panel");
// A full-screen dark cover that catches touches.
ui::Image& Backdrop(Node& parent);

// --- buttons

// A button of a tone with a text; it sinks when pressed and springs back.
ui::Button& Button(Node& parent, std::string name, Tone tone, std::string_view text,
                   glm::vec2 size = {360, 120});
// The button's label, for screens that change it.
ui::Label& ButtonLabel(ui::Button& button);
void SetTone(ui::Button& button, Tone tone);
// A round icon button (close, settings, info).
ui::Button& IconButton(Node& parent, std::string name, std::string_view icon, Tone tone, float size = 96);
ui::Button& CloseButton(Node& parent);

// A button with a title above a price: an icon and an amount. The price turns red when it cannot be paid.
struct CostButton {
  ui::Button* button;
  ui::Label* title;
  ui::Image* icon;
  ui::Label* price;
  void SetAffordable(bool affordable) const;
};
CostButton MakeCostButton(Node& parent, std::string name, Tone tone, std::string_view title,
                          std::string_view icon, glm::vec2 size = {264, 106});

// An amber button with the advertisement mark and a text (and a count of views left, when shown).
struct AdButton {
  ui::Button* button;
  ui::Label* text;
  ui::Label* count;
};
AdButton MakeAdButton(Node& parent, std::string name, std::string_view text, glm::vec2 size = {360, 120});

// --- marks

// A red dot at the top right of `owner` that hops every few seconds; hidden until shown.
Node& Badge(Node& owner);
// A dark cover with a lock and a line of text, over the whole of `owner`.
struct LockCover {
  Node* root;
  ui::Label* text;
};
LockCover MakeLockCover(Node& owner, std::string_view text = {});
// For a button whose own label must stay readable while it is locked (a countdown, a bonus): the cover
// goes under the button's label and its lock moves to the button's right end.
void LockBesideLabel(const LockCover& cover);

// --- items

// A tile for an item: its rarity frame, the icon, a level or amount line and a progress bar; the tile is a
// button. Marks (equipped, selected, badge) start hidden.
struct ItemTile {
  ui::Button* button;
  ui::Image* frame;
  ui::Image* icon;
  ui::Label* level;
  ui::Image* barFill;
  ui::Label* barText;
  Node* bar;
  Node* equipped;
  Node* selected;
  Node* badge;
  void SetRarity(int rarity) const;
  void SetProgress(int value, int max) const;
};
ItemTile MakeItemTile(Node& parent, std::string name, float size = 176, bool withBar = true);

// One reward as a popup lists it: a framed icon with "x3" and its name below.
struct RewardCell {
  Node* root;
  ui::Image* back;
  ui::Image* icon;
  ui::Label* amount;
  ui::Label* name;
};
RewardCell MakeRewardCell(Node& parent, std::string name, float size = 176);

// --- bars and counters

struct Bar {
  Node* root;
  ui::Image* fill;
  ui::Label* text;
  void Set(float fraction) const;
};
// `color` is "amber", "blue", "green" or "red".
Bar MakeBar(Node& parent, std::string name, std::string_view color, glm::vec2 size = {400, 40});

// A pill with an icon and a value, as the top bar shows the wallet.
struct Counter {
  Node* root;
  ui::Image* icon;
  ui::Label* value;
};
Counter MakeCounter(Node& parent, std::string name, std::string_view icon, float width = 280);

// --- lists

// A vertical list that scrolls: rows go under `content`, which grows to fit them.
struct List {
  ui::ScrollView* view;
  Node* content;
};
List MakeList(Node& parent, std::string name, float spacing = 8);
// A grid of equal cells that scrolls vertically.
List MakeGrid(Node& parent, std::string name, glm::vec2 cell, int columns, glm::vec2 spacing = {16, 16});

// --- layout helpers

// A node with a rectangle, anchored and sized as RectTransform::Place does.
Node& Box(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
// A node that fills its parent, with insets: left, bottom, right, top.
Node& Fill(Node& parent, std::string name, float left = 0, float bottom = 0, float right = 0, float top = 0);
// A column or a row whose children are laid one after another.
ui::LinearLayout& Column(Node& node, float spacing = 16, ui::Padding padding = {});
ui::LinearLayout& Row(Node& node, float spacing = 16, ui::Padding padding = {});
// Fixes the size a layout gives the node.
void Size(Node& node, glm::vec2 size);

}  // namespace lf::kit
