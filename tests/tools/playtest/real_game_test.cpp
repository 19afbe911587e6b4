/*
 * Runs the built playtest program as a separate process through the shell and judges it by its
 * exit code, its answers and its log. Play writes the commands to a file, feeds it to the program
 * and returns the answers, so two runs can be compared as plain text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/temp_folder.h"

namespace lf::playtest {
namespace {

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// build/playtest on the whole game with a fresh save: its answers, one line each.
std::string Play(const std::filesystem::path& folder, const std::string& commands) {
  // The stream is a temporary and closes here, so the commands are on the disk before the shell
  // opens the file.
  std::ofstream(folder / "commands.txt") << commands;
  std::filesystem::create_directory(folder / "data");
  // The fixed seed and clock make runs comparable, and the quotes keep a path with spaces in one
  // piece.
  const std::string run = std::string("'") + LF_PLAYTEST_BINARY + "' --data-dir '" +
                          (folder / "data").string() + "' --seed 3 --clock 2030-01-07T09:00:00Z < '" +
                          (folder / "commands.txt").string() + "' > '" + (folder / "answers.txt").string() +
                          "' 2> '" + (folder / "log.txt").string() + "'";
  EXPECT_EQ(std::system(run.c_str()), 0) << Read(folder / "log.txt");
  return Read(folder / "answers.txt");
}

TEST(PlaytestBinary, TheWholeGameRepeatsAnswerForAnswer) {
  const std::string commands = "look\nrun 4\nlook\ndown 540 960\nup\nrun 2\nlook\nsaved\nquit\n";
  // A folder for each run, so the second does not start from the save that the first left.
  const test::TempFolder first, second;
  const std::string answers = Play(first.Path(), commands);
  EXPECT_EQ(std::count(answers.begin(), answers.end(), '\n'), 9) << "one answer a line";
  EXPECT_NE(answers.find(R"("scene":"SplashScene")"), std::string::npos) << answers;
  EXPECT_EQ(answers.find(R"("ok":false)"), std::string::npos) << answers;
  EXPECT_EQ(Play(second.Path(), commands), answers);
}

TEST(PlaytestBinary, ABadOptionOrAnUnwritableDataFolderIsOneLineAndAFailure) {
  const test::TempFolder folder;
  const std::string binary = std::string("'") + LF_PLAYTEST_BINARY + "'";
  const std::string log = (folder.Path() / "log.txt").string();
  EXPECT_NE(std::system((binary + " --data-dir '" + folder.Path().string() + "' --clock soon </dev/null 2>'" +
                         log + "'")
                            .c_str()),
            0);
  EXPECT_NE(Read(log).find("--clock"), std::string::npos);
  // No folder can be made under /proc, even by root, so this fails whoever runs it.
  EXPECT_NE(std::system((binary + " --data-dir /proc/nowhere </dev/null 2>'" + log + "'").c_str()), 0);
  const std::string message = Read(log);
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
}

}  // namespace
}  // namespace lf::playtest
