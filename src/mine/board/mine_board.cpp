/*
 * Runs the board as a small state machine: OnBegin restores a saved board or makes a new one, and
 * Update moves the node through the current phase until it is Idle. A new board goes through its
 * introduction and then asks for its first scroll; a restored one slides into place. The grid
 * holds the cells, while this class moves the node, reports the depth and decides when saving is
 * allowed. Scrolling raises the node for good, and the rows keep their numbers.
 */
#include "mine/board/mine_board.h"

#include <algorithm>
#include <cmath>

#include "battle/camera/camera_controller.h"
#include "core/audio_manager.h"
#include "data/store/secure_player_prefs.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/time/ease.h"
#include "engine/time/time.h"
#include "mine/state/mine_data_manager.h"
#include "mine/state/save_load_handler.h"

namespace lf {
namespace {

constexpr std::string_view kDirtSound = "Mine/sound_mine_destroy_dirt";
constexpr std::string_view kStoneSound = "Mine/sound_mine_destroy_stone";
// Where a damaged board is kept for a look later, while a new one takes its place.
constexpr std::string_view kDamagedKey = "MineSaveData.damaged";

void PlayEffect(std::string_view clip) {
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(SoundType::SFX, clip);
}

}  // namespace

void MineBoard::OnBegin() {
  MineGrid::Hooks hooks;
  // The manager is looked up at each call, with fixed rates used while there is none.
  hooks.tileRate = [](int32_t depth) {
    const MineDataManager* data = MineDataManager::Instance();
    return data ? data->GetTileRateByDepth(depth) : TileRate{10, 70, 20};
  };
  // Reads the member when called, so a function set later still takes effect; none set means no
  // ore.
  hooks.drawOre = [this](int32_t depth) { return drawOre ? drawOre(depth) : std::nullopt; };
  grid_ = std::make_unique<MineGrid>(std::move(hooks));
  // With `reset` set, the saved board is not even read.
  if (reset || !TryLoadData()) GenerateMine();
}

bool MineBoard::TryLoadData() {
  const std::optional<TilemapData> record = SaveLoadHandler::LoadFromFile();
  if (!record) {
    // The entry is there but cannot be read: set it aside and make a new board rather than none.
    SecurePlayerPrefs::SetString(kDamagedKey, SecurePlayerPrefs::GetString(SaveLoadHandler::kSaveKey));
    return false;
  }
  if (!grid_->Restore(*record)) {
    // A record without tiles is not taken for damage: no error and no copy, just a new board.
    if (!record->Tiles.empty()) {
      log::Error("Mine: the saved board has cells off the board; a new board is made");
      SecurePlayerPrefs::SetString(kDamagedKey, SecurePlayerPrefs::GetString(SaveLoadHandler::kSaveKey));
    }
    return false;
  }
  // The board slides into view from seven rows below.
  node().SetLocalPosition({node().localPosition().x, RestY() - MineGrid::kRowCount * kCellSize, 0});
  phase_ = Phase::Sliding;
  phaseTime_ = 0;
  fromY_ = node().localPosition().y;
  toY_ = RestY();
  // From here the grid holds a full board, so a pause may write it.
  canSave_ = true;
  SetDepth(grid_->Depth());
  return true;
}

// Leaves `canSave_` alone, so a game paused during the introduction does not store the
// half-introduced board.
void MineBoard::GenerateMine() {
  grid_->MakeFirstRows();
  node().SetLocalPosition({node().localPosition().x, kCellSize * MineGrid::kFirstRows, 0});
  phase_ = Phase::IntroWait;
  phaseTime_ = 0;
  SetDepth(MineGrid::kIntroDepth);
}

// The order matters: the surface is lit and the phase is Idle before MoveGridUp, which starts a
// row only from Idle and only if a lit blank cell is found. `canSave_` must be set before Save,
// which otherwise returns at once.
void MineBoard::FinishIntroduction() {
  SetDepth(0);
  grid_->IlluminateSurface();
  canSave_ = true;
  phase_ = Phase::Idle;
  MoveGridUp();
  Save();
}

void MineBoard::SetDepth(int32_t depth) {
  grid_->SetDepth(depth);
  OnDepthChanged.Emit(depth);
}

// The height that puts the highest visible row at the top of the view. With seven rows and highest
// row 5 the board rests one cell up; when that row becomes 4 it rests two cells up.
float MineBoard::RestY() const {
  return static_cast<float>(MineGrid::kRowCount - 1 - grid_->HighestYScreen()) * kCellSize;
}

void MineBoard::Update() {
  if (!grid_ || phase_ == Phase::Idle) return;
  phaseTime_ += Time::Get().deltaTime;
  // Progress is clamped, so a long last frame does not carry the board past its target.
  const auto moveTo = [this](float t, Ease ease) {
    const float y = fromY_ + (toY_ - fromY_) * Evaluate(ease, std::clamp(t, 0.0f, 1.0f));
    node().SetLocalPosition({node().localPosition().x, y, 0});
  };
  switch (phase_) {
    case Phase::IntroWait:
      if (phaseTime_ >= kIntroWaitSeconds) {
        phase_ = Phase::Intro;
        phaseTime_ = 0;
        fromY_ = node().localPosition().y;
        toY_ = kCellSize;
      }
      break;
    case Phase::Intro: {
      const float t = phaseTime_ / kIntroSeconds;
      moveTo(t, Ease::OutQuad);
      // Every value of the countdown reaches the listeners, one at a time.
      const auto shown = static_cast<int32_t>(std::ceil(MineGrid::kIntroDepth * (1.0f - std::min(t, 1.0f))));
      while (grid_->Depth() > shown) SetDepth(grid_->Depth() - 1);
      if (t >= 1.0f) FinishIntroduction();
      break;
    }
    case Phase::Sliding:
      moveTo(phaseTime_ / kLoadSlideSeconds, Ease::OutQuad);
      if (phaseTime_ >= kLoadSlideSeconds) phase_ = Phase::Idle;
      break;
    case Phase::Scrolling:
      moveTo(phaseTime_ / kRowScrollSeconds, Ease::Linear);
      if (phaseTime_ >= kRowScrollSeconds) {
        // The grid changes rows only after the node has moved a full cell. The phase must be Idle
        // before StartNextRow, or it would return without checking for another row.
        grid_->ScrollOneRow();
        SetDepth(grid_->Depth());
        phase_ = Phase::Idle;
        StartNextRow();
      }
      break;
    case Phase::Idle:
      break;
  }
}

// During a scroll the request is only counted; the end of that scroll calls StartNextRow.
void MineBoard::MoveGridUp() {
  ++pendingSteps_;
  if (phase_ == Phase::Idle) StartNextRow();
}

// The count is not lowered per row: while it is above zero, rows keep scrolling until no lit blank
// tile is found, and then it is cleared whole. One request can therefore move several rows.
void MineBoard::StartNextRow() {
  if (pendingSteps_ == 0 || phase_ != Phase::Idle) return;
  if (!grid_->HaveAnyIlluminatedBlankTile()) {
    // This step is over; the next queued one finds the same board and ends at once as well.
    pendingSteps_ = 0;
    return;
  }
  if (CameraController* camera = CameraController::Find())
    camera->StartShake(kScrollShakeSeconds, kScrollShakePower);
  phase_ = Phase::Scrolling;
  phaseTime_ = 0;
  fromY_ = node().localPosition().y;
  toY_ = fromY_ + kCellSize;
}

MineGrid::DigResult MineBoard::Dig(glm::ivec2 cell, bool digHard) {
  // Type and ore are read before digging, because the grid changes the cell and `onBroken` needs
  // what it was.
  const TileType was = grid_->GetTileType(cell);
  if (was == TileType::Dirt) {
    if (const auto ore = grid_->OreAt(cell); ore && onOreDug && grid_->IsCellInBounds(cell))
      onOreDug(cell, *ore);
  }
  const MineGrid::DigResult result = grid_->Dig(cell, digHard);
  // Only a cleared cell makes a sound, counts towards the total and calls `onBroken`; other
  // results are just returned.
  if (result == MineGrid::DigResult::DirtCleared || result == MineGrid::DigResult::RockCleared) {
    PlayEffect(result == MineGrid::DigResult::DirtCleared ? kDirtSound : kStoneSound);
    if (MineDataManager* data = MineDataManager::Instance()) data->SetTotalTilesMine();
    if (onBroken) onBroken(cell, was);
  }
  return result;
}

void MineBoard::Save() {
  // Does nothing until a board is restored or its introduction is over.
  if (!canSave_ || !grid_) return;
  SaveLoadHandler::SaveToFile(grid_->Capture());
}

void MineBoard::OnPause(bool paused) {
  if (paused) Save();
}

void MineBoard::OnQuit() { Save(); }

// Gives the middle of the cell, so WorldToCell leads back to the same cell.
glm::vec3 MineBoard::CellToWorld(glm::ivec2 cell) const {
  return node().TransformPoint(
      {(static_cast<float>(cell.x) + 0.5f) * kCellSize, (static_cast<float>(cell.y) + 0.5f) * kCellSize, 0});
}

glm::ivec2 MineBoard::WorldToCell(const glm::vec3& world) const {
  const glm::vec3 local = node().InverseTransformPoint(world);
  // Floor, not a plain cast: -0.2 cells belongs to column -1, while a cast would give 0.
  return {static_cast<int32_t>(std::floor(local.x / kCellSize)),
          static_cast<int32_t>(std::floor(local.y / kCellSize))};
}

glm::ivec2 MineBoard::MiddleCell() const {
  // Rows 5 to -1 give 2, and rows -1 to -7 give -4.
  return {3, (grid_->HighestYScreen() + grid_->LowestYScreen()) / 2};
}

// All four chests share one ore; a reward with no ore of its own gives NA, which callers must
// expect.
OreType MineBoard::MapRewardToOre(RewardType reward) {
  switch (reward) {
    case RewardType::Gem:
      return OreType::Gem;
    case RewardType::ExpShard:
      return OreType::Shard;
    case RewardType::Bomb:
      return OreType::Bomb;
    case RewardType::Drill:
      return OreType::Drill;
    case RewardType::Pickaxe:
      return OreType::Pickaxe;
    case RewardType::WoodenChest:
    case RewardType::GreenChest:
    case RewardType::KingsChest:
    case RewardType::MinersChest:
      return OreType::Chest;
    case RewardType::MineCube:
      return OreType::MineCube;
    case RewardType::Coin:
      return OreType::Coin;
    default:
      return OreType::NA;
  }
}

}  // namespace lf
