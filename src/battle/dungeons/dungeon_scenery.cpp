/*
 * Swaps the pictures, heights and visibility of the background strips when the spawn mode changes.
 * OnCreate() records each strip's campaign name and height once, and Dress() later works from that
 * record, so any mode can follow any other without a reset in between. The event only signals the
 * change; the mode itself is read from EnemyManager.
 */
#include "battle/dungeons/dungeon_scenery.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "battle/camera/camera_follow.h"
#include "battle/fighters/enemy_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace lf {

namespace {

// One canvas unit of the 1080 x 1920 screen in world units, and the screen's middle, as the battle lays
// its strips out.
constexpr float kUnit = 2 * CameraFollow::kResetSize / 1920.0f;
// Canvas y runs down from the top and world y runs up, so a top becomes (960 - top) * kUnit. Top 0
// gives exactly kResetSize, and the ground's 676 lies 284 canvas units above the middle.
constexpr float kScreenMiddleY = 960;

// The dungeon layer that stands in for a campaign strip, and its top on the canvas; none rests.
struct Stand {
  std::string_view campaign;
  std::string_view dungeon;
  float top;
};
// The campaign column must equal the node names under the background, since Dress() looks strips
// up by it. An empty dungeon name hides the strip, and its top is then unused.
constexpr std::array kStands{
    Stand{"scenery/sky", "sky", 0},         Stand{"scenery/clouds", "", 0},
    Stand{"scenery/hills-far", "far", 400}, Stand{"scenery/hills-near", "near", 420},
    Stand{"scenery/trees", "", 0},          Stand{"scenery/ground", "ground", 676},
    Stand{"scenery/lanterns", "", 0},       Stand{"scenery/foreground", "foreground", 940},
};

// An empty folder means "not a dungeon", and Dress() takes it as the order to restore the campaign
// look.
std::string_view Folder(StateSpamEnemy mode) {
  switch (mode) {
    case StateSpamEnemy::DungeonGem:
      return "gem";
    case StateSpamEnemy::DungeonGold:
      return "gold";
    case StateSpamEnemy::DungeonRelic:
      return "relic";
    case StateSpamEnemy::DungeonTrait:
      return "trait";
    default:
      return "";
  }
}

// A strip can be made of several sprites side by side in the tree, so the picture goes to every
// direct child that has a renderer.
void SetPicture(Node& strip, const std::string& picture) {
  for (std::size_t i = 0; i < strip.childCount(); ++i)
    if (auto* sprite = strip.child(i).Get<render::SpriteRenderer>()) sprite->SetPicture(picture);
}

}  // namespace

void DungeonScenery::OnCreate() {
  QBEventManager::AddListener<InGameEvent>(this);
  // `background` has to be set before this runs. Without it strips_ stays empty and Dress() has
  // nothing to change.
  if (!background) return;
  for (std::size_t i = 0; i < background->childCount(); ++i) {
    Node& strip = background->child(i);
    // Name and height are saved before any dressing, because Dress() overwrites the height and
    // could not find the campaign's value again.
    strips_.push_back({strip, strip.name(), strip.localPosition().y});
  }
}

void DungeonScenery::OnRemoved() { QBEventManager::RemoveListener<InGameEvent>(this); }

void DungeonScenery::OnQBEvent(InGameEvent record) {
  if (record.EventType != InGameEventType::ChangeStateSpawn) return;
  if (const EnemyManager* enemies = EnemyManager::Find()) Dress(enemies->GetStateSpamEnemy());
}

void DungeonScenery::Dress(StateSpamEnemy mode) {
  const std::string_view folder = Folder(mode);
  for (const Strip& strip : strips_) {
    Node* node = strip.node.get();
    if (!node) continue;
    const auto stand = std::ranges::find(kStands, std::string_view(strip.campaignPicture), &Stand::campaign);
    // Only y is replaced below. The present x and z are written back, so a strip keeps its
    // sideways position through a mode switch.
    glm::vec3 at = node->localPosition();
    // A strip that kStands does not list keeps its campaign picture even in a dungeon.
    // SetActive(true) is needed because an earlier dungeon may have hidden the strip.
    if (folder.empty() || stand == kStands.end()) {
      node->SetActive(true);
      SetPicture(*node, strip.campaignPicture);
      node->SetLocalPosition({at.x, strip.campaignY, at.z});
      continue;
    }
    node->SetActive(!stand->dungeon.empty());
    if (stand->dungeon.empty()) continue;
    // For the gem dungeon, "scenery/hills-far" becomes "dungeons/gem/far".
    SetPicture(*node, "dungeons/" + std::string(folder) + "/" + std::string(stand->dungeon));
    node->SetLocalPosition({at.x, (kScreenMiddleY - stand->top) * kUnit, at.z});
  }
}

}  // namespace lf
