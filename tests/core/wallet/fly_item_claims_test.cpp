/*
 * Follows claimed items from the call that launches their icons to the balance they end up in.
 * FlyItemManager splits an amount over several icons and credits a share as each one lands, while
 * a pause or a scene change pays the remainder at once. The fixture builds the profile, the scene
 * controller and the fly stage, then runs a frame before any claim is made. Time moves only
 * through Frames, so the frame counts decide how far a claim has got when a test looks at it.
 */
#include <gtest/gtest.h>

#include "core/fly_item_manager.h"
#include "core/fly_stage.h"
#include "core/in_game_event.h"
#include "core/shell/scene_controller.h"
#include "core/ui_game_event.h"
#include "data/player/player_data.h"
#include "data/save_fixture.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace lf {
namespace {

// Counts the records of one type raised while it lives.
template <class T>
struct Heard : QBEventListener<T> {
  Heard() { QBEventManager::AddListener<T>(this); }
  ~Heard() override {
    // The runtime may already be gone when a listener is destroyed, and then there is no event
    // manager left to unregister from.
    if (Runtime::TryCurrent()) QBEventManager::RemoveListener<T>(this);
  }
  void OnQBEvent(T) override { ++count; }
  int count = 0;
};

// The fly manager over a loaded profile, flying coins to a counter at the top of the screen.
class Claims : public testing::SaveTest {
 protected:
  Claims() {
    profile = &scene->AddRoot("PlayerData").Add<PlayerData>();
    profile->LoadData();
    controller = &scene->AddRoot("SceneController").Add<SceneController>();
    const testing::FlyStage stage = testing::MakeFlyStage(*runtime, *scene);
    canvas = stage.canvas;
    counter = stage.counter;
    label = stage.label;
    fly = stage.manager;
    Frames(1);
  }
  float Coins() const { return profile->GetValue(ItemType::Coin).ToFloat(); }
  // The coin balance after each change while the claim flies.
  std::vector<float> Fly(int frames) {
    // Starting with the current balance keeps back() valid and makes the first change stand out.
    // Two icons landing in the same frame would show as one step.
    std::vector<float> seen{Coins()};
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      if (Coins() != seen.back()) seen.push_back(Coins());
    }
    return seen;
  }
  const RandomDirectionRange kSpread{{-1, -1}, {1, 1}, 50, 100};
  PlayerData* profile;
  SceneController* controller;
  Node* canvas;
  Ref<Node> counter;
  Ref<ui::Label> label;
  FlyItemManager* fly;
};

TEST_F(Claims, AWholeClaimCreditsEachShareAsItsIconLands) {
  Heard<UiGameEvent> flown;
  Heard<InGameEvent> changed;
  fly->ClaimFlyItem(ItemValue{ItemType::Coin, 17}, *canvas, {540, 900, 0}, counter, kSpread, 0.3f, 0.2f,
                    nullptr, nullptr);
  // Five icons share 17 coins: 17 / 5 gives 3 each, and the last one also carries the remainder of
  // 2, so the steps are 3, 6, 9, 12 and then 17.
  EXPECT_EQ(Fly(120), (std::vector<float>{0, 3, 6, 9, 12, 17}));
  EXPECT_EQ(flown.count, 5);
  EXPECT_GE(changed.count, 1);
}

TEST_F(Claims, ALargeClaimCountsItsLabelDownAndLandsTheWhole) {
  label->SetText("100");
  std::vector<std::string> shown{"100"};
  fly->ClaimFlyItem(ItemValueLargeNumber{ItemType::Coin, LargeNumber(100)}, *canvas, {540, 900, 0}, counter,
                    kSpread, 0.3f, 0.2f, 4, nullptr, nullptr, true, label);
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    if (label->text() != shown.back()) shown.push_back(label->text());
  }
  // Four icons carry 25 each, so the label drops by 25 per landing and ends at 0 as the whole 100
  // is credited.
  EXPECT_EQ(shown, (std::vector<std::string>{"100", "75", "50", "25", "0"}));
  EXPECT_FLOAT_EQ(Coins(), 100);
}

TEST_F(Claims, AClaimCutShortCreditsAllItOwesAndNothingTwice) {
  int landedByCaller = 0;
  fly->ClaimFlyItem(
      ItemValue{ItemType::Coin, 100}, *canvas, {540, 900, 0}, counter, kSpread, 0.3f, 0.2f,
      [&] { ++landedByCaller; }, [&] { ++landedByCaller; });
  fly->ClaimFlyItem(ItemValueLargeNumber{ItemType::Coin, LargeNumber(7)}, *canvas, {540, 900, 0}, counter,
                    kSpread, 0.3f, 0.2f, 0, nullptr, nullptr);  // no icons asked: one flies
  Frames(40);
  fly->OnPause(true);
  EXPECT_FLOAT_EQ(Coins(), 107);
  // Both callbacks add to the same counter, so 5 is their combined total for the claim.
  EXPECT_EQ(landedByCaller, 5) << "the caller's own grants on landing run too";
  // Enough frames for the icons to have landed by themselves, which shows that a settled claim
  // pays nothing more.
  Frames(120);
  EXPECT_FLOAT_EQ(Coins(), 107);
  EXPECT_EQ(landedByCaller, 5);
}

TEST_F(Claims, ASceneChangePaysWhatIsStillInFlight) {
  fly->ClaimFlyItem(ItemValue{ItemType::Coin, 18}, *canvas, {540, 900, 0}, counter, kSpread, 0.3f, 0.2f,
                    nullptr, nullptr);
  Frames(45);
  // Without this check the test could pass on a claim that had already landed before the scene
  // changed.
  ASSERT_LT(Coins(), 18) << "still in flight";
  controller->OnUnloadScene.Emit();
  EXPECT_FLOAT_EQ(Coins(), 18);
  EXPECT_EQ(fly->runningClaims(), 0u);
}

TEST_F(Claims, ARandomKeyComesFromAnUnlockedDungeon) {
  EXPECT_EQ(FlyItemManager::RandomKeyDungeon(), ItemType::None);
  profile->SetUnlockDungeon(static_cast<int32_t>(StateSpamEnemy::DungeonGem));
  // Only one dungeon is unlocked, so the pool holds one key and each of the 20 draws must return
  // it.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(FlyItemManager::RandomKeyDungeon(), ItemType::EvilHuntKey);
}

}  // namespace
}  // namespace lf
