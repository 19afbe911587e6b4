/*
 * Indexes the scene tree once, in the constructor, so that controls can be found by path. A first
 * pass over the roots of every scene names nodes, active or not; a second walks the active screen
 * canvases, numbering nodes in drawing order and gathering controls and labels. Lookups then read
 * these maps, which hold plain node pointers, so an index must not outlive a change to the tree.
 */
#include "tools/playtest/screen_index.h"

#include <algorithm>
#include <map>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"

namespace lf::playtest {
namespace {

template <class T>
bool HasEnabled(const Node& node) {
  const T* found = node.Get<T>();
  return found != nullptr && found->enabled();
}

bool IsControl(const Node& node) {
  return HasEnabled<ui::Selectable>(node) || HasEnabled<ui::TextField>(node);
}

// Nodes that fail this test are left out of paths, and their named descendants move up to the
// nearest named ancestor.
bool TakesName(const Node& node) {
  return node.origin() != nullptr || node.Get<ui::Selectable>() || node.Get<ui::TextField>() ||
         node.Get<ui::ScrollView>() || node.Get<ui::Label>();
}

// The nearest named nodes below `node`: its named children, and those below unnamed ones.
void CollectNamed(const Node& node, std::vector<Node*>& out) {
  for (std::size_t i = 0; i < node.childCount(); ++i) {
    Node& child = node.child(i);
    if (TakesName(child))
      out.push_back(&child);
    else
      CollectNamed(child, out);
  }
}

// The parts are views into `path`, whose text must outlive them. A trailing slash adds no part:
// "a/" gives just "a".
std::vector<std::string_view> Segments(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    parts.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

}  // namespace

ScreenIndex::ScreenIndex(Runtime& runtime) {
  std::vector<Node*> tops;
  ForEachRoot(runtime, [&](Node& root) {
    if (TakesName(root))
      tops.push_back(&root);
    else
      CollectNamed(root, tops);
  });
  NameBelow(tops, "");
  for (const ui::Canvas* canvas : ui::Canvas::Active())
    if (canvas->mode == ui::Canvas::Mode::Screen) Order(canvas->node());
}

void ScreenIndex::ForEachRoot(Runtime& runtime, const std::function<void(Node&)>& visit) {
  SceneManager& scenes = runtime.scenes();
  // The extra step, where `s` equals the count, visits the kept scene after the others.
  for (std::size_t s = 0; s <= scenes.count(); ++s) {
    const Scene& scene = s < scenes.count() ? scenes.scene(s) : scenes.kept();
    for (std::size_t r = 0; r < scene.rootCount(); ++r) visit(scene.root(r));
  }
}

void ScreenIndex::NameBelow(const std::vector<Node*>& nodes, const std::string& prefix) {
  std::map<std::string_view, int> count;
  for (const Node* node : nodes) ++count[node->name()];
  std::map<std::string_view, int> next;
  for (Node* node : nodes) {
    std::string segment = node->name();
    // Siblings that share a name are numbered from 0: three called Slot become Slot0, Slot1 and
    // Slot2, while a lone Slot stays as it is. Nodes lifted from under different unnamed parents
    // count as siblings here.
    if (count[node->name()] > 1) segment += std::to_string(next[node->name()]++);
    std::string path = prefix.empty() ? segment : prefix + "/" + segment;
    std::vector<Node*> below;
    CollectNamed(*node, below);
    NameBelow(below, path);
    // Moved only now, because the call above still needs the path as its prefix.
    paths_[node] = std::move(path);
  }
}

void ScreenIndex::Order(Node& node) {
  // An inactive node ends the walk for its whole subtree, so those nodes have a path but no order.
  if (!node.activeInHierarchy()) return;
  // The size is read before the new entry is inserted, so numbering starts at 0; parents come
  // before their children.
  order_[&node] = static_cast<int>(order_.size());
  if (IsControl(node)) controls_.push_back(&node);
  if (HasEnabled<ui::Label>(node)) labels_.push_back(&node);
  for (std::size_t i = 0; i < node.childCount(); ++i) Order(node.child(i));
}

std::string ScreenIndex::PathOf(const Node& node) const {
  const auto it = paths_.find(&node);
  return it == paths_.end() ? std::string() : it->second;
}

int ScreenIndex::OrderOf(const Node& node) const {
  const auto it = order_.find(&node);
  return it == order_.end() ? -1 : it->second;
}

std::vector<Node*> ScreenIndex::Matching(std::string_view name, const std::vector<Node*>& among) const {
  std::vector<Node*> found;
  for (Node* node : among)
    if (Names(name, PathOf(*node))) found.push_back(node);
  // Highest order first, which puts the front node at the head; nodes without an order (-1) go
  // last.
  std::ranges::sort(found, [this](const Node* a, const Node* b) { return OrderOf(*a) > OrderOf(*b); });
  return found;
}

// The last parts must be equal, and the earlier ones must appear in the path in the same order,
// with gaps allowed: "A/C" names "A/B/C", but "B/A/C" does not.
bool ScreenIndex::Names(std::string_view name, std::string_view path) {
  const std::vector<std::string_view> wanted = Segments(name);
  const std::vector<std::string_view> have = Segments(path);
  if (wanted.empty() || have.empty() || wanted.back() != have.back()) return false;
  std::size_t at = 0;
  for (std::size_t i = 0; i + 1 < wanted.size(); ++i) {
    while (at + 1 < have.size() && have[at] != wanted[i]) ++at;
    // The path's last part is kept for the name's last part, so running into it here means an
    // earlier part was not found.
    if (at + 1 >= have.size()) return false;
    ++at;
  }
  return true;
}

}  // namespace lf::playtest
