/*
 * Checks a text cipher, AES-256 in ECB mode with Base64 around it, by round trips, by comparison
 * with the openssl command in both directions, and by input it must refuse. The same text has to
 * give the same output each time, because an encrypted text also names an entry. The sample texts
 * cover an empty one, one of exactly a block, one with multi-byte characters and one of many
 * blocks.
 */
#include "engine/store/save_cipher.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/temp_folder.h"

namespace lf {
namespace {

using namespace save_cipher;

// AES-256 takes a key of 32 bytes, so this must stay 32 single-byte characters long.
constexpr std::string_view kKey = "Q7mB2xL9vT4kR8nW1cF6hJ3pZ5sD0gYa";

std::string EncryptText(std::string_view plain) { return Base64Encode(Encrypt(plain, kKey)); }
std::string DecryptText(std::string_view text) { return Decrypt(Base64Decode(text), kKey); }

// The command line tool's view of the same cipher, reading `input` from a file.
std::string OpenSsl(const std::string& arguments, std::string_view input) {
  const test::TempFolder folder;
  const auto file = folder.Path() / "input";
  std::ofstream(file, std::ios::binary) << input;
  std::string hexKey;
  // No leading zero is written, so each key byte must be 0x10 or more, as printable characters
  // are: 'Q' gives 51, while a byte of 5 would give one digit and shift the rest.
  for (const unsigned char byte : kKey) hexKey += (std::ostringstream() << std::hex << int(byte)).str();
  // -A keeps the Base64 on a single line, as Base64Encode does; openssl would otherwise break it
  // into lines and the comparison would fail.
  const std::string command = "openssl enc -aes-256-ecb -K " + hexKey + " -base64 -A " + arguments +
                              " -in '" + file.string() + "' 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string output;
  char buffer[256];
  for (std::size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  if (pipe) ::pclose(pipe);
  return output;
}

const std::vector<std::string> kTexts = {"",
                                         "coin",
                                         "rankHero3",
                                         "exactly 16 bytes",
                                         "Lỗi deserialize JSON: ",
                                         "2026-12-29T04:55:00.0000000Z",
                                         std::string(1000, 'z')};

TEST(SaveCipher, RoundTripsAndIsStable) {
  for (const std::string& text : kTexts) {
    const std::string encrypted = EncryptText(text);
    EXPECT_EQ(DecryptText(encrypted), text);
    EXPECT_EQ(EncryptText(text), encrypted) << "the same text must name the same entry";
    // Even an empty text is padded to a whole block, so its encrypted form has something in it.
    EXPECT_FALSE(encrypted.empty());
    EXPECT_EQ(encrypted.find_first_of("\r\n"), std::string::npos);
  }
  EXPECT_NE(EncryptText("Coin"), EncryptText("coin"));
  EXPECT_EQ(Encrypt("exactly 16 bytes", kKey).size(), 32u) << "a whole block of padding follows";
}

TEST(SaveCipher, AgreesWithTheOpenSslCommand) {
  if (std::system("openssl version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl command";
  for (const std::string& text : kTexts) {
    EXPECT_EQ(OpenSsl("-d", EncryptText(text)), text);
    EXPECT_EQ(OpenSsl("", text), EncryptText(text));
  }
}

TEST(SaveCipher, RejectsWhatItCannotRead) {
  const std::string good = Encrypt("value", kKey);
  EXPECT_THROW(Decrypt(good, "Q7mB2xL9vT4kR8nW1cF6hJ3pZ5sD0gYb"), CipherError);
  EXPECT_THROW(Decrypt(good.substr(0, 15), kKey), CipherError);
  EXPECT_THROW(Decrypt("", kKey), CipherError);
  EXPECT_THROW(Encrypt("value", "too short"), CipherError);
  // Three characters are not a whole group of four; the next case has the right length but a
  // character outside the alphabet.
  EXPECT_THROW(Base64Decode("abc"), CipherError);
  EXPECT_THROW(Base64Decode("ab!d"), CipherError);
  EXPECT_EQ(Base64Decode(Base64Encode("a")), "a");
  EXPECT_EQ(Base64Encode("ab"), "YWI=");
}

}  // namespace
}  // namespace lf
