/*
 * Tests PhysicsWorld directly, without nodes or frames: each test creates bodies and shapes, calls
 * Step with a fixed time and reads back poses or trigger events. The trigger tests compare
 * complete event lists, so a missing, repeated or extra event fails them. The later tests cover
 * hinged limbs, mass and impulses, and bodies that have fallen asleep.
 */
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

namespace lf {

// Lets GoogleTest print events readably when a comparison fails. It is found through the namespace
// of TriggerEvent, so it has to stay in lf and outside the unnamed namespace.
void PrintTo(const TriggerEvent& event, std::ostream* out) {
  *out << (event.entered ? "entered(" : "left(") << event.trigger.index << " by " << event.other.index << ")";
}

namespace {

constexpr float kStep = 0.02f;

// A trigger area and an enemy's body, as a skill effect and a walking enemy would have them.
class TriggerTest : public ::testing::Test {
 protected:
  BodyId Kinematic(glm::vec2 at) { return world_.CreateBody({.type = BodyType::Kinematic, .position = at}); }
  // Gives the area a body of its own, which a test can look up with BodyOf and destroy.
  ShapeId Area(glm::vec2 at, bool enabled) {
    return world_.AddShape(Kinematic(at),
                           {.form = CircleShape{.radius = 1.0f}, .trigger = true, .enabled = enabled});
  }
  ShapeId Enemy(BodyType type, glm::vec2 at) {
    // No gravity, so even a dynamic enemy stays where it was put however many steps are run.
    return world_.AddShape(world_.CreateBody({.type = type, .position = at, .gravityScale = 0}),
                           {.form = BoxShape{.size = {0.5f, 1.0f}}});
  }
  // Hands over the events gathered since the last call and leaves none behind, so each check sees
  // only what is new.
  std::vector<TriggerEvent> Events() { return world_.TakeTriggerEvents(); }
  static TriggerEvent Entered(ShapeId trigger, ShapeId other) { return {trigger, other, true}; }
  static TriggerEvent Left(ShapeId trigger, ShapeId other) { return {trigger, other, false}; }

