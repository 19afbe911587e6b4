#pragma once

#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <vector>

namespace lf {

// A dictionary kept, for storing, as two parallel lists of keys and values. Before storing, the lists are
// made from the dictionary; after reading, the dictionary is made from the lists, which must be as long as
// each other and hold each key once.
template <class K, class V>
class SerializableDictionary {
 public:
  std::map<K, V> dictionary;
  std::vector<K> keys;
  std::vector<V> values;

  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : dictionary) {
      keys.push_back(key);
      values.push_back(value);
    }
  }
  void OnAfterDeserialize() {
    dictionary.clear();
    if (keys.size() != values.size())
      throw std::runtime_error(fmt::format(
          "there are {} keys and {} values after deserialization. Make sure that both key and value types "
          "are serializable.",
          keys.size(), values.size()));
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (!dictionary.emplace(keys[i], values[i]).second)
        throw std::invalid_argument("An item with the same key has already been added.");
  }
};

}  // namespace lf
