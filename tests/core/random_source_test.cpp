// Known answers for the generator: xoshiro256** seeded through splitmix64, written out here
// from the authors' published reference, word by word.

#include "core/random_source.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::uint64_t ReferenceSplitMix64(std::uint64_t& x) {
    x += 0x9e3779b97f4a7c15;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

struct ReferenceXoshiro256StarStar {
    std::uint64_t s[4];

    explicit ReferenceXoshiro256StarStar(std::uint64_t seed) {
        for (int i = 0; i < 4; ++i)
            s[i] = ReferenceSplitMix64(seed);
    }

    std::uint64_t Next() {
        const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
};

TEST(RandomSourceTest, SplitMixStartsFromItsPublishedFirstValue) {
    std::uint64_t x = 0;
    EXPECT_EQ(ReferenceSplitMix64(x), 0xe220a8397b1dcdafULL);
}

TEST(RandomSourceTest, FirstWordsAreThoseOfTheReference) {
    for (std::uint64_t seed : {0ULL, 1ULL, 20240601ULL, 86'399'999ULL, ~0ULL}) {
        RandomSource random(seed);
        SeedRandom(random);
        ReferenceXoshiro256StarStar reference(seed);
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(random.NextWord(), reference.Next()) << "seed " << seed << ", word " << i;
    }
}

TEST(RandomSourceTest, FirstWordsOfSeedZero) {
    RandomSource random(0);
    const std::uint64_t expected[] = {0x99ec5f36cb75f2b4, 0xbf6e1f784956452a, 0x1a5f849d4933e6e0,
                                      0x6aa594f1262d2d2c};
    for (std::uint64_t word : expected)
        EXPECT_EQ(random.NextWord(), word);
}

// RandomInt(a, b) = lo + ⌊u × (hi − lo + 1)⌋ with u = top 32 bits of the word / 2^32.
TEST(RandomSourceTest, RandomIntScalesTheTopBitsOfEachWord) {
    const std::pair<std::int32_t, std::int32_t> ranges[] = {
        {0, 1}, {3, 6}, {0, 18}, {45, 80}, {4000, 8000}, {1, 99}, {-5, 5}, {8, 2}, {7, 7}};
    RandomSource random(424242);
    ReferenceXoshiro256StarStar reference(424242);
    for (int round = 0; round < 200; ++round)
        for (auto [a, b] : ranges) {
            const long double lo = std::min(a, b), hi = std::max(a, b);
            const long double u = static_cast<long double>(reference.Next() >> 32) / 4294967296.0L;
            const auto expected = static_cast<std::int32_t>(lo + std::floor(u * (hi - lo + 1)));
            ASSERT_EQ(RandomInt(random, a, b), expected) << a << ".." << b;
        }
}

} // namespace
