/*
 * Checks the tabs that open sheets inside an owner, and the badges they show. A tab asks its owner
 * to open its sheet if the game has a template for it, and shows a lock if not. Its badge follows
 * a test registered for its notification kind, or a forced notice, and the skill kind is passed on
 * to the hero tab of the main bar. Trees are built switched off where showing them already makes
 * the tabs act.
 */
#include "progression/heroes/button_sheet_control.h"

#include <gtest/gtest.h>

#include "core/sheet_controller.h"
#include "core/shell/sheet_button_tabs.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

// An owner that opens what it is asked to and remembers the last button.
class TabOwner : public Behaviour, public SheetTabOwner {
 public:
  // Counts each request, so a test can tell a tab that never asked from one that asked and got a
  // sheet. The sheet is placed under the owner's node.
  Sheet* OpenSheet(ButtonSheetControl& button, const Template& sheetTemplate) override {
    last = button;
    ++opened;
    return sheetTemplate.Instantiate(&node()).Get<Sheet>();
  }
  Ref<ButtonSheetControl> last;
  int opened = 0;
};

class ButtonSheetControlTest : public testing::EngineTest {
 protected:
  // The component is added before its fields are set. A parent that is switched off during this
  // keeps the tab from acting while its path and owner are still missing.
  ButtonSheetControl& AddTab(Node& parent, std::string name, std::string path, Component* owner) {
    Node& node = parent.AddChild(std::move(name));
    auto& tab = node.Add<ButtonSheetControl>();
    tab.sheetPath = std::move(path);
    tab.sheetControl = owner;
    tab.notification = node.AddChild("badge");
    tab.lockObj = node.AddChild("lock");
    return tab;
  }
};

TEST_F(ButtonSheetControlTest, ATabOpensItsSheetThroughItsOwnerAndOnlyWhenTheGameHasThatSheet) {
  // Only this path gets a template; the one of the second tab is left unregistered, which is what
  // locks it.
  runtime->templates().Register("UI/Sheets/SheetKnown", [](Node& root) { root.Add<Sheet>(); });
  Node& root = scene->AddRoot("Owner");
  root.SetActive(false);
  auto& owner = root.Add<TabOwner>();
  ButtonSheetControl& known = AddTab(root, "known", "UI/Sheets/SheetKnown", &owner);
  ButtonSheetControl& later = AddTab(root, "later", "UI/Sheets/SheetLater", &owner);
  // Has to be set before the root is switched on, since being shown is what opens the first tab.
  known.isFirstOpen = true;
  root.SetActive(true);
  Frames();

  EXPECT_EQ(owner.opened, 1) << "the first tab opens when its owner is shown";
  EXPECT_EQ(owner.last.get(), &known);
  ASSERT_NE(known.GetSheet(), nullptr);
  EXPECT_FALSE(known.lockObj->activeSelf());
  EXPECT_TRUE(later.lockObj->activeSelf()) << "a tab without a sheet shows its lock";
  later.OnClick();
  EXPECT_EQ(owner.opened, 1);
  EXPECT_EQ(later.GetSheet(), nullptr);

  // No frame runs between the switch and the count, so the sheet is asked for during the
  // activation itself.
  root.SetActive(false);
  root.SetActive(true);
  EXPECT_EQ(owner.opened, 2) << "and again each time it is shown";
}

TEST_F(ButtonSheetControlTest, ATabWhoseOwnerHoldsNoTabsDoesNothing) {
  runtime->templates().Register("UI/Sheets/SheetKnown", [](Node& root) { root.Add<Sheet>(); });
  Node& root = scene->AddRoot("Owner");
  // A component that isn't a SheetTabOwner. The template is registered, so the owner is the one
  // thing that keeps the click from opening a sheet.
  auto& notAnOwner = root.Add<Sheet>();
  ButtonSheetControl& tab = AddTab(root, "tab", "UI/Sheets/SheetKnown", &notAnOwner);
  Frames();
  tab.OnClick();
  EXPECT_EQ(tab.GetSheet(), nullptr);
}

TEST_F(ButtonSheetControlTest, BadgesFollowTheirTestsAndTheHeroKindsReachTheHeroTab) {
  Node& bar = scene->AddRoot("Bar");
  bar.SetActive(false);
  auto& controller = bar.Add<SheetController>();
  auto& heroTab = bar.AddChild("tabHero").Add<SheetButtonHero>();
  heroTab.noti = bar.AddChild("heroBadge");
  // The bar is off until its controller knows the hero button, through which the hero kinds reach
  // that tab.
  controller._heroSheetButton = heroTab;
  Node& root = scene->AddRoot("Owner");
  root.SetActive(false);
  auto& owner = root.Add<TabOwner>();
  // These tabs have no sheet path, as only their badges matter here.
  ButtonSheetControl& skills = AddTab(root, "skills", "", &owner);
  skills.notificationType = NotificationType::SkillInfo;
  ButtonSheetControl& other = AddTab(root, "other", "", &owner);
  other.notificationType = NotificationType::NotiDungeon;
  bar.SetActive(true);
  root.SetActive(true);
  Frames();
  EXPECT_FALSE(skills.notification->activeSelf()) << "no test registered: no badge";

  bool skillWaiting = true;
  // The test captures the flag by reference, so changing the variable later changes the answer
  // without registering again.
  TabBadgeTests::Set(NotificationType::SkillInfo, [&skillWaiting] { return skillWaiting; });
  // With false the notice isn't forced: the tab asks the registered test, which says yes, and the
  // hero tab lists the skills as a source.
  NotificationEvent::TriggerNotiSheet(NotificationType::SkillInfo, false);
  EXPECT_TRUE(skills.notification->activeSelf());
  EXPECT_TRUE(heroTab.noti->activeSelf());
  EXPECT_EQ(heroTab.listNotifications(), std::vector<int>{SheetButtonHero::kSkills});

  skillWaiting = false;
  // Asking the tab directly also takes the source back from the hero tab, so its badge goes out
  // with the last one.
  skills.CheckNotification();
  EXPECT_FALSE(skills.notification->activeSelf());
  EXPECT_FALSE(heroTab.noti->activeSelf());

  // The registered test still answers no at this point, so the badge can only come from the forced
  // notice.
  NotificationEvent::TriggerNotiSheet(NotificationType::SkillInfo, true);
  EXPECT_TRUE(skills.notification->activeSelf()) << "a forced notice shows the badge without asking";
  EXPECT_FALSE(other.notification->activeSelf()) << "another kind's notice leaves a tab alone";
}

// The sources run from 0 to 3, and -1 says that a kind has no place on the hero tab.
TEST(TabBadgeRules, EachHeroKindHasItsSourceAndTheShopKindsNone) {
  EXPECT_EQ(HeroButtonSource(NotificationType::HeroInfo), 0);
  EXPECT_EQ(HeroButtonSource(NotificationType::SkillInfo), 1);
  EXPECT_EQ(HeroButtonSource(NotificationType::RelicInfo), 2);
  EXPECT_EQ(HeroButtonSource(NotificationType::MasteryInfo), 3);
  EXPECT_EQ(HeroButtonSource(NotificationType::FreeGem), -1);
  EXPECT_EQ(HeroButtonSource(NotificationType::SummonAds), -1);
}

}  // namespace
}  // namespace lf
