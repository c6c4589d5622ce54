// The fuzz corpus is made by our own writer; this keeps the committed files in step with it.
// NESTWELL_WRITE_CORPUS=1 rewrites them instead of comparing.
#include "platform/files.h"
#include "platform/nrbf_reader.h"
#include "tests/save/seed_streams.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

const std::filesystem::path kCorpus =
    std::filesystem::path(NESTWELL_TEST_DATA) / ".." / ".." / "fuzz" / "corpus" / "nrbf_reader";

TEST(SeedCorpus, EverySeedIsReadableAndMatchesTheCommittedFile) {
    bool write = std::getenv("NESTWELL_WRITE_CORPUS") != nullptr;
    for (const auto& seed : nw::test::SeedStreams()) {
        std::string error;
        EXPECT_TRUE(nw::nrbf::ReadGraph(seed.bytes, &error)) << seed.name << ": " << error;
        if (write) {
            ASSERT_TRUE(nw::WriteFileAtomic(kCorpus / seed.name, seed.bytes));
        }
        EXPECT_EQ(nw::ReadWholeFile(kCorpus / seed.name).value_or(""), seed.bytes) << seed.name;
    }
}

} // namespace
