/*
 * Exercises an encrypted key-value store through its typed getters and setters and through the raw
 * entries beneath them. A value is turned into text, and both key and text are encrypted on the
 * way to Store(), so the tests reach a raw entry by passing its key through Encrypt. The fixture's
 * Restart() separates writing from reading back, while its error count and log lines show how bad
 * entries were handled.
 */
#include "data/store/secure_player_prefs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "data/save_fixture.h"
#include "engine/store/save_cipher.h"

namespace lf {
namespace {

using namespace std::chrono_literals;
using Prefs = SecurePlayerPrefs;

class SecurePlayerPrefsTest : public testing::SaveTest {};

// Two digits per byte keep the zero in 0x0a as "0a"; without it the key given to openssl would
// come out short. The unsigned type keeps bytes above 0x7f from formatting as negative numbers.
std::string Hex(std::string_view bytes) {
  std::string hex;
  for (const unsigned char c : bytes) hex += fmt::format("{:02x}", c);
  return hex;
}

// Runs a shell command and returns what it printed; nullopt when it failed.
std::optional<std::string> Shell(const std::string& command) {
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string out;
  char buffer[256];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  // A non-zero exit status discards the output, so an empty string still means success. The
  // openssl probe below relies on that, since it prints nothing.
  if (::pclose(pipe) != 0) return std::nullopt;
  return out;
}

TEST_F(SecurePlayerPrefsTest, EntryNamesAreFixedPerKeyTextAndCaseSensitive) {
  EXPECT_EQ(Prefs::Encrypt("coin"), Prefs::Encrypt("coin"));
  EXPECT_NE(Prefs::Encrypt("coin"), Prefs::Encrypt("Coin"));
  Prefs::SetInt("coin", 5);
  EXPECT_TRUE(Store().HasKey(Prefs::Encrypt("coin")));
  EXPECT_FALSE(Prefs::HasKey("Coin"));
  EXPECT_EQ(Prefs::Decrypt(Store().GetString(Prefs::Encrypt("coin"))), "5");
}

TEST_F(SecurePlayerPrefsTest, TheOpensslCommandReadsAndWritesEntries) {
  if (!Shell("command -v openssl >/dev/null")) GTEST_SKIP() << "no openssl command";
  const std::string key = Hex(save_cipher::BuildKey());
  const std::string file = (folder.Path() / "entry.txt").string();

  Prefs::SetLargeNumber("gem", LargeNumber(1234.0f));
  // The temporary stream closes at the end of this statement, so the file is complete before
  // openssl opens it.
  std::ofstream(file) << Store().GetString(Prefs::Encrypt("gem")) << '\n';
  EXPECT_EQ(Shell("openssl enc -d -aes-256-ecb -K " + key + " -base64 -A -in " + file), "1.234A");

  // printf %s adds no newline. One extra byte would encrypt to different text, and the name would
  // no longer match the entry.
  const auto name = Shell("printf %s gem | openssl enc -aes-256-ecb -K " + key + " -base64 -A");
  const auto value = Shell("printf %s 2.5B | openssl enc -aes-256-ecb -K " + key + " -base64 -A");
  ASSERT_TRUE(name && value);
  EXPECT_EQ(*name, Prefs::Encrypt("gem"));
  Store().SetString(*name, *value);
  // The suffix counts powers of a thousand: A is 1 and B is 2, so "2.5B" reads as 2.5 with
  // exponent 2.
  EXPECT_EQ(Prefs::GetLargeNumber("gem"), LargeNumber(2.5f, 2));
}

TEST_F(SecurePlayerPrefsTest, ValuesReadBackEqualAfterARestart) {
  // The date text carries seven fractional digits, steps of 100 ns. This moment ends in .1234567
  // s, so it uses all seven and still fits exactly.
  const TimePoint moment = kStart + 123'456'700ns;
  Prefs::SetInt("int", -42);
  Prefs::SetFloat("float", 12.5f);
  // A third has no exact decimal form, so equality after the restart needs enough digits in the
  // stored text.
  Prefs::SetFloat("third", 1.0f / 3.0f);
  Prefs::SetBool("bool", true);
  Prefs::SetDatetime("date", moment);
  Prefs::SetLargeNumber("gems", LargeNumber(1234.0f));
  Prefs::SetLargeNumber("huge", LargeNumber(123.4567f, 5));
  Prefs::SetEnum("rank", HeroRarityType::SS);
  Prefs::SetString("empty", "");
  Restart();
  EXPECT_EQ(Prefs::GetInt("int"), -42);
  EXPECT_EQ(Prefs::GetFloat("float"), 12.5f);
  EXPECT_EQ(Prefs::GetFloat("third"), 1.0f / 3.0f);
  EXPECT_TRUE(Prefs::GetBool("bool"));
  EXPECT_EQ(Prefs::GetDateTime("date"), moment);
  EXPECT_EQ(Prefs::GetString("gems"), "1.234A");
  EXPECT_EQ(Prefs::GetLargeNumber("gems"), LargeNumber(1234.0f));
  EXPECT_EQ(Prefs::GetLargeNumber("huge"), LargeNumber(123.4567f, 5));
  EXPECT_EQ(Prefs::GetEnum<HeroRarityType>("rank"), HeroRarityType::SS);
  // A stored empty string counts as present, so the fallback is not used.
  EXPECT_EQ(Prefs::GetString("empty", "fallback"), "");
}

TEST_F(SecurePlayerPrefsTest, TextFormsReadWhatOtherDevicesWrote) {
  EXPECT_EQ(Prefs::FloatText(12.5f), "12.5");
  EXPECT_EQ(Prefs::ReadFloat("12,5"), 12.5f);
  EXPECT_EQ(Prefs::ReadFloat("3"), 3.0f);
  EXPECT_EQ(Prefs::ReadFloat("1.5e3"), 1500.0f);
  EXPECT_EQ(Prefs::ReadFloat("twelve"), std::nullopt);
  EXPECT_EQ(Prefs::ReadBool("TRUE"), true);
  EXPECT_EQ(Prefs::ReadBool("false"), false);
  EXPECT_EQ(Prefs::ReadBool("yes"), std::nullopt);
  EXPECT_EQ(Prefs::ReadInt("1004"), 1004);
  EXPECT_EQ(Prefs::ReadInt("10.5"), std::nullopt);
  EXPECT_EQ(Prefs::ReadLargeNumber("1.23A"), LargeNumber(1230.0f));
  EXPECT_EQ(Prefs::DateTimeText(kStart), "2026-03-14T09:30:00.0000000Z");
  // The offset is subtracted: 11:30 at +02:00 is 09:30 UTC, and ".5" adds 500 ms. Text without an
  // offset is taken as UTC, and a day the calendar lacks, such as February 30, gives nullopt.
  EXPECT_EQ(Prefs::ReadDateTime("2026-03-14T11:30:00.5+02:00"), kStart + 500ms);
  EXPECT_EQ(Prefs::ReadDateTime("2026-03-14T09:30:00"), kStart);
  EXPECT_EQ(Prefs::ReadDateTime("2026-02-30T09:30:00Z"), std::nullopt);
}

TEST_F(SecurePlayerPrefsTest, MissingEntriesGiveTheReadersDefaults) {
  // Moving the clock shows that a missing date reads as the current time, not as a fixed start
  // value.
  Clock().Advance(90s);
  EXPECT_EQ(Prefs::GetDateTime("never"), kStart + 90s);
  EXPECT_EQ(Prefs::GetLargeNumber("never"), LargeNumber::Zero());
  EXPECT_EQ(Prefs::GetFloat("never", 0), 0.0f);
  EXPECT_EQ(Prefs::GetInt("never", 7), 7);
  EXPECT_EQ(Prefs::GetString("never", "x"), "x");
  // The extra parentheses keep the macro from splitting its argument at the comma between the
  // template arguments.
  EXPECT_TRUE((Prefs::GetDictionary<std::string, int>("never").empty()));
  EXPECT_THROW(Prefs::GetEnum<StatsMission>("never"), std::invalid_argument);
  EXPECT_TRUE(Store().Keys().empty());
}

TEST_F(SecurePlayerPrefsTest, GetOrSetDefaultWritesOnlyWhatIsMissing) {
  ItemHeroData hero;
  hero.heroRarityType = HeroRarityType::B;
  EXPECT_EQ(Prefs::GetOrSetDefault("rankHero1", hero), HeroRarityType::B);
  EXPECT_EQ(Prefs::GetOrSetDefault("when", kStart - 1h), kStart - 1h);
  EXPECT_EQ(Prefs::GetOrSetDefault("pickaxe", LargeNumber(64)), LargeNumber(64));
  // A string literal converts to bool more readily than to std::string, so this also shows that
  // the text form is chosen.
  EXPECT_EQ(Prefs::GetOrSetDefault("language", "ENG"), "ENG");
  EXPECT_EQ(Prefs::GetOrSetDefault("factor", 0.25f), 0.25f);
  EXPECT_EQ(Prefs::GetOrSetDefault("count", 3), 3);
  EXPECT_EQ(Prefs::GetOrSetDefault("on", true), true);
  EXPECT_EQ(Store().Keys().size(), 7u);

  Prefs::SetEnum("rankHero1", HeroRarityType::S);
  Prefs::SetInt("count", 9);
  // Stored values win over the defaults: S over the hero's B, and below it 9 over 3.
  EXPECT_EQ(Prefs::GetOrSetDefault("rankHero1", hero), HeroRarityType::S);
  EXPECT_EQ(Prefs::GetOrSetDefault("count", 3), 9);
  EXPECT_EQ(Prefs::GetDateTime("when"), kStart - 1h);
}

TEST_F(SecurePlayerPrefsTest, ADamagedEntryIsSetAsideAndReadsAsMissing) {
  Prefs::SetInt("gem", 10);
  Prefs::SetInt("coin", 20);
  Prefs::SetString("level", "not a number");
  // The two bad entries fail at different stages: "gem" holds raw text that was not encrypted,
  // while "level" decrypts well but is not a number.
  Store().SetString(Prefs::Encrypt("gem"), "garbage!");
  Restart();

  EXPECT_EQ(Prefs::GetOrSetDefault("gem", 0), 0);
  EXPECT_EQ(Prefs::GetOrSetDefault("level", 1), 1);
  EXPECT_EQ(Prefs::GetInt("coin"), 20);
  EXPECT_EQ(errors, 2);
  // The set-aside copy keeps the stored text unchanged under the prefix plus the encrypted name,
  // so the old content can still be recovered.
  EXPECT_EQ(Store().GetString(std::string(Prefs::kSetAsidePrefix) + Prefs::Encrypt("gem")), "garbage!");
  EXPECT_EQ(Prefs::Decrypt(Store().GetString(std::string(Prefs::kSetAsidePrefix) + Prefs::Encrypt("level"))),
            "not a number");
  Restart();
  // The fallback of -1 differs from the stored 0, which proves that the earlier default was
  // written and not merely returned.
  EXPECT_EQ(Prefs::GetInt("gem", -1), 0);
  EXPECT_EQ(Prefs::GetInt("level", -1), 1);
  EXPECT_EQ(errors, 2);  // nothing new to set aside
}

TEST_F(SecurePlayerPrefsTest, DictionariesRoundTripAndBadJsonReadsEmpty) {
  const std::map<StatsMission, int> counts{{StatsMission::Lock, 2}, {StatsMission::Selected, 5}};
  Prefs::SetDictionary("counts", counts);
  EXPECT_EQ((Prefs::GetDictionary<StatsMission, int>("counts")), counts);
  EXPECT_EQ(Prefs::GetString("counts"), R"({"Lock":2,"Selected":5})");

  Prefs::SetString("broken", "{not json");
  EXPECT_TRUE((Prefs::GetDictionary<std::string, int>("broken").empty()));
  // This must stop the test on failure, because lines.back() needs at least one line.
  ASSERT_EQ(errors, 1);
  EXPECT_TRUE(lines.back().starts_with("Lỗi deserialize JSON: ")) << lines.back();
  // Blank text counts as an empty dictionary, not as broken JSON, so the error count stays at 1.
  Prefs::SetString("blank", "  ");
  EXPECT_TRUE((Prefs::GetDictionary<std::string, int>("blank").empty()));
  EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace lf
