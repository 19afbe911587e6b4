#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace lf {

// A loaded scene: its root nodes. Nodes of a scene that is loaded but not yet activated (a load held back)
// are built and wired but not alive.
class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();

  const std::string& name() const { return name_; }
  bool activated() const { return activated_; }

  Node& AddRoot(std::string name);
  std::size_t rootCount() const { return roots_.size(); }
  Node& root(std::size_t index) const { return *roots_[index]; }
  // A root by name, or a path below one ("Canvas/Top/btnOk").
  Node* Find(std::string_view path) const;

 private:
  friend class Node;
  friend class SceneManager;

  void Activate();
  void Destroy();

  std::string name_;
  std::vector<std::unique_ptr<Node>> roots_;
  bool activated_ = false;
};

// A scene load or unload in progress. Loads advance once a frame; a load whose activation is held back
// stops at a progress of 0.9 until `allowActivation` is set.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowActivation = true;

 private:
  friend class SceneManager;
  float progress_ = 0.0f;
  bool done_ = false;
};

enum class LoadMode { Single, Additive };

// Loads, activates and unloads scenes by name. Scene contents come from builders registered by name.
// One further scene, "KeptAcrossScenes", holds the nodes that survive every change.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  SceneManager();
  ~SceneManager();

  void Register(std::string name, Builder builder);
  bool IsRegistered(std::string_view name) const;

  // Loads at once. Single mode first unloads every other scene but the kept one.
  Scene& Load(std::string_view name, LoadMode mode = LoadMode::Single);
  // Loads over the next frames.
  std::shared_ptr<AsyncOperation> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
  // Unloads on the next frame; the scene's nodes are disabled and destroyed then.
  std::shared_ptr<AsyncOperation> UnloadAsync(std::string_view name);

  Scene* active() const { return active_; }
  void SetActive(Scene& scene) { active_ = &scene; }
  Scene* Find(std::string_view name) const;
  std::size_t count() const { return scenes_.size(); }
  Scene& scene(std::size_t index) const { return *scenes_[index]; }
  Scene& kept() { return *kept_; }

  // Advances loads and unloads; the runtime calls it at the start of each frame's begin step.
  void Advance();
  // Destroys every scene; used when the runtime ends.
  void Clear();

 private:
  struct Pending {
    std::string name;
    LoadMode mode;
    bool unload;
    std::shared_ptr<AsyncOperation> op;
    Scene* built = nullptr;
    int frames = 0;
  };

  Scene& Build(std::string_view name);
  void Unload(Scene& scene);
  void UnloadAllBut(const Scene* keep);

  std::map<std::string, Builder, std::less<>> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> kept_;
  Scene* active_ = nullptr;
  std::vector<Pending> pending_;
};

}  // namespace lf