  PhysicsWorld world_;
};

TEST_F(TriggerTest, ReportsAnEnemyWalkingInAndOutOnce) {
  for (const BodyType type : {BodyType::Kinematic, BodyType::Dynamic, BodyType::Static}) {
    const ShapeId area = Area({0, 0}, true);
    const ShapeId enemy = Enemy(type, {4, 0});
    const BodyId body = world_.BodyOf(enemy);
    std::vector<TriggerEvent> seen;
    // Walks from x = 4 to about x = -4. The box is 0.5 wide and the circle's radius is 1, so they
    // touch between about 1.25 and -1.25.
    for (float x = 4; x > -4; x -= 0.1f) {
      world_.SetPose(body, {x, 0}, 0);
      world_.Step(kStep);
      for (const TriggerEvent& event : Events()) seen.push_back(event);
    }
    EXPECT_EQ(seen, (std::vector{Entered(area, enemy), Left(area, enemy)})) << "body type " << int(type);
    // Both bodies go before the next round; an area left behind would report the next enemy as
    // well.
    world_.DestroyBody(world_.BodyOf(area));
    world_.DestroyBody(body);
  }
}

TEST_F(TriggerTest, AnAreaOnForOneFrameHitsWhatIsAlreadyInside) {
  const ShapeId enemy = Enemy(BodyType::Dynamic, {0.5f, 0});
  // Its near edge is at x = 2.75, beyond the circle's edge at 1, so it must appear in none of the
  // lists below.
  const ShapeId outside = Enemy(BodyType::Dynamic, {3, 0});
  const ShapeId area = Area({0, 0}, false);
  for (int i = 0; i < 100; ++i) world_.Step(kStep);  // long enough for the enemies to fall asleep
  EXPECT_TRUE(Events().empty());

  // A frame without a fixed step: on and off again before any step looked.
  world_.SetShapeEnabled(area, true);
  world_.SetShapeEnabled(area, false);
  // Both events are there although no step has run since the area was switched on.
  EXPECT_EQ(Events(), (std::vector{Entered(area, enemy), Left(area, enemy)}));

  // A pulse that lasts one step is seen once, not again when it is switched off.
  world_.SetShapeEnabled(area, true);
  world_.Step(kStep);
  // The second step finds the enemy still inside and must not report it again.
  world_.Step(kStep);
  EXPECT_EQ(Events(), (std::vector{Entered(area, enemy)}));
  world_.SetShapeEnabled(area, false);
  EXPECT_EQ(Events(), (std::vector{Left(area, enemy)}));
  (void)outside;
}

TEST_F(TriggerTest, ResizedAndTurnedAreasReachFurther) {
  const ShapeId enemy = Enemy(BodyType::Kinematic, {2.5f, 0});
  const ShapeId area = Area({0, 0}, true);
  world_.Step(kStep);
  EXPECT_TRUE(Events().empty());
  // The enemy's box begins at x = 2.25: out of reach for a radius of 1, within reach for 3.
  world_.SetShapeForm(area, CircleShape{.radius = 3});
  world_.Step(kStep);
  EXPECT_EQ(Events(), (std::vector{Entered(area, enemy)}));

  world_.SetShapeForm(area, CircleShape{.radius = 1});
  // The circle now spans -3 to -1, away from the enemy; with the offset of 2 further down it spans
  // 1 to 3 and takes the enemy in again.
  world_.SetShapeOffset(area, {-2, 0});
  world_.Step(kStep);
  EXPECT_EQ(Events(), (std::vector{Left(area, enemy)}));
  world_.SetShapeOffset(area, {2, 0});
  world_.Step(kStep);
  EXPECT_EQ(Events(), (std::vector{Entered(area, enemy)}));
  // A shape keeps its kind for life: a circle may get another radius but cannot become a box.
  EXPECT_THROW(world_.SetShapeForm(area, BoxShape{}), PhysicsError);

  world_.SetShapeEnabled(enemy, false);
  world_.Step(kStep);
  EXPECT_EQ(Events(), (std::vector{Left(area, enemy)})) << "a switched-off enemy is no longer inside";
}

TEST_F(TriggerTest, HandlesOfRemovedObjectsAreRefused) {
  const ShapeId enemy = Enemy(BodyType::Dynamic, {0, 0});
  const BodyId body = world_.BodyOf(enemy);
  const ShapeId area = Area({0, 0}, true);
  world_.Step(kStep);
  // Throws away the entry from the step above, so that the next check sees only what follows the
  // removal.
  Events();
  world_.DestroyBody(body);
  world_.Step(kStep);
  EXPECT_TRUE(Events().empty()) << "nothing is reported of a shape that is gone";
  EXPECT_FALSE(world_.Exists(enemy));
  EXPECT_THROW(world_.SetShapeEnabled(enemy, true), PhysicsError);
  EXPECT_THROW(world_.Position(body), PhysicsError);
  const ShapeId reused = Enemy(BodyType::Dynamic, {0, 0});
  // The slot is used again, yet the new handle differs from the old one. Comparing indices alone
  // would let a stale handle reach the new enemy.
  EXPECT_EQ(reused.index, enemy.index);
  EXPECT_NE(reused, enemy);
  EXPECT_TRUE(world_.Exists(area));
}

// A torso with an arm of two limbs, pinned at the shoulder and the elbow.
struct Ragdoll {
  explicit Ragdoll(PhysicsWorld& world) : world(world) {
    torso = Limb({0, 0}, {0.6f, 1.2f});
    upperArm = Limb({0.6f, 0.4f}, {0.6f, 0.2f});
    forearm = Limb({1.2f, 0.4f}, {0.6f, 0.2f});
    // The anchors are points in the world, taken while the limbs stand in their starting pose. The
    // torso ends at x = 0.3 and the upper arm reaches from 0.3 to 0.9, so both hinges sit where
    // two limbs meet.
    shoulder = world.AddHinge({.first = torso, .second = upperArm, .anchor = kShoulder});
    elbow = world.AddHinge({.first = upperArm,
                            .second = forearm,
                            .anchor = kElbow,
                            .limited = true,
                            .lowerAngle = -0.5f,
                            .upperAngle = 0.5f});
  }
  BodyId Limb(glm::vec2 at, glm::vec2 size) {
    const BodyId body = world.CreateBody({.position = at});
    world.AddShape(body, {.form = BoxShape{.size = size}});
    return body;
  }
  // Where a point fixed to `body` that started at `start` is now.
  glm::vec2 Carried(BodyId body, glm::vec2 bodyStart, glm::vec2 start) const {
    // Takes the point's offset from the body's start, turns it by the body's present angle and
    // adds the present position. It relies on the body having started at angle 0. For the upper
    // arm the shoulder's offset is (-0.3, 0); after a quarter turn it is (0, -0.3).
    const float angle = world.Angle(body);
    const glm::vec2 local = start - bodyStart;
    return world.Position(body) + glm::vec2(std::cos(angle) * local.x - std::sin(angle) * local.y,
                                            std::sin(angle) * local.x + std::cos(angle) * local.y);
  }
  float ShoulderGap() const {
    // Both limbs carry the same starting point, so the distance is zero for as long as the hinge
    // holds.
    return glm::distance(Carried(torso, {0, 0}, kShoulder), Carried(upperArm, {0.6f, 0.4f}, kShoulder));
  }
  float ElbowGap() const {
    return glm::distance(Carried(upperArm, {0.6f, 0.4f}, kElbow), Carried(forearm, {1.2f, 0.4f}, kElbow));
  }

