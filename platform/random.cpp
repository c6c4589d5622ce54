#include "platform/random.h"

#include <random>

namespace nw::Random {
namespace {
// Our own distributions over a fixed engine, so a seed gives the same numbers everywhere.
std::mt19937_64& Generator() {
    static std::mt19937_64 generator(0);
    return generator;
}
// 24 random bits: every float in [0, 1] on a grid of 2^-24, 1 included.
float Unit() {
    return static_cast<float>(Generator()() >> 40) / static_cast<float>((1u << 24) - 1);
}
} // namespace

void Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

float Value() {
    return Unit();
}

float Range(float min, float max) {
    return min + (max - min) * Unit();
}

int Range(int min, int maxExclusive) {
    if (maxExclusive <= min)
        return min;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do {
        r = Generator()();
    } while (r >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

} // namespace nw::Random
