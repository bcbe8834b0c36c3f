#include "core/random_games.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <span>

namespace {

TEST(RandomIntTest, EitherOrderDrawsTheSameValues) {
    RandomSource a(7), b(7);
    std::set<std::int32_t> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t value = RandomInt(a, 6, 3);
        ASSERT_EQ(value, RandomInt(b, 3, 6));
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<std::int32_t>{3, 4, 5, 6}));
}

TEST(RandomIntTest, WidestRangeStaysInside) {
    RandomSource random(1);
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t value = RandomInt(random, kMin, kMax);
        sawNegative |= value < 0;
        sawPositive |= value > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
    EXPECT_EQ(RandomInt(random, 5, 5), 5);
}

TEST(SeedRandomTest, AFixedSeedRepeatsTheSequence) {
    RandomSource random(12345);
    SeedRandom(random);
    const std::uint64_t first = random.NextWord();
    SeedRandom(random);
    EXPECT_EQ(random.NextWord(), first);
    RandomSource other(12346);
    SeedRandom(other);
    EXPECT_NE(other.NextWord(), first);
}

TEST(RandomRowTest, FullRangeGivesEveryNumber) {
    RandomSource random(3);
    RandomRowEntries row;
    ASSERT_TRUE(RandomRow(random, {1, 6, 6}, row));
    EXPECT_EQ(row, (RandomRowEntries{1, 2, 3, 4, 5, 6}));
}

TEST(RandomRowTest, FewerNumbersAreSortedAndDistinctThenEmpty) {
    RandomSource random(4);
    for (int i = 0; i < 1000; ++i) {
        RandomRowEntries row;
        ASSERT_TRUE(RandomRow(random, {10, 20, 4}, row));
        for (int k = 0; k < 3; ++k)
            ASSERT_LT(row[k], row[k + 1]);
        EXPECT_GE(row[0], 10);
        EXPECT_LE(row[3], 20);
        EXPECT_EQ(row[4], kEmptyEntry);
        EXPECT_EQ(row[5], kEmptyEntry);
    }
}

TEST(RandomRowTest, RefusesBoundsThatCannotMakeARow) {
    RandomSource random(5);
    for (RunBounds bounds : {RunBounds{1, 53, 7}, RunBounds{1, 4, 5}, RunBounds{0, 53, 6},
                             RunBounds{1, 120, 6}, RunBounds{1, 53, 0}}) {
        RandomRowEntries row{1, 2, 3, 4, 5, 6};
        EXPECT_FALSE(RandomRow(random, bounds, row));
        EXPECT_EQ(row, (RandomRowEntries{100, 100, 100, 100, 100, 100}));
    }
}

// Fills count Quick Picks of the range and checks that each holds six distinct numbers of it
// in ascending order; returns the highest number drawn.
template <bool Wide, std::size_t Count>
std::int32_t FillAndCheck(RandomSource& random, const RunBounds& bounds) {
    const RangePicker picker(bounds);
    std::array<RangeMask<Wide>, Count> games;
    FillQuickPicks(random, picker, std::span<RangeMask<Wide>>(games));
    std::int32_t highest = 0;
    for (const auto& game : games) {
        const auto numbers = MaskNumbers(game, picker.Low);
        for (int k = 0; k < 5; ++k)
            EXPECT_LT(numbers[k], numbers[k + 1]);
        EXPECT_GE(numbers[0], bounds.LowNumber);
        EXPECT_LE(numbers[5], bounds.HighNumber);
        highest = std::max(highest, numbers[5]);
    }
    EXPECT_NE(MaskNumbers(games[0], 1), MaskNumbers(games[1], 1));
    return highest;
}

// In a narrow range (one word) and in the widest (two words), where the numbers above the
// 64th are drawn too.
TEST(FillQuickPicksTest, GivesEachQuickPickFreshDistinctNumbersOfTheRange) {
    RandomSource random(6);
    FillAndCheck<false, 3>(random, {1, 49, 6});
    EXPECT_GT((FillAndCheck<true, 200>(random, {1, 99, 6})), 65);
}

} // namespace
