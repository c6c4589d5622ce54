// CI's short fuzz run: the fuzz target's checks over the seed corpus and a fixed series of random
// mutations of it (the dev build uses gcc, which has no libFuzzer). Deterministic, so a failure
// names an iteration that reproduces.
#define NESTWELL_NO_FUZZ_ENTRY
#include "fuzz/nrbf_reader.cpp"
#include "tests/save/seed_streams.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Values that sit on the reader's checks: zero, one, sign and size edges.
constexpr int32_t kEdgeNumbers[] = {0, 1, -1, 2, 127, 128, 255, 256, 0x7FFFFFFF, INT32_MIN, 65536, 1000001};

std::string Mutate(std::string bytes, std::mt19937& rng) {
    auto pick = [&](size_t n) { return static_cast<size_t>(rng() % (n ? n : 1)); };
    int steps = 1 + static_cast<int>(rng() % 4);
    for (int s = 0; s < steps; ++s) {
        size_t at = pick(bytes.size());
        switch (rng() % 7) {
        case 0: // flip a bit
            if (!bytes.empty())
                bytes[at] = static_cast<char>(bytes[at] ^ (1 << (rng() % 8)));
            break;
        case 1: // any byte
            if (!bytes.empty())
                bytes[at] = static_cast<char>(rng());
            break;
        case 2: // a record type byte
            if (!bytes.empty())
                bytes[at] = static_cast<char>(rng() % 23);
            break;
        case 3: { // an edge number over four bytes
            int32_t n = kEdgeNumbers[pick(std::size(kEdgeNumbers))];
            for (int i = 0; i < 4 && at + static_cast<size_t>(i) < bytes.size(); ++i)
                bytes[at + static_cast<size_t>(i)] =
                    static_cast<char>((static_cast<uint32_t>(n) >> (8 * i)) & 0xFF);
            break;
        }
        case 4: // cut the tail
            bytes.resize(at);
            break;
        case 5: // drop a span
            bytes.erase(at, 1 + pick(16));
            break;
        default: { // repeat a span elsewhere
            size_t from = pick(bytes.size());
            std::string span = bytes.substr(from, 1 + pick(24));
            bytes.insert(pick(bytes.size() + 1), span);
            break;
        }
        }
    }
    return bytes;
}

TEST(NrbfMutation, SeedsPassTheFuzzChecks) {
    for (const auto& seed : nw::test::SeedStreams())
        EXPECT_EQ(CheckReaderInput(seed.bytes), "") << seed.name;
}

TEST(NrbfMutation, MutatedSeedsPassTheFuzzChecks) {
    const auto seeds = nw::test::SeedStreams();
    std::mt19937 rng(20261223);
    constexpr int kIterations = 30000; // about 30 s under the sanitizers
    for (int i = 0; i < kIterations; ++i) {
        std::string input = Mutate(seeds[static_cast<size_t>(i) % seeds.size()].bytes, rng);
        std::string failure = CheckReaderInput(input);
        ASSERT_EQ(failure, "") << "iteration " << i;
    }
}

} // namespace
