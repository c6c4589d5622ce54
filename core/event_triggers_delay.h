#pragma once
// Runs its list a set time of game time after each enable; disabling it first cancels that run.
#include "platform/callback_list.h"
#include "platform/component.h"
#include "platform/routine.h"

class EventTriggersDelay : public nw::Component {
public:
    float EnableDelay = 0; // seconds of game time
    nw::CallbackList OnEnableEvent;

    void OnEnable() override;
    void OnDisable() override;

private:
    nw::Routine RunAfterDelay();
    nw::RoutineHandle pending_;
};
