/*
 * Checks the name, value and position lookups of enums made with LF_NAMED_ENUM, on a small enum
 * and on Difficulty.
 */
#include "core/numbers/named_enum.h"

#include <gtest/gtest.h>

#include "core/numbers/level.h"

namespace lf {
namespace {

// The gaps keep position and value apart: Last has index 2 but value 999, and 3 belongs to no
// member.
LF_NAMED_ENUM(Sparse, int32_t, (First, 0), (Second, 5), (Last, 999))

TEST(NamedEnum, KnowsNamesValuesAndOrder) {
  static_assert(Count<Sparse>() == 3);
  static_assert(ToString(Sparse::Second) == "Second");
  EXPECT_EQ(FromString<Sparse>("Last"), Sparse::Last);
  EXPECT_EQ(FromString<Sparse>("last"), std::nullopt);
  EXPECT_EQ(ToString(static_cast<Sparse>(3)), "");
  EXPECT_FALSE(IsMember(static_cast<Sparse>(3)));
  EXPECT_EQ(IndexOf(Sparse::Last), 2u);
  EXPECT_EQ(static_cast<int32_t>(Members<Sparse>()[1].value), 5);
}

TEST(NamedEnum, DifficultiesAreTheTwentyInOrder) {
  EXPECT_EQ(Count<Difficulty>(), 20u);
  EXPECT_EQ(ToString(Difficulty::Hell_III), "Hell_III");
  EXPECT_EQ(static_cast<int32_t>(*FromString<Difficulty>("TrueDeity")), 19);
}

}  // namespace
}  // namespace lf
