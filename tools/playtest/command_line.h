#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "tools/playtest/player.h"

namespace lf::playtest {

class Driver;

// The driver's text interface: one command a line, each answered by one line of JSON with "ok" and, on
// failure, "error". A failed command changes nothing it did not say it would; the game goes on.
class CommandLine {
 public:
  explicit CommandLine(Driver& driver) : driver_(driver) {}

  // The answer to one command line, without its line break.
  std::string Answer(std::string_view line);

 private:
  Driver& driver_;
  std::map<std::string, std::unique_ptr<Player>, std::less<>> players_;
};

// The launch options' texts; each throws std::invalid_argument with a message naming what is wrong.
// A moment in universal time: "2030-01-07T09:00:00Z", or with an offset such as "+02:00" for the Z.
std::chrono::system_clock::time_point ParseClock(std::string_view text);
// "540x960": pixels across and down.
glm::ivec2 ParseSize(std::string_view text);
// A JSON object of entry names and their texts.
std::map<std::string, std::string> ReadEntries(const std::filesystem::path& file);

}  // namespace lf::playtest
