/*
 * Keeps the scene tree: ownership of children and components, activity that spreads downwards,
 * deferred destruction and lazily computed world transforms. inHierarchy_ caches whether a node is
 * effectively active; a change of parent, scene or activeSelf_ refreshes it and may then run
 * ActivateTree or DeactivateTree, which call the component hooks. Destroy only marks the tree and
 * queues an id; RemoveTree does the removal later. Hooks can change the tree while it is being
 * walked, so the loops that call them go by index.
 */
#include "engine/scene/node.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "engine/scene/log.h"
#include "engine/scene/scene.h"

namespace lf {

Node::Node(std::string name, Scene* scene, Node* parent)
    : name_(std::move(name)), scene_(scene), parent_(parent) {
  RefreshHierarchy();
}

Node::~Node() {
  // Children and components go before the node itself, so none of them outlives its owner.
  children_.clear();
  components_.clear();
}

Node& Node::AddChild(std::string name) {
  children_.push_back(std::make_unique<Node>(std::move(name), scene_, this));
  Node& child = *children_.back();
  NotifyChildrenChanged();
  return child;
}

// Walks one name at a time: "hand/ring" looks for the child "hand", then for "ring" below it. The
// first match at a level is final, with no return to a sibling of the same name, and an empty path
// gives this node itself.
Node* Node::Find(std::string_view path) const {
  const Node* at = this;
  while (!path.empty() && at) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (const auto& child : at->children_)
      if (!child->removed_ && child->name_ == part) {
        next = child.get();
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(at);
}

Node* Node::FindDeep(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->removed_) continue;
    if (child->name_ == name) return child.get();
    if (Node* found = child->FindDeep(name)) return found;
  }
  return nullptr;
}

bool Node::IsDescendantOf(const Node& other) const {
  for (const Node* n = parent_; n; n = n->parent_)
    if (n == &other) return true;
  return false;
}

// --- hierarchy changes

std::unique_ptr<Node> Node::Detach() {
  // parent_ and scene_ must still name the list that holds the node, so callers change them only
  // afterwards. Dropping the returned pointer frees the node.
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& n) { return n.get() == this; });
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  return self;
}

void Node::SetParent(Node* parent, bool keepWorld) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->IsDescendantOf(*this)))
    throw std::invalid_argument("a node cannot be put under itself");
  // World values are read while the old parent still applies. Reading position() also leaves the
  // world matrix clean, which lets TouchTransform below go on to the children.
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  const glm::vec3 worldScale = lossyScale();

  Node* oldParent = parent_;
  std::unique_ptr<Node> self = Detach();
  parent_ = parent;
  Scene* scene = parent ? parent->scene_ : scene_;
  (parent ? parent->children_ : scene->roots_).push_back(std::move(self));
  if (scene != scene_) SetSceneTree(scene);

  if (keepWorld) {
    if (parent) {
      localPosition_ = parent->InverseTransformPoint(worldPosition);
      localRotation_ = glm::inverse(parent->rotation()) * worldRotation;
      const glm::vec3 parentScale = parent->lossyScale();
      // Divides axis by axis: world scale 6 under a parent scale of 2 gives 3. A parent scale of 0
      // gives 0 instead of a division by zero.
      localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                              parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                              parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f);
    } else {
      localPosition_ = worldPosition;
      localRotation_ = worldRotation;
      localScale_ = worldScale;
    }
  }
  TouchTransform();

  // Hooks for activity run only if the effective state changed; a move between two active parents
  // causes no OnDisable or OnEnable.
  const bool was = inHierarchy_;
  RefreshHierarchy();
  if (!was && inHierarchy_) {
    inHierarchy_ = false;
    ActivateTree();
  } else if (was && !inHierarchy_) {
    inHierarchy_ = true;
    DeactivateTree();
  }
  if (oldParent) oldParent->NotifyChildrenChanged();
  if (parent) parent->NotifyChildrenChanged();
  NotifyParentChanged();
}

