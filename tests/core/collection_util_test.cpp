/*
 * Pins down the results of the CollectionUtil helpers: text templating, parsing, random picks,
 * reordering and lookups. Templating runs from a table of rows, while the other groups call the
 * helpers directly on small literals whose results can be worked out by hand. Random helpers are
 * checked by properties that hold for any roll, repeated in a loop, or by reseeding the shared
 * generator and comparing two runs. Much of the file is about edges, because the helpers differ in
 * whether they answer bad input with a default value, a marker or an exception.
 */
#include "core/collection_util.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/time/random.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

using CollectionUtilTest = testing::EngineTest;

// The worked examples of the text templating, one row each.
struct TemplateCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  std::string (*apply)(std::string_view);
  const char* input;
  const char* expected;
};

TEST_F(CollectionUtilTest, TemplatingExamples) {
  // Before a percent sign a LargeNumber is taken as a fraction, so 0.25 prints 25%, while a float
  // is already a percentage, so 25 prints 25%. A text value swallows the sign. X is replaced where
  // it stands as a word of its own, which includes X-ray but not XP or MAX. The plain percent row
  // expects two spaces before the 5, and that spacing is part of the result.
  const TemplateCase cases[] = {
      {"large number percent",
       [](std::string_view s) { return CollectionUtil::ReplaceX(s, LargeNumber(0.25f)); }, "Deal X% damage",
       "Deal <color=orange>25%</color> damage"},
      {"float percent", [](std::string_view s) { return CollectionUtil::ReplaceX(s, 25.0f); },
       "Deal X% damage", "Deal <color=orange>25%</color> damage"},
      {"large number plain",
       [](std::string_view s) { return CollectionUtil::ReplaceX(s, LargeNumber(1500.0f)); }, "Gain X coins",
       "Gain <color=orange>1.5A</color> coins"},
      {"plain percent", [](std::string_view s) { return CollectionUtil::ReplaceXNotColor(s, 5.0f); },
       "Heal X%", "Heal  5%"},
      {"text drops the percent", [](std::string_view s) { return CollectionUtil::ReplaceX(s, "abc"); },
       "X and X%", "abc and abc"},
      {"x plain, y coloured",
       [](std::string_view s) { return CollectionUtil::ReplaceXANdYNotColor(s, 5.0f, 2.0f); }, "X% of Y",
       "5% of <color=orange>2</color>"},
      {"both coloured", [](std::string_view s) { return CollectionUtil::ReplaceXAndY(s, 0.5f, 3.0f); },
       "X% for Y", "<color=orange>0.5%</color> for <color=orange>3</color>"},
      {"words only", [](std::string_view s) { return CollectionUtil::ReplaceX(s, 7.0f); }, "X-ray XP MAX",
       "<color=orange>7</color>-ray XP MAX"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.apply(c.input), c.expected) << c.name;
}

TEST_F(CollectionUtilTest, UnitsAndNumbersFromText) {
  EXPECT_EQ(CollectionUtil::GetUnit("for 5 seconds"), "s");
  EXPECT_EQ(CollectionUtil::GetUnit("5% more"), "");
  EXPECT_EQ(CollectionUtil::GetUnit("a%b"), "%");
  EXPECT_EQ(CollectionUtil::ExtractSo("Skill_12", "_"), 12);
  // Digits followed by a letter do not parse, and the answer is the largest 32-bit int instead of
  // an exception. Callers have to treat that value as a failure. Without the separator, as in the
  // next check, the whole text is read as the number.
  EXPECT_EQ(CollectionUtil::ExtractSo("Skill_1a", "_"), 2147483647);
  EXPECT_EQ(CollectionUtil::ExtractSo("42", "_"), 42);
  // An input of 0.5 gives 720, half of the 1440 minutes in a day.
  EXPECT_EQ(CollectionUtil::GetMinutes(0.5f), LargeNumber(720.0f));
  // About 1024, compared with the same logarithm formula so that both sides round alike.
  EXPECT_DOUBLE_EQ(CollectionUtil::PowerExpLog(2.0, 10.0), std::exp(std::log(2.0) * 10.0));
  const std::vector<std::string> words{"a", "b", "c"};
  EXPECT_EQ(CollectionUtil::Join(words, ", "), "a, b, c");
  EXPECT_EQ(CollectionUtil::Join({}, ", "), "");
}

TEST_F(CollectionUtilTest, RandomBoundsAndChances) {
  EXPECT_EQ(CollectionUtil::RandomInt(3, 3), 3);
  EXPECT_THROW(CollectionUtil::RandomInt(5, 3), std::invalid_argument);
  EXPECT_TRUE(CollectionUtil::IsRandomFloat(1.0f));
  // With nothing to pick from the result is -1, so it must be checked before it is used as an
  // index.
  EXPECT_EQ(CollectionUtil::GenerateByRate(std::vector<float>{}), -1);
  // The set folds 200 picks into the distinct ones, so a single stray index would show at the end.
  std::set<int> picks;
  const std::vector<float> rates{0.0f, 1.0f, 0.0f};
  for (int i = 0; i < 200; ++i) {
    const float r = CollectionUtil::RandomFloat(2.0f, 4.0f);
    EXPECT_TRUE(r >= 2.0f && r < 4.0f);
    picks.insert(CollectionUtil::GenerateByRate(rates));
  }
  EXPECT_THAT(picks, ::testing::ElementsAre(1)) << "a zero rate is picked only on a roll of exactly 0";
}

TEST_F(CollectionUtilTest, ASeededRunRepeats) {
  auto draw = [] {
    lf::Random::Shared().Seed(9);
    std::vector<int> values;
    for (int i = 0; i < 5; ++i) values.push_back(CollectionUtil::RandomInt(0, 1000));
    return values;
  };
  const auto first = draw();
  // The old runtime is destroyed before the new one is built; assigning over it directly would
  // have both alive for a moment. Since draw seeds the generator again, equal numbers show that
  // the sequence depends on the seed and not on what the earlier runtime left behind.
  runner.reset();
  runtime.reset();
  runtime = std::make_unique<Runtime>();
  EXPECT_EQ(draw(), first);
}

TEST_F(CollectionUtilTest, CyclicOrdersMoveEveryElement) {
  const std::vector<char> two{'a', 'b'};
  const std::vector<char> three{'a', 'b', 'c'};
  for (int i = 0; i < 20; ++i) {
    // Two elements have a single order in which both move. Three have exactly two, the rotations
    // listed below, so any other result means that some element stayed in place.
    EXPECT_THAT(CollectionUtil::Unsort(two), ::testing::ElementsAre('b', 'a'));
    EXPECT_THAT(CollectionUtil::Unsort(three), ::testing::AnyOf(::testing::ElementsAre('b', 'c', 'a'),
                                                                ::testing::ElementsAre('c', 'a', 'b')));
  }
  const std::map<int, char> pairs{{1, 'x'}, {2, 'y'}};
  const auto moved = CollectionUtil::Unsort(pairs);
  // A map comes back as a sequence of pairs, so 0 is a position here and not a key.
  EXPECT_EQ(moved[0].first, 2);
  EXPECT_EQ(moved[0].second, 'y') << "a pair moves whole";
}

TEST_F(CollectionUtilTest, SamplesKeepTheCollectionsOrder) {
  const std::vector<char> abcd{'a', 'b', 'c', 'd'};
  for (int i = 0; i < 20; ++i) {
    const auto two = CollectionUtil::GetRandom(abcd, 2);
    ASSERT_EQ(two.size(), 2u);
    // The letters are distinct and ascending, so a strict less-than proves both that the order was
    // kept and that nothing was drawn twice.
    EXPECT_LT(two[0], two[1]);
  }
  EXPECT_EQ(CollectionUtil::GetRandom(abcd, 4), abcd);
  EXPECT_EQ(CollectionUtil::GetRandom(abcd, 9), abcd) << "a sample larger than its collection is all of it";
  EXPECT_TRUE(CollectionUtil::GetRandom(abcd, 0).empty());
  EXPECT_EQ(CollectionUtil::GetRandom(std::vector<int>{}), 0);
  std::vector<int> deck{1, 2, 3, 4, 5};
  auto& shuffled = CollectionUtil::Shuffle(deck);
  EXPECT_EQ(&shuffled, &deck);
  // Only the contents are compared, because a shuffle may give back the order it started from.
  EXPECT_THAT(deck, ::testing::UnorderedElementsAre(1, 2, 3, 4, 5));
}

TEST_F(CollectionUtilTest, QueriesAndTheirEdges) {
  const std::vector<char> abc{'a', 'b', 'c'};
  // Outside the range, on either side, Get returns a default value, where Swap below throws.
  EXPECT_EQ(CollectionUtil::Get(abc, -1), '\0');
  EXPECT_EQ(CollectionUtil::Get(abc, 3), '\0');
  EXPECT_EQ(CollectionUtil::Get(abc, 1), 'b');
  EXPECT_THAT(CollectionUtil::Swap(abc, 0, 2), ::testing::ElementsAre('c', 'b', 'a'));
  // Swap works on a copy and leaves its input as it was.
  EXPECT_THAT(abc, ::testing::ElementsAre('a', 'b', 'c'));
  EXPECT_THROW(CollectionUtil::Swap(abc, 0, 3), std::out_of_range);
  // An empty collection is an error, but a value missing from a filled one gives -1.
  EXPECT_THROW(CollectionUtil::IndexOf(std::vector<int>{}, 1), std::invalid_argument);
  EXPECT_EQ(CollectionUtil::IndexOf(abc, 'c'), 2);
  EXPECT_EQ(CollectionUtil::IndexOf(abc, 'z'), -1);

  struct Row {
    int key = 0;
    int id = 0;
  };
  const std::vector<Row> rows{{3, 1}, {5, 2}, {5, 3}};
  // Rows 2 and 3 tie on key 5 and the earlier one wins.
  EXPECT_EQ(CollectionUtil::GetMax(rows, [](const Row& r) { return r.key; }).id, 2);
  EXPECT_EQ(CollectionUtil::GetMin(rows, [](const Row& r) { return static_cast<float>(r.key); }).id, 1);
  // The search starts from INT32_MIN and takes a row only when its key is greater. No row here is,
  // so a default Row with id 0 comes back.
  const std::vector<Row> floor{{INT32_MIN, 1}, {INT32_MIN, 2}};
  EXPECT_EQ(CollectionUtil::GetMax(floor, [](const Row& r) { return r.key; }).id, 0)
      << "nothing beats the start";

  std::map<std::string, int> counts{{"a", 1}};
  EXPECT_EQ(CollectionUtil::Get(counts, std::string("z")), 0);
  // A missing key is inserted with 0 and returned by reference, so the addition lands in the map.
  // The lookup of z above inserted nothing, as the comparison below shows.
  CollectionUtil::GetAndAdd(counts, "b") += 2;
  // An existing key is overwritten: a becomes 5, not 6.
  CollectionUtil::AddPairs(counts, std::map<std::string, int>{{"a", 5}});
  EXPECT_EQ(counts, (std::map<std::string, int>{{"a", 5}, {"b", 2}}));
  // The result holds the pairs that do not match: 5 > 3 drops a, and 2 keeps b.
  const auto small = CollectionUtil::RemoveAll(counts, [](const auto& pair) { return pair.second > 3; });
  EXPECT_EQ(small, (std::map<std::string, int>{{"b", 2}}));
  const std::vector<std::pair<int, int>> repeated{{1, 1}, {1, 2}};
  EXPECT_THROW(CollectionUtil::ToDictionary(std::span(repeated)), std::invalid_argument);
}

}  // namespace
}  // namespace lf
