#pragma once
// An extra callback list that a scene step attaches to a trigger zone or a button binding for a
// while; the zone or binding runs it when it fires.
#include "platform/callback_list.h"
#include "platform/component.h"

class ConditionalTriggerEvents : public nw::Component {
public:
    nw::CallbackList OnTriggerEvent;

    void OnEvent() { OnTriggerEvent.Run(); }
};
