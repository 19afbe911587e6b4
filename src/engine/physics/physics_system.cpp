/*
 * Keeps scene nodes and physics bodies in agreement around each fixed step. Transform versions
 * tell the two directions apart: a version that differs from the one last seen means the game
 * moved the node, and the system records the new version after its own moves. Colliders are
 * registered by shape handle, which is how trigger events from the world find their way back to
 * components.
 */
#include "engine/physics/physics_system.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/physics/collider.h"
#include "engine/physics/node_pose.h"
#include "engine/scene/log.h"
#include "engine/scene/runtime.h"
#include "engine/time/time.h"

namespace lf {
namespace {

// Differences below these are rounding, not movement, and leave the node alone.
constexpr float kStillUnits = 1e-5f;
constexpr float kStillRadians = 1e-5f;

int Depth(const Node& node) {
  int depth = 0;
  for (const Node* above = node.parent(); above; above = above->parent()) ++depth;
  return depth;
}

// Packs both halves of the handle, so a reused index gets a new key: index 3 with generation 2
// gives 0x0000000300000002.
std::uint64_t Key(ShapeId shape) {
  return (static_cast<std::uint64_t>(shape.index) << 32) | shape.generation;
}

void Notify(Node& node, Collider& other, bool entered) {
  // The count is read afresh on each pass, because a listener may change the node's components.
  for (std::size_t i = 0; i < node.componentCount(); ++i) {
    Component& component = node.component(i);
    auto* listener = Node::As<TriggerListener>(component);
    if (!listener || !component.isActiveAndEnabled()) continue;
    if (entered) {
      Guarded("OnTriggerEntered", [&] { listener->OnTriggerEntered(other); });
    } else {
      Guarded("OnTriggerLeft", [&] { listener->OnTriggerLeft(other); });
    }
  }
}

}  // namespace

PhysicsSystem::PhysicsSystem() {
  Runtime::Current().OnPhase(FramePhase::Fixed, [this] { Step(); });
}

PhysicsSystem& PhysicsSystem::Get() { return Runtime::Current().Service<PhysicsSystem>(); }

void PhysicsSystem::Link(BodyId body, Node& node, bool moves) {
  // Linking a body again replaces its old link, so a body has at most one.
  Unlink(body);
  const BodyLink link{.body = body,
                      .node = Ref<Node>(node),
                      .moves = moves,
                      .depth = Depth(node),
                      .seenVersion = node.transformVersion()};
  // Inserts after links of equal depth: with depths 0, 1, 1, 2 a new 1 goes in at index 3.
  const auto at = std::upper_bound(links_.begin(), links_.end(), link.depth,
                                   [](int depth, const BodyLink& other) { return depth < other.depth; });
  links_.insert(at, link);
}

void PhysicsSystem::Unlink(BodyId body) {
  std::erase_if(links_, [&](const BodyLink& link) { return link.body == body; });
}

void PhysicsSystem::SetMoves(BodyId body, bool moves) {
  for (BodyLink& link : links_) {
    if (link.body == body) link.moves = moves;
  }
}

void PhysicsSystem::AddCollider(ShapeId shape, Collider& collider) {
  colliders_.insert_or_assign(Key(shape), Ref<Collider>(collider));
  colliderList_.emplace_back(collider);
}

void PhysicsSystem::RemoveCollider(ShapeId shape) {
  const auto found = colliders_.find(Key(shape));
  if (found == colliders_.end()) return;
  const ObjectId gone = found->second.id();
  colliders_.erase(found);
  std::erase_if(colliderList_, [&](const Ref<Collider>& collider) { return collider.id() == gone; });
}

Collider* PhysicsSystem::ColliderOf(ShapeId shape) const {
  const auto found = colliders_.find(Key(shape));
  return found == colliders_.end() ? nullptr : found->second.get();
}

// The order matters: nodes moved by the game must reach the world before it steps, and listeners
// run last so that they see nodes already at their new places.
void PhysicsSystem::Step() {
  PutBodiesAtNodes();
  world_.Step(Time::Get().fixedDeltaTime);
  MoveNodesWithBodies();
  DeliverTriggerEvents();
}

void PhysicsSystem::PutBodiesAtNodes() {
  for (BodyLink& link : links_) {
    const Node* node = link.node.get();
    if (!node || node->transformVersion() == link.seenVersion) continue;
    world_.SetPose(link.body, PlanarPosition(*node), PlanarAngle(*node));
    link.seenVersion = node->transformVersion();
  }
  for (const Ref<Collider>& collider : colliderList_) {
    if (Collider* live = collider.get()) live->RefitIfMoved();
  }
}

// Positions are set in world space, so a parent has to move first; moved later, it would drag
// along a child that was already placed.
void PhysicsSystem::MoveNodesWithBodies() {
  for (BodyLink& link : links_) {
    Node* node = link.node.get();
    // A sleeping body did not move; if a parent carried its node away, the next step puts it there.
    if (!node || !link.moves || !world_.IsBodyEnabled(link.body) || !world_.IsAwake(link.body)) continue;
    const glm::vec2 position = world_.Position(link.body);
    if (glm::distance(position, PlanarPosition(*node)) > kStillUnits) {
      // The physics knows only the plane, so the node keeps its own z.
      node->SetPosition({position.x, position.y, node->position().z});
    }
    const float angle = world_.Angle(link.body);
    // Compares angles modulo a full turn. A body that has spun to 2π + 0.1 matches a node at 0.1,
    // since the remainder is about 0.
    if (std::abs(std::remainder(angle - PlanarAngle(*node), 2 * std::numbers::pi_v<float>)) > kStillRadians) {
      node->SetRotation(glm::angleAxis(angle, glm::vec3(0, 0, 1)));
    }
    // What moved here was the physics' own doing, not the game's.
    link.seenVersion = node->transformVersion();
  }
  // A move by the physics carries a collider with its body, so it needs no refit.
  for (const Ref<Collider>& collider : colliderList_) {
    if (Collider* live = collider.get()) live->seenVersion_ = live->node().transformVersion();
  }
}

void PhysicsSystem::DeliverTriggerEvents() {
  // Listeners may switch colliders off, which queues more events and calls this method again from
  // inside. Each batch is taken out of the world before it is delivered, so no event arrives
  // twice, and the loop runs until nothing new is queued.
  for (std::vector<TriggerEvent> events = world_.TakeTriggerEvents(); !events.empty();
       events = world_.TakeTriggerEvents()) {
    for (const TriggerEvent& event : events) {
      Collider* trigger = ColliderOf(event.trigger);
      Collider* other = ColliderOf(event.other);
      // A collider may have been removed since the event was recorded.
      if (!trigger || !other) continue;
      Notify(trigger->node(), *other, event.entered);
      // Two triggers that meet each hear of it through their own event.
      if (!other->isTrigger()) Notify(other->node(), *trigger, event.entered);
    }
  }
}

}  // namespace lf
