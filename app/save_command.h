#pragma once
// `nestwell save show|check|new|set`: look into, check and repair a save file without starting
// the game, through the game's own reader, writer and progress operations.
#include <iosfwd>

namespace nw {

// argv[0] is "save". Exit status: 0 done, 1 the file was refused or could not be written, 2 bad usage.
int RunSaveCommand(int argc, char** argv, std::ostream& out, std::ostream& err);

} // namespace nw
