#pragma once

namespace lf {

class Node;
class Templates;
struct GameTables;

// The shop's templates: its sheet with the summon tab, and the summary of claimed chests.
void RegisterShopTemplates(Templates& templates);
// Places the shop's start-up manager under `managers` (kept for the whole run); the tables outlive it.
void AddShopManagers(Node& managers, const GameTables& tables);
// Its loader, in its place in the start-up order.
void RegisterShopLoader();

}  // namespace lf
