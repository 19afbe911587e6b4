// Draws each screen of the framework offscreen, as the player would see it over the battle, and checks that
// every text fits its box. With LF_SHOTS set to a folder, the pictures are written there for a look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/common_dialogs.h"
#include "core/fly_item_manager.h"
#include "core/kit/dialog.h"
#include "core/message_change_total_stats_popup.h"
#include "core/message_popup.h"
#include "core/popup_manager.h"
#include "core/popup_noti.h"
#include "core/popup_preview_item.h"
#include "core/sheet_controller.h"
#include "core/wallet/popup_confirm_purchase.h"
#include "data/player/player_data.h"
#include "data/tables/item_type.h"
#include "engine/platform/application.h"
#include "engine/render/graphics.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/frame_runner.h"
#include "engine/ui/canvas.h"
#include "engine/ui/localization.h"

namespace lf {
namespace {

// A sample sheet in the kit's frame, as the tabs' sheets are laid out.
class SampleSheet : public Sheet {
 public:
  // The body is the frame's own rect because that is the part a Sheet moves as it rises. One tab
  // is opened and the other left as made, so a single picture shows both looks.
  void Build(Node& root) {
    kit::SheetFrame frame = kit::MakeSheetFrame(root);
    body = *frame.body->Get<ui::RectTransform>();
    frame.title->SetText("Hero");
    kit::Paragraph(*frame.content, "txtDes", "Vashrel's gear, skills and relics gather here.");
    kit::MakeTab(*frame.tabs, "tabGear", "icons/attack", "Gear").SetOpen(true);
    kit::MakeTab(*frame.tabs, "tabSkill", "icons/skills/arcane-hoop", "Skills");
  }
};

class Screens : public ::testing::Test {
 protected:
  // Templates are registered before the scene loads, because Build() hands icon to the fly manager
  // and the test opens the popups by type. By the end of the constructor the pointers that Build()
  // fills must be set, as the test body uses them at once.
  Screens() {
    data = std::filesystem::temp_directory_path() / "lanternfall-screens-test";
    std::filesystem::create_directories(data);
    AppOptions options;
    options.dataDir = data;
    options.window = false;
    options.offscreen = true;
    options.size = {1080, 1920};
    options.seed = 3;
    app = std::make_unique<Application>(options);
    Templates& templates = app->runtime().templates();
    RegisterCommonDialogs(templates);
    templates.RegisterComponent<PopupConfirmPurchase>("UI/Popups/PopupConfirmPurchase");
    sheet = &templates.RegisterComponent<SampleSheet>("UI/Sheets/SampleSheet");
    icon = &templates.Register("UI/ItemIconUI", [](Node& root) {
      root.Add<ui::RectTransform>().sizeDelta = {88, 88};
      root.Add<ui::Image>().raycastTarget = false;
      root.Add<ItemIconUI>();
    });
    app->runtime().scenes().Register("Shots", [this](Scene& scene) { Build(scene); });
    app->runtime().scenes().Load("Shots");
    Frame();
  }
  // Resets the application while the other members still exist. Left to member order, counter
  // would be destroyed before the application whose scene holds its node.
  ~Screens() override { app.reset(); }

  // Builds the "Shots" scene and fills the fixture's pointers. PlayerData is loaded before the
  // canvas is made, and the arena serves twice: as the popups' safeArena and as the layer the
  // coins fly over.
  void Build(Scene& scene) {
    scene.AddRoot("PlayerData").Add<PlayerData>().LoadData();
    Node& canvas = scene.AddRoot("Canvas");
    canvas.Add<ui::RectTransform>();
    canvas.Add<ui::Canvas>();
    // A dusk backdrop standing in for the battle behind the popups.
    ui::Image& sky = kit::Panel(canvas, "sky", "");
    sky.color = render::Color{0.227f, 0.173f, 0.471f, 1};  // #3A2C78
    kit::Counter coins = kit::MakeCounter(canvas, "coins", "icons/coin");
    coins.root->Get<ui::RectTransform>()->Place({0.5f, 1}, {0, -48}, {280, 64});
    coins.value->SetText("12.5A");
    counter = *coins.root;
    Node& sheets = kit::Fill(canvas, "sheets");
    Node& arena = kit::Fill(canvas, "safeArena");
    popups = &canvas.AddChild("PopupManager").Add<PopupManager>();
    popups->safeArena = arena;
    controller = &canvas.AddChild("SheetController").Add<SheetController>();
    controller->_sheetContainer = sheets;
    fly = &canvas.AddChild("FlyItemManager").Add<FlyItemManager>();
    fly->itemIconUI = icon;
    layer = &arena;
  }

