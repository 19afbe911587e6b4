/*
 * Writes a 44-byte RIFF header and then the samples, frame by frame; sizes are computed up front,
 * so the header is never revisited.
 */
#include "wav_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace lf::sound {
namespace {

constexpr int kBitsPerSample = 16;
// Maps 1.0 to 32767, the largest signed 16-bit value; 32768 would not fit.
constexpr double kFullScale = 32767;

// Low byte first on any host: 44100 in four bytes is 44 AC 00 00.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void WriteWav(const AudioBuffer& audio, const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary);
  if (!out) throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
  const auto channels = static_cast<std::uint32_t>(audio.channels.size());
  const std::uint32_t blockBytes = channels * kBitsPerSample / 8;
  const auto dataBytes = static_cast<std::uint32_t>(audio.Frames()) * blockBytes;
  out.write("RIFF", 4);
  // The 36 counts the header bytes after this field.
  Put(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  Put(out, 16, 4);
  Put(out, 1, 2);  // integer PCM
  Put(out, channels, 2);
  Put(out, kSampleRate, 4);
  Put(out, kSampleRate * blockBytes, 4);
  Put(out, blockBytes, 2);
  Put(out, kBitsPerSample, 2);
  out.write("data", 4);
  Put(out, dataBytes, 4);
  for (std::size_t i = 0; i < audio.Frames(); ++i) {
    for (const auto& samples : audio.channels) {
      const double clamped = std::clamp(static_cast<double>(samples[i]), -1.0, 1.0);
      // Negative samples keep their two's complement bits: -1 is written as FF FF.
      Put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * kFullScale))), 2);
    }
  }
  // Stream errors stick, so this also catches earlier ones.
  if (!out) throw std::runtime_error(fmt::format("{}: writing failed", path.string()));
}

}  // namespace lf::sound
