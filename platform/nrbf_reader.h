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
    // Bytes of class, member and library names held by the graph. Every object of a class holds
    // its own copy of the class's names and every class-typed member its library's name, so a
    // ClassWithId record of nine bytes or a one-byte member type can repeat a long name.
    size_t maxNameBytes = 64u << 20;
};

// None for anything that is not one complete, consistent graph; `error` then reads
// "byte N: what is wrong".
std::optional<Graph> ReadGraph(std::string_view bytes, std::string* error = nullptr,
                               const ReadLimits& limits = {});

} // namespace nw::nrbf
