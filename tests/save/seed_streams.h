#pragma once
// A handful of streams that together reach every record type the reader knows: the seeds of the
// fuzz corpus (fuzz/corpus/nrbf_reader) and of the mutation test.
#include <string>
#include <vector>

namespace nw::test {

struct SeedStream {
    std::string name; // file name in the corpus
    std::string bytes;
};

std::vector<SeedStream> SeedStreams();

} // namespace nw::test
