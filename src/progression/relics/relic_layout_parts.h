#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "core/sheet.h"
#include "core/wallet/button_base_item_value.h"
#include "data/tables/item_type.h"
#include "data/tables/research_tables.h"
#include "engine/scene/node.h"
#include "services/ads/button_ads_base.h"

// Builders that the relic screens share: a relic tile with its cover, marks and arrow, and the stone
// price and advertisement buttons. Canvas units.
namespace lf::relic_layout {

inline constexpr float kTileSize = 176;
inline constexpr float kArrowSize = 44;
// A tree's link before the node it leaves is complete: a faint trace of the lit one.
inline constexpr render::Color kLinkOff{0.682f, 0.714f, 0.863f, 0.3f};

struct Tile {
  kit::ItemTile tile;
  Node* cover;
  Node* arrow;
};
Tile MakeTile(Node& parent, std::string name, float size = kTileSize);

// The frame of a hero tab: the sheet panel on the tab bar with its title (a text key); its close button
// goes back to the battle.
kit::SheetFrame TabFrame(Sheet& sheet, Node& root, std::string_view titleKey);

// A child with a rectangle of a fixed size, for the rows and columns of a window.
Node& Block(Node& parent, std::string name, glm::vec2 size);

// A link of a drawn tree from one node's centre to another's: down, across and down again, in the
// tree's space (x to the right, y down from its top left). Returns its three straight pieces.
std::vector<ui::Image*> TreeLink(Node& tree, const std::string& name, glm::vec2 from, glm::vec2 to);

// The picture of a relic type: "icons/relics/bottles".
std::string TypePicture(RelicType type);

// The head of a tree's information panel: the dim panel at the top of `content`, a framed icon at its top
// left and the level line under the icon. Text placed right of the icon starts at `textLeft`.
struct InfoHead {
  Node* info;
  ui::Image* imageBg;
  ui::Image* imgIcon;
  ui::Label* txtAmount;
  float textLeft;
};
InfoHead MakeInfoHead(Node& content, std::string name, glm::vec2 size, float iconSize);
// The "Next:" line of an information panel at `at` (from its top left), with the bonus after it in the
// gain colour. Returns the line and its bonus text.
struct NextLine {
  Node* line;
  ui::Label* text;
};
NextLine MakeNextLine(Node& info, glm::vec2 at);

// A cost button in an item with a localized title; the stone button pays in relic stones. The item is set
// here, before any action is wired, so that every press pays.
ButtonBaseItemValue& CostButton(Node& parent, std::string name, std::string_view key, ItemType item,
                                std::string_view icon, glm::vec2 size);
ButtonBaseItemValue& StoneButton(Node& parent, std::string name, std::string_view key, glm::vec2 size);
// An advertisement button of a placement with a localized text and the views left.
ButtonAdsBase& AdButton(Node& parent, std::string name, std::string_view key, AdLocation location,
                        glm::vec2 size);

}  // namespace lf::relic_layout
