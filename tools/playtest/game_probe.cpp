#include "tools/playtest/game_probe.h"

#include "battle/fighters/enemy_manager.h"
#include "core/button_base.h"
#include "core/game_manager.h"
#include "core/popup_manager.h"
#include "core/screens_ui.h"
#include "core/sheet.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "progression/stats/stat_item.h"
#include "quests/tutorial/tut_data_manager.h"
#include "quests/tutorial/tut_focus.h"
#include "tools/playtest/screen_index.h"

namespace lf::playtest {
namespace {

class LanternfallProbe final : public GameProbe {
 public:
  std::optional<std::string> State() const override {
    // The game manager lives in the battle's scene only.
    if (const GameManager* game = GameManager::Find()) return std::string(ToString(game->gameState));
    return std::nullopt;
  }

  // The enemy manager, like the game manager, lives in the battle's scene only.
  std::optional<std::string> Mode() const override {
    if (const EnemyManager* enemies = EnemyManager::Find())
      return std::string(ToString(enemies->GetStateSpamEnemy()));
    return std::nullopt;
  }

  std::vector<std::string> Popups() const override {
    std::vector<std::string> names;
    if (const PopupManager* popups = MonoSingleton<PopupManager>::Find())
      for (const Popup* popup : popups->OpenPopups()) names.push_back(popup->node().name());
    return names;
  }

  // A sheet's tab holds sheets of its own (the hero sheet's info, traits, mastery), so the inner ones come
  // after the one that holds them; mode screens are sheets of the battle view.
  std::vector<std::string> Sheets() const override {
    std::vector<std::string> names;
    ScreenIndex::ForEachRoot(Runtime::Current(), [&](Node& root) {
      std::vector<Behaviour*> shown;
      root.GetAllInChildren(shown);
      for (const Behaviour* view : shown)
        if (dynamic_cast<const Sheet*>(view) || dynamic_cast<const ScreensUI*>(view))
          names.push_back(view->node().name());
    });
    return names;
  }

  // While a spotlight shows, its control is lifted into the hole: the one child of the unmasked layer.
  Node* Spotlight() const override {
    const TutDataManager* tutorial = TutDataManager::Find();
    if (!tutorial || !tutorial->IsShowShowTutFocus() || !tutorial->tutFocus) return nullptr;
    const ui::RectTransform* lifted = tutorial->tutFocus->unmasked.get();
    if (!lifted || lifted->node().childCount() == 0) return nullptr;
    return &lifted->node().child(0);
  }

  // The game's buttons keep their engine button pressable while greyed, so that a press can say what is
  // missing; what a player sees is their own state, and on a stat row whether its price is affordable.
  bool Pressable(const Node& control) const override {
    const ButtonBase* button = control.Get<ButtonBase>();
    const ButtonUpgradeStats* upgrade = control.Get<ButtonUpgradeStats>();
    return (button == nullptr || button->Interactable()) && (upgrade == nullptr || upgrade->isUpgrade());
  }
};

}  // namespace

std::unique_ptr<GameProbe> MakeGameProbe() { return std::make_unique<LanternfallProbe>(); }

}  // namespace lf::playtest
