// synth: turns one sound recipe into a WAV file. Run by the build for every recipe under assets/sound/.

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

#include "mastering.h"
#include "recipe_parser.h"
#include "renderer.h"
#include "wav_file.h"

int main(int argc, char** argv) {
  CLI::App app{"Synthesises a sound recipe into a 16-bit 44.1 kHz WAV file"};
  std::string input;
  std::string output;
  bool report = false;
  app.add_option("recipe", input, "The recipe to read")->required()->check(CLI::ExistingFile);
  app.add_option("-o,--out", output, "The WAV file to write")->required();
  app.add_flag("--report", report, "Print the length, peak and loudness of the result");
  // Returns from main here on bad arguments or --help, before the recipe is read.
  CLI11_PARSE(app, argc, argv);
  try {
    // Rendering finishes before the output path is used, so a recipe that fails to load or render
    // leaves an existing WAV file as it was.
    const lf::sound::AudioBuffer audio = lf::sound::Render(lf::sound::LoadRecipe(input));
    lf::sound::WriteWav(audio, output);
    if (report) {
      // Loops report their gated mean over the whole length, one-shots their loudest 100 ms.
      fmt::print(
          "{}: {:.3f} s, true peak {:.1f} dB, loudness {:.1f} dB\n", input,
          static_cast<double>(audio.Frames()) / lf::sound::kSampleRate, lf::sound::TruePeakDb(audio),
          audio.loops ? lf::sound::IntegratedLoudnessDb(audio) : lf::sound::ShortTermLoudnessDb(audio));
    }
  } catch (const std::exception& error) {
    // The exit code of 1 tells the build that this recipe failed.
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  return 0;
}