int Node::siblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Node::SetSiblingIndex(int index) {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  const int from = siblingIndex();
  // The target is the index after removal: moving A to 2 in A B C D leaves B C D, then gives B C A
  // D. Out-of-range values clamp to the ends, which SetAsLastSibling relies on.
  const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  std::unique_ptr<Node> self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, std::move(self));
  if (parent_) parent_->NotifyChildrenChanged();
}

void Node::SetSceneTree(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneTree(scene);
}

void Node::NotifyChildrenChanged() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->created_ && !c->removed_) Guarded("OnChildrenChanged", [&] { c->OnChildrenChanged(); });
  }
}

void Node::NotifyParentChanged() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->created_ && !c->removed_) Guarded("OnParentChanged", [&] { c->OnParentChanged(); });
  }
}

// --- activity

void Node::RefreshHierarchy() {
  // Reads the parent's cached flag, so the parent must be up to date first. It sets this node
  // alone; the flags below follow in ActivateTree and DeactivateTree.
  inHierarchy_ = activeSelf_ && !removed_ && (parent_ ? parent_->inHierarchy_ : scene_ && scene_->activated_);
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  const bool was = inHierarchy_;
  RefreshHierarchy();
  // Under an inactive parent only activeSelf_ changes; ActivateTree looks at it when the parent
  // becomes active.
  if (was == inHierarchy_) return;
  if (inHierarchy_) {
    inHierarchy_ = false;
    ActivateTree();
  } else {
    inHierarchy_ = true;
    DeactivateTree();
  }
}

void Node::ActivateTree() {
  inHierarchy_ = true;
  Runtime& runtime = Runtime::Current();
  // A hook may deactivate this node halfway, so inHierarchy_ is tested before each step.
  // Components go before children, so a parent wakes ahead of what is below it.
  for (std::size_t i = 0; i < components_.size() && inHierarchy_; ++i) {
    Component* c = components_[i].get();
    if (c->removed_) continue;
    if (!c->created_) {
      if (runtime.building()) {
        runtime.pendingAwakeComponents().push_back(Ref<Component>(c));
      } else {
        c->Awaken();
      }
    } else if (c->enabled_ && !c->active_) {
      c->Activate();
    }
  }
  for (std::size_t i = 0; i < children_.size() && inHierarchy_; ++i) {
    Node* child = children_[i].get();
    if (child->activeSelf_ && !child->inHierarchy_ && !child->removed_) child->ActivateTree();
  }
}

void Node::DeactivateTree() {
  // Cleared before the hooks, so isActiveAndEnabled is already false inside OnDisable.
  inHierarchy_ = false;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    ++c->activationEpoch_;
    if (c->active_) c->Deactivate();
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    Node* child = children_[i].get();
    if (child->inHierarchy_) child->DeactivateTree();
  }
}

// --- components

void Node::Attach(std::unique_ptr<Component> component, int kind, unsigned hooks) {
  Component* c = component.get();
  // node_ is set here, after the constructor has run, so a component's constructor cannot use
  // node(). The three fields must be in place before Awaken, whose checks and registration read
  // them.
  c->node_ = this;
  c->kind_ = kind;
  c->hooks_ = hooks;
  components_.push_back(std::move(component));
  Runtime& runtime = Runtime::Current();
  if (runtime.building()) {
    runtime.pendingAwakeComponents().push_back(Ref<Component>(c));
  } else if (inHierarchy_) {
    c->Awaken();
  }
}

// --- lifetime

void Node::Destroy() {
  if (destroying()) return;
  // Marking the whole tree makes a later Destroy on a descendant a no-op, as this removal takes it
  // along.
  MarkTreeDestroying();
  Runtime::Current().pendingDestroy().push_back(id());
}

void Node::MarkTreeDestroying() {
  MarkDestroying();
  for (auto& c : components_) c->MarkDestroying();
  for (auto& child : children_) child->MarkTreeDestroying();
}

