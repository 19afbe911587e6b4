/*
 * Sets up the battle's skills and relics in two steps: one call registers the templates, the other
 * builds the scene objects. Registration has to come first, because AddRelicSkills looks skill
 * templates up by name.
 */
#include "battle/relics/effects/battle_skills.h"

#include "battle/fighters/character_control.h"
#include "battle/relics/effects/relic_effects.h"
#include "battle/skills/skill_templates.h"
#include "battle/skills/unique_skills.h"
#include "core/game_manager.h"
#include "core/shell/ui_main_menu.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace lf {

void RegisterBattleSkills(Templates& templates) {
  RegisterSkillTemplates(templates);
  RegisterRelicTemplates(templates);
}

void AddBattleSkills(UiMainMenu& menu, const RelicTable& relics) {
  Scene& scene = *menu.node().scene();
  // The hero of the battle, once the battle is in the scene, plays its own skills too.
  Node* battle = scene.Find("Battle");
  // If the battle, its managers or a hero of this type is not there, this step is skipped and the
  // bar and relics are still added.
  if (Node* managers = battle ? battle->Find("Managers") : nullptr)
    if (const GameManager* game = managers->Get<GameManager>())
      if (auto* hero = dynamic_cast<CharacterControl*>(game->GetChar())) GiveHeroUniqueSkills(*hero);
  Node& root = scene.AddRoot("BattleSkills");
  AddSkillBar(root, menu);
  AddRelicSkills(root, relics);
}

}  // namespace lf
