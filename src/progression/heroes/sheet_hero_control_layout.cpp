/*
 * Builds the node tree of the hero sheet in code: a container for the tab sheets and, over its
 * foot, a row of five tabs made from one table. Each pass of the loop turns a table row into a
 * button with icon, localized name, badge and lock cover, and ties it to this sheet as its owner.
 * The finished controls are then handed to the named fields by position.
 */
#include "core/kit/dialog.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_label.h"
#include "progression/heroes/sheet_hero_control.h"

namespace lf {
namespace {

struct TabArt {
  const char* name;
  const char* icon;
  const char* key;
  NotificationType badge;
  const char* sheet;
};
// The order here is both the order of the tabs on screen and the order in which Build assigns
// made[0] to made[4]; moving a row means changing those assignments as well.
constexpr TabArt kTabs[] = {
    {"heroInfoSheetButton", "icons/tabs/hero-info", "tab_HeroInfo", NotificationType::HeroInfo,
     "UI/Sheets/SheetHeroInfor"},
    {"skillSheetButton", "icons/tabs/skills", "tab_Skills", NotificationType::SkillInfo,
     "UI/Sheets/SheetSkill"},
    {"relicSheetButton", "icons/tabs/relics", "tab_Relics", NotificationType::RelicInfo,
     "UI/Sheets/SheetRelic"},
    {"masterySheetButton", "icons/tabs/mastery", "tab_Mastery", NotificationType::MasteryInfo,
     "UI/Sheets/SheetMastery"},
    {"traitSheetButton", "icons/tabs/traits", "tab_Traits", NotificationType::None, "UI/Sheets/SheetTrait"},
};
constexpr float kTabIconSize = 52;
// The tab row lies where a sheet frame keeps room for it, over the foot of the open tab's own frame.
constexpr float kTabsBottom = 24;
constexpr float kTabsHeight = 104;
constexpr float kTabsInset = 32;

}  // namespace

void SheetHeroControl::Build(Node& root) {
  // A root that already has a rectangle keeps its own placement; only a bare one is stretched.
  if (!root.Get<ui::RectTransform>()) root.Add<ui::RectTransform>().Stretch();
  // Each tab sheet brings its own frame and title; this sheet holds them and the row of tabs.
  sheetContainer = kit::Fill(root, "sheetContainer");
  Node& tabs = root.AddChild("tabs");
  auto& tabsRect = tabs.Add<ui::RectTransform>();
  tabsRect.anchorMin = {0, 0};
  tabsRect.anchorMax = {1, 0};
  tabsRect.pivot = {0.5f, 0};
  tabsRect.anchoredPosition = {0, kTabsBottom};
  // The anchors span the parent's width, so the x size is a difference from it: with insets of 32,
  // a parent 1000 wide gives a row of 936. The height is absolute, because both anchors sit at the
  // bottom.
  tabsRect.sizeDelta = {-2 * kTabsInset, kTabsHeight};
  auto& row = tabs.Add<ui::LinearLayout>(ui::LinearLayout::Axis::Horizontal);
  row.spacing = 12;
  row.controlCross = true;
  body = tabsRect;

  std::vector<Ref<ButtonSheetControl>> made;
  for (const TabArt& art : kTabs) {
    // The text is left empty because the LocalizedLabel added below supplies it from the key.
    const kit::Tab tab = kit::MakeTab(tabs, art.name, art.icon, "");
    // Five tabs share the row: the icon sits over a short name.
    tab.face->node().Find("icon")->Get<ui::RectTransform>()->Place({0.5f, 1}, {0, -6},
                                                                   {kTabIconSize, kTabIconSize});
    kit::Style(*tab.text, kit::Role::Label);
    // The last inset is 54, the icon's 52 plus 2, which keeps the name below the picture.
    tab.text->node().Get<ui::RectTransform>()->Inset(4, 4, 4, kTabIconSize + 2);
    tab.text->node().Add<ui::LocalizedLabel>().SetKey(art.key);
    auto& control = tab.button->node().Add<ButtonSheetControl>();
    control.notificationType = art.badge;
    control.notification = *tab.badge;
    control.sheetPath = art.sheet;
    control.sheetControl = this;
    control.rectTransform = *tab.button->node().Get<ui::RectTransform>();
    control.btnSelect = *tab.button;
    control.nameButton = *tab.text;
    control.bgButton = *tab.face;
    const kit::LockCover lock = kit::MakeLockCover(tab.button->node());
    // The cover's text is hidden, so a locked tab shows the cover alone.
    lock.text->node().SetActive(false);
    control.lockObj = *lock.root;
    made.emplace_back(control);
  }
  heroInfoSheetButton = made[0];
  skillSheetButton = made[1];
  relicSheetButton = made[2];
  masterySheetButton = made[3];
  traitSheetButton = made[4];
  heroInfoSheetButton->isFirstOpen = true;
  // These are the same buttons the controls listen to, taken from the fields just assigned, so a
  // tutorial spotlight points at the real tab.
  btnSkill = skillSheetButton->btnSelect;
  btnRelic = relicSheetButton->btnSelect;
  btnMastery = masterySheetButton->btnSelect;
  btnTrait = traitSheetButton->btnSelect;
}

}  // namespace lf
