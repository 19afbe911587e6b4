#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/anim/canvas_figure.h"
#include "engine/platform/application.h"
#include "engine/scene/node.h"
#include "engine/temp_folder.h"
#include "quests/tutorial/hand_focus.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/screen_index.h"
#include "tools/playtest/view_reading.h"

namespace lf::playtest {
namespace {

// How many pointing hands the player sees now.
int HandsShown(Driver& game) {
  int shown = 0;
  ScreenIndex::ForEachRoot(game.app().runtime(), [&](Node& root) {
    std::vector<HandFocus*> hands;
    root.GetAllInChildren(hands);
    for (const HandFocus* focus : hands)
      shown += static_cast<int>(std::ranges::count_if(focus->hands, [](const Ref<CanvasFigure>& hand) {
        return hand && hand->node().activeInHierarchy();
      }));
  });
  return shown;
}

bool Has(const View& view, std::string_view popup) {
  return std::ranges::find(view.popups, popup) != view.popups.end();
}

// The blessing tutorial that follows quest 7, by taps, for a player who has already cleared the stage
// quest 8 asks for: its card waits with its own hand for the claim the whole time.
TEST(BlessingTutorial, RunsToItsEndByTapsWithOneHandAtATime) {
  const test::TempFolder folder;
  DriverOptions options;
  options.dataDir = folder.Path();
  options.start = StartGame;
  options.load = {{"doingQuestIndex", "7"},
                  {"currentQuestProgress", "40"},
                  {"isCurrentQuestCompleted", "True"},
                  {"levelBossHp", "10"},
                  {"isShowTutLevel1", "True"},
                  {"isShowTutUpgradeHero", "True"},
                  {"ATTACK", "300"},
                  {"HEALTH", "300"}};
  Driver game(std::move(options));
  PlayPastTheSplash(game);
  game.Tap("btnQuest");
  game.Run(3);
  ASSERT_TRUE(Has(game.Look(), "PopupTut")) << "quest 8 opens with its page";
  game.Tap("PopupTut/btnClose");
  game.Run(2);

  // The spotlight moves from the blessing button to the free blessing and on to the VIP cell.
  for (const std::string_view step : {"button6", "btnReceiveNotAds", "btnVipItem"}) {
    SCOPED_TRACE(step);
    const View view = game.Look();
    ASSERT_EQ(view.spotlight.value_or("none"), step);
    EXPECT_EQ(view.state.value_or(""), "Tutorial");
    EXPECT_EQ(HandsShown(game), 1) << "the quest card's hand steps aside";
    game.Tap(step);
    game.Run(3);
  }
  ASSERT_TRUE(Has(game.Look(), "PopupTut")) << "the last page";
  game.Tap("PopupTut/btnClose");
  game.Run(2);
  const View end = game.Look();
  EXPECT_FALSE(end.spotlight);
  EXPECT_EQ(end.state.value_or(""), "Play");
  EXPECT_EQ(end.errors, 0);

  // The free blessing was lit, and with the tutorial over the card shows its hand again.
  const auto saved = game.Saved();
  EXPECT_EQ(saved.at("isRecevieItemBlessing0"), "True");
  EXPECT_EQ(HandsShown(game), 1);
}

}  // namespace
}  // namespace lf::playtest
