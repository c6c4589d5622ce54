#pragma once
// What the headless host prints while the game runs: every line the game logs, and the changes a
// player would notice — scenes loaded and unloaded, the time scale, stored progress — each with the
// game time at which it happened.
#include "platform/log.h"

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace nw {

class FlowReporter {
public:
    explicit FlowReporter(std::ostream& out);
    // Prints what changed during the frame that just ended.
    void AfterFrame();

private:
    void Print(const std::string& line);

    std::ostream& out_;
    LogCapture log_;
    std::vector<std::string> scenes_;
    float timeScale_ = 1;
    std::map<std::string, int, std::less<>> stored_;
};

} // namespace nw
