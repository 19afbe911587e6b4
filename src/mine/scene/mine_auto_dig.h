#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/ref.h"
#include "engine/time/behaviour.h"

namespace lf {

class MineBoard;
class PickaxeUseRewardHandler;

// For developers only: the key D digs the mine by itself. Each cycle soft-digs the first lit cell, in
// column order, of the lowest visible row, counts a pickaxe use toward the use goal without spending a
// pickaxe, scrolls the board and waits for it to settle. D pressed again stops it when the cycle ends.
// The scene adds it only when the game runs with the developer options; main thread.
class MineAutoDig : public Behaviour {
 public:
  static constexpr std::string_view kKey = "D";

  Ref<MineBoard> board;
  Ref<PickaxeUseRewardHandler> pickaxeUses;

  void OnBegin() override;
  void OnDisable() override;
  bool digging() const { return digging_; }

 private:
  void OnKey(const std::string& key);
  Routine DigLoop();
  bool DigFirstLitCell(MineBoard& mine);

  RoutineHandle loop_;
  bool digging_ = false;
  int32_t pressesWhileDigging_ = 0;
};

}  // namespace lf
