/*
 * Turns a player's name into a new player that the caller owns; the match is exact, and an unknown
 * name throws with the known ones listed.
 */
#include "tools/playtest/player.h"

#include <fmt/format.h>

#include "tools/playtest/attentive_player.h"
#include "tools/playtest/careless_player.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/monkey_player.h"

namespace lf::playtest {

std::unique_ptr<Player> MakePlayer(std::string_view name, std::uint64_t seed) {
  if (name == "attentive") return std::make_unique<AttentivePlayer>();
  if (name == "careless") return std::make_unique<CarelessPlayer>();
  // Only the monkey takes the seed.
  if (name == "monkey") return std::make_unique<MonkeyPlayer>(seed);
  throw PlaytestError(fmt::format("play: no player \"{}\" (attentive, careless, monkey)", name));
}

}  // namespace lf::playtest
