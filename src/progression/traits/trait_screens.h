#pragma once

namespace lf {

class Templates;
struct GameTables;

// Registers the trait tab of the hero sheet and its auto-roll popup.
void RegisterTraitScreens(Templates& templates, const GameTables& tables);

}  // namespace lf
