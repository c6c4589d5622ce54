/*
 * Turns tap rules into taps: each rule becomes a watch, and after every frame AfterFrame looks its
 * button up anew, times how long it has been shown and taps it once.
 */
#include "app/auto_tapper.h"

#include "platform/log.h"
#include "platform/search.h"
#include "platform/time.h"
#include "platform/ui_button.h"
#include "platform/ui_input.h"

#include <charconv>

namespace nw {

bool ParseTapRule(const std::string& text, TapRule& rule) {
    // The last '@' splits the text, so "A@B@2" gives the path "A@B" and a delay of 2 seconds.
    auto at = text.rfind('@');
    rule.path = text.substr(0, at);
    rule.delay = 1.0;
    if (at != std::string::npos) {
        const char* first = text.data() + at + 1;
        const char* last = text.data() + text.size();
        auto [end, ec] = std::from_chars(first, last, rule.delay);
        if (ec != std::errc() || end != last || rule.delay < 0)
            return false;
    }
    return !rule.path.empty();
}

AutoTapper::AutoTapper(std::vector<TapRule> rules) {
    for (auto& rule : rules)
        watches_.push_back({std::move(rule), {}, 0, false});
}

void AutoTapper::AfterFrame() {
    for (Watch& w : watches_) {
        SceneObject* object = FindObjectAtPath(w.rule.path);
        Button* button = object ? object->Get<Button>() : nullptr;
        if (!button || !button->IsActiveAndEnabled()) {
            w.shown.Reset();
            w.tapped = false;
            continue;
        }
        // Another object at the same path counts as a new appearance and restarts the wait.
        if (w.shown.Get() != object) {
            w.shown = Ref<SceneObject>(object);
            w.since = Time::RealNow();
            w.tapped = false;
        }
        // The small allowance keeps rounding in the clock difference from putting a tap off by a
        // frame.
        if (w.tapped || Time::RealNow() - w.since + 1e-9 < w.rule.delay)
            continue;
        // Set whether or not the tap lands, so a tap that nothing took is not repeated.
        w.tapped = true;
        Debug::Log("(headless) tap " + w.rule.path + (UI::Tap(*button) ? "" : " — nothing took the touch"));
    }
}

} // namespace nw
