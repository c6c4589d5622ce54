#pragma once
// The player's input component on each playable character. So far it carries the switch the rest of
// the scene sets: while CanControl is false the character is told to stand still and no input is read.
#include "platform/component.h"

namespace AS {

class ControllerInputManager : public nw::Component {
public:
    bool CanControl = true;
};

} // namespace AS
