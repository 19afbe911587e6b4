#pragma once

namespace lf {

struct GameTables;
class Node;
class Templates;
class UiMainMenu;

// Registers the power-surge popup and its explanation page.
void RegisterPowerSurge(Templates& templates, const GameTables& tables);
// Places the power surge's state under the managers kept for the whole run.
void AddPowerSurgeManager(Node& managers, const GameTables& tables);
// The main screen's event button reads the surge when it unlocks, counts down to its end, keeps its
// badge and hides once the surge is over.
void WirePowerSurge(UiMainMenu& menu);

}  // namespace lf
