/*
 * Tests how a claim is split into flying icons and how those flights pay out. The first tests call
 * plain functions for the split, the scatter path and the weighted draw. The others build a canvas
 * with a counter and let the FlyItemManager send pooled icons to it, stepping frames and counting
 * two callbacks: one for ordinary landings and one for the end of a claim. However a claim ends,
 * by landing, pause or quit, it must pay exactly once.
 */
#include "core/fly_item_manager.h"

#include <gtest/gtest.h>

#include "core/object_pool.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

TEST(FlySplit, WholeClaimsFlyAtMostFiveIconsTheLastWithTheRest) {
  struct Case {
    std::int32_t amount;
    std::vector<std::int32_t> shares;
  };
  // The rows fit one icon for each full three, at least one and at most five, with equal whole
  // shares and the remainder on the last. For 17 that is five icons: 17 / 5 gives 3, four of them
  // carry 12, and the last takes 5. Zero and negative amounts still travel on a single icon.
  const Case cases[] = {
      {-2, {-2}},
      {0, {0}},
      {3, {3}},
      {4, {4}},
      {6, {3, 3}},
      {17, {3, 3, 3, 3, 5}},
      {18, {3, 3, 3, 3, 6}},
      {100, {20, 20, 20, 20, 20}},
      {101, {20, 20, 20, 20, 21}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitWholeClaim(c.amount).Shares(), c.shares) << c.amount;
}

TEST(FlySplit, LargeClaimsSplitEquallyAndNeverIntoNoIcons) {
  const LargeClaimSplit seven = SplitLargeClaim(LargeNumber(7), 5);
  EXPECT_EQ(seven.icons, 5);
  EXPECT_NEAR(seven.share.ToFloat(), 1.4f, 1e-5f);
  // Four equal shares of 1.4 plus the last one must add up to the 7 that was claimed.
  EXPECT_NEAR((seven.share * 4.0f + seven.last).ToFloat(), 7.0f, 1e-4f);
  const LargeClaimSplit none = SplitLargeClaim(LargeNumber(7), 0);
  EXPECT_EQ(none.icons, 1);
  EXPECT_EQ(none.last, LargeNumber(7));
}

TEST(FlySplit, TheScatterArcsOutAndLandsWhereItWasSent) {
  const glm::vec3 from{0, 0, 0};
  const glm::vec3 to{100, 0, 0};
  EXPECT_EQ(ScatterPoint(from, to, 0), from);
  // Both ends lie at height 0, so y is the lift alone. The path reaches its target at 0.75, which
  // makes 0.375 the middle of the arc and 0.875 the middle of the bounce that fills the rest.
  EXPECT_GT(ScatterPoint(from, to, 0.375f).y, 20.0f) << "an arc, not a straight line";
  EXPECT_EQ(ScatterPoint(from, to, 0.75f), to);
  EXPECT_GT(ScatterPoint(from, to, 0.875f).y, 5.0f) << "one bounce";
  EXPECT_NEAR(ScatterPoint(from, to, 1).y, 0, 1e-4f);
}

TEST(FlySplit, HeroPiecesByWeightTheBoundaryGoingToTheEarlierKind) {
  EXPECT_EQ(FlyItemManager::GetTotalWeight(), 550);
  // A draw equal to a running total still belongs to the kind that ends there: 250 goes to the
  // first and 251 to the second, and the same happens at 300 and 500.
  const std::pair<int, std::string_view> draws[] = {
      {0, "PiecesVashrel"},   {250, "PiecesVashrel"}, {251, "PiecesTorvik"},  {300, "PiecesTorvik"},
      {301, "PiecesPellune"}, {500, "PiecesBrakka"},  {501, "PiecesMoskarn"}, {549, "PiecesMoskarn"},
  };
  for (const auto& [draw, kind] : draws) EXPECT_EQ(FlyItemManager::PieceHeroForDraw(draw), kind) << draw;
}

// A screen canvas with a counter at the top and the manager with its interface icon template.
class Flights : public testing::EngineTest {
 protected:
  Flights() {
    // Bound by reference because the manager keeps the address below; a local copy would be gone
    // once this constructor returned.
    const Template& icon = runtime->templates().Register("UI/ItemIconUI", [](Node& root) {
      root.Add<ui::RectTransform>().sizeDelta = {96, 96};
      root.Add<ui::Image>();
      root.Add<ItemIconUI>();
    });
    canvas = &scene->AddRoot("Canvas");
    canvas->Add<ui::RectTransform>();
    canvas->Add<ui::Canvas>();
    Node& counterNode = canvas->AddChild("counter");
    counterNode.Add<ui::RectTransform>().Place({0.5f, 1}, {0, -100}, {280, 64});
    counter = counterNode;
    label = counterNode.Add<ui::Label>();
    manager = &canvas->AddChild("FlyItemManager").Add<FlyItemManager>();
    manager->itemIconUI = &icon;
    Frames(1);
  }
  void Claim(int icons, Ref<ui::Label> text = {}, int value = 0) {
    manager->ClaimFlyItemSprite(
        "", *canvas, {540, 600, 0}, counter, RandomDirectionRange({-1, -1}, {1, 1}, 50, 100), 0.3f, 0.2f,
        icons, [this] { ++each; }, [this] { ++last; }, true, text, value);
  }
  Node* canvas;
  Ref<Node> counter;
  Ref<ui::Label> label;
  FlyItemManager* manager;
  int each = 0;
  int last = 0;
};

TEST_F(Flights, EveryLandingButTheLastRunsTheStepAndTheCounterCountsDown) {
  std::vector<std::string> shown;
  label->SetText("x10");
  Claim(3, label, 10);
  for (int frame = 0; frame < 120; ++frame) {
    Frames(1);
    if (shown.empty() || shown.back() != label->text()) shown.push_back(label->text());
  }
  // Ten shared by three icons is 3 for a landing, so the label goes from 10 to 7 to 4. The last
  // landing writes 0, which takes in the remainder.
  EXPECT_EQ(shown, (std::vector<std::string>{"x10", "x7", "x4", "x0"}));
  EXPECT_EQ(each, 2);
  EXPECT_EQ(last, 1);
  EXPECT_EQ(manager->runningClaims(), 0u);
  EXPECT_EQ(ObjectPool::CountAllPooled(), 3) << "every icon went back to the pool";
}

TEST_F(Flights, AClaimCutShortPaysEverythingAtOnceAndOnce) {
  Claim(5);
  Claim(0);  // a count of 0 still flies, and pays, one icon
  Frames(3);
  EXPECT_EQ(each + last, 0);
  manager->OnPause(true);
  // Five icons give four steps and one end, and the single icon of the second claim gives only an
  // end: 4 and 2 in all. No frame passes after the pause, so the payment happens inside the call.
  EXPECT_EQ(each, 4);
  EXPECT_EQ(last, 2);
  Frames(120);
  EXPECT_EQ(each, 4) << "nothing is paid twice";
  EXPECT_EQ(last, 2);
}

TEST_F(Flights, AFrozenGameHoldsTheIconsButAQuitStillPays) {
  Time::Get().timeScale = 0;
  Claim(2);
  Frames(120);  // the scatter runs in real time, the flight waits for game time
  EXPECT_EQ(last, 0);
  manager->OnQuit();
  EXPECT_EQ(each, 1);
  EXPECT_EQ(last, 1);
}

TEST_F(Flights, AnEmptyListEndsAtOnceAndIconsFollowAMovingCounter) {
  // With no icons to wait for, the end callback runs during the call itself, so last already
  // stands at 1 when the real claim starts.
  manager->ShowFlyItem({}, {0, 0, 0}, counter, {}, 0.3f, 0, [this] { ++each; }, [this] { ++last; });
  EXPECT_EQ(last, 1);

  Claim(1);
  Frames(40);  // scattered, and flying
  counter->Get<ui::RectTransform>()->anchoredPosition = {-400, -100};
  glm::vec2 seen{0};
  // The loop stops when the claim ends and last reaches 2. The position is noted on each frame,
  // because a landed icon goes back to the pool and can no longer be measured.
  for (int frame = 0; frame < 60 && last < 2; ++frame) {
    Frames(1);
    for (std::size_t i = 0; i < canvas->childCount(); ++i)
      if (ObjectPool::IsSpawned(canvas->child(i)) && canvas->child(i).activeSelf())
        seen = canvas->child(i).Get<ui::RectTransform>()->CanvasRect().Centre();
  }
  EXPECT_EQ(last, 2);
  // The middle of the canvas is 540 and the counter moved 400 to the left, so the icon should end
  // near 140. The margin allows for the last position seen being from just before the landing.
  EXPECT_NEAR(seen.x, 540 - 400, 60) << "the icon went where the counter is now";
}

}  // namespace
}  // namespace lf
