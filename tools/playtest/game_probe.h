#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lf {
class Node;
}

namespace lf::playtest {

// What the driver's `look` reports of the game's own state, beyond what the screen shows: the battle's
// state and mode names (none outside the battle), the open popups' class names with the front one last,
// the shown sheets and mode screens' class names, outermost first, and the control under the tutorial's
// spotlight, and which controls it greys. Asked afresh at every look, on the main thread. Each
// answer stays empty until the game has the thing it reads; the game's probe grows with the game.
class GameProbe {
 public:
  virtual ~GameProbe() = default;
  virtual std::optional<std::string> State() const = 0;
  virtual std::optional<std::string> Mode() const = 0;
  virtual std::vector<std::string> Popups() const = 0;
  virtual std::vector<std::string> Sheets() const { return {}; }
  virtual Node* Spotlight() const = 0;
  // Whether the game shows a control as pressable: false for one it greys, which the engine button under
  // it may still take presses for.
  virtual bool Pressable(const Node& /*control*/) const { return true; }
};

// The probe of the real game: reads its managers where they are alive.
std::unique_ptr<GameProbe> MakeGameProbe();

}  // namespace lf::playtest
