#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace lf {

class Node;
class Scene;

// A template: a function that builds a node tree and wires its components' fields, registered under a
// resource path ("UI/Popups/PopupConfirm"). Instances are built whole, then brought to life together.
class Template {
 public:
  using Builder = std::function<void(Node& root)>;
  Template(std::string path, Builder builder);

  const std::string& path() const { return path_; }
  // The last segment of the path: the root node's name.
  std::string_view name() const;

  // Builds an instance under `parent`, or as a root of `scene` (the active scene when neither is given).
  Node& Instantiate(Node* parent = nullptr, Scene* scene = nullptr) const;

 private:
  std::string path_;
  Builder builder_;
};

// The templates of one runtime by resource path.
class Templates {
 public:
  const Template& Register(std::string path, Template::Builder builder);
  // Registers a component's template: the root is named after the path's last segment and carries a T,
  // whose Build(Node& root) makes the rest and wires its fields.
  template <class T>
  const Template& RegisterComponent(std::string path) {
    return Register(std::move(path), [](Node& root) { BuildComponent<T>(root); });
  }
  const Template* Find(std::string_view path) const;
  // Throws naming the path when there is no such template.
  const Template& Get(std::string_view path) const;

 private:
  template <class T>
  static void BuildComponent(Node& root);
  std::map<std::string, std::unique_ptr<Template>, std::less<>> byPath_;
};

}  // namespace lf

#include "engine/scene/node.h"

template <class T>
void lf::Templates::BuildComponent(Node& root) {
  root.Add<T>().Build(root);
}
