#pragma once

namespace lf {

class Application;

// Registers the game's scenes and templates with the application's runtime and loads the first scene.
// The game binary and the playtest driver both start the game through it.
void StartGame(Application& app);

}  // namespace lf
