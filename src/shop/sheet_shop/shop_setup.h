#pragma once

namespace lf {

class Node;
class Templates;
class UiMainMenu;
struct GameTables;

// The shop's templates: its sheet with the summon tab, the summary of claimed chests and the spin's
// reward.
void RegisterShopTemplates(Templates& templates);
// Places the shop's start-up manager under `managers` (kept for the whole run); the tables outlive it.
void AddShopManagers(Node& managers, const GameTables& tables);
// Its loader, in its place in the start-up order.
void RegisterShopLoader();
// The shop tab of the main screen opens the shop, and the summon tutorials hand on to the main screen's.
void WireShopTab(UiMainMenu& menu);

}  // namespace lf
