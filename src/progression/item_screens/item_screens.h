#pragma once

namespace lf {

class Templates;
class UiMainMenu;
struct GameTables;

// Registers the templates of the skill, companion, gear and collection screens, with the tables they
// list. Run once when the game starts.
void RegisterItemScreens(Templates& templates, const GameTables& tables);
// Wires the main screen's collection button to the collections and its badge. Run when the battle scene
// is built.
void WireItemScreens(UiMainMenu& menu);

}  // namespace lf
