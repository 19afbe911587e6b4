#pragma once

namespace lf {

class Node;
struct GameTables;

// Places the keepers of the saved state under `managers` (a node kept for the whole run), each given the
// tables it reads. The tables must outlive them.
void AddDataManagers(Node& managers, const GameTables& tables);

// Registers their loaders with the start-up sequence, in the order the splash runs them, the profile
// first, as every later loader reads it; the game's other start-up managers follow.
void RegisterDataLoaders();
// The coins' loader, which comes after every other.
void RegisterCoinLoader();

}  // namespace lf
