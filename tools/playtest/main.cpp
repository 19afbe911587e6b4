// build/playtest: the real game without a window on a virtual clock, driven by commands on standard input
// and answering each with one line of JSON on standard output. The log goes to standard error.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <string>

#include "app/game.h"
#include "engine/store/pref_store.h"
#include "tools/playtest/command_line.h"
#include "tools/playtest/driver.h"

int main(int argc, char** argv) {
  CLI::App cli{"Plays the game without a window, one command a line on standard input."};
  std::string dataDir, clock, size, load;
  std::uint64_t seed = 1;
  bool dev = false;
  cli.add_option("--data-dir", dataDir, "The save's folder")->required();
  cli.add_option("--seed", seed, "Seeds the game's chance");
  cli.add_option("--clock", clock, "Universal time at the start, like 2030-01-07T09:00:00Z");
  cli.add_option("--size", size, "The pretended window, like 540x960");
  cli.add_option("--load", load, "A JSON object of entries to save, encrypted, before the game starts");
  cli.add_flag("--dev", dev, "Developer options");
  CLI11_PARSE(cli, argc, argv);

  lf::playtest::DriverOptions options;
  options.dataDir = dataDir;
  options.seed = seed;
  options.dev = dev;
  options.start = lf::StartGame;
  try {
    if (!clock.empty()) options.clock = lf::playtest::ParseClock(clock);
    if (!size.empty()) options.size = lf::playtest::ParseSize(size);
    if (!load.empty()) options.load = lf::playtest::ReadEntries(load);
  } catch (const std::invalid_argument& e) {
    std::cerr << e.what() << '\n';
    return 2;
  }

  try {
    lf::playtest::Driver driver(std::move(options));
    lf::playtest::CommandLine commands(driver);
    std::string line;
    while (!driver.quit() && std::getline(std::cin, line)) {
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      std::cout << commands.Answer(line) << '\n' << std::flush;
    }
    // The end of input quits as the command does.
    driver.Quit();
  } catch (const lf::StoreError& e) {
    std::cerr << e.what() << '\n';
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "playtest: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
