#pragma once
// The shared random generator. Seeded by the host (and by tests), so runs are repeatable.
#include <cstdint>

namespace nw::Random {

void Seed(std::uint64_t seed);
// Uniform in [min, max], both ends included (order of the bounds does not matter).
float Range(float min, float max);
// Uniform in [min, maxExclusive); min when the range is empty.
int Range(int min, int maxExclusive);
// Uniform in [0, 1].
float Value();

} // namespace nw::Random
