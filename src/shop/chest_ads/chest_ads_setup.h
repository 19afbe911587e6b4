#pragma once

namespace lf {

class Node;
class Templates;

// Registers the flying chest and its offer popup, and the chest manager's start-up loader.
void RegisterChestAds(Templates& templates);
// Places the chest manager, with each kind's gap, under the managers kept for the whole run.
void AddChestAdsManager(Node& managers);

}  // namespace lf
