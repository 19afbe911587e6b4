#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lf {
class Node;
class Runtime;
}  // namespace lf

namespace lf::playtest {

// The driver's names for what the interface holds, taken afresh for each command from the runtime's scenes.
//
// A path joins the names of a node's template roots, controls, scroll views and labels, outermost first
// ("PopupConfirm/btnOk"); plain layout nodes between them add nothing. Where one parent holds several of a
// name, each gets its place among them in tree order ("btnMain0"), counted over inactive ones too so that
// a name stays as its siblings show and hide. Paint order comes from the active screen canvases by sorting
// order and from the tree within each: a node painted later is in front.
class ScreenIndex {
 public:
  explicit ScreenIndex(Runtime& runtime);

  // The node's path, or an empty text for a node without one.
  std::string PathOf(const Node& node) const;
  // Higher is further in front; -1 for a node not shown on a screen canvas.
  int OrderOf(const Node& node) const;

  // Shown controls (buttons, toggles, sliders, drop-downs, text fields) and labels, back to front.
  const std::vector<Node*>& controls() const { return controls_; }
  const std::vector<Node*>& labels() const { return labels_; }

  // The nodes of `among` whose path NAME names, front first.
  std::vector<Node*> Matching(std::string_view name, const std::vector<Node*>& among) const;

  // Every root node of every loaded scene, the kept one last.
  static void ForEachRoot(Runtime& runtime, const std::function<void(Node&)>& visit);

  // Whether NAME names PATH: its segments appear in the path in order, the last one last.
  static bool Names(std::string_view name, std::string_view path);

 private:
  void NameBelow(const std::vector<Node*>& nodes, const std::string& prefix);
  void Order(Node& node);

  std::unordered_map<const Node*, std::string> paths_;
  std::unordered_map<const Node*, int> order_;
  std::vector<Node*> controls_;
  std::vector<Node*> labels_;
};

}  // namespace lf::playtest
