#pragma once

namespace lf {

class Scene;
class Templates;
class UiMainMenu;

// The four dungeons of the battle: their screens, popups and the trait giant by resource path.
void RegisterDungeonTemplates(Templates& templates);

// Puts the four dungeon modes into the battle beside the campaign, with the screen registry that shows
// their screens over the field. The battle must be built first.
void AddDungeons(Scene& scene, UiMainMenu& menu);

}  // namespace lf
