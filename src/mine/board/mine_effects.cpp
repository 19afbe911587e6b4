/*
 * Throws short-lived sprites and moves them until their time runs out. The public effects only
 * choose pictures, speeds and sizes; Throw makes a child node for each piece and records it, and
 * Update moves, fades and finally destroys it.
 */
#include "mine/board/mine_effects.h"

#include <cmath>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace lf {
namespace {

constexpr int kEffectOrder = 40;  // over the board and its fog
constexpr int kChipsPerBreak = 7;
constexpr float kChipSpeed = 6.0f;

}  // namespace

void MineEffects::Throw(std::string_view picture, glm::vec3 world, glm::vec3 velocity, float lifetime,
                        float scale, int order, bool falls, float grow) {
  Node& piece = node().AddChild(std::string(picture));
  // Placed in world units after joining the parent, so the board's own height does not shift it.
  piece.SetPosition({world.x, world.y, 0});
  piece.SetLocalScale(glm::vec3(scale));
  auto& sprite = piece.Add<render::SpriteRenderer>();
  sprite.SetPicture(picture);
  sprite.sortingOrder = order;
  // `life` counts down while `lifetime` stays, as the fade needs their ratio.
  pieces_.push_back({.sprite = sprite,
                     .velocity = velocity,
                     .spin = random_.Range(-540.0f, 540.0f),
                     .grow = grow,
                     .life = lifetime,
                     .lifetime = lifetime,
                     .falls = falls});
}

void MineEffects::Break(glm::vec3 world, TileType was) {
  const std::string kind = was == TileType::Dirt ? "mine/debris-dirt-" : "mine/debris-rock-";
  for (int i = 0; i < kChipsPerBreak; ++i) {
    // Radians just inside 0 to pi, so every chip starts upwards.
    const float angle = random_.Range(0.15f, 2.99f);
    const float speed = random_.Range(0.4f, 1.0f) * kChipSpeed;
    // Seven chips use pictures 1, 2, 3, 1, 2, 3, 1.
    Throw(kind + std::to_string(1 + i % 3), world, {std::cos(angle) * speed, std::sin(angle) * speed, 0},
          random_.Range(0.5f, 0.8f), random_.Range(0.7f, 1.1f), kEffectOrder);
  }
  // Drifts without falling, one order behind the chips, and grows from 1.0 to about 1.48.
  Throw("mine/debris-dust", world, {0, 0.6f, 0}, 0.6f, 1.0f, kEffectOrder - 1, false, 0.8f);
}

void MineEffects::Crack(glm::vec3 world) {
  for (int i = 0; i < 3; ++i) {
    const float angle = random_.Range(0.5f, 2.6f);
    Throw("mine/debris-rock-" + std::to_string(2 + i % 2), world,
          {std::cos(angle) * kChipSpeed * 0.5f, std::sin(angle) * kChipSpeed * 0.5f, 0}, 0.45f, 0.6f,
          kEffectOrder);
  }
}

void MineEffects::Blast(glm::vec3 world, float scale) {
  // Grows from 0.4 to about 1.3 times `scale` in its 0.45 seconds.
  Throw("mine/tools/blast", world, {0, 0, 0}, 0.45f, 0.4f * scale, kEffectOrder + 1, false, 2.0f * scale);
}

void MineEffects::Sparks(glm::vec3 world) {
  Throw("mine/tools/drill-sparks", world, {random_.Range(-1.0f, 1.0f), 2.0f, 0}, 0.3f, 1.0f, kEffectOrder + 2,
        false);
}

void MineEffects::Update() {
  const float dt = Time::Get().deltaTime;
  std::erase_if(pieces_, [dt](Piece& piece) {
    render::SpriteRenderer* sprite = piece.sprite.get();
    // The sprite is already gone, so only the record is dropped.
    if (!sprite) return true;
    piece.life -= dt;
    Node& moved = sprite->node();
    if (piece.life <= 0) {
      // Dropping the record alone would leave the sprite in the scene.
      moved.Destroy();
      return true;
    }
    if (piece.falls) piece.velocity.y += kGravity * dt;
    moved.SetPosition(moved.position() + piece.velocity * dt);
    moved.SetLocalEuler(moved.localEuler() + glm::vec3(0, 0, piece.falls ? piece.spin * dt : 0));
    moved.SetLocalScale(moved.localScale() + glm::vec3(piece.grow * dt));
    // Opaque until 40% of the lifetime is left, then fading evenly: at 20% left alpha is 0.5.
    sprite->color.a = std::min(1.0f, 2.5f * piece.life / piece.lifetime);
    return false;
  });
}

}  // namespace lf
