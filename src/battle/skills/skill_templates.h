#pragma once

namespace lf {

class Node;
class Templates;
class UiMainMenu;

// Registers every active skill's object, its pieces and impacts under "Prefabs/Skills/<name>".
void RegisterSkillTemplates(Templates& templates);

// Puts the skill manager on `managers` and binds the skill bar to the main screen's AUTO button and slots.
void AddSkillBar(Node& managers, UiMainMenu& menu);

}  // namespace lf
