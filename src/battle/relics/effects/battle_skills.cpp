#include "battle/relics/effects/battle_skills.h"

#include "battle/relics/effects/relic_effects.h"
#include "battle/skills/skill_templates.h"
#include "core/shell/ui_main_menu.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace lf {

void RegisterBattleSkills(Templates& templates) {
  RegisterSkillTemplates(templates);
  RegisterRelicTemplates(templates);
}

void AddBattleSkills(UiMainMenu& menu, const RelicTable& relics) {
  Node& root = menu.node().scene()->AddRoot("BattleSkills");
  AddSkillBar(root, menu);
  AddRelicSkills(root, relics);
}

}  // namespace lf
