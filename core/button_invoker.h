#pragma once
// Lets a callback list press a button: runs the button's click list as a click would, even when the
// button is hidden or not interactable.
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui_button.h"

class ButtonInvoker : public nw::Component {
public:
    nw::Ref<nw::Button> Button;

    void OnClickInvokeButtton();
};
