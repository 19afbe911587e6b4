/*
 * Wraps a Box2D world behind generation-checked handles. Bodies, shapes and joints live in slot
 * tables, and each fixture carries its packed shape handle so that queries can be traced back to
 * records. Triggers do not use Box2D's contacts: after each step Check finds what every trigger
 * overlaps, compares that with the previous result and queues the differences until
 * TakeTriggerEvents collects them. Switching a trigger off runs the same check, so short-lived
 * triggers report too.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace lf {
namespace {

b2Vec2 ToBox(glm::vec2 v) { return {v.x, v.y}; }
glm::vec2 FromBox(const b2Vec2& v) { return {v.x, v.y}; }

b2BodyType ToBox(BodyType type) {
  switch (type) {
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Dynamic:
      return b2_dynamicBody;
  }
  return b2_dynamicBody;
}

// A switched-off shape keeps its place in the world but meets nothing.
b2Filter NoContacts() {
  // Box2D pairs two fixtures of the default group only if each one's mask accepts the other's
  // category, so zeros on one side rule out every contact. World queries ignore the filter and
  // still find the fixture.
  b2Filter filter;
  filter.categoryBits = 0;
  filter.maskBits = 0;
  return filter;
}

// Fits a handle into the fixture's pointer-sized user data: index 1 with generation 3 becomes
// 0x0000000100000003. The shift needs a 64-bit uintptr_t.
template <typename Id>
std::uintptr_t Pack(Id id) {
  return (static_cast<std::uintptr_t>(id.index) << 32) | id.generation;
}
template <typename Id>
Id Unpack(std::uintptr_t packed) {
  return Id{static_cast<std::uint32_t>(packed >> 32), static_cast<std::uint32_t>(packed & 0xffffffffu)};
}

// Records behind handles: a slot keeps its generation when emptied, so an old handle finds a mismatch.
template <typename Id, typename Record>
class Slots {
 public:
  explicit Slots(const char* what) : what_(what) {}

  Id Add(Record record) {
    std::uint32_t index = 0;
    if (free_.empty()) {
      index = static_cast<std::uint32_t>(slots_.size());
      slots_.emplace_back();
    } else {
      index = free_.back();
      free_.pop_back();
    }
    Slot& slot = slots_[index];
    // The generation moves on when a slot is filled. A slot first used at generation 1 and then
    // refilled holds 2, so the old handle no longer matches. Wrapping goes to 1, never to 0, the
    // value of a slot not yet used.
    slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
    slot.record = std::move(record);
    return Id{index, slot.generation};
  }

  bool Contains(Id id) const {
    // An emptied slot still has its last generation, so the record itself must be checked as well.
    return id && id.index < slots_.size() && slots_[id.index].generation == id.generation &&
           slots_[id.index].record.has_value();
  }

  // Throws PhysicsError on a stale or empty handle. The reference lasts only until the next Add to
  // the same table, which may reallocate the slots.
  Record& operator[](Id id) {
    if (!Contains(id))
      throw PhysicsError(std::string("Using a physics ") + what_ + " that no longer exists.");
    return *slots_[id.index].record;
  }

  // The lookup is there for its exception: a second Remove of one handle throws instead of putting
  // the slot on the free list twice.
  void Remove(Id id) {
    (*this)[id];
    slots_[id.index].record.reset();
    free_.push_back(id.index);
  }

 private:
  struct Slot {
    std::optional<Record> record;
    std::uint32_t generation = 0;
  };
  const char* what_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

class CollectFixtures final : public b2QueryCallback {
 public:
  std::vector<b2Fixture*> found;
  bool ReportFixture(b2Fixture* fixture) override {
    found.push_back(fixture);
    // Returning true tells Box2D to go on with the query, so all candidates are gathered.
    return true;
  }
};

}  // namespace

struct PhysicsWorld::Impl {
  struct Body {
    b2Body* body = nullptr;
    std::vector<ShapeId> shapes;
    std::vector<JointId> joints;
  };
  struct Shape {
    b2Fixture* fixture = nullptr;
    BodyId body;
    std::variant<BoxShape, CircleShape> form;
    glm::vec2 offset{0.0f};
    bool trigger = false;
    bool enabled = true;
    bool checked = false;         // a trigger: looked at by a step since it was last switched on
    std::vector<ShapeId> inside;  // a trigger: what it overlapped when last looked at, sorted
  };
  struct Joint {
    // Kept for the joint's whole life, because Box2D has no disabled joints: switching on creates
    // a new one from this definition.
    b2RevoluteJointDef def;
    b2Joint* joint = nullptr;  // none while switched off
    BodyId first;
    BodyId second;
  };

  explicit Impl(const Options& options) : world(ToBox(options.gravity)), options(options) {}

  b2World world;
  Options options;
  Slots<BodyId, Body> bodies{"body"};
  Slots<ShapeId, Shape> shapes{"shape"};
  Slots<JointId, Joint> joints{"joint"};
  // The handles of the shapes that are triggers, so that a step need not go through all shapes.
  std::vector<ShapeId> triggers;
  std::vector<TriggerEvent> events;

  b2Body& BodyOf(BodyId id) { return *bodies[id].body; }

  // Rewrites the fixture's geometry in place from the record's form and offset. The casts rely on
  // the fixture having been created with the same kind of shape as the form.
  void Reshape(Shape& shape) {
    b2Shape* geometry = shape.fixture->GetShape();
    if (const auto* box = std::get_if<BoxShape>(&shape.form)) {
      // SetAsBox takes half extents: a 2 by 1 box is passed as 1 and 0.5.
      static_cast<b2PolygonShape*>(geometry)->SetAsBox(box->size.x / 2, box->size.y / 2, ToBox(shape.offset),
                                                       0);
    } else {
      auto* circle = static_cast<b2CircleShape*>(geometry);
      circle->m_radius = std::get<CircleShape>(shape.form).radius;
      circle->m_p = ToBox(shape.offset);
    }
    b2Body* body = shape.fixture->GetBody();
    // Box2D derives mass, centre and inertia from the shapes' area and density, and does not
    // notice when geometry is edited directly.
    body->ResetMassData();
    // Moving the body where it is refreshes the shape's bounds in the broad phase.
    body->SetTransform(body->GetPosition(), body->GetAngle());
  }

  // Queues what changed for one trigger since its last check. If it held A and B and now overlaps
  // B and C, C is reported as entered and A as left.
  void Check(ShapeId id) {
    Impl::Shape& trigger = shapes[id];
    std::vector<ShapeId> now;
    b2Body* body = trigger.fixture->GetBody();
    // A disabled body's fixtures have no bounds in the broad phase to query. An off trigger or
    // disabled body leaves the new list empty, so everything it held is reported as left.
    if (trigger.enabled && body->IsEnabled()) {
      CollectFixtures query;
      world.QueryAABB(&query, trigger.fixture->GetAABB(0));
      for (b2Fixture* fixture : query.found) {
        if (fixture->GetBody() == body) continue;
        const auto otherId = Unpack<ShapeId>(fixture->GetUserData().pointer);
        // Shapes that are off still turn up in the query, so they are dropped here. Other triggers
        // are kept.
        if (!shapes[otherId].enabled) continue;
        // The query compares only bounding boxes, which may touch where the shapes themselves do
        // not.
        if (b2TestOverlap(trigger.fixture->GetShape(), 0, fixture->GetShape(), 0, body->GetTransform(),
                          fixture->GetBody()->GetTransform())) {
          now.push_back(otherId);
        }
      }
      // Both lists must be in the same order for set_difference to work.
      std::sort(now.begin(), now.end());
    }
    std::vector<ShapeId> changed;
    std::set_difference(now.begin(), now.end(), trigger.inside.begin(), trigger.inside.end(),
                        std::back_inserter(changed));
    for (const ShapeId other : changed) events.push_back({id, other, true});
    changed.clear();
    std::set_difference(trigger.inside.begin(), trigger.inside.end(), now.begin(), now.end(),
                        std::back_inserter(changed));
    for (const ShapeId other : changed) events.push_back({id, other, false});
    trigger.inside = std::move(now);
    trigger.checked = true;
  }

  // Called before a trigger stops looking, so that one that was on between two steps is not missed.
  void CheckIfUnseen(ShapeId id) {
    if (!shapes[id].checked) Check(id);
  }

  // Whether the body can meet anything with a shape of its own that is on and not a trigger.
  bool Solid(const Body& body) {
    return std::any_of(body.shapes.begin(), body.shapes.end(), [&](ShapeId id) {
      const Shape& shape = shapes[id];
      return shape.enabled && !shape.trigger;
    });
  }

  // Takes a removed shape out of every trigger's memory, so later checks neither hold its dead
  // handle nor report it as left.
  void Forget(ShapeId gone) {
    for (const ShapeId id : triggers) std::erase(shapes[id].inside, gone);
  }
};

PhysicsWorld::PhysicsWorld(const Options& options) : impl_(std::make_unique<Impl>(options)) {}

PhysicsWorld::~PhysicsWorld() = default;

BodyId PhysicsWorld::CreateBody(const BodyOptions& options) {
  b2BodyDef def;
  def.type = ToBox(options.type);
  def.position = ToBox(options.position);
  def.angle = options.angle;
  def.gravityScale = options.gravityScale;
  def.fixedRotation = options.fixedRotation;
  def.linearDamping = options.linearDamping;
  def.angularDamping = options.angularDamping;
  def.enabled = options.enabled;
  return impl_->bodies.Add({.body = impl_->world.CreateBody(&def), .shapes = {}, .joints = {}});
}

// Joints and shapes go through their own removal first. Box2D would destroy them along with the
// body, leaving records that point at freed objects.
void PhysicsWorld::DestroyBody(BodyId id) {
  Impl::Body& body = impl_->bodies[id];
  // Iterates over a copy, because each removal erases from the body's own list.
  for (const JointId joint : std::vector(body.joints)) RemoveJoint(joint);
  for (const ShapeId shape : std::vector(body.shapes)) RemoveShape(shape);
  impl_->world.DestroyBody(body.body);
  impl_->bodies.Remove(id);
}

ShapeId PhysicsWorld::AddShape(BodyId bodyId, const ShapeOptions& options) {
  Impl::Body& body = impl_->bodies[bodyId];
  b2PolygonShape box;
  b2CircleShape circle;
  b2FixtureDef def;
  // Only the kind of shape matters here. Box2D clones the geometry into the fixture, and Reshape
  // below gives it the real size and offset.
  def.shape = std::holds_alternative<BoxShape>(options.form) ? static_cast<const b2Shape*>(&box) : &circle;
  box.SetAsBox(0.5f, 0.5f);
  def.density = options.density;
  def.friction = options.friction;
  def.restitution = options.restitution;
  // Triggers find what they overlap themselves, so the solver never needs to pair them.
  def.isSensor = options.trigger;
  if (options.trigger || !options.enabled) def.filter = NoContacts();
  b2Fixture* fixture = body.body->CreateFixture(&def);
  const ShapeId id = impl_->shapes.Add({.fixture = fixture,
                                        .body = bodyId,
                                        .form = options.form,
                                        .offset = options.offset,
                                        .trigger = options.trigger,
                                        .enabled = options.enabled,
                                        .checked = false,
                                        .inside = {}});
  // Set only now because the handle does not exist until the record is added; Check reads it to
  // identify what it found.
  fixture->GetUserData().pointer = Pack(id);
  impl_->Reshape(impl_->shapes[id]);
  body.shapes.push_back(id);
  if (options.trigger) impl_->triggers.push_back(id);
  return id;
}

// The handle must stay valid while the lists and the fixture are cleaned up, so the slot is
// emptied last.
void PhysicsWorld::RemoveShape(ShapeId id) {
  Impl::Shape& shape = impl_->shapes[id];
  std::erase(impl_->bodies[shape.body].shapes, id);
  std::erase(impl_->triggers, id);
  impl_->Forget(id);
  shape.fixture->GetBody()->DestroyFixture(shape.fixture);
  impl_->shapes.Remove(id);
}

JointId PhysicsWorld::AddHinge(const HingeOptions& options) {
  Impl::Joint joint{.def = {}, .joint = nullptr, .first = options.first, .second = options.second};
  // Initialize stores the anchor in each body's frame and the bodies' present angle difference as
  // zero. With the first at 0.2 and the second at 0.5, limits of -0.1 and 0.1 keep the difference
  // between 0.2 and 0.4.
  joint.def.Initialize(&impl_->BodyOf(options.first), &impl_->BodyOf(options.second), ToBox(options.anchor));
  joint.def.collideConnected = false;
  joint.def.enableLimit = options.limited;
  joint.def.lowerAngle = options.lowerAngle;
  joint.def.upperAngle = options.upperAngle;
  const JointId id = impl_->joints.Add(joint);
  impl_->bodies[options.first].joints.push_back(id);
  impl_->bodies[options.second].joints.push_back(id);
  // A hinge added switched off is just a record, with no Box2D joint behind it yet.
  SetJointEnabled(id, options.enabled);
  return id;
}

void PhysicsWorld::RemoveJoint(JointId id) {
  // Destroys the live Box2D joint, if there is one, before its record goes.
  SetJointEnabled(id, false);
  const Impl::Joint& joint = impl_->joints[id];
  std::erase(impl_->bodies[joint.first].joints, id);
  std::erase(impl_->bodies[joint.second].joints, id);
  impl_->joints.Remove(id);
}

bool PhysicsWorld::Exists(BodyId body) const { return impl_->bodies.Contains(body); }
bool PhysicsWorld::Exists(ShapeId shape) const { return impl_->shapes.Contains(shape); }
bool PhysicsWorld::Exists(JointId joint) const { return impl_->joints.Contains(joint); }

void PhysicsWorld::SetPose(BodyId id, glm::vec2 position, float angle) {
  Impl::Body& body = impl_->bodies[id];
  body.body->SetTransform(ToBox(position), angle);
  // A sleeping body that is moved meets nothing; one with nothing solid may sleep on, costing no step.
  if (impl_->Solid(body)) body.body->SetAwake(true);
}

glm::vec2 PhysicsWorld::Position(BodyId id) const { return FromBox(impl_->BodyOf(id).GetPosition()); }
float PhysicsWorld::Angle(BodyId id) const { return impl_->BodyOf(id).GetAngle(); }

void PhysicsWorld::SetVelocity(BodyId id, glm::vec2 velocity) {
  impl_->BodyOf(id).SetLinearVelocity(ToBox(velocity));
}
glm::vec2 PhysicsWorld::Velocity(BodyId id) const { return FromBox(impl_->BodyOf(id).GetLinearVelocity()); }

void PhysicsWorld::SetAngularVelocity(BodyId id, float radiansPerSecond) {
  impl_->BodyOf(id).SetAngularVelocity(radiansPerSecond);
}

void PhysicsWorld::ApplyImpulse(BodyId id, glm::vec2 impulse) {
  impl_->BodyOf(id).ApplyLinearImpulseToCenter(ToBox(impulse), true);
}

void PhysicsWorld::SetGravityScale(BodyId id, float scale) {
  b2Body& body = impl_->BodyOf(id);
  body.SetGravityScale(scale);
  // Changing the scale does not wake a body by itself, and a sleeping one would not feel the new
  // gravity.
  body.SetAwake(true);
}

void PhysicsWorld::SetBodyType(BodyId id, BodyType type) { impl_->BodyOf(id).SetType(ToBox(type)); }

// A trigger that no step has seen is checked before the body goes off, since Check finds nothing
// on a disabled body. What it leaves is reported by the check after the next step.
void PhysicsWorld::SetBodyEnabled(BodyId id, bool enabled) {
  Impl::Body& body = impl_->bodies[id];
  for (const ShapeId shape : body.shapes) {
    if (!impl_->shapes[shape].trigger) continue;
    if (enabled) {
      impl_->shapes[shape].checked = false;
    } else {
      impl_->CheckIfUnseen(shape);
    }
  }
  body.body->SetEnabled(enabled);
}

bool PhysicsWorld::IsBodyEnabled(BodyId id) const { return impl_->BodyOf(id).IsEnabled(); }

bool PhysicsWorld::IsAwake(BodyId id) const { return impl_->BodyOf(id).IsAwake(); }

float PhysicsWorld::Mass(BodyId id) const { return impl_->BodyOf(id).GetMass(); }

void PhysicsWorld::SetShapeEnabled(ShapeId id, bool enabled) {
  Impl::Shape& shape = impl_->shapes[id];
  if (shape.enabled == enabled) return;
  if (shape.trigger) {
    if (enabled) {
      shape.checked = false;
    } else {
      // Has to run while the shape still counts as enabled, or the check would find nothing.
      impl_->CheckIfUnseen(id);
    }
  } else {
    // A default filter lets the shape meet every other shape with a default filter. Triggers skip
    // this and keep their empty filter, on or off.
    shape.fixture->SetFilterData(enabled ? b2Filter() : NoContacts());
    if (enabled) shape.fixture->GetBody()->SetAwake(true);
  }
  shape.enabled = enabled;
  // With the flag now cleared, this check reports everything inside as left. A trigger switched on
  // and off over A between two steps thus yields an enter and then a leave.
  if (!enabled && shape.trigger) impl_->Check(id);
}

void PhysicsWorld::SetShapeOffset(ShapeId id, glm::vec2 offset) {
  Impl::Shape& shape = impl_->shapes[id];
  shape.offset = offset;
  impl_->Reshape(shape);
}

glm::vec2 PhysicsWorld::ShapeOffset(ShapeId id) const { return impl_->shapes[id].offset; }

void PhysicsWorld::SetShapeForm(ShapeId id, const std::variant<BoxShape, CircleShape>& form) {
  Impl::Shape& shape = impl_->shapes[id];
  // The fixture's geometry class is fixed at creation, and Reshape casts to it by the form's kind.
  if (form.index() != shape.form.index()) throw PhysicsError("A shape cannot change between box and circle.");
  shape.form = form;
  impl_->Reshape(shape);
}

// The reference points into the shape's slot, so it should not be held across adding or removing
// shapes.
const std::variant<BoxShape, CircleShape>& PhysicsWorld::ShapeForm(ShapeId id) const {
  return impl_->shapes[id].form;
}

BodyId PhysicsWorld::BodyOf(ShapeId id) const { return impl_->shapes[id].body; }

void PhysicsWorld::SetJointEnabled(JointId id, bool enabled) {
  Impl::Joint& joint = impl_->joints[id];
  // The joint pointer doubles as the on/off state, so repeated calls change nothing.
  if (enabled == (joint.joint != nullptr)) return;
  if (enabled) {
    // The definition still holds the anchors and zero angle from AddHinge, so bodies that drifted
    // apart while it was off are pulled back to the original pin.
    joint.joint = impl_->world.CreateJoint(&joint.def);
  } else {
    impl_->world.DestroyJoint(joint.joint);
    joint.joint = nullptr;
  }
}

void PhysicsWorld::Step(float seconds) {
  impl_->world.Step(seconds, impl_->options.velocityIterations, impl_->options.positionIterations);
  // Runs after the solver, so overlaps are judged at the positions the bodies ended the step with.
  for (const ShapeId trigger : std::vector(impl_->triggers)) impl_->Check(trigger);
}

// Leaves the queue empty, so events raised while the caller works through this batch form the next
// one.
std::vector<TriggerEvent> PhysicsWorld::TakeTriggerEvents() { return std::exchange(impl_->events, {}); }

}  // namespace lf
