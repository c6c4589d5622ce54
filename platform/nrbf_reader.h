#pragma once
// A safe reader of MS-NRBF object graphs. Every length, count and id is checked against the bytes
// that remain and against the limits below before anything is allocated, so a truncated, corrupt
// or hostile stream ends in an error naming the byte offset, never in a crash, a hang or a huge
// allocation. It builds only plain values (nrbf_value.h); what the classes mean is up to the caller.
#include "platform/nrbf_value.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nw::nrbf {

struct ReadLimits {
    size_t maxObjects = 100'000;
    size_t maxMembers = 10'000; // per class
    // Array elements and class member values over the whole stream; null runs count per slot.
    size_t maxValues = 1'000'000;
    // Records nested inside member values (inline objects).
    int maxDepth = 64;
};

// None for anything that is not one complete, consistent graph; `error` then reads
// "byte N: what is wrong".
std::optional<Graph> ReadGraph(std::string_view bytes, std::string* error = nullptr,
                               const ReadLimits& limits = {});

} // namespace nw::nrbf
