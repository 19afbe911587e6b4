/*
 * Builds node trees from functions registered by resource path. Instantiate makes the root, under
 * a parent or in a scene, and then lets the builder fill it in.
 */
#include "engine/scene/template.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

namespace lf {

Template::Template(std::string path, Builder builder)
    : path_(std::move(path)), builder_(std::move(builder)) {}

std::string_view Template::name() const {
  const std::size_t slash = path_.rfind('/');
  // "UI/Popups/PopupConfirm" gives "PopupConfirm"; a path without a slash is returned whole. The
  // view points into path_, so it must not outlive the template.
  return slash == std::string::npos ? std::string_view(path_) : std::string_view(path_).substr(slash + 1);
}

Node& Template::Instantiate(Node* parent, Scene* scene) const {
  // Held until the builder is done, so no component comes to life before its fields are wired.
  Runtime::BuildScope scope;
  Node* root;
  if (parent) {
    root = &parent->AddChild(std::string(name()));
  } else {
    if (!scene) scene = Runtime::Current().scenes().active();
    if (!scene) throw std::logic_error(fmt::format("no scene to build \"{}\" in", path_));
    root = &scene->AddRoot(std::string(name()));
  }
  root->SetOrigin(this);
  builder_(*root);
  return *root;
}

const Template& Templates::Register(std::string path, Template::Builder builder) {
  auto owned = std::make_unique<Template>(path, std::move(builder));
  const Template& result = *owned;
  // Registering a path again destroys the earlier template, which ends references to it.
  byPath_[std::move(path)] = std::move(owned);
  return result;
}

const Template* Templates::Find(std::string_view path) const {
  auto it = byPath_.find(path);
  return it == byPath_.end() ? nullptr : it->second.get();
}

const Template& Templates::Get(std::string_view path) const {
  if (const Template* found = Find(path)) return *found;
  throw std::invalid_argument(fmt::format("no template at \"{}\"", path));
}

}  // namespace lf
