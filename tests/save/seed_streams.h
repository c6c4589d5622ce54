#pragma once
// A handful of streams that together reach every record type the reader knows: the seeds of the
// fuzz corpus (fuzz/corpus/nrbf_reader) and of the mutation test.
#include "platform/nrbf_value.h"

#include <string>
#include <vector>

namespace nw::test {

struct SeedStream {
    std::string name; // file name in the corpus
    std::string bytes;
};

std::vector<SeedStream> SeedStreams();

// One value of every primitive type but Boolean, and two nulls: the boxed elements of the generic
// seed, after its first element (a string).
std::vector<nw::nrbf::Value> BoxedSampleValues();

} // namespace nw::test
