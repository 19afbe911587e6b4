#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/mono_singleton.h"
#include "data/tables/item_type.h"
#include "engine/scene/ref.h"
#include "engine/scene/signal.h"
#include "mine/board/mine_grid.h"

namespace lf {

// The mine scene's board: the grid of cells (MineGrid) on its moving node, the introduction of a new
// board, the digging of one cell with its sound and break effect, and the scroll that moves the board up
// one row at a time while the lowest visible row has a lit dug-out cell. Saves the board when the player
// leaves, when the game pauses or quits and after a new board's introduction. Cells are (column, row);
// world units, with a cell `kCellSize` across. Lives with "MineScene"; main thread.
class MineBoard : public MonoSingleton<MineBoard> {
 public:
  static constexpr float kCellSize = 180.0f * 21.0f / 1920.0f;  // 180 canvas units in the world
  static constexpr float kIntroWaitSeconds = 0.5f;
  static constexpr float kIntroSeconds = 2.0f;
  static constexpr float kLoadSlideSeconds = 0.7f;
  static constexpr float kRowScrollSeconds = 0.5f;
  static constexpr float kScrollShakeSeconds = 0.5f;
  static constexpr float kScrollShakePower = 0.12f;

  // Set by the scene: make a new board even when one is saved.
  bool reset = false;
  // Called for a dug Dirt's ore before the cell is cleared, and for every cleared cell's break effect.
  std::function<void(glm::ivec2 cell, OreType ore)> onOreDug;
  std::function<void(glm::ivec2 cell, TileType was)> onBroken;
  // Whether a new Dirt holds an ore, and which, at the board's depth.
  std::function<std::optional<OreType>(int32_t depth)> drawOre;

  Signal<int32_t> OnDepthChanged;

  void OnBegin() override;
  void Update() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  // The digging rule of one cell: soft from the pickaxe, hard from the bomb and the drill.
  MineGrid::DigResult Dig(glm::ivec2 cell, bool digHard);
  void MoveGridUp();
  void Save();

  MineGrid& grid() { return *grid_; }
  const MineGrid& grid() const { return *grid_; }
  int32_t Depth() const { return grid_ ? grid_->Depth() : 0; }
  bool IsMoving() const { return pendingSteps_ > 0 || phase_ != Phase::Idle; }
  bool CanSave() const { return canSave_; }
  bool InIntroduction() const { return phase_ == Phase::IntroWait || phase_ == Phase::Intro; }

  glm::vec3 CellToWorld(glm::ivec2 cell) const;
  glm::ivec2 WorldToCell(const glm::vec3& world) const;
  // The cell in column 3 of the middle visible row, where handed-over rewards come out.
  glm::ivec2 MiddleCell() const;

  static OreType MapRewardToOre(RewardType reward);

 private:
  enum class Phase { Idle, IntroWait, Intro, Sliding, Scrolling };

  bool TryLoadData();
  void GenerateMine();
  void FinishIntroduction();
  void SetDepth(int32_t depth);
  float RestY() const;
  void StartNextRow();

  std::unique_ptr<MineGrid> grid_;
  Phase phase_ = Phase::Idle;
  float phaseTime_ = 0;
  float fromY_ = 0;
  float toY_ = 0;
  int32_t pendingSteps_ = 0;
  bool canSave_ = false;
};

}  // namespace lf
