/*
 * Plays a pooled hit effect on enable: it scales and fades over lifeSeconds, then returns itself
 * to the pool.
 */
#include "battle/effects/hit_flash.h"

#include "core/object_pool.h"
#include "engine/scene/node.h"
#include "engine/time/tween.h"

namespace lf {

void HitFlash::OnEnable() {
  Node& self = node();
  tween::KillAll(self);
  self.SetLocalScale(glm::vec3(kPopFrom));
  tween::Scale(self, kPopTo, lifeSeconds).SetTarget(self);
  if (sprite) {
    render::SpriteRenderer& picture = *sprite;
    // Targeting the node lets KillAll above stop this fade too when the object is reused.
    tween::Value(picture, 1.0f, 0.0f, lifeSeconds, [&picture](float alpha) {
      picture.color.a = alpha;
    }).SetTarget(self);
  }
  tween::Delay(self, lifeSeconds, [this] { ObjectPool::Recycle(node()); }).SetTarget(self);
}

}  // namespace lf