  static constexpr glm::vec2 kShoulder{0.3f, 0.4f};
  static constexpr glm::vec2 kElbow{0.9f, 0.4f};
  // Held by reference, so the world has to outlive the doll.
  PhysicsWorld& world;
  BodyId torso, upperArm, forearm;
  JointId shoulder, elbow;
};

TEST(RagdollTest, FallsUnderGravityWithItsHingesHolding) {
  PhysicsWorld world;
  const Ragdoll doll(world);
  world.ApplyImpulse(doll.torso, {75 * 0.01f, 0});
  float worstGap = 0;
  for (int i = 0; i < 50; ++i) {
    world.Step(kStep);
    worstGap = std::max({worstGap, doll.ShoulderGap(), doll.ElbowGap()});
  }
  // One second of free fall: the whole body's centre drops g t^2 / 2; the torso goes with it.
  EXPECT_NEAR(world.Position(doll.torso).y, -4.9f, 0.4f);
  EXPECT_GT(world.Position(doll.torso).x, 0.0f) << "the push carried it sideways";
  EXPECT_LT(worstGap, 0.02f);

  world.SetJointEnabled(doll.shoulder, false);
  // Pushes the torso to the left, away from the arm, so that the gap opens quickly once the pin is
  // off.
  world.ApplyImpulse(doll.torso, {-3, 0});
  for (int i = 0; i < 25; ++i) world.Step(kStep);
  EXPECT_GT(doll.ShoulderGap(), 0.5f) << "an unpinned arm falls away";
  // Switching off one hinge must leave the other one working.
  EXPECT_LT(doll.ElbowGap(), 0.02f);
}

TEST(RagdollTest, LimbsWithoutGravityHoldStillAndImpulsesFollowMass) {
  PhysicsWorld world;
  const BodyId limb = world.CreateBody({.gravityScale = 0});
  world.AddShape(limb, {.form = BoxShape{.size = {1, 2}}, .density = 2});
  // Mass is area times density: 1 x 2 x 2 = 4. The impulse below is divided by it, so (2, 8) gives
  // a velocity of (0.5, 2).
  EXPECT_FLOAT_EQ(world.Mass(limb), 4);
  for (int i = 0; i < 10; ++i) world.Step(kStep);
  EXPECT_EQ(world.Position(limb), glm::vec2(0));

  world.ApplyImpulse(limb, {2, 8});
  EXPECT_EQ(world.Velocity(limb), glm::vec2(0.5f, 2));
  world.SetGravityScale(limb, 1);
  world.Step(kStep);
  EXPECT_LT(world.Velocity(limb).y, 2);
}

TEST(BodiesTest, ASleepingBodyPutElsewhereWakesAndMovesOn) {
  PhysicsWorld world;
  const BodyId ground = world.CreateBody({.type = BodyType::Static});
  world.AddShape(ground, {.form = BoxShape{.size = {20, 1}}});
  const BodyId crate = world.CreateBody({.position = {0, 1}});
  world.AddShape(crate, {.form = BoxShape{.size = {1, 1}}});
  // Three seconds. The ground's top is at y = 0.5, so the crate, one unit high, rests with its
  // centre at y = 1.
  for (int i = 0; i < 150; ++i) world.Step(kStep);  // settled and asleep
  world.SetPose(crate, {5, 4}, 0);
  // A fifth of a second of falling is about 0.2 units, enough to pass 3.9; a crate still asleep
  // would hang at 4.
  for (int i = 0; i < 10; ++i) world.Step(kStep);
  EXPECT_LT(world.Position(crate).y, 3.9f) << "it falls from where it was put";
  for (int i = 0; i < 100; ++i) world.Step(kStep);
  EXPECT_NEAR(world.Position(crate).y, 1.0f, 0.05f) << "and lands on the ground again";
}

}  // namespace
}  // namespace lf
