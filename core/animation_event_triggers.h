#pragma once
// Named animation events: an animation (through the humanoid's action) reports an event by name and
// the list registered under that name runs.
#include "platform/callback_list.h"
#include "platform/component.h"

#include <string>
#include <vector>

namespace AS {

struct AnimationEvents {
    std::string EventCallBack; // the event name
    nw::CallbackList OnEventCallBack;
};

class AnimationEventTriggers : public nw::Component {
public:
    std::vector<AnimationEvents> AnimationCallBacks;

    // Runs the list of the first entry named `str` (exact comparison); later entries of the same
    // name never run.
    void EventTrigger(std::string str);
};

} // namespace AS
