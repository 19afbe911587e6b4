#include "tools/playtest/game_probe.h"

#include "core/game_manager.h"
#include "core/popup_manager.h"

namespace lf::playtest {
namespace {

class LanternfallProbe final : public GameProbe {
 public:
  std::optional<std::string> State() const override {
    // The game manager lives in the battle's scene only.
    if (const GameManager* game = GameManager::Find()) return std::string(ToString(game->gameState));
    return std::nullopt;
  }

  // The battle mode has no holder yet.
  std::optional<std::string> Mode() const override { return std::nullopt; }

  std::vector<std::string> Popups() const override {
    std::vector<std::string> names;
    if (const PopupManager* popups = MonoSingleton<PopupManager>::Find())
      for (const Popup* popup : popups->OpenPopups()) names.push_back(popup->node().name());
    return names;
  }

  // The tutorial's spotlight has no holder yet.
  Node* Spotlight() const override { return nullptr; }
};

}  // namespace

std::unique_ptr<GameProbe> MakeGameProbe() { return std::make_unique<LanternfallProbe>(); }

}  // namespace lf::playtest
