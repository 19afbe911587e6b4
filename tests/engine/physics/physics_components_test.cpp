/*
 * Drives colliders, rigid bodies and hinges as components on scene nodes, through whole frames of
 * the engine rather than bare physics steps. The area tests put a Hits listener beside a trigger
 * and compare how often each named node came and went. The ragdoll tests switch one set of limbs
 * between riding along with their parent and falling freely, then back again for reuse.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <map>

#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

// Counts, by the other node's name, what its node's triggers and colliders met.
struct Hits : Component, TriggerListener {
  // A name not yet in the map starts at zero, so the first meeting makes it 1. A node that was
  // never met has no entry, which lets the tests compare whole maps and catch unexpected names as
  // well.
  void OnTriggerEntered(Collider& other) override { ++entered[other.node().name()]; }
  void OnTriggerLeft(Collider& other) override { ++left[other.node().name()]; }
  std::map<std::string, int> entered;
  std::map<std::string, int> left;
};

class PhysicsComponents : public testing::EngineTest {
 protected:
  Node& Enemy(const std::string& name, glm::vec3 at) {
    Node& enemy = scene->AddRoot(name);
    enemy.SetPosition(at);
    // Kinematic, so gravity leaves it alone and it stays where the test puts it.
    enemy.Add<RigidBody>(RigidBody::Options{.type = BodyType::Kinematic});
    enemy.Add<BoxCollider>(glm::vec2(0.5f, 1.0f));
    return enemy;
  }
  // A skill's area with no body of its own: it stays where its node is put.
  CircleCollider& Area(Node& node, glm::vec2 offset = {}) {
    return node.Add<CircleCollider>(1.0f, Collider::Options{.offset = offset, .trigger = true});
  }
};

TEST_F(PhysicsComponents, AnAreaOnForSingleFramesHitsWhatIsInsideOncePerPulse) {
  constexpr int kPulses = 12;
  Node& inside = Enemy("inside", {0.5f, 0, 0});
  Enemy("outside", {4, 0, 0});
  auto& enemyHits = inside.Add<Hits>();
  Node& fire = scene->AddRoot("fire");
  CircleCollider& area = Area(fire);
  auto& hits = fire.Add<Hits>();
  area.SetEnabled(false);  // it was on for a moment: that counts as a pulse of its own
  // Lets the events of that first pulse arrive before the counts are cleared; otherwise they would
  // be added to the twelve counted below.
  Frames(3);
  for (Hits* heard : {&hits, &enemyHits}) {
    heard->entered.clear();
    heard->left.clear();
  }
  // Frames of a third of a fixed step: most pulses are on through a frame that has no fixed step at all.
  constexpr float kShortFrameSeconds = 0.02f / 3;
  // The 24 frames add up to 0.16 s, about eight fixed steps for twelve pulses. A trigger looked at
  // only during fixed steps would therefore miss some of them.
  for (int pulse = 0; pulse < kPulses; ++pulse) {
    area.SetEnabled(true);
    runner->Frame(kShortFrameSeconds, false);
    area.SetEnabled(false);
    runner->Frame(kShortFrameSeconds, false);
  }
  EXPECT_EQ(hits.entered, (std::map<std::string, int>{{"inside", kPulses}}));
  EXPECT_EQ(hits.left, (std::map<std::string, int>{{"inside", kPulses}}));
  EXPECT_EQ(enemyHits.entered, (std::map<std::string, int>{{"fire", kPulses}}));
}

TEST_F(PhysicsComponents, AnEnemyWalkingThroughIsHeardOnceEachWay) {
  Node& walker = Enemy("walker", {5, 0, 0});
  Node& zone = scene->AddRoot("zone");
  Area(zone);
  auto& hits = zone.Add<Hits>();
  // Walks 12 units in 120 frames, from x = 5 to x = -7, which crosses the circle of radius 1
  // completely.
  for (int frame = 0; frame < 120; ++frame) {
    walker.SetPosition(walker.position() + glm::vec3(-0.1f, 0, 0));
    Frames(1);
  }
  EXPECT_EQ(hits.entered, (std::map<std::string, int>{{"walker", 1}}));
  EXPECT_EQ(hits.left, (std::map<std::string, int>{{"walker", 1}}));
  EXPECT_EQ(errors, 0);
}

TEST_F(PhysicsComponents, AnAreaTurnsAndGrowsWithItsNode) {
  Enemy("behind", {-2.5f, 0, 0});
  Node& caster = scene->AddRoot("caster");
  CircleCollider& area = Area(caster, {2.5f, 0});
  auto& hits = caster.Add<Hits>();
  Frames(3);
  EXPECT_TRUE(hits.entered.empty());
  // Mirroring the node carries the area's offset from x = 2.5 to x = -2.5, right onto the enemy.
  caster.SetLocalScale({-1, 1, 1});  // faces the other way
  Frames(3);
  EXPECT_EQ(hits.entered["behind"], 1);

  // Around the node itself a radius of 1 ends well short of the enemy at x = -2.5; the radius of 3
  // set below reaches it again, hence a second entry.
  area.SetOffset({0, 0});
  Frames(3);
  EXPECT_EQ(hits.left["behind"], 1);
  area.SetRadius(3);
  Frames(3);
  EXPECT_EQ(hits.entered["behind"], 2);
}

// An enemy whose torso and arm are limbs that hang still while it lives and fall when it dies.
class Ragdoll : public PhysicsComponents {
 protected:
  void SetUp() override {
    enemy = &scene->AddRoot("enemy");
    torso = &enemy->AddChild("torso");
    torsoBody = &torso->Add<RigidBody>(RigidBody::Options{.gravityScale = 0});
    limbs.push_back(&torso->Add<BoxCollider>(glm::vec2(0.6f, 1.2f)));
    arm = &torso->AddChild("arm");
    arm->SetLocalPosition({0.6f, 0.4f, 0});
    armBody = &arm->Add<RigidBody>(RigidBody::Options{.gravityScale = 0});
    limbs.push_back(&arm->Add<BoxCollider>(glm::vec2(0.6f, 0.2f)));
    // The anchor is in the arm's own space. With the arm at (0.6, 0.4) it lies at (0.3, 0.4) on
    // the torso, the same two points that ShoulderGap compares.
    shoulder = &arm->Add<HingeJoint>(HingeJoint::Options{.connectedBody = torsoBody, .anchor = {-0.3f, 0}});
    Live();
  }
  // With colliders, hinge and gravity all off, nothing pulls on the limbs and they keep their
  // place under the enemy's node.
  void Live() {
    for (Collider* limb : limbs) limb->SetEnabled(false);
    shoulder->SetEnabled(false);
    torsoBody->SetGravityScale(0);
    armBody->SetGravityScale(0);
  }
  void Die() {
    for (Collider* limb : limbs) limb->SetEnabled(true);
    shoulder->SetEnabled(true);
    torsoBody->SetGravityScale(1);
    armBody->SetGravityScale(1);
    // Scaled by mass so that the push is the same for a torso of any weight: the impulse divided
    // by the mass is 75 / 50, a change of speed of 1.5.
    torsoBody->AddImpulse({75 * torsoBody->mass() / 50, 0});
  }
  float ShoulderGap() const {
    return glm::distance(arm->TransformPoint({-0.3f, 0, 0}), torso->TransformPoint({0.3f, 0.4f, 0}));
  }

  Node* enemy = nullptr;
  Node* torso = nullptr;
  Node* arm = nullptr;
  RigidBody* torsoBody = nullptr;
  RigidBody* armBody = nullptr;
  HingeJoint* shoulder = nullptr;
  std::vector<Collider*> limbs;
};

TEST_F(Ragdoll, LimbsFollowTheLivingEnemyThenFallWithHingesHolding) {
  for (int frame = 0; frame < 30; ++frame) {
    enemy->SetPosition(enemy->position() + glm::vec3(0.05f, 0, 0));
    Frames(1);
  }
  // 30 frames of 0.05 move the enemy by 1.5, and the arm sits 0.6 further on.
  EXPECT_NEAR(torso->position().x, 1.5f, 1e-4f);
  EXPECT_NEAR(arm->position().x, 2.1f, 1e-4f) << "a limb rides along while it lives";
  EXPECT_NEAR(arm->position().y, 0.4f, 1e-4f);

  Die();
  float worstGap = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    // Keeps the largest gap of any frame, since a hinge that tore open briefly and closed again
    // would look fine at the end.
    worstGap = std::max(worstGap, ShoulderGap());
  }
  EXPECT_LT(torso->position().y, -3.5f) << "a second of falling";
  EXPECT_GT(torso->position().x, 1.6f) << "the push flings it";
  EXPECT_LT(worstGap, 0.03f);
  EXPECT_EQ(errors, 0);

  // Back to the pool: the limbs are put back and hang still again.
  Live();
  torso->SetLocalPosition({0, 0, 0});
  torso->SetLocalRotation(glm::quat(1, 0, 0, 0));
  arm->SetLocalPosition({0.6f, 0.4f, 0});
  arm->SetLocalRotation(glm::quat(1, 0, 0, 0));
  // Without gravity nothing would slow the limbs down, so speed left over from the fall would
  // carry them away from the pose just restored.
  torsoBody->SetVelocity({0, 0});
  armBody->SetVelocity({0, 0});
  torsoBody->SetAngularVelocity(0);
  armBody->SetAngularVelocity(0);
  enemy->SetActive(false);
  // Moved while inactive: the bodies must take up the new place when the node comes back, not the
  // one where they were switched off.
  enemy->SetPosition({10, 2, 0});
  Frames(2);
  enemy->SetActive(true);
  Frames(30);
  EXPECT_NEAR(torso->position().y, 2.0f, 1e-4f) << "spawned again where it was put";
  EXPECT_NEAR(arm->position().x, 10.6f, 1e-4f);
  EXPECT_NEAR(ShoulderGap(), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace lf
