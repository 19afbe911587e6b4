/*
 * Keeps the loaded scenes and takes each one from built, to alive, to destroyed. A registered
 * builder fills a new scene inside a build scope, activation then wakes its roots, and unloading
 * removes the node trees before the scene object is freed. Load builds and activates in one call,
 * while the asynchronous calls only queue a request that Advance carries forward. Both ways share
 * the scene list and the active pointer, which does not own its scene.
 */
#include "engine/scene/scene.h"

#include <stdexcept>

#include "engine/scene/log.h"

namespace lf {
namespace {
constexpr const char* kKeptSceneName = "KeptAcrossScenes";
constexpr float kHeldBackProgress = 0.9f;
}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}

// Nodes hold a pointer back to this scene, so they are freed while its members still exist.
Scene::~Scene() { roots_.clear(); }

Node& Scene::AddRoot(std::string name) {
  roots_.push_back(std::make_unique<Node>(std::move(name), this, nullptr));
  return *roots_.back();
}

Node* Scene::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->removed_ || root->name() != first) continue;
    if (slash == std::string_view::npos) return root.get();
    // Roots may share a name: one that lacks the rest of the path is passed over and the next is
    // tried.
    if (Node* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Scene::Activate() {
  if (activated_) return;
  activated_ = true;
  Runtime::BuildScope scope;
  // The size is read anew on each pass, so a root added during activation is woken too; an index
  // also survives the vector's reallocation.
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    Node& root = *roots_[i];
    root.RefreshHierarchy();
    if (root.inHierarchy_) {
      root.inHierarchy_ = false;
      root.ActivateTree();
    }
  }
}

void Scene::Destroy() {
  for (std::size_t i = roots_.size(); i-- > 0;)
    if (i < roots_.size()) roots_[i]->RemoveTree();
}

// The kept scene never goes through Activate, so it is marked here. It stays outside scenes_,
// where Find and UnloadAllBut do not see it.
SceneManager::SceneManager() : kept_(std::make_unique<Scene>(kKeptSceneName)) { kept_->activated_ = true; }

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) const {
  return builders_.find(name) != builders_.end();
}

Scene& SceneManager::Build(std::string_view name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) throw std::invalid_argument(fmt::format("no scene named \"{}\"", name));
  scenes_.push_back(std::make_unique<Scene>(std::string(name)));
  Scene& scene = *scenes_.back();
  Runtime::BuildScope scope;
  it->second(scene);
  return scene;
}

Scene& SceneManager::Load(std::string_view name, LoadMode mode) {
  if (mode == LoadMode::Single) UnloadAllBut(nullptr);
  Scene& scene = Build(name);
  // The active scene is settled before activation, so a template instantiated without a parent as
  // nodes wake finds it.
  if (!active_) active_ = &scene;
  if (mode == LoadMode::Single) active_ = &scene;
  scene.Activate();
  return scene;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadAsync(std::string_view name, LoadMode mode) {
  if (!IsRegistered(name)) throw std::invalid_argument(fmt::format("no scene named \"{}\"", name));
  auto op = std::make_shared<AsyncOperation>();
  pending_.push_back({std::string(name), mode, false, op});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  pending_.push_back({std::string(name), LoadMode::Additive, true, op});
  return op;
}

void SceneManager::Advance() {
  // One step per operation per frame: build, wait for activation, activate.
  std::vector<Pending> work;
  // Requests put back or newly made during the loop land in the emptied list and wait for the next
  // call.
  work.swap(pending_);
  for (auto& p : work) {
    if (p.unload) {
      if (Scene* scene = Find(p.name)) Unload(*scene);
      p.op->progress_ = 1.0f;
      p.op->done_ = true;
      continue;
    }
    // Even with activation allowed, a load takes two calls: the first builds and reports 0.9, the
    // second activates and reports 1.
    if (!p.built) {
      p.built = &Build(p.name);
      p.op->progress_ = kHeldBackProgress;
      pending_.push_back(std::move(p));
      continue;
    }
    if (!p.op->allowActivation) {
      pending_.push_back(std::move(p));
      continue;
    }
    if (p.mode == LoadMode::Single) {
      UnloadAllBut(p.built);
      active_ = p.built;
    } else if (!active_) {
      active_ = p.built;
    }
    p.built->Activate();
    p.op->progress_ = 1.0f;
    p.op->done_ = true;
  }
}

void SceneManager::Unload(Scene& scene) {
  scene.Destroy();
  if (active_ == &scene) active_ = nullptr;
  std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
  if (!active_ && !scenes_.empty()) active_ = scenes_.front().get();
}

void SceneManager::UnloadAllBut(const Scene* keep) {
  // Unload erases from scenes_, so the scenes to go are collected first.
  std::vector<Scene*> doomed;
  for (auto& s : scenes_)
    if (s.get() != keep) doomed.push_back(s.get());
  for (Scene* s : doomed) Unload(*s);
}

Scene* SceneManager::Find(std::string_view name) const {
  for (const auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

void SceneManager::Clear() {
  UnloadAllBut(nullptr);
  kept_->Destroy();
  active_ = nullptr;
}

}  // namespace lf
