#include "app/command_line.h"

#include <iostream>
#include <string_view>

namespace nw {

int RunCommandLine(int argc, char** argv) { return RunCommandLine(argc, argv, std::cout, std::cerr); }

int RunCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--version") {
            out << "nestwell " << NESTWELL_VERSION << "\n";
            return 0;
        }
    }
    err << "nestwell: nothing to do yet\n";
    return 1;
}

} // namespace nw
