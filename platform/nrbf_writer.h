#pragma once
// Writes an object graph in MS-NRBF the way the format's reference writer lays it out: the root
// gets id 1, the library record takes the next id when first needed, referenced classes and arrays
// are numbered when first met and written afterwards in that order, strings are written where they
// are first met, and a class seen before is written as a ClassWithId record reusing its metadata.
#include "platform/nrbf_value.h"

#include <optional>
#include <string>

namespace nw::nrbf {

// None when the graph is not writable (a dangling ref, a value that does not fit its declared
// type, an array whose element count does not match its lengths); the reason goes to `error`.
std::optional<std::string> WriteGraph(const Graph& graph, std::string* error = nullptr);

} // namespace nw::nrbf
