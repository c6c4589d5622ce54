#pragma once
// The HUD countdown of timed tasks. Runs on its own frame call while started; once the time is up
// it runs OnFailed on every frame until it is stopped or paused.
#include "platform/callback_list.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui_graphic.h"

#include <string>

class timeScript : public nw::Component {
public:
    float Timer = 0; // seconds left
    nw::Ref<nw::Text> TextTime;
    nw::CallbackList OnFailed;

    // Shows the HUD's time panel and the display and runs from `Index` seconds, whatever the state.
    void StartTimer(float Index);
    // Stops and hides the HUD's time panel.
    void StopTimer();
    // Stops; panel and time left stay.
    void TimePAuse();
    // Runs on from the time left.
    void TimeResume();
    // Writes a time as minutes and seconds, "02:05", never negative.
    void TimeFormat(float displaytime);

    bool IsRunning() const { return CanStartTime; }
    void OnFrame() override;

private:
    bool CanStartTime = false;
};

// "mm:ss" of a time in seconds, with at least two digits each; times below 0 show as 00:00.
std::string FormatCountdown(float seconds);
