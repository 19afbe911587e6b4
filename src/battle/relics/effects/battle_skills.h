#pragma once

namespace lf {

class Node;
class Templates;
class UiMainMenu;
struct RelicTable;

// Registers the active skills' objects and the relic effect objects.
void RegisterBattleSkills(Templates& templates);

// Adds the battle's skill manager, bound to the main screen's skill bar, and the relic manager with its
// listeners, under a new root "BattleSkills" of the menu's scene.
void AddBattleSkills(UiMainMenu& menu, const RelicTable& relics);

}  // namespace lf
