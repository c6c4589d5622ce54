#pragma once
// A carrying zone (a lift, a car seat): what walks in with a listed tag becomes a child of the zone
// and moves with it until it walks out again.
#include "platform/callback_list.h"
#include "platform/component.h"

#include <string>
#include <vector>

class MakeChildEvent : public nw::Component {
public:
    std::vector<std::string> TriggerTags{"Player"};
    nw::CallbackList OnTriggerEnterEvent;
    nw::CallbackList OnTriggerExitEvent;

    void OnTriggerEnter(nw::Collider& other) override;
    void OnTriggerExit(nw::Collider& other) override;
};
