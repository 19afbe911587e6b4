// Pictures the shop's screens offscreen with the game's own renderer, for a look beside the mock-ups:
// shop_shots <folder>.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

#include <unistd.h>

#include "core/popup_manager.h"
#include "data/player/player_data.h"
#include "data/tables/game_tables.h"
#include "engine/platform/application.h"
#include "engine/render/graphics.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/time/frame_runner.h"
#include "engine/ui/canvas.h"
#include "engine/ui/localization.h"
#include "shop/guild/guild_setup.h"
#include "shop/guild/sheet_collector_guild.h"
#include "shop/rewards/reward_popup_shop.h"
#include "shop/rewards/reward_summary_popup.h"
#include "shop/spin/popup_spin.h"
#include "shop/summon/summon_reward_popup.h"

namespace {

// Each step advances the game by the same time however long it takes to run, so the frame counts
// below are game time: 90 frames are 1.5 seconds.
constexpr float kFrameSeconds = 1.0f / 60.0f;

void Frames(lf::Application& app, int count) {
  for (int frame = 0; frame < count; ++frame) app.frames().Frame(kFrameSeconds, frame == count - 1);
}

// The screenshot is requested before the second step, the one passed true, so that step can
// deliver it. A caller should first run enough frames for the screen to settle.
void Shoot(lf::Application& app, const std::filesystem::path& file) {
  app.frames().Frame(kFrameSeconds, false);
  lf::render::Graphics::Get().RequestScreenshot(file);
  app.frames().Frame(kFrameSeconds, true);
  std::cout << "wrote " << file.string() << "\n";
}

// Builds the least a popup needs: a canvas, a safe area, the player's data and the popup manager.
// The rest of the program reaches the last two through their Instance() calls, so this scene has
// to be loaded before any popup is opened.
void BuildStage(lf::Scene& scene) {
  lf::Node& canvas = scene.AddRoot("Canvas");
  canvas.Add<lf::ui::RectTransform>();
  auto& screen = canvas.Add<lf::ui::Canvas>();
  lf::Node& ground = canvas.AddChild("ground");
  ground.Add<lf::ui::RectTransform>().Stretch();
  ground.Add<lf::ui::Image>().color = lf::render::Color{0.16f, 0.12f, 0.35f, 1};
  lf::Node& arena = canvas.AddChild("safeArena");
  arena.Add<lf::ui::RectTransform>().Stretch();
  scene.AddRoot("PlayerData").Add<lf::PlayerData>().LoadData();
  auto& popups = canvas.AddChild("PopupManager").Add<lf::PopupManager>();
  popups.canvas = screen;
  popups.safeArena = arena;
}

}  // namespace

