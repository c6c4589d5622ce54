/*
 * Deactivates the whole scene object, not just this component.
 */
#include "core/disable_em.h"

#include "platform/class_registry.h"
#include "platform/scene_object.h"

void disable_em::OnStart() {
    Object().SetActive(false);
}

NW_REGISTER_COMPONENT(disable_em) {}
