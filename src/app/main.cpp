// Lanternfall: starts the game in a portrait window.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <regex>

#include "app/game.h"
#include "engine/platform/application.h"
#include "engine/store/pref_store.h"

// Exit codes: 2 for a malformed --size, 1 when a StoreError ends the start or the run, otherwise
// what Run returns or what CLI11 gives for help and option errors.
int main(int argc, char** argv) {
  CLI::App cli{"Lanternfall, an idle action RPG"};
  lf::AppOptions options;
  std::string size;
  cli.add_option("--data-dir", options.dataDir, "folder of the save (default: the user's game folder)");
  cli.add_option("--size", size, "window size in pixels, WIDTHxHEIGHT (default 540x960)");
  cli.add_flag("--dev", options.dev, "developer options and the cheat panel");
  CLI11_PARSE(cli, argc, argv);
  if (!size.empty()) {
    std::smatch parts;
    if (!std::regex_match(size, parts, std::regex(R"((\d+)x(\d+))"))) {
      std::fprintf(stderr, "lanternfall: --size takes WIDTHxHEIGHT, such as 540x960\n");
      return 2;
    }
    // The pattern has to cover the whole text: 1080x1920 gives 1080 and 1920, while 1080x has
    // already ended with code 2. Without --size the default stays.
    options.size = {std::stoi(parts[1]), std::stoi(parts[2])};
  }
  try {
    lf::Application app(options);
    lf::StartGame(app);
    return app.Run();
  } catch (const lf::StoreError& e) {
    std::fprintf(stderr, "lanternfall: %s\n", e.what());
    return 1;
  }
}
