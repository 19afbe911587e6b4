/*
 * Runs icon flights as claims. ClaimFlyItemSprite spawns pooled icons and ShowFlyItem takes ready
 * ones; both hand a filled Claim to Start, which lists it in claims_ and starts Animate. Animate
 * moves the icons frame by frame and SettleAll cuts flights short, and both pay through
 * Claim::Land, whose arrival count records what is still owed. A claim leaves claims_ through
 * Forget when its flight ends, or when SettleAll takes the whole list.
 */
#include "core/fly_item_manager.h"

#include <algorithm>

#include "core/object_pool.h"
#include "core/shell/scene_controller.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"

namespace lf {
namespace {

// Interface icons move in canvas points, world icons in world positions.
glm::vec3 PointOf(const Node& node) {
  if (const auto* rect = node.Get<ui::RectTransform>()) return glm::vec3(rect->CanvasRect().Centre(), 0);
  return node.position();
}

// An interface position is written relative to the parent's minimum corner: with both anchors at
// {0, 0}, point (500, 300) under a parent rect starting at (100, 50) becomes the offset (400,
// 250). Without a parent rect the origin is (0, 0).
void PlaceAt(Node& node, const glm::vec3& point) {
  auto* rect = node.Get<ui::RectTransform>();
  if (!rect) {
    node.SetPosition(point);
    return;
  }
  const Node* parent = node.parent();
  const auto* parentRect = parent ? parent->Get<ui::RectTransform>() : nullptr;
  const glm::vec2 origin = parentRect ? parentRect->CanvasRect().min : glm::vec2(0);
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->anchoredPosition = glm::vec2(point) - origin;
}

}  // namespace

// A zero vector is kept as it is, since normalising it would divide by zero.
RandomDirectionRange::RandomDirectionRange(glm::vec2 a, glm::vec2 b, float minMagnitude, float maxMagnitude)
    : _directionA(glm::length(a) > 0 ? glm::normalize(a) : a),
      _directionB(glm::length(b) > 0 ? glm::normalize(b) : b),
      _minMagnitude(minMagnitude),
      _maxMagnitude(maxMagnitude) {}

// x and y take separate draws, so results fill a box rather than an arc and can be shorter than
// the drawn magnitude: between (-1, 0) and (0, 1), two draws of 0.5 give (-0.5, 0.5), which a
// magnitude of 100 turns into (-50, 50).
glm::vec3 RandomDirectionRange::GetRandomDirection() const {
  Random& random = Random::Shared();
  const float x = _directionA.x + (_directionB.x - _directionA.x) * random.Value();
  const float y = _directionA.y + (_directionB.y - _directionA.y) * random.Value();
  const float m = random.Range(_minMagnitude, _maxMagnitude);
  return {x * m, y * m, 0};
}

void ItemIcon::SetIcon(std::string_view picture) {
  // An unset reference is looked up on the node itself and kept for later calls; if there is none
  // there either, the picture is dropped silently.
  if (!renderer) {
    if (auto* own = node().Get<render::SpriteRenderer>()) renderer = *own;
  }
  if (render::SpriteRenderer* sprite = renderer.get()) sprite->SetPicture(picture);
}

void ItemIconUI::SetIcon(std::string_view picture) {
  if (!image) {
    if (auto* own = node().Get<ui::Image>()) image = *own;
  }
  if (ui::Image* shown = image.get()) shown->SetPicture(picture);
}

// One claim in flight: its icons and the steps still owed. Every step runs once, by landing or by settling.
struct FlyItemManager::Claim {
  std::vector<Ref<Node>> icons;
  std::function<void()> onEach;
  std::function<void()> onLast;
  std::size_t arrived = 0;
  bool done = false;
  RoutineHandle routine;

