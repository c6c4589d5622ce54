#pragma once
// Runs the game without a window: the frame loop at a fixed step, for a number of frames or
// seconds, with everything the game logs printed as it happens.
#include "app/auto_tapper.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace nw {

struct HostOptions {
    std::string scene = "Demo";
    int frames = -1;     // when set, wins over seconds
    double seconds = 10; // real seconds to simulate
    double frameSeconds = 1.0 / 60.0;
    std::uint64_t seed = 0;
    std::filesystem::path dataFolder;    // empty: the default data folder
    std::filesystem::path contentFolder; // empty: the installed content
    std::vector<TapRule> taps;           // buttons the host taps in the player's place
};

int RunHeadless(const HostOptions& options, std::ostream& out, std::ostream& err);

} // namespace nw
