#pragma once
// The `nestwell` executable's entry point, callable from tests.
#include <iosfwd>

namespace nw {

int RunCommandLine(int argc, char** argv);
int RunCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err);

} // namespace nw
