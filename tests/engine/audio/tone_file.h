/*
 * Gives the audio tests a sound file to load: a 44-byte WAV header followed by a 440 Hz sine,
 * written field by field.
 */
#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace lf::test {

inline constexpr int kToneRate = 22050;

// Writes a mono PCM WAV of a tone, `bitsPerSample` 16 unless a test wants a format the game refuses.
inline std::filesystem::path WriteTone(const std::filesystem::path& file, std::chrono::milliseconds length,
                                       int bitsPerSample = 16) {
  // Rounds down to whole samples: 60 ms gives 1323, and 10 ms gives 220 from 220.5.
  const int samples = static_cast<int>(kToneRate * length.count() / 1000);
  const int bytesPerSample = bitsPerSample / 8;
  const auto u32 = [](std::ofstream& out, std::uint32_t v) {
    out.write(reinterpret_cast<const char*>(&v), 4);
  };
  const auto u16 = [](std::ofstream& out, std::uint16_t v) {
    out.write(reinterpret_cast<const char*>(&v), 2);
  };
  std::ofstream out(file, std::ios::binary);
  out << "RIFF";
  // Counts the bytes after this field, 36 of header plus the samples: 2682 for 60 ms at 16 bits.
  u32(out, 36 + samples * bytesPerSample);
  out << "WAVEfmt ";
  u32(out, 16);
  u16(out, 1);
  u16(out, 1);
  u32(out, kToneRate);
  u32(out, kToneRate * bytesPerSample);
  u16(out, bytesPerSample);
  u16(out, bitsPerSample);
  out << "data";
  u32(out, samples * bytesPerSample);
  for (int i = 0; i < samples; ++i) {
    const double wave = std::sin(i * 2 * M_PI * 440 / kToneRate);
    if (bitsPerSample == 16) {
      u16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(wave * 8000)));
    } else {
      // Eight-bit WAV samples are unsigned around 128, here from 68 to 188.
      out.put(static_cast<char>(static_cast<std::uint8_t>(128 + wave * 60)));
    }
  }
  return file;
}

}  // namespace lf::test
