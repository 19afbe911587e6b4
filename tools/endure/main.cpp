// build/endure: the long plays that prove the game keeps going and keeps what it saves. Each prints one
// line of figures and exits with 1 on the first fault, which it prints.
#include <CLI/CLI.hpp>

#include <fmt/format.h>

#include <iostream>

#include "app/game.h"
#include "tools/endure/endurance.h"

namespace {

int Finish(const std::vector<std::string>& faults) {
  for (const std::string& fault : faults) std::cout << "FAULT " << fault << '\n';
  return faults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Long plays of the game without a window."};
  cli.require_subcommand(1);
  std::string dataDir;
  std::uint64_t seed = 1;

  CLI::App* monkey =
      cli.add_subcommand("monkey", "The monkey over a save, with pauses, clock jumps and restarts");
  std::int64_t touches = 20'000;
  std::string save = "fresh";
  monkey->add_option("--data-dir", dataDir, "The save's folder")->required();
  monkey->add_option("--seed", seed, "Seeds the game's and the monkey's chance");
  monkey->add_option("--touches", touches, "How many touches");
  monkey->add_option("--save", save, "fresh, middle or late")
      ->check(CLI::IsMember({"fresh", "middle", "late"}));

  CLI::App* kills = cli.add_subcommand("kills", "A keen player killed at random moments, again and again");
  int killCount = 20;
  std::string playtest;
  kills->add_option("--data-dir", dataDir, "The save's folder")->required();
  kills->add_option("--seed", seed, "Seeds the game's chance and the moments");
  kills->add_option("--kills", killCount, "How many kills");
  kills->add_option("--playtest", playtest, "build/playtest")->required();

  CLI11_PARSE(cli, argc, argv);
  using namespace lf::playtest;
  if (monkey->parsed()) {
    MonkeyRunOptions options;
    options.dataDir = dataDir;
    options.seed = seed;
    options.touches = touches;
    options.start = lf::StartGame;
    if (save == "middle") options.load = MiddleSave();
    if (save == "late") options.load = LateSave();
    const MonkeyRunReport report = RunMonkey(options);
    std::cout << fmt::format(
        "monkey {} save, seed {}: {} touches over {:.0f} s of play, {} restarts, {} pauses, {} clock jumps, "
        "{} halted minutes set going\n",
        save, seed, report.touches, report.playedSeconds, report.restarts, report.pauses, report.clockJumps,
        report.rescues);
    return Finish(report.faults);
  }
  KillRunOptions options;
  options.dataDir = dataDir;
  options.seed = seed;
  options.kills = killCount;
  options.playtest = playtest;
  const KillRunReport report = RunKills(options);
  std::cout << fmt::format("kills, seed {}: {} kills ({} while starting) over {:.0f} s of play\n", seed,
                           report.kills, report.duringStart, report.playedSeconds);
  return Finish(report.faults);
}
