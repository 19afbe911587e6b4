#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"

namespace lf {

class MineBoard;
class MineEffects;
class WorldFigure;

// A tool's figure on the board: it follows the pointer while the player aims ("Aim"), then strikes
// ("Use"), digging at the strike's "action" event and going away at its "end" event. World units; the
// scene owns the bomb's and the drill's effects, the pickaxe takes a new one for every use.
class ToolEffect : public Behaviour {
 public:
  Ref<WorldFigure> figure;
  Ref<MineEffects> effects;
  bool blastOnAction = false;  // the bomb's burst where it lands
  float blastScale = 1.0f;

  void OnBegin() override;

  // Shows the figure, aiming; forgets an earlier use.
  void Enable();
  virtual void Disable();
  void SetPosition(glm::vec3 world);
  // Plays the strike; `mineAction` digs when it lands.
  virtual void StartUse(std::function<void()> mineAction);
  bool done() const { return done_; }

 protected:
  virtual void Action();
  std::function<void()> mineAction_;
  bool done_ = false;
  bool listening_ = false;
};

// The pickaxe's effect: one for every swing, taken from the pool and handed back once the swing has played;
// a rock that cracks throws chips.
class PickaxeEffect : public ToolEffect {
 public:
  std::function<bool()> crackedRock;  // the struck cell now holds a cracked rock
  void Disable() override;

 protected:
  void Action() override;
};

// The drill's effect: it bores down its column cell by cell, throwing sparks off rock, then bursts the two
// cells beside its bottom. Its own motion digs; the figure's events do nothing.
class DrillEffect : public ToolEffect {
 public:
  static constexpr float kCellSeconds = 0.2f;

  Ref<MineBoard> board;
  std::vector<glm::ivec2> EffectedCells;
  std::function<void(glm::ivec2)> MineAction;

  // The figure's events are not listened to: the drill's motion alone digs and ends the use.
  void OnBegin() override {}
  void StartUse(std::function<void()> mineAction) override;
  void Update() override;

 private:
  std::size_t next_ = 0;
  float cellTime_ = 0;
  float fromY_ = 0;
  bool drilling_ = false;
};

}  // namespace lf
