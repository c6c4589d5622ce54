#pragma once
// A button: a click list run when a touch reaches it while it is interactable. The click list keeps
// the calls set in the scene apart from listeners added at run time (see CallbackList).
#include "platform/callback_list.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace nw {

class Graphic;

class Button : public Component {
public:
    bool interactable = true;
    CallbackList onClick;
    // The graphic whose rectangle the button occupies; the first graphic of its object when unset.
    Ref<Graphic> targetGraphic;

    // Enabled, active, its own flag set and no canvas group above it forbidding interaction.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const;
};

} // namespace nw
