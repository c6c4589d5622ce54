#pragma once
// Switches its own scene object off at its start, that is the first time the object is enabled.
// Enabling the object again later leaves it on: a start runs only once.
#include "platform/component.h"

class disable_em : public nw::Component {
public:
    void OnStart() override;
};
