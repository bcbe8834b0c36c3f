#include "core/random_source.h"

#include <chrono>
#include <ctime>

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

std::uint64_t MillisecondsSinceMidnight() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const std::tm local = *std::localtime(&seconds);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    return (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) * 1000ULL +
           static_cast<std::uint64_t>(milliseconds);
}

} // namespace

RandomSource::RandomSource(std::optional<std::uint64_t> fixedSeed) : FixedSeed(fixedSeed) {
    Seed(fixedSeed.value_or(0));
}

void RandomSource::Seed(std::uint64_t seed) {
    for (auto& word : state_)
        word = SplitMix64(seed);
}

void SeedRandom(RandomSource& random) {
    random.Seed(random.FixedSeed ? *random.FixedSeed : MillisecondsSinceMidnight());
}
