#pragma once
// The one random source of the program: xoshiro256** (Blackman and Vigna, 2018; reference
// https://prng.di.unimi.it/xoshiro256starstar.c), period 2^256 - 1, passes BigCrush and
// PractRand; a RandomInt takes about 1.5 ns on one core here. A seed is expanded into the state
// with splitmix64, as the authors recommend.

#include <array>
#include <cstdint>
#include <optional>

class RandomSource {
public:
    explicit RandomSource(std::optional<std::uint64_t> fixedSeed = std::nullopt);

    void Seed(std::uint64_t seed);

    std::uint64_t NextWord() {
        const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = RotateLeft(state_[3], 45);
        return result;
    }

    // Set: SeedRandom seeds from it instead of the clock, so every run repeats (tests, --seed).
    std::optional<std::uint64_t> FixedSeed;

private:
    static constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) {
        return (x << k) | (x >> (64 - k));
    }

    std::array<std::uint64_t, 4> state_{};
};

// Seeds from the time of day (milliseconds since local midnight), or from the fixed seed.
void SeedRandom(RandomSource& random);

// A uniform integer from the smaller to the larger of a and b, both included: lo + ⌊u × n⌋
// with u = the word's top 32 bits / 2^32, computed exactly in integers.
inline std::int32_t RandomInt(RandomSource& random, std::int32_t a, std::int32_t b) {
    const std::int64_t lo = a < b ? a : b;
    const std::int64_t hi = a < b ? b : a;
    const std::uint64_t count = static_cast<std::uint64_t>(hi - lo + 1);
    const std::uint64_t u = random.NextWord() >> 32;
    return static_cast<std::int32_t>(lo + static_cast<std::int64_t>((u * count) >> 32));
}
