#pragma once

namespace lf {

class Node;
class Scene;
class Templates;
class UiMainMenu;
struct GameTables;

// The guidance's share of the game's wiring: its managers that live for the whole run, its loaders in
// the start-up order, its popups, and, in the battle scene, the quest card, the tutorial's spotlight and
// the main screen's tutorial steps and tab hooks.
void AddGuidanceManagers(Node& managers);
// The tutorial flags load right after the collections; the navigation tables just before the coins.
void RegisterTutorialLoader();
void RegisterNavigationLoader();
void RegisterGuidanceTemplates(Templates& templates);
// Needs the main interface built; the tables outlive the scene.
void AddGuidance(Scene& scene, UiMainMenu& menu, const GameTables& tables);

}  // namespace lf
