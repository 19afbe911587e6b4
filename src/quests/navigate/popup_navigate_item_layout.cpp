/*
 * Builds the not-enough window: a dialog with the item's icon and line, then one hidden row for
 * each entry of a fixed table of items and places. It fills the fields that the popup's Init,
 * DisplayItem and OnClosePopup work through, so it has to run before them. All rows are made once,
 * whatever the item; showing the popup only switches on those that match.
 */
#include <array>

#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "engine/ui/localization.h"
#include "quests/navigate/popup_navigate_item.h"

namespace lf {
namespace {

constexpr float kDialogWidth = 880;
constexpr glm::vec2 kEntrySize{780, 132};
constexpr glm::vec2 kGoSize{220, 104};
constexpr float kIconSize = 128;

// Where each item can be had, in the order the entries show; the text of each is "nav_" + the place.
struct Way {
  ItemType item;
  NavigatePlace place;
};
// An item may stand here several times, one row for each place. Rows follow the table, not the
// item: EvilHuntKey has rows 14 and 16, with a GoldRushKey row between them that stays hidden. An
// item without an entry gets the icon and the line but no rows.
constexpr std::array kWays{
    Way{ItemType::Gem, NavigatePlace::SheetShopGem},
    Way{ItemType::Gem, NavigatePlace::PopupDailyQuest},
    Way{ItemType::Gem, NavigatePlace::SheetDungeon},
    Way{ItemType::Coin, NavigatePlace::SheetBattle},
    Way{ItemType::Coin, NavigatePlace::SheetDungeon},
    Way{ItemType::Coin, NavigatePlace::PopupBlessing},
    Way{ItemType::ExpShard, NavigatePlace::PopupDailyQuest},
    Way{ItemType::ExpShard, NavigatePlace::SheetPackage},
    Way{ItemType::RelicStone, NavigatePlace::SheetDungeon},
    Way{ItemType::TraitPoint, NavigatePlace::SheetDungeon},
    Way{ItemType::MineCube, NavigatePlace::ScreenMine},
    Way{ItemType::Emerald, NavigatePlace::ScreenMine},
    Way{ItemType::Pickaxe, NavigatePlace::PopupDailyQuest},
    Way{ItemType::Pickaxe, NavigatePlace::SheetPackage},
    Way{ItemType::EvilHuntKey, NavigatePlace::PopupDailyQuest},
    Way{ItemType::GoldRushKey, NavigatePlace::PopupDailyQuest},
    Way{ItemType::EvilHuntKey, NavigatePlace::SheetPackage},
    Way{ItemType::GoldRushKey, NavigatePlace::SheetPackage},
};

}  // namespace

void PopupNavigateItem::Build(Node& root) {
  const ui::Localization& texts = ui::Localization::Get();
  kit::Dialog dialog = kit::MakeDialog(root, {.width = kDialogWidth});
  rootCanvas = dialog.body;
  btnClose = dialog.close;
  dialog.title->SetText(texts.Localize("nav_Title"));
  // The icon keeps its size in the column that lays out the window.
  Node& line = kit::Box(*dialog.content, "item", {0.5f, 0.5f}, {0, 0}, {kIconSize, kIconSize});
  kit::Size(line, {kIconSize, kIconSize});
  Node& well = kit::Box(line, "well", {0.5f, 0.5f}, {0, 0}, {kIconSize, kIconSize});
  well.Add<ui::Image>().SetPicture("ui/well");
  // The picture is 96 units wide in the 128 well. The gem is a first picture; Init sets the item's
  // own.
  icItem = kit::Picture(well, "icItem", "icons/gem", {kIconSize * 0.75f, kIconSize * 0.75f});
  txtNotEnough = kit::Text(*dialog.content, "txtNotEnough", kit::Role::Name);

  for (std::size_t i = 0; i < kWays.size(); ++i) {
    const Way& way = kWays[i];
    Node& row = dialog.content->AddChild("navigateItem" + std::to_string(i));
    row.Add<ui::RectTransform>().sizeDelta = kEntrySize;
    kit::Size(row, kEntrySize);
    row.Add<ui::Image>().SetPicture("ui/panel-dim");
    ui::Label& name = kit::Text(row, "txtPlace", kit::Role::Name,
                                texts.Localize("nav_" + std::string(ToString(way.place))), ui::Align::Left);
    // Room is kept for the button: 260 units, made of its 220, its 16 from the edge and a gap of
    // 24.
    name.node().Get<ui::RectTransform>()->Inset(32, 0, kGoSize.x + 40, 0);
    ui::Button& go = kit::Button(row, "btnNavigate", kit::Tone::Confirm, texts.Localize("nav_Go"), kGoSize);
    go.node().Get<ui::RectTransform>()->Place({1, 0.5f}, {-16, 0}, kGoSize);
    auto& entry = row.Add<NavigateItem>();
    entry.itemType = way.item;
    entry.navigatePlace = way.place;
    // NavigateItem listens to this ButtonBase in OnBegin, so without it a press would lead
    // nowhere.
    entry.btnNavigate = go.node().Add<ButtonBase>();
    navigateItems.push_back(entry);
    // The row stays hidden until NavigateItem::Init finds its item asked for.
    row.SetActive(false);
  }
}

}  // namespace lf
