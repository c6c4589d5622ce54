/*
 * Checks the random number source and the mapping between layer names, numbers and masks. The
 * random tests need no engine and seed the shared generator themselves, so their draws don't
 * depend on test order. The layer test creates an engine on the test content before it looks up
 * names.
 */
#include "platform/engine.h"
#include "platform/layers.h"
#include "platform/random.h"

#include <gtest/gtest.h>
#include <set>

namespace nw {
namespace {

TEST(Random, TheSameSeedGivesTheSameNumbers) {
    Random::Seed(7);
    std::vector<float> first;
    for (int i = 0; i < 5; ++i)
        first.push_back(Random::Range(-1.0f, 1.0f));
    // Seeding again must restart the sequence, so the floats are compared exactly, without a
    // tolerance.
    Random::Seed(7);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Random::Range(-1.0f, 1.0f), first[static_cast<std::size_t>(i)]);
}

TEST(Random, FloatRangesAreClosedAndIntegerRangesHalfOpen) {
    Random::Seed(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        float f = Random::Range(2.0f, 3.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 3.0f);
        int n = Random::Range(0, 3);
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 3);
        seen.insert(n);
    }
    // The values 0, 1 and 2 must all turn up in the 2000 draws, while 3 is excluded.
    EXPECT_EQ(seen.size(), 3u);
    // With equal bounds the half-open integer range would be empty; the bound itself is returned.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

TEST(Layers, NamesAndMasksFollowTheBuildList) {
    Engine engine{{NESTWELL_TEST_DATA "/content", 1}};
    EXPECT_EQ(Layers::NameToLayer("Player"), 8);
    EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    EXPECT_EQ(Layers::LayerToName(9), "Ground");
    // An unknown name adds no bit and doesn't spoil the others: bits 8 and 9 give 768.
    LayerMask mask = Layers::Mask({"Player", "Ground", "Nope"});
    EXPECT_EQ(mask, (1u << 8) | (1u << 9));
    EXPECT_TRUE(Layers::Contains(mask, 9));
    EXPECT_FALSE(Layers::Contains(mask, 0));
    // A layer number past 31 is in no mask, not even the full one.
    EXPECT_FALSE(Layers::Contains(kAllLayers, 32));
}

} // namespace
} // namespace nw
