// build/author [--out FOLDER]: writes every data table of the game, checked, into assets/tables/.

#include <cstdio>

#include <CLI/CLI.hpp>

#include "author/content.h"

// Fills one GameTables in memory, then prepares, checks and writes it, so tables that make
// preparation or checking throw never reach WriteGameTables. The options only choose the folders
// and the optional quest text file. An exception from these last stages is printed to stderr and
// turns into exit code 1.
int main(int argc, char** argv) {
  CLI::App app("Writes the game's data tables from their curves and content.");
  std::string out = lf::DefaultTablesFolder().string();
  app.add_option("--out", out, "Folder to write the tables into");
  std::string sounds = (std::filesystem::path(lf::DefaultTablesFolder()).parent_path() / "sound").string();
  app.add_option("--sound", sounds, "Folder of the sound recipes that the sound table lists");
  std::string questTexts;
  app.add_option("--quest-texts", questTexts,
                 "Also write the English quest texts (\"Quest_N = description\") to this file");
  // The macro returns from main by itself on --help or a bad option, so nothing is written then.
  CLI11_PARSE(app, argc, argv);

  lf::GameTables tables;
  lf::author::AuthorCollectibles(tables);
  lf::author::AuthorHeroes(tables);
  lf::author::AuthorResearchAndRelics(tables);
  lf::author::AuthorQuests(tables);
  lf::author::AuthorRewards(tables);
  lf::author::AuthorSounds(tables, sounds);
  try {
    lf::PrepareGameTables(tables);
    lf::CheckGameTables(tables);
    lf::WriteGameTables(tables, out);
    if (!questTexts.empty()) lf::author::WriteQuestTexts(tables, questTexts);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "author: %s\n", e.what());
    return 1;
  }
  std::printf("author: wrote the tables into %s\n", out.c_str());
  return 0;
}
