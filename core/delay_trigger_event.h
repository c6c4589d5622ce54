#pragma once
// Runs its list a given time after TriggerEvent, optionally counting the seconds down on screen.
#include "platform/callback_list.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/ui_graphic.h"

class DelayTriggerEvent : public nw::Component {
public:
    nw::CallbackList Events;
    nw::Ref<nw::Text> TimerText; // where the count-down shows; none waits silently

    // Each call starts its own count, so two calls run Events twice.
    void TriggerEvent(float time);

private:
    nw::Routine WaitSilently(float time);
    nw::Routine CountDown(float time);
};
