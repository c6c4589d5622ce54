#pragma once
// Two small components for the engine demo scene: a clock whose routine counts seconds and
// rings a callback list, and a lamp whose operations the list calls.
#include "platform/callback_list.h"
#include "platform/component.h"

#include <string>

namespace nw::demo {

class DemoClock : public Component {
public:
    int RingAt = 3; // seconds of game time until the list runs
    CallbackList OnRing;

    void OnStart() override;

private:
    Routine Count();
};

class DemoLamp : public Component {
public:
    std::string Label = "lamp";
    void Toggle();
    void Say(std::string text);

private:
    bool on_ = false;
};

} // namespace nw::demo
