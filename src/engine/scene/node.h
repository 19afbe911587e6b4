#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace lf {

class Scene;
class Template;

// An object of a scene: a name, a place in its hierarchy, a 3D transform (local position, rotation and scale;
// the world is y up) and the components that give it behaviour. A node owns its children and components.
// Destroy takes effect at the end of the frame.
class Node final : public Object {
 public:
  ~Node() override;

  // --- identity and hierarchy
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Scene* scene() const { return scene_; }
  Node* parent() const { return parent_; }
  // The template this node was built from, when it is a template's root.
  const Template* origin() const { return origin_; }
  void SetOrigin(const Template* origin) { origin_ = origin; }

  Node& AddChild(std::string name);
  std::size_t childCount() const { return children_.size(); }
  Node& child(std::size_t index) const { return *children_[index]; }
  // The descendant at a path of child names separated by '/', or nullptr.
  Node* Find(std::string_view path) const;
  // The first descendant of that name, depth first, or nullptr.
  Node* FindDeep(std::string_view name) const;

  // Moves this node under `parent` (nullptr: a root of its scene), last among its siblings. With keepWorld
  // its world position, rotation and scale stay as they were.
  void SetParent(Node* parent, bool keepWorld = true);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  bool IsDescendantOf(const Node& other) const;

  // --- activity
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return inHierarchy_; }
  void SetActive(bool active);

  // --- components
  template <class T, class... A>
  T& Add(A&&... args) {
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T& component = *owned;
    Attach(std::move(owned), detail::ComponentKind<T>(), Component::HooksOf<T>());
    return component;
  }
  template <class T>
  T* Get() const {
    for (const auto& c : components_)
      if (auto* found = As<T>(*c); found && !c->removed_) return found;
    return nullptr;
  }
  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* found = Get<T>()) return found;
    for (const auto& child : children_)
      if (T* found = child->GetInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  T* GetInParent() const {
    for (const Node* n = this; n; n = n->parent_)
      if (T* found = n->Get<T>()) return found;
    return nullptr;
  }
  template <class T>
  void GetAllInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_)
      if (auto* found = As<T>(*c); found && !c->removed_) out.push_back(found);
    for (const auto& child : children_) child->GetAllInChildren(out, includeInactive);
  }
  std::size_t componentCount() const { return components_.size(); }
  Component& component(std::size_t index) const { return *components_[index]; }

  // The component as a T, or nullptr: a dynamic_cast, looked up once for each concrete class. A concrete
  // class lays out its bases alike in every object, so where its T lies is the same for all of them, and
  // the lookups that every frame makes over the whole tree cost an index into a table by the component's
  // kind instead of a walk of the class hierarchy that compares type names.
  template <class T>
  static T* As(Component& component) {
    if constexpr (std::is_same_v<T, Component>) {
      return &component;
    } else {
      std::vector<std::ptrdiff_t>& offsets = OffsetsAs<T>();
      const auto kind = static_cast<std::size_t>(component.kind_);
      if (kind >= offsets.size() || offsets[kind] == kUnknownOffset) [[unlikely]]
        LearnOffsetAs<T>(component);
      const std::ptrdiff_t offset = offsets[kind];
      return offset == kNotAnOffset ? nullptr
                                    : reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + offset);
    }
  }

  // --- transform
  const glm::vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& position);
  const glm::quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& rotation);
  // Euler angles in degrees, applied z, then x, then y.
  glm::vec3 localEuler() const;
  void SetLocalEuler(const glm::vec3& degrees);
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& scale);

  glm::vec3 position() const;
  void SetPosition(const glm::vec3& position);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& rotation);
  glm::vec3 lossyScale() const;
  // Local to world; recomputed only after something above changed.
  const glm::mat4& worldMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  // Bumped whenever this node's world matrix may have changed.
  std::uint32_t transformVersion() const { return transformVersion_; }

  // --- lifetime
  void Destroy();
  // Moves this root node out of its scene into the one that survives scene changes.
  void KeepAcrossScenes();

  // Use Scene::AddRoot or Node::AddChild.
  Node(std::string name, Scene* scene, Node* parent);

 private:
  friend class Component;
  friend class Runtime;
  friend class Scene;
  friend class SceneManager;

  static constexpr std::ptrdiff_t kUnknownOffset = std::numeric_limits<std::ptrdiff_t>::max();
  static constexpr std::ptrdiff_t kNotAnOffset = std::numeric_limits<std::ptrdiff_t>::min();
  // Where a T lies in a component of each kind, from its start: kUnknownOffset until it was looked up,
  // kNotAnOffset when that kind is no T.
  template <class T>
  static std::vector<std::ptrdiff_t>& OffsetsAs() {
    static thread_local std::vector<std::ptrdiff_t> offsets;
    return offsets;
  }
  template <class T>
  [[gnu::noinline]] static void LearnOffsetAs(Component& component) {
    std::vector<std::ptrdiff_t>& offsets = OffsetsAs<T>();
    const auto kind = static_cast<std::size_t>(component.kind_);
    if (kind >= offsets.size()) offsets.resize(kind + 1, kUnknownOffset);
    T* found = dynamic_cast<T*>(&component);
    offsets[kind] =
        found ? reinterpret_cast<char*>(found) - reinterpret_cast<char*>(&component) : kNotAnOffset;
  }

  void Attach(std::unique_ptr<Component> component, int kind, unsigned hooks);
  void ActivateTree();
  void DeactivateTree();
  void MarkTreeDestroying();
  void RemoveTree();
  void SetSceneTree(Scene* scene);
  void TouchTransform();
  std::unique_ptr<Node> Detach();
  void NotifyChildrenChanged();
  void NotifyParentChanged();
  bool ParentChainActive() const;
  void RefreshHierarchy();

  std::string name_;
  Scene* scene_ = nullptr;
  Node* parent_ = nullptr;
  const Template* origin_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  mutable glm::mat4 world_{1.0f};
  mutable bool worldDirty_ = true;
  std::uint32_t transformVersion_ = 0;
  bool activeSelf_ = true;
  bool inHierarchy_ = false;  // active itself, every ancestor active and the scene activated
  bool removed_ = false;
};

}  // namespace lf
