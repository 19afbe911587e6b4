#pragma once

#include <array>

namespace lf {

// Fixed numbers of the heroes and relics.
struct ConstOther {
  static constexpr int MAX_RELIC = 28;
  // Experience that one experience shard gives a hero.
  static constexpr int HERO_EXP_UPDATE = 50;
  static constexpr int MAX_HERO_EVA = 85;
  static constexpr int MAX_LEVEL_HERO = 200;
  static constexpr int COUNT_ADS_LEVEL1_UPGRADE_RANK_HERO = 5;
  static constexpr int COUNT_PIECE_LEVEL1_RANK_HERO = 10;
  static constexpr int COUNT_PIECE_ADD_UP_RANK_HERO = 5;
  // The hero levels that end a promotion stage.
  static constexpr std::array<int, 5> LEVEL_MAX_PROMOTION{100, 120, 140, 160, 180};
};

}  // namespace lf
