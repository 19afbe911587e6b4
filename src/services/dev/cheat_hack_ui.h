#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_field.h"
#include "services/dev/debug_options.h"

namespace lf {

class Scene;

// The developer cheat panel over the game: a text field, a list of item kinds and a column of buttons
// that set the campaign level, stat levels, the main quest, a balance, the language, the advertisement
// test mode and hero unlocks (see cheat_actions.h), beside the developer grants (see debug_options.h). It
// starts hidden behind its own toggle button. Made only in a game started with the developer options; main
// thread. Open, it dims the game around it and closes by its own close button, by a tap outside it or by the
// toggle.
class CheatHackUI : public Behaviour {
 public:
  enum class DebugEntry {
    Coin,
    Gem,
    TraitPoint,
    UnlockAllSkills,
    UnlockAllCompanions,
    SpamRelicSkill,
    RemoveRelicSkill
  };

  // The languages of the language buttons, in button order.
  static constexpr std::string_view kLanguages[] = {"ENG", "THAI",  "INDO", "POR",       "SPN",
                                                    "KOR", "CHINA", "JAP",  "VIE (test)"};
  static constexpr std::size_t kFirstLanguageButton = 11;
  static constexpr std::size_t kTestApkButton = 20;
  static constexpr std::size_t kUnlockHeroButton = 21;

  // Set by the layout; `btn` is read by index, and a missing one is skipped.
  Ref<ui::TextField> inputField;
  std::vector<Ref<ui::Button>> btn;
  Ref<ui::Button> btnOn;
  // Over the whole screen: the dimmed cover around the panel and the panel itself.
  Ref<Node> cheat;
  Ref<ui::Button> btnClose;
  Ref<ui::Button> outside;
  Ref<ui::Dropdown> dropdown;
  // The developer grants, by DebugEntry; a missing one is skipped.
  std::vector<Ref<ui::Button>> debugButtons;
  DebugOptions options;

  void OnBegin() override;
  void Build(Node& root);

 private:
  void SetOpen(bool open);
  void OnPress(std::size_t index);
  void OnDebug(DebugEntry entry);
  void SwitchRelic(bool on);
};

// Puts the panel on its own canvas above everything else in the scene.
void AddCheatPanel(Scene& scene);

}  // namespace lf
