/*
 * Keeps a vector of particles that Step ages, moves, removes and refills, and that Draw turns into
 * one picture each. Update feeds Step the frame's time, while Simulate feeds it short fixed steps,
 * which is also how Play prewarms. Emit appends to the same vector, whether called from Step or
 * from outside. Stop leaves the living particles to Step, which goes on moving them without
 * emitting.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>

#include "engine/render/graphics.h"
#include "engine/render/ortho_camera.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace lf::render {
namespace {

constexpr float kSimulationStep = 1.0f / 30;  // seconds, for prewarming and Simulate
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

glm::vec2 Direction(float degrees) {
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void ParticleSystem::SetPicture(std::string_view name) { picture = Graphics::Get().pictures().Find(name); }

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  if (settings.playOnEnable) Play();
}

void ParticleSystem::Play() {
  // Playing again does not restart the cycle; call Stop first for that.
  if (playing_) return;
  playing_ = true;
  cycleTime_ = 0;
  emitOwed_ = 0;
  // Needs playing_ set already, since Step emits nothing for a stopped system.
  if (settings.prewarm && settings.looping) Simulate(settings.duration);
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  const glm::mat4& world = node().worldMatrix();
  // Particles above maxParticles are dropped, not put off until there is room.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings.maxParticles; ++i) {
    Particle p;
    // The square root spreads the particles evenly over the circle's area; a plain random radius
    // would crowd them at the centre.
    const float reach = settings.radius * std::sqrt(random_.Value());
    p.position = Direction(random_.Range(0.0f, 360.0f)) * reach;
    // A direction of 90 with a spreadAngle of 30 gives headings from 75 to 105 degrees.
    p.velocity = Direction(settings.direction + random_.Range(-0.5f, 0.5f) * settings.spreadAngle) *
                 Pick(settings.speed);
    if (settings.space == SimulationSpace::World) {
      p.position = glm::vec2(world * glm::vec4(p.position, 0, 1));
      const glm::vec2 turned = glm::vec2(world * glm::vec4(p.velocity, 0, 0));
      const float length = glm::length(turned);
      // The node turns the heading, but its scale does not change the speed. The test avoids
      // dividing by zero when the node's scale flattens the velocity.
      p.velocity = length > 0 ? turned / length * glm::length(p.velocity) : p.velocity;
    }
    // Kept above zero because Draw divides the age by it.
    p.lifetime = std::max(Pick(settings.lifetime), 1e-3f);
    p.size = Pick(settings.size);
    p.rotation = Pick(settings.rotation);
    p.spin = Pick(settings.spin);
    particles_.push_back(p);
  }
}

void ParticleSystem::Step(float seconds) {
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += seconds;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap and i stays put, so that one is stepped next. This makes
      // removal cheap but does not keep the particles in order of age.
      particles_[i] = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += settings.gravity * seconds;
    p.position += p.velocity * seconds;
    p.rotation += p.spin * seconds;
    ++i;
  }
  if (!playing_) return;

  // The range excludes its end, so a burst on the border of two slices fires once.
  const auto fireBursts = [this](float from, float to) {
    for (const Burst& burst : settings.bursts) {
      if (burst.time >= from && burst.time < to) Emit(burst.count);
    }
  };
  const float duration = std::max(settings.duration, 1e-3f);
  float from = cycleTime_;
  float left = seconds;
  // Cuts the time at the ends of cycles: with a duration of 1, a cycle time of 0.9 and a step of
  // 0.2, it emits for 0.1, wraps to 0 and emits for another 0.1.
  while (left > 0 && playing_) {
    const float slice = std::min(left, duration - from);
    // The last slice of a cycle reaches slightly past its end, so a burst timed at exactly a
    // duration of 1 still fires.
    fireBursts(from, from + slice + (from + slice >= duration ? 1e-6f : 0.0f));
    emitOwed_ += settings.rate * slice;
    // The fraction is carried over: a rate of 10 owes a third of a particle per thirtieth of a
    // second, so about one appears every three steps.
    const int due = static_cast<int>(emitOwed_);
    Emit(due);
    emitOwed_ -= static_cast<float>(due);
    left -= slice;
    from += slice;
    if (from >= duration) {
      from = 0;
      if (!settings.looping) playing_ = false;
    }
  }
  cycleTime_ = from;
}

void ParticleSystem::Simulate(float seconds) {
  // Short steps spread the particles along their paths; one long step would leave the ones it
  // emits at their starting points with age 0.
  for (float done = 0; done < seconds; done += kSimulationStep)
    Step(std::min(kSimulationStep, seconds - done));
}

void ParticleSystem::Update() {
  if (IsAlive()) Step(Time::Get().deltaTime);
}

void ParticleSystem::Draw(DrawContext& context) {
  if (!picture || particles_.empty() || Graphics::Get().qualityLevel() == 0) return;
  const PictureInfo& info = context.pictures.Info(picture);
  // World particles took the node's matrix when emitted, so applying it again would move them
  // twice.
  const glm::mat3 space = settings.space == SimulationSpace::World
                              ? context.worldToScreen
                              : context.worldToScreen * Flatten(node().worldMatrix());
  const SortKey key = Key(settings.sortingLayer, settings.sortingOrder);
  context.Masked(settings.maskInteraction, [&] {
    for (const Particle& p : particles_) {
      const float life = p.age / p.lifetime;
      // World units per SVG unit: a size of 0.5 for a picture 100 units wide gives 0.005, and
      // 0.0025 halfway through a life with an endSize of 0.
      const float scale = p.size * (1 + (settings.endSize - 1) * life) / info.size.x;
      const float c = std::cos(p.rotation * kRadiansPerDegree) * scale;
      const float s = std::sin(p.rotation * kRadiansPerDegree) * scale;
      // Picture space is y down: the second axis is flipped.
      const glm::mat3 place{{c, s, 0}, {s, -c, 0}, {p.position.x, p.position.y, 1}};
      const Color color = settings.startColor * Mix(kWhite, settings.endColor, life);
      context.worldPainter.Picture(picture, space * place, key, {color, settings.additive});
    }
  });
}

}  // namespace lf::render
