#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/color.h"
#include "engine/render/graphics.h"
#include "engine/render/pictures.h"
#include "engine/time/random.h"

namespace lf::render {

// A range to draw a value from, both ends included.
struct Spread {
  float min = 0;
  float max = 0;
};

struct Burst {
  float time = 0;  // seconds into each cycle
  int count = 1;
};

enum class SimulationSpace { Local, World };

// What a particle system emits and how its particles live. Times in seconds, distances in world units,
// angles in degrees counter-clockwise from the right.
struct ParticleSettings {
  float duration = 1;  // one cycle of emission
  bool looping = true;
  bool prewarm = false;  // a looping system starts as if it had run a whole cycle
  bool playOnEnable = true;
  int maxParticles = 200;
  float rate = 10;  // particles per second
  std::vector<Burst> bursts;
  Spread lifetime{1, 1};
  Spread speed{1, 2};
  Spread size{0.5f, 0.5f};  // the picture's width in world units; its height follows
  Spread rotation{0, 0};
  Spread spin{0, 0};     // degrees per second
  float direction = 90;  // up
  float spreadAngle = 30;
  float radius = 0;  // particles start anywhere within this circle
  glm::vec2 gravity{0, 0};
  Color startColor = kWhite;
  Color endColor = kWhite;  // multiplies the start colour at the end of a life, straight in between
  float endSize = 1;        // multiplies the start size at the end of a life
  bool additive = false;
  SimulationSpace space = SimulationSpace::Local;
  int sortingLayer = 0;
  int sortingOrder = 0;
  MaskInteraction maskInteraction = MaskInteraction::None;
};

// A particle effect at its node: emits by rate and bursts over its cycle, moves each particle by its speed
// and gravity, changes size and colour over its life, and draws each as its picture. Simulates in the
// frame's update on scaled time; a stopped system lets its particles live out.
class ParticleSystem : public Drawable {
 public:
  ParticleSettings settings;
  PictureId picture;

  void SetPicture(std::string_view name);

  void Play();
  // Stops emitting; `clear` also removes the particles alive.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  void Emit(int count);
  // Runs the system forward by `seconds` at once, in steps.
  void Simulate(float seconds);

  bool isPlaying() const { return playing_; }
  // Playing, or particles still alive.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  std::size_t particleCount() const { return particles_.size(); }
  // Seeds the system's own random source, so an effect can repeat exactly.
  void Seed(std::uint64_t seed) { random_.Seed(seed); }

  void OnEnable() override;
  void Update() override;
  void Draw(DrawContext& context) override;

  struct Particle {
    glm::vec2 position{0, 0};  // in the simulation space
    glm::vec2 velocity{0, 0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
  };
  const std::vector<Particle>& particles() const { return particles_; }

 private:
  void Step(float seconds);
  float Pick(Spread spread) { return random_.Range(spread.min, spread.max); }

  std::vector<Particle> particles_;
  lf::Random random_{0x9E3779B97F4A7C15ull};
  float cycleTime_ = 0;
  float emitOwed_ = 0;
  bool playing_ = false;
};

}  // namespace lf::render
