// build/endure: the long plays that prove the game keeps going and keeps what it saves. Each prints one
// line of figures and exits with 1 on the first fault, which it prints.
#include <CLI/CLI.hpp>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>

#include "app/game.h"
#include "tools/endure/endurance.h"

namespace {

// Turns a run's faults into the exit code: one FAULT line for each, then 1, or 0 when the list is
// empty. The monkey and the kills end through it; the pace run goes by its count of errors
// instead.
int Finish(const std::vector<std::string>& faults) {
  for (const std::string& fault : faults) std::cout << "FAULT " << fault << '\n';
  return faults.empty() ? 0 : 1;
}

// Samples as [minutes, days, level] triples.
nlohmann::json ToJson(const std::vector<lf::playtest::PaceSample>& samples) {
  nlohmann::json json = nlohmann::json::array();
  for (const auto& sample : samples) json.push_back({sample.minutes, sample.days, sample.level});
  return json;
}

// The inverse of the sample form of ToJson. It goes by position alone, so the order minutes, days,
// level must change in both together.
std::vector<lf::playtest::PaceSample> SamplesFromJson(const nlohmann::json& json) {
  std::vector<lf::playtest::PaceSample> samples;
  for (const auto& sample : json) samples.push_back({sample[0], sample[1], sample[2]});
  return samples;
}

// These keys are the file format that FromJson reads back, so a key renamed here must be renamed
// there too. An unreached milestone is written with its minutes of -1, which is how it is still
// known as unreached after the trip through the file.
nlohmann::json ToJson(const lf::playtest::PaceRunReport& report) {
  nlohmann::json milestones = nlohmann::json::array();
  for (const auto& mark : report.milestones)
    milestones.push_back({{"what", mark.what}, {"minutes", mark.minutes}, {"day", mark.day}});
  return {{"milestones", milestones},
          {"samples", ToJson(report.samples)},
          {"level", report.level},
          {"quest", report.quest},
          {"heroes", report.heroes},
          {"bossesLostBelowLevel100", report.bossesLostBelowLevel100},
          {"longestLevelDays", report.longestLevelDays},
          {"longestLevel", report.longestLevel},
          {"sittings", report.sittings},
          {"sittingsWithNothingBought", report.sittingsWithNothingBought},
          {"nothingBought", ToJson(report.nothingBought)},
          {"questsOnLockedFeatures", report.questsOnLockedFeatures},
          {"mostAdvertisementsInADay", report.mostAdvertisementsInADay},
          {"errors", report.errors}};
}

// The save's name and the seed are passed in because the report holds neither; with them in the
// object, a figure or a fault can be traced to the run it came from.
nlohmann::json ToJson(const std::string& save, std::uint64_t seed,
                      const lf::playtest::MonkeyRunReport& report) {
  return {{"save", save},
          {"seed", seed},
          {"touches", report.touches},
          {"playedSeconds", report.playedSeconds},
          {"restarts", report.restarts},
          {"pauses", report.pauses},
          {"clockJumps", report.clockJumps},
          {"rescues", report.rescues},
          {"errors", report.errors},
          {"stuckMinutes", report.stuckMinutes},
          {"faults", report.faults}};
}

// Reads what ToJson wrote for a pace run. The keys taken with [] must be present, since nlohmann's
// library does not allow looking up a missing key that way on a const object.
lf::playtest::PaceRunReport FromJson(const nlohmann::json& json) {
  lf::playtest::PaceRunReport report;
  for (const auto& mark : json["milestones"])
    report.milestones.push_back({mark["what"], mark["minutes"], mark["day"]});
  report.samples = SamplesFromJson(json["samples"]);
  report.level = json["level"];
  report.quest = json["quest"];
  report.heroes = json["heroes"];
  report.bossesLostBelowLevel100 = json["bossesLostBelowLevel100"];
  report.longestLevelDays = json["longestLevelDays"];
  report.longestLevel = json["longestLevel"];
  report.sittings = json["sittings"];
  report.sittingsWithNothingBought = json["sittingsWithNothingBought"];
  // Falls back to an empty array, so a report without this key still loads; Table then shows the
  // count of such sittings without the places where they ended.
  report.nothingBought = SamplesFromJson(json.value("nothingBought", nlohmann::json::array()));
  report.questsOnLockedFeatures = json["questsOnLockedFeatures"].get<std::vector<int>>();
  report.mostAdvertisementsInADay = json["mostAdvertisementsInADay"];
  report.errors = json["errors"];
  return report;
}

// Plays the pace run and leaves its report in reportFile. The exit code depends on logged errors
// alone: milestones not reached do not make it 1.
int Pace(const std::string& dataDir, std::uint64_t seed, int days, const std::string& reportFile) {
  lf::playtest::PaceRunOptions options;
  options.dataDir = dataDir;
  options.seed = seed;
  options.days = days;
  options.start = lf::StartGame;
  // The report so far is written as each day ends, so that a long run can be read while it goes on.
  options.dayDone = [seed, reportFile](int day, const lf::playtest::PaceRunReport& soFar) {
    std::cerr << fmt::format("pace, seed {}: day {} played\n", seed, day);
    // The temporary stream truncates the file, writes one line of JSON and closes at the end of
    // the statement, so between days the file holds a whole report that Table can read.
    std::ofstream(reportFile) << ToJson(soFar).dump() << '\n';
  };
  const lf::playtest::PaceRunReport report = RunPace(options);
  std::ofstream(reportFile) << ToJson(report).dump() << '\n';
  return report.errors == 0 ? 0 : 1;
}

// When, in minutes of play and in days, as the table shows it.
std::string When(const lf::playtest::PaceMilestone& mark) {
  // Must come first: an unreached milestone has minutes of -1 and would otherwise pass the next
  // test and print as "-1 min".
  if (!mark.reached()) return "not yet";
  // For example, 95 minutes give "95 min", while 180 minutes on day 2 give "day 2 (3 h)".
  if (mark.minutes < 120) return fmt::format("{:.0f} min", mark.minutes);
  return fmt::format("day {} ({:.0f} h)", mark.day, mark.minutes / 60);
}

int Table(const std::vector<std::string>& files, const std::string& plot) {
  std::vector<lf::playtest::PaceRunReport> runs;
  // Every report is read before anything is printed, so a file that is missing or not JSON throws
  // here and leaves no half table on stdout.
  for (const std::string& file : files) runs.push_back(FromJson(nlohmann::json::parse(std::ifstream(file))));
  if (runs.empty()) return 1;
  std::cout << "| reached |";
  for (std::size_t run = 0; run < runs.size(); ++run) std::cout << " run " << run + 1 << " |";
  std::cout << "\n|---|";
  for (std::size_t run = 0; run < runs.size(); ++run) std::cout << "---|";
  std::cout << '\n';
  // The first run gives the names and number of the milestones, and the other runs are indexed by
  // position, so all reports must list the same milestones in the same order.
  for (std::size_t i = 0; i < runs.front().milestones.size(); ++i) {
    std::cout << "| " << runs.front().milestones[i].what << " |";
    for (const auto& run : runs) std::cout << " " << When(run.milestones[i]) << " |";
    std::cout << '\n';
  }
  // Prints one row, asking value for the cell of each run. The lambda is generic, so a cell may be
  // a number or a string.
  const auto row = [&](const char* what, auto value) {
    std::cout << "| " << what << " |";
    for (const auto& run : runs) std::cout << " " << value(run) << " |";
    std::cout << '\n';
  };
  row("level at the end", [](const auto& run) { return run.level; });
  row("main quest at the end", [](const auto& run) { return run.quest; });
  row("heroes", [](const auto& run) { return run.heroes; });
  row("bosses lost to below level 100", [](const auto& run) { return run.bossesLostBelowLevel100; });
  row("longest on one level below 100 (days)", [](const auto& run) {
    return fmt::format("{:.2f} (level {})", run.longestLevelDays, run.longestLevel);
  });
  row("sittings with nothing bought", [](const auto& run) {
    std::string where;
    // days counts from 0 with a fraction, so cutting it and adding 1 gives the calendar day: 2.6
    // is day 3. The bracket opened by the first entry is closed below, giving for example "2 of 9
    // (day 1 at level 40, day 3 at level 55)".
    for (const auto& sitting : run.nothingBought)
      where += fmt::format("{}day {} at level {}", where.empty() ? " (" : ", ",
                           static_cast<int>(sitting.days) + 1, sitting.level);
    return fmt::format("{} of {}{}", run.sittingsWithNothingBought, run.sittings,
                       where.empty() ? "" : where + ")");
  });
  row("quests asking for a locked feature", [](const auto& run) {
    if (run.questsOnLockedFeatures.empty()) return std::string("none");
    std::string quests;
    for (const int quest : run.questsOnLockedFeatures)
      quests += (quests.empty() ? "" : ", ") + std::to_string(quest);
    return quests;
  });
  row("most advertisements in a day", [](const auto& run) { return run.mostAdvertisementsInADay; });
  row("errors logged", [](const auto& run) { return run.errors; });
  // The plot comes last, so a failed one still leaves the whole table on stdout, though the exit
  // code is 1.
  if (!plot.empty() && !lf::playtest::PlotLevels(runs, plot)) {
    std::cerr << "the plot could not be written to " << plot << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Long plays of the game without a window."};
  // Exactly one subcommand has to be given. This lets them share dataDir and seed, and lets the
  // end of main take kills for granted once the other three are ruled out.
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
  std::string monkeyReport;
  monkey->add_option("--report", monkeyReport, "A JSON file for its figures and faults, to be summed");

  CLI::App* kills = cli.add_subcommand("kills", "A keen player killed at random moments, again and again");
  int killCount = 20;
  std::string playtest;
  kills->add_option("--data-dir", dataDir, "The save's folder")->required();
  kills->add_option("--seed", seed, "Seeds the game's chance and the moments");
  kills->add_option("--kills", killCount, "How many kills");
  kills->add_option("--playtest", playtest, "build/playtest")->required();

  CLI::App* pace =
      cli.add_subcommand("pace", "The keen player's first month, its milestones written to a file");
  int days = 30;
  std::string reportFile;
  pace->add_option("--data-dir", dataDir, "The save's folder")->required();
  pace->add_option("--seed", seed, "Seeds the game's chance");
  pace->add_option("--days", days, "Days of play");
  pace->add_option("--report", reportFile, "The JSON file the milestones go to")->required();

  CLI::App* table = cli.add_subcommand("table", "Prints the pace table of some pace reports and plots them");
  std::vector<std::string> reports;
  std::string plot;
  table->add_option("reports", reports, "Pace reports")->required();
  table->add_option("--plot", plot, "A PNG of level against days");

  // Returns from main with CLI11's own exit code on a bad option, and also after --help, so below
  // here the required options are set.
  CLI11_PARSE(cli, argc, argv);
  using namespace lf::playtest;
  if (monkey->parsed()) {
    MonkeyRunOptions options;
    options.dataDir = dataDir;
    options.seed = seed;
    options.touches = touches;
    options.start = lf::StartGame;
    // A fresh save leaves load empty; the option's check has already refused any fourth name.
    if (save == "middle") options.load = MiddleSave();
    if (save == "late") options.load = LateSave();
    const MonkeyRunReport report = RunMonkey(options);
    std::cout << fmt::format(
        "monkey {} save, seed {}: {} touches over {:.0f} s of play, {} restarts, {} pauses, {} clock jumps, "
        "{} halted minutes set going\n",
        save, seed, report.touches, report.playedSeconds, report.restarts, report.pauses, report.clockJumps,
        report.rescues);
    // Written before Finish, so the figures of a run with faults are kept as well.
    if (!monkeyReport.empty()) std::ofstream(monkeyReport) << ToJson(save, seed, report).dump() << '\n';
    return Finish(report.faults);
  }
  if (pace->parsed()) return Pace(dataDir, seed, days, reportFile);
  if (table->parsed()) return Table(reports, plot);
  // Here the subcommand is kills. It takes the path of the playtest program and not StartGame, for
  // the game it kills must run in a process of its own.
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