  // Counts one arrival and runs its step. With three icons the first two calls run onEach and the
  // third runs onLast; a single icon runs onLast alone.
  void Land() {
    if (done) return;
    if (arrived + 1 < icons.size() && onEach) onEach();
    ++arrived;
    if (arrived >= icons.size()) {
      // Set before the final step runs, so a Land or a settling loop entered from inside that step
      // finds the claim finished.
      done = true;
      if (onLast) onLast();
    }
  }
};

void FlyItemManager::Init() {
  if (SceneController* controller = SceneController::Find())
    controller->OnUnloadScene.Connect(this, &FlyItemManager::SettleAll);
}

void FlyItemManager::OnPause(bool paused) {
  // Only going into a pause settles; resuming changes nothing.
  if (paused) SettleAll();
}

void FlyItemManager::OnQuit() { SettleAll(); }

void FlyItemManager::SettleAll() {
  // Steps may start new claims; those are settled by the next cut, not this one.
  const auto settling = std::exchange(claims_, {});
  for (const auto& claim : settling) {
    // The routine stops before the owed steps run, so Animate cannot land the same icons a second
    // time.
    StopRoutine(claim->routine);
    while (!claim->done) claim->Land();
    for (const auto& ref : claim->icons)
      if (Node* icon = ref.get(); icon && ObjectPool::IsSpawned(*icon)) ObjectPool::Recycle(*icon);
  }
}

void FlyItemManager::ClaimFlyItemSprite(std::string icon, Node& parent, glm::vec3 startPos, Ref<Node> endPos,
                                        RandomDirectionRange splashRange, float splashDuration, float delay,
                                        int itemCount, std::function<void()> onEachComplete,
                                        std::function<void()> onComplete, bool isUi, Ref<ui::Label> counter,
                                        int counterValue) {
  const int count = FlyIconCount(itemCount);
  auto claim = std::make_shared<Claim>();
  claim->icons = SpawnItems(icon, startPos, count, glm::vec3(1), parent, isUi);
  if (counter) {
    // What is still to land, shown as "x" and the count.
    const int share = counterValue / count;
    // Held by shared pointer so that the count lasts from landing to landing, even across copies
    // of the callback. For a value of 10 and three icons the share is 3: the label goes x7, x4,
    // then x0, the last landing absorbing the remainder.
    auto remaining = std::make_shared<int>(counterValue);
    claim->onEach = [counter, share, remaining, onEachComplete] {
      *remaining -= share;
      if (ui::Label* label = counter.get()) label->SetText("x" + std::to_string(*remaining));
      if (onEachComplete) onEachComplete();
    };
    claim->onLast = [counter, onComplete] {
      if (ui::Label* label = counter.get()) label->SetText("x0");
      if (onComplete) onComplete();
    };
  } else {
    claim->onEach = std::move(onEachComplete);
    claim->onLast = std::move(onComplete);
  }
  Start(std::move(claim), startPos, std::move(endPos), splashRange, splashDuration, delay);
}

void FlyItemManager::ShowFlyItem(std::vector<Ref<Node>> icons, glm::vec3 startPos, Ref<Node> endPos,
                                 RandomDirectionRange splashRange, float splashDuration, float delay,
                                 std::function<void()> onEachComplete, std::function<void()> onLastComplete) {
  auto claim = std::make_shared<Claim>();
  claim->icons = std::move(icons);
  claim->onEach = std::move(onEachComplete);
  claim->onLast = std::move(onLastComplete);
  Start(std::move(claim), startPos, std::move(endPos), splashRange, splashDuration, delay);
}

void FlyItemManager::Start(std::shared_ptr<Claim> claim, glm::vec3 startPos, Ref<Node> endPos,
                           RandomDirectionRange splashRange, float splashDuration, float delay) {
  // With nothing to fly, the final step runs inside this call and the claim never enters claims_.
  if (claim->icons.empty()) {
    claim->done = true;
    if (claim->onLast) claim->onLast();
    return;
  }
  claims_.push_back(claim);
  claim->routine = StartTask(Animate(claim, startPos, std::move(endPos), splashRange, splashDuration, delay));
}

std::vector<Ref<Node>> FlyItemManager::SpawnItems(std::string_view icon, glm::vec3 startPos, int count,
                                                  glm::vec3 scale, Node& parent, bool isUi) {
  const Template* made = isUi ? itemIconUI : itemIcon;
  // The scene has to set the matching template before the first claim; this throws before any
  // claim is listed or step run.
  if (!made) throw std::logic_error("FlyItemManager has no icon template");
  std::vector<Ref<Node>> spawned;
  for (int i = 0; i < count; ++i) {
    Node& node = ObjectPool::Spawn(*made, &parent);
    if (auto* shown = node.Get<FlyIcon>()) shown->SetIcon(icon);
    node.SetLocalScale(scale);
    PlaceAt(node, startPos);
    spawned.emplace_back(node);
  }
  return spawned;
}

void FlyItemManager::Pulse(Ref<Node> counter) {
  Node* target = counter.get();
  if (!target) return;
  // Landings can come closer together than one pulse lasts, so the running one is dropped and the
  // scale reset to 1; otherwise the next would start from a half-grown counter. This ends other
  // tweens on the node too.
  tween::KillAll(*target);
  target->SetLocalScale(glm::vec3(1));
  Sequence pulse(*target);
  pulse.Append(tween::Scale(*target, kCounterPulseScale, kCounterPulseSeconds * 0.4f))
      .Append(tween::Scale(*target, 1.0f, kCounterPulseSeconds * 0.6f));
}

void FlyItemManager::Forget(const Claim& claim) {
  std::erase_if(claims_, [&](const auto& c) { return c.get() == &claim; });
}

// The claim is taken by value because the coroutine outlives its caller and needs its own hold on
// it across frames.
Task FlyItemManager::Animate(std::shared_ptr<Claim> claim, glm::vec3 startPos, Ref<Node> endPos,
                             RandomDirectionRange splashRange, float splashDuration, float delay) {
  struct Icon {
    glm::vec3 spreadTo;
    float spreadDelay;
    float flightDelay;
    glm::vec3 flightFrom{0};
    float flown = -1;  // seconds into the flight; below 0 while waiting
    bool landed = false;
  };
  Random& random = Random::Shared();
  std::vector<Icon> icons;
  for (std::size_t i = 0; i < claim->icons.size(); ++i)
    icons.push_back({startPos + splashRange.GetRandomDirection(), random.Range(0.0f, delay),
                     random.Range(0.0f, kMaxFlightDelaySeconds)});

  // The scatter, in real time.
  const float spreadSeconds = std::max(splashDuration, 1e-4f);
  for (float t = 0;; t += Time::Get().unscaledDeltaTime) {
    bool all = true;
    for (std::size_t i = 0; i < icons.size(); ++i) {
      // Each icon starts after its own delay: with a delay of 0.25 and a spread of 0.5 seconds, u
      // is 0.5 at t = 0.5. The small floor on the duration keeps this from dividing by zero.
      const float u = std::clamp((t - icons[i].spreadDelay) / spreadSeconds, 0.0f, 1.0f);
      if (Node* icon = claim->icons[i].get()) PlaceAt(*icon, ScatterPoint(startPos, icons[i].spreadTo, u));
      all = all && u >= 1;
    }
    // Tested after placing, so every icon has reached its end point before the flight begins.
    if (all) break;
    co_await NextFrame{};
  }

  // The flight, in game time: each icon waits its moment, then speeds up towards the counter where it is now.
  for (float t = 0; claim->arrived < icons.size(); t += Time::Get().deltaTime) {
    // Read again each frame to follow a moving counter; if the counter is gone, icons fly back to
    // the start.
    const glm::vec3 target = endPos ? PointOf(*endPos) : startPos;
    for (std::size_t i = 0; i < icons.size(); ++i) {
      Icon& flight = icons[i];
      if (flight.landed || t < flight.flightDelay) continue;
      // May be null when the node was destroyed; the flight is still timed and its landing still
      // paid.
      Node* icon = claim->icons[i].get();
      if (flight.flown < 0) {
        flight.flown = 0;
        flight.flightFrom = icon ? PointOf(*icon) : startPos;
      }
      // Halfway through the flight the icon has covered 0.5³ = 0.125 of the way. The clamp stops a
      // long last frame from overshooting the counter.
      const float eased = std::clamp(EaseInCubic(flight.flown / kFlightSeconds), 0.0f, 1.0f);
      if (icon) PlaceAt(*icon, glm::vec3(glm::vec2(glm::mix(flight.flightFrom, target, eased)), 0));
      if (flight.flown >= kFlightSeconds) {
        flight.landed = true;
        if (icon && ObjectPool::IsSpawned(*icon)) ObjectPool::Recycle(*icon);
        Pulse(endPos);
        claim->Land();
      }
      flight.flown += Time::Get().deltaTime;
    }
    co_await NextFrame{};
  }
  Forget(*claim);
}

int FlyItemManager::GetTotalWeight() {
  int total = 0;
  for (const auto& rate : fragmentHeroRates) total += rate.weight;
  return total;
}

// Draws 0 to 250 give the first kind, 251 to 300 the second, 301 to 400 the third. A draw above
// the total falls through to the last entry.
std::string_view FlyItemManager::PieceHeroForDraw(int draw) {
  int running = 0;
  for (const auto& rate : fragmentHeroRates) {
    running += rate.weight;
    if (running >= draw) return rate.itemType;
  }
  return fragmentHeroRates.back().itemType;
}

}  // namespace lf
