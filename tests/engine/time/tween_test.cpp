/*
 * Starts tweens on scene nodes, steps the fixture's clock with Frames, where 6 frames make 0.1 s,
 * and reads the node, the handle and the callbacks between steps. The tests cover start values,
 * looping, killing and sequences, and what becomes of a tween when its node is destroyed. The last
 * test checks the ease curves alone, with no scene.
 */
#include "engine/time/tween.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

using Tweening = testing::EngineTest;

TEST_F(Tweening, MovesFromWhereItFindsTheNodeWhenItsDelayEnds) {
  Node& node = scene->AddRoot("n");
  bool done = false;
  tween::LocalMoveX(node, 10.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f).OnComplete([&] { done = true; });
  Frames(6);  // 0.1 s: still in the delay
  node.SetLocalPosition({4, 0, 0});
  Frames(24);  // 0.5 s: a half of the move
  // The start is read when the delay ends, so the move runs from 4 to 10. At 0.5 s, 0.25 s of the
  // 0.5 s move is done, which gives 4 + 6 * 0.5 = 7.
  EXPECT_NEAR(node.localPosition().x, 7.0f, 0.3f);
  Frames(20);
  EXPECT_FLOAT_EQ(node.localPosition().x, 10.0f);
  EXPECT_TRUE(done);
}

TEST_F(Tweening, YoyoLoopsUnscaledTimeAndKill) {
  Node& node = scene->AddRoot("n");
  float value = 0;
  Tween t = tween::Value(node, 0, 1, 0.5f, [&](float v) { value = v; })
                .SetEase(Ease::Linear)
                .SetLoops(-1, LoopType::Yoyo)
                .SetUnscaled();
  Time::Get().timeScale = 0.0f;
  Frames(45);  // 0.75 s unscaled: on the way back
  EXPECT_NEAR(value, 0.5f, 0.05f);
  t.Kill();
  EXPECT_FALSE(t.IsActive());
  Frames(10);
  // Left running, ten more frames would have taken the value down to about 0.17.
  EXPECT_NEAR(value, 0.5f, 0.05f);
}

TEST_F(Tweening, ATweenWhoseOwnerIsGoneDiesSilently) {
  Node& node = scene->AddRoot("n");
  bool completed = false;
  Tween t = tween::Scale(node, 2.0f, 0.2f).OnComplete([&] { completed = true; });
  node.Destroy();
  Frames(30);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(completed);
  t.Complete();  // a stale handle does nothing
}

TEST_F(Tweening, KillWithCompleteJumpsToTheEnd) {
  Node& node = scene->AddRoot("n");
  int completions = 0;
  Tween t = tween::LocalMoveY(node, 3.0f, 1.0f).OnComplete([&] { ++completions; });
  Frames(1);
  t.Kill(true);
  EXPECT_FLOAT_EQ(node.localPosition().y, 3.0f);
  EXPECT_EQ(completions, 1);
  tween::Scale(node, 2.0f, 1.0f);
  tween::Scale(node, 3.0f, 1.0f);
  // A second tween of the same property joins the first and does not replace it.
  EXPECT_EQ(Tweens::Get().CountOf(node), 2);
  tween::KillAll(node);
  EXPECT_EQ(Tweens::Get().CountOf(node), 0);
}

TEST_F(Tweening, SequencePlaysInOrderWithCallbacks) {
  Node& node = scene->AddRoot("n");
  std::vector<std::string> events;
  Sequence seq(node);
  seq.Append(tween::Scale(node, 1.06f, 0.2f).SetEase(Ease::Linear))
      .AppendCallback([&] { events.push_back("peak"); })
      .Append(tween::Scale(node, 1.0f, 0.1f).SetEase(Ease::Linear))
      .AppendInterval(0.1f)
      .AppendCallback([&] { events.push_back("end"); });
  // Set after the sequence is built, yet the first Scale starts from it: halfway it reads 0.8 +
  // 0.26 * 0.5 = 0.93. A start taken while building would not give that.
  node.SetLocalScale(glm::vec3(0.8f));
  seq.tween().OnComplete([&] { events.push_back("complete"); });
  Frames(6);  // 0.1 s
  EXPECT_NEAR(node.localScale().x, 0.93f, 0.02f);
  Frames(9);  // 0.25 s
  EXPECT_EQ(events, std::vector<std::string>{"peak"});
  Frames(12);  // 0.45 s
  EXPECT_FLOAT_EQ(node.localScale().x, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"peak", "end", "complete"}));
}

TEST(Eases, EndsAndNames) {
  // InOutBounce has to stay the last ease, or those after it go unchecked.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const Ease e = static_cast<Ease>(i);
    EXPECT_NEAR(Evaluate(e, 1.0f), 1.0f, 1e-5) << EaseName(e);
    if (e != Ease::Step) EXPECT_NEAR(Evaluate(e, 0.0f), 0.0f, 1e-5) << EaseName(e);
    EXPECT_EQ(EaseFromName(EaseName(e)), e);
  }
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f) << "Back overshoots";
  EXPECT_FALSE(EaseFromName("Wobbly"));
}

}  // namespace
}  // namespace lf
