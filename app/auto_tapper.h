#pragma once
// Stands in for the player's finger in headless runs: taps a button once it has been on screen
// for a while, so a demo can go through the mission screens by itself.
#include "platform/ref.h"

#include <string>
#include <vector>

namespace nw {

class SceneObject;

struct TapRule {
    std::string path;   // "HUD/MissionComplete/Next": a root's name, then child names
    double delay = 1.0; // real seconds the button must have been shown
};

// Parses "PATH" or "PATH@SECONDS"; false for an empty path or a bad number.
bool ParseTapRule(const std::string& text, TapRule& rule);

class AutoTapper {
public:
    explicit AutoTapper(std::vector<TapRule> rules);
    // Taps each rule's button when it has been shown long enough; once per appearance.
    void AfterFrame();

private:
    struct Watch {
        TapRule rule;
        Ref<SceneObject> shown; // the button while it is shown and not yet tapped
        double since = 0;
        bool tapped = false;
    };
    std::vector<Watch> watches_;
};

} // namespace nw
