#pragma once

#include <compare>
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <stdexcept>
#include <variant>
#include <vector>

namespace lf {

// A body, shape or joint of a PhysicsWorld: an index with a generation, empty once its object is gone.
// Using a handle whose object is gone throws PhysicsError.
template <typename Tag>
struct PhysicsHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 only in an empty handle

  explicit operator bool() const { return generation != 0; }
  auto operator<=>(const PhysicsHandle&) const = default;
};
using BodyId = PhysicsHandle<struct BodyTag>;
using ShapeId = PhysicsHandle<struct ShapeTag>;
using JointId = PhysicsHandle<struct JointTag>;

// A handle used after its body, shape or joint was removed, or a change the physics cannot make.
class PhysicsError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Static bodies never move, kinematic ones move only where they are put, dynamic ones fall, are pushed
// and carry the limbs of a ragdoll.
enum class BodyType { Static, Kinematic, Dynamic };

// How a body starts; the setters of PhysicsWorld change it later.
struct BodyOptions {
  BodyType type = BodyType::Dynamic;
  glm::vec2 position{0.0f};  // world units
  float angle = 0.0f;        // radians, counter-clockwise
  float gravityScale = 1.0f;
  bool fixedRotation = false;
  float linearDamping = 0.0f;
  float angularDamping = 0.0f;
  bool enabled = true;
};

// The two forms a shape can take, in world units.
struct BoxShape {
  glm::vec2 size{1.0f};  // full width and height
  bool operator==(const BoxShape&) const = default;
};
struct CircleShape {
  float radius = 0.5f;
  bool operator==(const CircleShape&) const = default;
};

// How a shape sits on its body and what it is made of.
struct ShapeOptions {
  std::variant<BoxShape, CircleShape> form = BoxShape{};
  glm::vec2 offset{0.0f};  // from the body's origin, in its own frame
  // A trigger pushes nothing; it reports the shapes that come to overlap it and leave it.
  bool trigger = false;
  float density = 1.0f;  // mass per square unit
  float friction = 0.4f;
  float restitution = 0.0f;
  bool enabled = true;
};

// Pins two bodies together at one world point, around which they turn freely or within limits.
struct HingeOptions {
  BodyId first;
  BodyId second;
  glm::vec2 anchor{0.0f};  // world point, taken with the bodies where they are now
  bool limited = false;
  float lowerAngle = 0.0f;  // radians of the second body relative to the first
  float upperAngle = 0.0f;
  bool enabled = true;
};

// A shape that began or stopped overlapping a trigger.
struct TriggerEvent {
  ShapeId trigger;
  ShapeId other;
  bool entered = true;  // false: it left, or one of the two was switched off

  bool operator==(const TriggerEvent&) const = default;
};

// The 2D physics of one scene, stepped at the engine's fixed step. Bodies carry shapes; hinges join bodies.
// Triggers compare what they overlap at each step with the step before, whatever the bodies' types and
// whether they sleep; a trigger switched off before any step saw it reports what it covered first, so a
// trigger that is on for a single frame still hits what lies inside. Main thread.
class PhysicsWorld {
 public:
  struct Options {
    glm::vec2 gravity{0.0f, -9.81f};  // units per second squared
    int velocityIterations = 8;
    int positionIterations = 3;
  };

  explicit PhysicsWorld(const Options& options);
  PhysicsWorld() : PhysicsWorld(Options{}) {}
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  BodyId CreateBody(const BodyOptions& options);
  // Also removes the body's shapes and every hinge that holds it.
  void DestroyBody(BodyId body);
  ShapeId AddShape(BodyId body, const ShapeOptions& options);
  void RemoveShape(ShapeId shape);
  JointId AddHinge(const HingeOptions& options);
  void RemoveJoint(JointId joint);
  bool Exists(BodyId body) const;
  bool Exists(ShapeId shape) const;
  bool Exists(JointId joint) const;

  // Puts the body there at once. A body with solid shapes wakes, so that it meets what it now touches.
  void SetPose(BodyId body, glm::vec2 position, float angle);
  glm::vec2 Position(BodyId body) const;
  float Angle(BodyId body) const;
  void SetVelocity(BodyId body, glm::vec2 velocity);
  glm::vec2 Velocity(BodyId body) const;
  void SetAngularVelocity(BodyId body, float radiansPerSecond);
  // A push at the centre of mass, in mass times units per second.
  void ApplyImpulse(BodyId body, glm::vec2 impulse);
  void SetGravityScale(BodyId body, float scale);
  void SetBodyType(BodyId body, BodyType type);
  // A disabled body takes no part: it neither moves nor touches anything.
  void SetBodyEnabled(BodyId body, bool enabled);
  bool IsBodyEnabled(BodyId body) const;
  // A body at rest falls asleep and costs nothing until it is pushed, moved or touched.
  bool IsAwake(BodyId body) const;
  float Mass(BodyId body) const;

  void SetShapeEnabled(ShapeId shape, bool enabled);
  void SetShapeOffset(ShapeId shape, glm::vec2 offset);
  glm::vec2 ShapeOffset(ShapeId shape) const;
  // Changes a shape's size while it stays in place; the form (box or circle) is kept.
  void SetShapeForm(ShapeId shape, const std::variant<BoxShape, CircleShape>& form);
  const std::variant<BoxShape, CircleShape>& ShapeForm(ShapeId shape) const;
  BodyId BodyOf(ShapeId shape) const;

  // Switching a hinge off lets its bodies part; switching it on joins them again where they were pinned.
  void SetJointEnabled(JointId joint, bool enabled);

  void Step(float seconds);
  // The trigger events since the last call, in the order they happened.
  std::vector<TriggerEvent> TakeTriggerEvents();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace lf
