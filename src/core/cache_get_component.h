#pragma once

#include <cstdint>
#include <map>
#include <typeindex>
#include <utility>

#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/scene/runtime.h"

namespace lf {

// Remembers, per node and component type, the component found on the node, so that hot paths (hit
// detection, typed spawns from the pool) look each one up once. A miss is looked up again next time; an
// entry whose component is gone counts as a miss. Lives in the runtime; main thread.
class CacheGetComponent {
 public:
  template <class T>
  static T* Get(Node* node) {
    if (!node) return nullptr;
    auto& cache = Runtime::Current().Service<Cache>().found;
    const Key key{(std::uint64_t{node->id().index} << 32) | node->id().generation,
                  std::type_index(typeid(T))};
    if (const auto it = cache.find(key); it != cache.end())
      if (Component* cached = it->second.get()) return static_cast<T*>(cached);
    T* found = node->Get<T>();
    if (found) cache[key] = Ref<Component>(static_cast<Component*>(found));
    return found;
  }

 private:
  using Key = std::pair<std::uint64_t, std::type_index>;
  struct Cache {
    std::map<Key, Ref<Component>> found;
  };
};

}  // namespace lf
