#pragma once

#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"
#include "engine/time/random.h"
#include "mine/state/save_load_handler.h"

namespace lf {

namespace render {
class SpriteRenderer;
}

// The mine's short-lived effects: chips and dust thrown from a breaking cell, the chips of a cracking
// rock, the bomb's burst and the drill's sparks. Each piece is a sprite that flies, spins and fades under
// gravity for under a second. World units and seconds; lives with "MineScene", on its board's node.
class MineEffects : public Behaviour {
 public:
  static constexpr float kGravity = -30.0f;  // world units a second, squared

  void Break(glm::vec3 world, TileType was);
  void Crack(glm::vec3 world);
  void Blast(glm::vec3 world, float scale);
  void Sparks(glm::vec3 world);

  void Update() override;
  std::size_t liveCount() const { return pieces_.size(); }

 private:
  struct Piece {
    Ref<render::SpriteRenderer> sprite;
    glm::vec3 velocity{0};
    float spin = 0;      // degrees a second
    float grow = 0;      // scale a second
    float life = 0;      // seconds left
    float lifetime = 1;  // seconds in all
    bool falls = true;
  };
  void Throw(std::string_view picture, glm::vec3 world, glm::vec3 velocity, float lifetime, float scale,
             int order, bool falls = true, float grow = 0);

  std::vector<Piece> pieces_;
  Random random_{0x6d696e65};
};

}  // namespace lf
