#include "tools/playtest/player.h"

#include <fmt/format.h>

#include "tools/playtest/attentive_player.h"
#include "tools/playtest/driver.h"

namespace lf::playtest {

std::unique_ptr<Player> MakePlayer(std::string_view name) {
  if (name == "attentive") return std::make_unique<AttentivePlayer>();
  throw PlaytestError(fmt::format("play: no player \"{}\" (attentive)", name));
}

}  // namespace lf::playtest
