#pragma once

namespace lf {

class Scene;

// The scenes of the game, as the scene manager builds them by name.
void BuildSplashScene(Scene& scene);
void BuildLoadingScene(Scene& scene);
void BuildGamePlayScene(Scene& scene);
void BuildMineScene(Scene& scene);

}  // namespace lf
