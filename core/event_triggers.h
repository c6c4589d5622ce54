#pragma once
// Runs a list at each point of its own life: creation, every enable, start, every disable.
#include "platform/callback_list.h"
#include "platform/component.h"

class EventTriggers : public nw::Component {
public:
    nw::CallbackList OnAwakeEvent;
    nw::CallbackList OnEnableEvent;
    nw::CallbackList OnStartEvent;
    nw::CallbackList OnDisableEvents;

    void OnCreate() override { OnAwakeEvent.Run(); }
    void OnEnable() override { OnEnableEvent.Run(); }
    void OnStart() override { OnStartEvent.Run(); }
    // Also runs before destruction, while the component is still enabled.
    void OnDisable() override { OnDisableEvents.Run(); }
};
