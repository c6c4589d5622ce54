#include "platform/ui_input.h"

#include "platform/search.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"

namespace nw::UI {

Graphic* RaycastAt(ScreenPoint point) {
    Graphic* top = nullptr;
    int topOrder = 0;
    detail::ForEachActiveObject([&](SceneObject& object) {
        for (Graphic* g : object.GetAll<Graphic>()) {
            if (!g->Enabled() || !g->raycastTarget || !g->rect.Contains(point))
                continue;
            const Canvas* canvas = object.FindInParents<Canvas>();
            if (!canvas || !canvas->IsActiveAndEnabled() || !GroupsBlockRaycasts(object))
                continue;
            // Objects come in drawing order, so a later graphic of the same order is on top.
            if (!top || canvas->sortingOrder >= topOrder) {
                top = g;
                topOrder = canvas->sortingOrder;
            }
        }
        return false;
    });
    return top;
}

Button* TapAt(ScreenPoint point) {
    Graphic* hit = RaycastAt(point);
    if (!hit)
        return nullptr;
    Button* button = hit->Object().FindInParents<Button>();
    if (!button || !button->IsInteractable())
        return nullptr;
    button->onClick.Run();
    return button;
}

bool Tap(Button& button) {
    Graphic* graphic = button.TargetGraphic();
    if (!graphic)
        return false;
    // The click list may destroy the button; compare before it runs.
    Graphic* hit = RaycastAt(graphic->rect.Centre());
    if (!hit || hit->Object().FindInParents<Button>() != &button)
        return false;
    return TapAt(graphic->rect.Centre()) != nullptr;
}

} // namespace nw::UI
