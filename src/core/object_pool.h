#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/scene/template.h"
#include "engine/time/behaviour.h"

namespace lf {

// Whether a pool component fills its start-up pools when it is created.
enum class StartupPoolMode { OnCreate = 0, Never = 1 };

// A pool to fill in advance: `size` inactive copies of the template.
struct StartupPool {
  int size = 0;
  const Template* prefab = nullptr;
};

// Recycles scene objects made from templates instead of destroying them: per template, a list of inactive
// copies (oldest first); every live copy remembers its template so that it can be handed back. One pool
// component per scene, found or made on first use; a scene change destroys it with every copy
// (DestroyAllPoolsAndSpawned). Positions are local to the given parent. Main thread.
//
// A pool keeps as many copies as the busier of the last two stretches of `kDemandSeconds` (real time)
// had live at once, and never fewer than it was made with: a burst of damage numbers or a rare run of one
// kind of enemy is served from the pool while it lasts, and its copies are let go once play has been
// calmer for a while, instead of being kept for the rest of the session.
class ObjectPool : public Behaviour {
 public:
  static constexpr double kDemandSeconds = 600;

  // Scene settings.
  StartupPoolMode startupPoolMode = StartupPoolMode::OnCreate;
  std::vector<StartupPool> startupPools;

  // The pool in use: the registered one, else one found in the active scene, else a new one on a new
  // node "ObjectPool" there.
  static ObjectPool& instance();

  static void CreatePool(const Template& prefab, int initialSize);

  static Node& Spawn(const Template& prefab, Node* parent = nullptr,
                     const glm::vec3& localPosition = glm::vec3(0),
                     const glm::quat& localRotation = glm::quat(1, 0, 0, 0)) {
    return SpawnAt(prefab, parent, localPosition, localRotation);
  }
  static Node& Spawn(const Template& prefab, const glm::vec3& position,
                     const glm::quat& rotation = glm::quat(1, 0, 0, 0)) {
    return SpawnAt(prefab, nullptr, position, rotation);
  }
  // By resource path; an unknown path throws naming it.
  static Node& Spawn(std::string_view path, Node* parent = nullptr,
                     const glm::vec3& localPosition = glm::vec3(0));
  // The component forms: the copy's component of type T.
  template <class T>
  static T* Spawn(const Template& prefab, Node* parent = nullptr,
                  const glm::vec3& localPosition = glm::vec3(0)) {
    return Spawn(prefab, parent, localPosition).template Get<T>();
  }

  // Hands a copy back to its pool; an object the pool did not spawn is destroyed, with a log line.
  static void Recycle(Node& copy);
  static void Recycle(Component* copy) {
    if (copy) Recycle(copy->node());
  }
  static void Recycle(Node& copy, const Template& prefab);
  static void RecycleAll(const Template& prefab);
  static void RecycleAll();
  // After `seconds` of scaled time, recycles the copy (unless it is gone by then); the host runs the wait.
  static void DelayRecycle(Node& copy, Behaviour& host, float seconds);

  static bool IsSpawned(const Node& node);
  static int CountPooled(const Template& prefab);
  static int CountSpawned(const Template& prefab);
  static int CountAllPooled();
  static std::vector<Node*>& GetPooled(const Template& prefab, std::vector<Node*>& list, bool append = false);
  static std::vector<Node*>& GetSpawned(const Template& prefab, std::vector<Node*>& list,
                                        bool append = false);

  static void DestroyPooled(const Template& prefab);
  static void DestroyAll(const Template& prefab);
  // Destroys every inactive and live copy and forgets every pool; the scene change calls it.
  void DestroyAllPoolsAndSpawned();

  void OnCreate() override;

 private:
  static Node& SpawnAt(const Template& prefab, Node* parent, const glm::vec3& localPosition,
                       const glm::quat& localRotation);
  static std::uint64_t Key(const Node& node) {
    return (std::uint64_t{node.id().index} << 32) | node.id().generation;
  }
  static void Place(Node& copy, Node* parent, const glm::vec3& localPosition, const glm::quat& localRotation);
  void Fill(const Template& prefab, int size);
  void ForgetDead();
  void Took(const Template& prefab);
  void Gave(const Template& prefab);
  // At the end of each stretch, destroys the inactive copies that the last two stretches did not need.
  void LetGoOfSurplus();

  std::map<const Template*, std::deque<Ref<Node>>> pooledObjects_;
  struct Spawned {
    Ref<Node> copy;
    const Template* prefab;
  };
  std::map<std::uint64_t, Spawned> spawnedObjects_;
  // How many copies of a template are live, and the most that were at once in this stretch and the last.
  struct Demand {
    int live = 0;
    int peak = 0;
    int lastPeak = 0;
    int madeWith = 0;
  };
  std::map<const Template*, Demand> demand_;
  double stretchStarted_ = 0;
  bool startupPoolsCreated_ = false;
};

}  // namespace lf
