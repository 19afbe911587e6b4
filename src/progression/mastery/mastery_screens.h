#pragma once

namespace lf {

class Templates;
struct GameTables;

// Registers the mastery tab of the hero sheet and its tooltip.
void RegisterMasteryScreens(Templates& templates, const GameTables& tables);

}  // namespace lf
