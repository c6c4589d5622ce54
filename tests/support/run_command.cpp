/*
 * Runs the command line on a C-style argument list and returns its status with both captured
 * outputs.
 */
#include "tests/support/run_command.h"

#include "app/command_line.h"

#include <sstream>

namespace nw {

CommandOutcome RunNestwell(std::vector<std::string> args) {
    args.insert(args.begin(), "nestwell");
    // Filled after the insert above, which moves the strings.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    std::ostringstream out, err;
    int status = RunCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    return {status, out.str(), err.str()};
}

} // namespace nw
