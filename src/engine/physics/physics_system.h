#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/scene/ref.h"

namespace lf {

class Collider;
class Node;
class RigidBody;

// The runtime's physics: one world, stepped in the frame's fixed step after the components' own fixed
// steps, at the engine's fixed step length. Before a step, bodies whose nodes were moved by the game are put
// where their nodes are; after it, moving bodies carry their nodes, parents before children, and triggers
// tell the components of both nodes what entered and left. Made on first use; main thread.
class PhysicsSystem {
 public:
  PhysicsSystem();
  static PhysicsSystem& Get();

  PhysicsWorld& world() { return world_; }

 private:
  friend class Collider;
  friend class RigidBody;

  // Keeps `body` and `node` together. `moves` bodies are moved by the physics and carry their node.
  void Link(BodyId body, Node& node, bool moves);
  void Unlink(BodyId body);
  void SetMoves(BodyId body, bool moves);
  void AddCollider(ShapeId shape, Collider& collider);
  void RemoveCollider(ShapeId shape);
  // Hands the world's trigger events to the components; runs after each step and whenever a collider is
  // switched off, so that an area on between two steps still hits.
  void DeliverTriggerEvents();

  struct BodyLink {
    BodyId body;
    Ref<Node> node;
    bool moves = false;
    int depth = 0;
    std::uint32_t seenVersion = 0;
  };

  void Step();
  void PutBodiesAtNodes();
  void MoveNodesWithBodies();
  Collider* ColliderOf(ShapeId shape) const;

  PhysicsWorld world_;
  std::vector<BodyLink> links_;  // by depth in the hierarchy, parents first
  std::unordered_map<std::uint64_t, Ref<Collider>> colliders_;
  std::vector<Ref<Collider>> colliderList_;
};

}  // namespace lf
