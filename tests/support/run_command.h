#pragma once
// Runs the `nestwell` command line in-process and keeps what it printed.
#include <string>
#include <vector>

namespace nw {

struct CommandOutcome {
    int status;
    std::string out;
    std::string err;
};

// `args` are the arguments after the program name.
CommandOutcome RunNestwell(std::vector<std::string> args);

} // namespace nw
