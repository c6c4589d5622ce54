/*
 * Counts the seconds left down on the component's own frame call and writes them to the display.
 * StartTimer and TimeResume set the running flag, StopTimer and TimePAuse clear it, and OnFrame
 * does nothing while it is clear.
 */
#include "core/time_script.h"

#include "core/ui_manager.h"
#include "platform/class_registry.h"
#include "platform/scene_object.h"
#include "platform/time.h"

#include <cmath>
#include <cstdio>

std::string FormatCountdown(float seconds) {
    float shown = seconds < 0 ? 0 : seconds;
    // Both parts round down and minutes never roll over into hours: 59.9 gives 00:59 and 3725
    // gives 62:05.
    auto minutes = static_cast<long long>(std::floor(shown / 60));
    auto rest = static_cast<long long>(std::floor(std::fmod(shown, 60.0f)));
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, rest);
    return text;
}

namespace {
void ShowTimePanel(bool shown) {
    if (AS::UIManager* hud = AS::UIManager::Instance(); hud && hud->TimePanel)
        hud->TimePanel->SetActive(shown);
}
} // namespace

void timeScript::StartTimer(float Index) {
    ShowTimePanel(true);
    if (TextTime)
        TextTime->Object().SetActive(true);
    // The text is not written here; the next running frame does that after taking off its own
    // step.
    Timer = Index;
    CanStartTime = true;
}

void timeScript::StopTimer() {
    CanStartTime = false;
    ShowTimePanel(false);
}

void timeScript::TimePAuse() {
    CanStartTime = false;
}

void timeScript::TimeResume() {
    CanStartTime = true;
}

void timeScript::TimeFormat(float displaytime) {
    if (TextTime)
        TextTime->SetText(FormatCountdown(displaytime));
}

// With the time scale at 0 the timer keeps running but the time left stands still.
void timeScript::OnFrame() {
    if (!CanStartTime)
        return;
    if (Timer > 0) {
        // The last step may go below zero: 0.01 left and a step of 0.02 give -0.01, shown as
        // 00:00, and OnFailed first runs on the following frame.
        Timer -= nw::Time::DeltaTime();
        TimeFormat(Timer);
    } else {
        OnFailed.Run();
    }
}

NW_REGISTER_COMPONENT(timeScript) {
    c.Field("Timer", &timeScript::Timer);
    c.Field("TextTime", &timeScript::TextTime);
    c.Field("OnFailed", &timeScript::OnFailed);
    c.Operation("StartTimer", &timeScript::StartTimer);
    c.Operation("StopTimer", &timeScript::StopTimer);
    c.Operation("TimePAuse", &timeScript::TimePAuse);
    c.Operation("TimeResume", &timeScript::TimeResume);
    c.Operation("TimeFormat", &timeScript::TimeFormat);
}
