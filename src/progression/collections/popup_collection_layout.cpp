/*
 * Builds the nodes of the collection popup from the game tables: a dialog with a row of tabs and,
 * for each tab, a scrolling page with one panel per collection. PopupCollection::Build makes the
 * pages, ItemCollectionTotal::Build fills a panel, and ItemCollectionElement::Build makes one
 * member cell. Levels, button states and most panel texts stay empty here and are filled when
 * OnInit runs. The gameTables pointer must be set beforehand, and the tables must outlive the
 * popup because panels keep pointers into them.
 */
#include <fmt/format.h>

#include "core/kit/dialog.h"
#include "core/kit/kit.h"
#include "engine/ui/localized_label.h"
#include "progression/collectibles/detail_frame.h"
#include "progression/collections/popup_collection.h"

namespace lf {

namespace {
constexpr float kWidth = 980;
constexpr glm::vec2 kListSize{900, 1060};
constexpr glm::vec2 kRowSize{880, 300};
constexpr float kMemberSize = 104;
constexpr glm::vec2 kEnhanceSize{220, 110};

struct TabArt {
  CollectionType type;
  const char* icon;
  const char* key;
};
// The position in this array is the tab index, so the order must match TabOf, and the length must
// match kTabs, which bounds the loop that reads it.
constexpr TabArt kTabArt[] = {{CollectionType::Gear, "weapons/blade-steel", "text_Weapons"},
                              {CollectionType::Skill, "icons/tabs/skills", "text_Skills"},
                              {CollectionType::Companions, "icons/tab-pet", "text_Companions"}};

// A member's picture and rarity frame.
std::pair<std::string, int32_t> MemberLook(const GameTables& tables, CollectionType type, int32_t id) {
  // A member's id doubles as its row position in the kind's table, so reordering a table would
  // change which member a collection shows. An id outside the table makes at() throw.
  switch (type) {
    case CollectionType::Gear: {
      const GearData& gear = tables.weapons.gearsData.at(static_cast<std::size_t>(id));
      return {gear.icon, static_cast<int32_t>(gear.rarity)};
    }
    case CollectionType::Skill: {
      const SkillData& skill = tables.skills.rows.at(static_cast<std::size_t>(id));
      return {skill.icon, static_cast<int32_t>(skill.rarity)};
    }
    case CollectionType::Companions: {
      const CompanionData& companion = tables.companions.rows.at(static_cast<std::size_t>(id));
      return {companion.iconNoBanner, static_cast<int32_t>(companion.rarity)};
    }
  }
  // Reached only for a type outside the three kinds.
  return {"icons/plus", 0};
}
}  // namespace

void ItemCollectionElement::Build(Node& root) {
  root.Add<ui::RectTransform>();
  kit::Size(root, {kMemberSize, kMemberSize});
  // The frame is the cell's own image and has no picture until SetUp picks one by rarity.
  frame = root.Add<ui::Image>();
  icon = kit::Picture(root, "icon", "icons/plus", {kMemberSize * 0.66f, kMemberSize * 0.66f});
  icon->node().Get<ui::RectTransform>()->anchoredPosition = {0, 8};
  kit::LockCover lock = kit::MakeLockCover(root);
  // The cover's own text is hidden because the level label already tells how far the member is
  // from the goal.
  lock.text->node().SetActive(false);
  lockObj = *lock.root;
  level = kit::Text(root, "level", kit::Role::Label, "", ui::Align::Bottom);
  level->node().Get<ui::RectTransform>()->Inset(4, 6, 4, 0);
}

void ItemCollectionTotal::Build(Node& root, const CollectionData& row, CollectionType type,
                                const GameTables& tables) {
  // Only the address is kept, so the row must stay where it is in its table for as long as this
  // panel lives.
  collection = &row;
  root.Add<ui::RectTransform>();
  kit::Size(root, kRowSize);
  root.Add<ui::Image>().SetPicture("ui/panel-dim");
  kit::Column(root, 12, {28, 28, 20, 20});
  Node& head = root.AddChild("head");
  head.Add<ui::RectTransform>();
  kit::Row(head, 16);
  kit::Size(head, {kRowSize.x - 56, 52});
  txtDes = kit::Text(head, "txtDes", kit::Role::Name, "", ui::Align::Left);
  // The name takes what the fixed bonus label leaves: 824 wide, less 360 and the gap of 16, is
  // 448.
  txtDes->node().Add<ui::LayoutElement>().flexibleWidth = 1;
  txtStats = kit::Text(head, "txtStats", kit::Role::Name, "", ui::Align::Right);
  txtStats->color = kit::palette::kGain;
  kit::Size(txtStats->node(), {360, 52});
  Node& body = root.AddChild("body");
  body.Add<ui::RectTransform>();
  kit::Row(body, 8).align = ui::Align::Left;
  // The 56 taken off is the panel's left and right padding of 28 each, which leaves 824. Five
  // members of 104, the button of 220 and six gaps of 8 come to 788, so 36 is left for the spacer.
  // A sixth member would need 900 and overflow.
  kit::Size(body, {kRowSize.x - 56, kMemberSize + 40});
  rectTransformSpamItem = body;
  for (const int32_t id : row.id) {
    Node& cell = body.AddChild("item");
    auto& item = cell.Add<ItemCollectionElement>();
    item.Build(cell);
    const auto [picture, rarity] = MemberLook(tables, type, id);
    // The id stored here is what InitStart and UpdateLevelItem later use to find the member's
    // level.
    item.SetUp(picture, rarity, id);
    items.emplace_back(item);
  }
  // The room left over, and none more: a row of five still keeps its button inside.
  Node& spacer = body.AddChild("spacer");
  spacer.Add<ui::RectTransform>();
  auto& room = spacer.Add<ui::LayoutElement>();
  room.preferredWidth = 0;
  room.flexibleWidth = 1;
  // Added after the spacer, which pushes it to the right edge. Its label starts empty and is
  // written by SetText.
  btnEnhance = ActionButton(body, "btnEnhance", kit::Tone::Confirm, "", kEnhanceSize);
  txtEnhance = kit::ButtonLabel(*btnEnhance->Button());
  noti = btnEnhance->noti;
}

void PopupCollection::Build(Node& root) {
  kit::Dialog dialog = kit::MakeDialog(root, {.width = kWidth});
  rootCanvas = dialog.body;
  btnClose = *dialog.close;
  dialog.title->node().Add<ui::LocalizedLabel>().key = "text_Collection";

  Node& tabs = dialog.content->AddChild("tabs");
  tabs.Add<ui::RectTransform>();
  kit::Row(tabs, 12);
  kit::Size(tabs, {kListSize.x, 104});
  Node& area = kit::Box(*dialog.content, "area", {0.5f, 0.5f}, {0, 0}, kListSize);
  kit::Size(area, kListSize);
  area.Add<ui::Image>().SetPicture("ui/well");
  // Each pass adds one entry to the button, badge, face, text and page lists, so a single tab
  // index addresses the same tab in all five.
  for (int tab = 0; tab < kTabs; ++tab) {
    const TabArt& art = kTabArt[tab];
    const kit::Tab made = kit::MakeTab(tabs, fmt::format("btn{}", tab), art.icon, "");
    made.text->node().Add<ui::LocalizedLabel>().key = art.key;
    btn.emplace_back(*made.button);
    noti.emplace_back(*made.badge);
    tabFaces.emplace_back(*made.face);
    tabTexts.emplace_back(*made.text);

    // The pages fill the same area on top of each other; OnInit hides them and OnClickButton shows
    // one at a time.
    Node& page = kit::Fill(area, fmt::format("mainCollections{}", tab));
    auto& main = page.Add<MainCollection>();
    main.index = tab;
    main.sheetCollection = *this;
    // There must be a table for each kind in kTabArt, since the loop below reads it directly.
    main.itemCollectionDataSo = gameTables->GetCollections(art.type);
    const kit::List list = kit::MakeList(page, "list", 16);
    list.content->Get<ui::LinearLayout>()->padding = {10, 10, 12, 12};
    main.scrollViewStats = *list.view;
    // Bound by reference on purpose: the panel keeps the row's address, and a copy would be gone
    // after the pass.
    for (const CollectionData& row : main.itemCollectionDataSo->collections) {
      Node& node = list.content->AddChild("itemCollectionTotals");
      auto& total = node.Add<ItemCollectionTotal>();
      // The link upward must be in place before InitStart, whose first CheckStatButton already
      // reports to the tab through it.
      total.mainCollection = main;
      total.Build(node, row, art.type, *gameTables);
      main.itemCollectionTotals.emplace_back(total);
    }
    mainCollections.emplace_back(main);
  }
}

}  // namespace lf
