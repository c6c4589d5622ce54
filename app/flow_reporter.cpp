/*
 * Prints, after each frame, the captured log lines and then what changed in the scenes, the time
 * scale and the stored settings. Changes are found by comparison: the values last seen are kept,
 * and a line is printed only where the present one differs.
 */
#include "app/flow_reporter.h"

#include "frontend/stored_setting_keys.h"
#include "platform/scenes.h"
#include "platform/time.h"

#include <cstdio>
#include <ostream>

namespace nw {
namespace {
std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none" : out;
}
} // namespace

FlowReporter::FlowReporter(std::ostream& out) : out_(out) {
    // These first values are the baseline, so progress from earlier runs is not printed as a
    // change. Every key gets an entry here, which lets AfterFrame use the result of find without
    // checking it.
    for (const auto& key : StoredSettingKeys::All)
        stored_.emplace(std::string(key.Name), GetStoredSetting(key));
}

void FlowReporter::Print(const std::string& line) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%7.2f s] ", Time::Now());
    out_ << stamp << line << '\n';
}

void FlowReporter::AfterFrame() {
    for (const auto& line : log_.Lines())
        Print(line.level == LogLevel::Error     ? "error: " + line.text
              : line.level == LogLevel::Warning ? "warning: " + line.text
                                                : line.text);
    // Without this, the lines just printed would be printed again after the next frame.
    log_.Clear();

    std::vector<std::string> scenes;
    for (Scene* s : Scenes::Loaded())
        scenes.push_back(s->Name());
    // Order counts as well: the same scenes in a different order print a new line.
    if (scenes != scenes_) {
        scenes_ = scenes;
        Print("scenes: " + Join(scenes_));
    }
    if (Time::TimeScale() != timeScale_) {
        timeScale_ = Time::TimeScale();
        char text[48];
        std::snprintf(text, sizeof text, "time scale: %g", timeScale_);
        Print(text);
    }
    for (const auto& key : StoredSettingKeys::All) {
        int value = GetStoredSetting(key);
        auto it = stored_.find(key.Name);
        if (it->second != value) {
            it->second = value;
            Print("stored " + std::string(key.Name) + " = " + std::to_string(value));
        }
    }
}

} // namespace nw
