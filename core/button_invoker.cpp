/*
 * Forwards a callback to the click list of another button; without a button nothing happens.
 */
#include "core/button_invoker.h"

#include "platform/class_registry.h"

void ButtonInvoker::OnClickInvokeButtton() {
    if (Button)
        Button->onClick.Run();
}

NW_REGISTER_COMPONENT(ButtonInvoker) {
    c.Field("Button", &ButtonInvoker::Button);
    c.Operation("OnClickInvokeButtton", &ButtonInvoker::OnClickInvokeButtton);
}