void Node::RemoveTree() {
  if (inHierarchy_) DeactivateTree();
  // Every component hears OnRemoved before any object of the tree is freed.
  std::vector<Node*> stack{this};
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    n->removed_ = true;
    for (std::size_t i = 0; i < n->components_.size(); ++i) {
      Component* c = n->components_[i].get();
      if (c->created_ && !c->removed_) {
        // Set before the hook, so Get no longer returns this component while OnRemoved runs.
        c->removed_ = true;
        Guarded("OnRemoved", [&] { c->OnRemoved(); });
      }
      c->removed_ = true;
    }
    for (auto& child : n->children_) stack.push_back(child.get());
  }
  Node* oldParent = parent_;
  std::unique_ptr<Node> self = Detach();
  if (oldParent && !oldParent->removed_) oldParent->NotifyChildrenChanged();
  // Frees this node; no member may be touched after it.
  self.reset();
}

void Node::KeepAcrossScenes() {
  if (parent_) SetParent(nullptr, true);
  Scene& kept = Runtime::Current().scenes().kept();
  if (scene_ == &kept) return;
  // Detach looks in the roots of scene_, so it must come before SetSceneTree.
  std::unique_ptr<Node> self = Detach();
  kept.roots_.push_back(std::move(self));
  SetSceneTree(&kept);
  const bool was = inHierarchy_;
  RefreshHierarchy();
  if (!was && inHierarchy_) {
    inHierarchy_ = false;
    ActivateTree();
  }
}

// --- transform

void Node::TouchTransform() {
  // The version rises even on the early return. That return works because worldMatrix cleans the
  // ancestors before the node itself, so nothing below a dirty node can be clean.
  ++transformVersion_;
  if (worldDirty_) return;  // everything below is dirty already
  worldDirty_ = true;
  for (auto& child : children_) child->TouchTransform();
}

void Node::SetLocalPosition(const glm::vec3& position) {
  localPosition_ = position;
  // Clearing the flag takes TouchTransform past its early return, so the children's versions rise
  // too when the matrix was not read between two changes.
  worldDirty_ = false;
  TouchTransform();
}

void Node::SetLocalRotation(const glm::quat& rotation) {
  localRotation_ = rotation;
  worldDirty_ = false;
  TouchTransform();
}

void Node::SetLocalScale(const glm::vec3& scale) {
  localScale_ = scale;
  worldDirty_ = false;
  TouchTransform();
}

glm::vec3 Node::localEuler() const {
  const glm::mat3 m = glm::mat3_cast(localRotation_);  // m[column][row]
  // With the order y, x, z the third column is (sin y cos x, -sin x, cos y cos x), which gives x
  // and y; m[0][1] and m[1][1] are cos x times sin z and cos z. Clamping keeps rounding just past
  // 1 from making asin return NaN.
  const float x = std::asin(std::clamp(-m[2][1], -1.0f, 1.0f));
  const float y = std::atan2(m[2][0], m[2][2]);
  const float z = std::atan2(m[0][1], m[1][1]);
  return glm::degrees(glm::vec3(x, y, z));
}

void Node::SetLocalEuler(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  SetLocalRotation(glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                   glm::angleAxis(r.z, glm::vec3(0, 0, 1)));
}

const glm::mat4& Node::worldMatrix() const {
  if (worldDirty_) {
    // Scale applies first, then rotation, then translation: a child at (3, 0, 0) under an
    // unrotated root at (1, 0, 0) with scale 2 lands at x = 1 + 2 * 3 = 7.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_);
    local = glm::scale(local, localScale_);
    world_ = parent_ ? parent_->worldMatrix() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

glm::vec3 Node::position() const { return glm::vec3(worldMatrix()[3]); }

void Node::SetPosition(const glm::vec3& position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

glm::quat Node::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Node::SetRotation(const glm::quat& rotation) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

// Multiplies axis by axis and ignores rotation, so a child of unit scale turned by 90 degrees
// under scale (2, 1, 1) still reports (2, 1, 1).
glm::vec3 Node::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

glm::vec3 Node::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(worldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Node::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(worldMatrix()) * glm::vec4(world, 1.0f));
}

}  // namespace lf
