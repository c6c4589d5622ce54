#pragma once
// Removes its own scene object as soon as it is created.
#include "platform/component.h"

class Destroythis : public nw::Component {
public:
    void OnCreate() override;
};