// Takes the pictures one after another in a single running app. Each screen has its template
// registered first, is opened, given frames to settle, shot, and hidden before the next one so
// that it does not show in the later pictures.
int main(int argc, char** argv) {
  const std::filesystem::path out = argc > 1 ? argv[1] : "build/shots";
  std::filesystem::create_directories(out);
  // The process id keeps runs at the same time from sharing a save folder.
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("lanternfall-shots-" + std::to_string(::getpid()));
  std::filesystem::create_directories(data);
  {
    // The app lives in an inner block so that it is destroyed before its data folder is removed at
    // the end.
    lf::AppOptions options;
    options.dataDir = data;
    options.window = false;
    options.offscreen = true;
    options.size = {1080, 1920};
    lf::Application app(options);
    lf::ui::Localization::Get().LoadTables(lf::ui::Localization::DefaultFolder());
    app.runtime().templates().RegisterComponent<lf::RewardPopupShop>("UI/Popups/RewardPopupShop");
    app.runtime().scenes().Register("Shots", BuildStage);
    app.runtime().scenes().Load("Shots");
    Frames(app, 1);

    lf::PopupManager::Instance()->OpenPopup<lf::RewardPopupShop>([](lf::RewardPopupShop& popup) {
      popup.ShowReward({popup.RecordOf({lf::RewardType::Coin, lf::LargeNumber(24800)}),
                        popup.RecordOf({lf::RewardType::Gem, lf::LargeNumber(120)}),
                        popup.RecordOf({lf::RewardType::WoodenChest, lf::LargeNumber(3)})});
      // Switched on by hand so that the advertisement button is in the picture.
      popup.adsButton->node().SetActive(true);
    });
    Frames(app, 90);
    Shoot(app, out / "reward-popup.png");
    lf::PopupManager::Instance()->Find<lf::RewardPopupShop>()->Hide();

    const lf::GameTables tables = lf::LoadGameTables(lf::DefaultTablesFolder());
    app.runtime().templates().RegisterComponent<lf::PopupSpin>("UI/Popups/PopupSpin");
    // Fetched before it is opened, because the spin data has to be in place by then. The popup
    // keeps a pointer into tables, which must stay alive while the popup is in use.
    auto& spin = lf::PopupManager::Instance()->GetPopup<lf::PopupSpin>();
    spin.rewardSpinDataSo = &tables.spin;
    lf::PopupManager::Instance()->OpenPopup<lf::PopupSpin>();
    Frames(app, 30);
    Shoot(app, out / "spin.png");
    spin.Hide();

    // An 11-pull with one of each rarity among the gear, the rarest last.
    app.runtime().templates().RegisterComponent<lf::SummonRewardPopup>("UI/Popups/SummonRewardPopup");
    std::vector<lf::SummonResult> pulls;
    for (int rarity = 0; rarity < 7; ++rarity) {
      for (const auto& gear : tables.weapons.gearsData) {
        // The limit is on the whole list, not on one rarity: 1 after rarity 0, 3 after rarity 1, 5
        // after rarity 2. Room left by a rarity with too few pieces is filled by the next ones.
        if (static_cast<int>(gear.rarity) != rarity ||
            pulls.size() >= static_cast<size_t>(rarity * 2 - 1 + 2)) {
          continue;
        }
        pulls.push_back({gear.icon, rarity, lf::SummonType::Gears, gear.icon});
      }
    }
    // The minimum matters when few pieces were found: a plain resize to 11 would pad the list with
    // empty results.
    pulls.resize(std::min<size_t>(pulls.size(), 11));
    lf::PopupManager::Instance()->OpenPopup<lf::SummonRewardPopup>(
        [](lf::SummonRewardPopup& result) {
          result.Init(nullptr, nullptr, lf::LargeNumber(500), lf::LargeNumber(1500));
        },
        [pulls](lf::SummonRewardPopup& result) { result.ShowRewards(pulls); });
    Frames(app, 60);
    Shoot(app, out / "summon-result.png");
    lf::PopupManager::Instance()->Find<lf::SummonRewardPopup>()->Hide();

    // The summary of a chest claim: every weapon and armour once, counted.
    app.runtime().templates().RegisterComponent<lf::RewardSummaryPopup>("UI/Popups/RewardSummaryPopup");
    lf::SummonTotals totals;
    int count = 1;
    // Weapons go in first, and armour takes what is left of the 18 entries. The counts are made up
    // to vary: starting from 1, the formula gives 2, 3, 4, 5, 6, 7, 1 and then repeats.
    for (const auto* table : {&tables.weapons, &tables.armors})
      for (const auto& gear : table->gearsData)
        if (totals.size() < 18)
          totals[{gear.icon, static_cast<int>(gear.rarity), lf::SummonType::Gears, gear.icon}] =
              count++ % 7 + 1;
    lf::PopupManager::Instance()->OpenPopup<lf::RewardSummaryPopup>(
        nullptr, [totals](lf::RewardSummaryPopup& summary) { summary.Summary(totals); });
    Frames(app, 120);
    Shoot(app, out / "reward-summary.png");
    lf::PopupManager::Instance()->Find<lf::RewardSummaryPopup>()->Hide();

    // The collector guild's two tabs, over today's list.
    lf::RegisterGuildTemplates(app.runtime().templates(), tables);
    lf::PlayerData::Instance()->SetGem(lf::LargeNumber(450));
    // The guild is a sheet, not a popup, so it is instantiated directly under the safe area that
    // BuildStage handed to the manager, and opened by its own call.
    lf::Node& guildNode = app.runtime()
                              .templates()
                              .Get("UI/Sheets/SheetCollectorGuild")
                              .Instantiate(lf::PopupManager::Instance()->safeArena.get());
    auto& guild = *guildNode.Get<lf::SheetCollectorGuild>();
    Frames(app, 2);
    guild.Open();
    Frames(app, 90);
    Shoot(app, out / "guild-daily-shop.png");
    // The same open sheet only changes its tab here, so nothing is hidden between the two
    // pictures.
    guild.OpenSheet(*guild.sheetExchange);
    Frames(app, 30);
    Shoot(app, out / "guild-exchange.png");
  }
  std::filesystem::remove_all(data);
  return 0;
}
