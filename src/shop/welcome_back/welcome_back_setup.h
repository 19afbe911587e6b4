#pragma once

namespace lf {

struct GameTables;
class Templates;
class UiMainMenu;

// Registers the welcome-back popup over the gear and welcome-back tables, and its gear cell.
void RegisterWelcomeBack(Templates& templates, const GameTables& tables);
// The main screen's offline button opens the welcome-back reward, and queues it when the player has
// been away long enough.
void WireWelcomeBack(UiMainMenu& menu);

}  // namespace lf
