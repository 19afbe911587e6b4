#pragma once

namespace lf {

class Scene;
class Templates;

// "MineScene": the board in the world under its own camera, the tools, the payouts and the goals, with
// the mine's interface over them. The app adds the popup layer after it.
void AddMine(Scene& scene);
// For developers: the key D digs the mine by itself.
void AddMineAutoDig(Scene& scene);
// For developers: a button on the battle screen that goes down the mine.
void AddMineDevDoor(Scene& scene);
// The pickaxe's swing, made for every use.
void RegisterMineTemplates(Templates& templates);

}  // namespace lf
