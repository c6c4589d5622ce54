#include "core/destroy_this.h"

#include "platform/class_registry.h"
#include "platform/engine.h"

// Removal waits for the end of the frame, so the other components of a scene being built are never
// pulled from under the loader.
void Destroythis::OnCreate() {
    nw::Destroy(Object());
}

NW_REGISTER_COMPONENT(Destroythis) {}
