/*
 * Holds animation names, and one hero name, as compile-time text, so using them needs no
 * allocation or start-up order.
 */
#pragma once

#include <string_view>

namespace lf {

// Animation names of the figures' rigs.
struct ConstAnimName {
  // The underscore matters: "skill_2a" and "skill2" are different names.
  static constexpr std::string_view SKILL_2A = "skill_2a";
  static constexpr std::string_view SKILL_2B = "skill_2b";
  // The text is "animation", unlike the constant's own name.
  static constexpr std::string_view USE_SKILL = "animation";
  static constexpr std::string_view SKILL_2 = "skill2";
  static constexpr std::string_view SKILL_1 = "skill1";
  static constexpr std::string_view SKILL = "skill";
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view RUN = "run";
  static constexpr std::string_view ATTACK = "attack";
  static constexpr std::string_view DASH = "dash";
  // DEAD and DIE hold different text and cannot stand in for each other.
  static constexpr std::string_view DEAD = "dead";
  static constexpr std::string_view DIE = "die";
  static constexpr std::string_view ACTION = "action";
  // The first hero, selected at the first start while still locked.
  static constexpr std::string_view HERO_DEFAULT = "Vashrel";
  // Written with a space.
  static constexpr std::string_view IDLE_OPEN = "idle open";
  static constexpr std::string_view OPENED = "open";
};

}  // namespace lf
