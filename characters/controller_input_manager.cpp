/*
 * Registers CanControl under its name, so the class registry knows the field.
 */
#include "characters/controller_input_manager.h"

#include "platform/class_registry.h"

namespace AS {

NW_REGISTER_COMPONENT(ControllerInputManager) {
    c.Field("CanControl", &ControllerInputManager::CanControl);
}

} // namespace AS
