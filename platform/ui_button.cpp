/*
 * Works out whether a button may be clicked and which graphic stands for it, afresh on each call
 * with nothing cached.
 */
#include "platform/ui_button.h"

#include "platform/scene_object.h"
#include "platform/ui_canvas.h"
#include "platform/ui_graphic.h"

namespace nw {

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && UI::GroupsAllowInteraction(Object());
}

Graphic* Button::TargetGraphic() const {
    if (Graphic* g = targetGraphic.Get())
        return g;
    return Object().Get<Graphic>();
}

} // namespace nw
