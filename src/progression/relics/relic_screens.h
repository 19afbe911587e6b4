#pragma once

namespace lf {

class Templates;
struct GameTables;

// Registers the relic tab of the hero sheet and its popups.
void RegisterRelicScreens(Templates& templates, const GameTables& tables);

}  // namespace lf