  // The step is fixed at 1/60 s whatever the machine's speed, so frame counts are times:
  // Frames(20) lets a third of a second of animation pass. Nothing is drawn unless asked.
  void Frame(bool draw = false) { app->frames().Frame(1.0f / 60.0f, draw); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Draws a frame, checks that every shown text fits, and writes the picture when asked.
  void Shot(const std::string& name) {
    std::vector<ui::Label*> labels;
    controller->node().scene()->root(0).GetAllInChildren(labels);
    for (ui::Label* label : labels) EXPECT_FALSE(label->clipped()) << name << ": " << label->text();
    if (const char* folder = std::getenv("LF_SHOTS")) {
      // The request comes before the drawn frame, which is the one it is meant to catch.
      render::Graphics::Get().RequestScreenshot(std::filesystem::path(folder) / (name + ".png"));
    }
    // Drawing also advances time by one frame. The coins, for example, are pictured on frame 14 +
    // 1 = 15 after the claim and again on frame 15 + 30 + 1 = 46.
    Frame(true);
    EXPECT_EQ(log::ErrorCount(), 0) << name;
  }

  std::filesystem::path data;
  std::unique_ptr<Application> app;
  const Template* sheet = nullptr;
  const Template* icon = nullptr;
  PopupManager* popups = nullptr;
  SheetController* controller = nullptr;
  FlyItemManager* fly = nullptr;
  Node* layer = nullptr;
  Ref<Node> counter;
};

// Each popup gets some frames to play its entrance, is pictured, and is put away before the next
// opens, so that no picture shows two of them.
TEST_F(Screens, EachScreenDrawsWithItsTextsInsideTheirBoxes) {
  popups->OpenPopup<MessagePopup>([](MessagePopup& m) { m.SetText("Unlocks at quest 12", true); });
  Frames(20);
  Shot("message");
  popups->Find<MessagePopup>()->Hide();

  popups->OpenPopup<PopupNoti>([](PopupNoti& t) { t.des = "Need more materials"; });
  Frames(40);
  Shot("toast");
  popups->Find<PopupNoti>()->node().SetActive(false);

  popups->OpenPopup<PopupNoAd>();
  Frames(20);
  Shot("no-ad");
  popups->Find<PopupNoAd>()->Hide();

  popups->OpenPopup<PopupPreviewItem>([](PopupPreviewItem& p) {
    p.SetUp("Gem", "Gems buy summons, keys and the shop's best offers.", {900, 700, 0}, "icons/gem");
  });
  Frames(3);
  Shot("preview");
  popups->Find<PopupPreviewItem>()->Hide();

  // The balance is set before the popup opens: 120 gems against a price of 300, so the picture
  // shows a purchase the player cannot afford.
  PlayerData::Instance()->SetValue(ItemType::Gem, LargeNumber(120));
  popups->OpenPopup<PopupConfirmPurchase>([](PopupConfirmPurchase& p) {
    p.Init("Unlock slot", "Open the third trait slot for good?", ItemType::Gem, LargeNumber(300), nullptr);
  });
  Frames(20);
  Shot("purchase");
  popups->Find<PopupConfirmPurchase>()->Hide();

  popups->OpenPopup<MessageChangeTotalStatsPopup>(
      [](MessageChangeTotalStatsPopup& m) { m.SetUp(LargeNumber(48600), LargeNumber(1200), false); });
  Frames(30);
  Shot("power");
  // Nothing hides this popup; 90 frames, or 1.5 seconds, pass before the sheet is opened.
  Frames(90);

  SheetButton& tab = controller->node().AddChild("tab").Add<SheetButton>();
  tab.sheet = sheet;
  tab.OnClick();
  // Eight frames catch the sheet on its way up; the 20 that follow leave it time to settle.
  Frames(8);
  Shot("sheet-rising");
  Frames(20);
  Shot("sheet");
  tab.CloseSheet();

  fly->ClaimFlyItemSprite("icons/coin", *layer, {540, 900, 0}, counter,
                          RandomDirectionRange({-1, -0.3f}, {1, 1}, 120, 260), 0.4f, 0.1f, 5, nullptr,
                          nullptr);
  Frames(14);
  Shot("coins-arc");
  Frames(30);
  Shot("coins-fly");
}

}  // namespace
}  // namespace lf
