#pragma once

namespace lf {

class Scene;
class Templates;
class UiMainMenu;

// The campaign battle of the main screen: the camera and its scenery, the hero and its pet, the enemy
// manager with the campaign mode and its spawn points, the kill drops, the cloud transition and the
// campaign's panel on the main interface. The interface must be built first; the battle wakes with it.
void AddBattle(Scene& scene, UiMainMenu& menu);

// The popups and screens the battle opens: the end banner, the lose popup and the boss cards.
void RegisterBattlePopups(Templates& templates);

}  // namespace lf
