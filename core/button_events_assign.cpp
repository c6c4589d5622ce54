#include "core/button_events_assign.h"

#include "core/ui_manager.h"
#include "platform/class_registry.h"
#include "platform/scene_object.h"

namespace AS {

void ButtonEventsAssign::AssignEvents() {
    if (!Button)
        if (UIManager* hud = UIManager::Instance())
            Button = hud->ActionButton; // kept from now on, even if the HUD changes it
    if (!Button)
        return;
    Button->Object().SetActive(true);
    // Clicks wired in the scene stay; only run-time bindings of earlier steps go.
    Button->onClick.RemoveAllListeners();
    // The button may outlive this component (the HUD's button does), so the handler checks.
    Button->onClick.AddListener([self = nw::Ref<ButtonEventsAssign>(this)] {
        if (self)
            self->OnClicked();
    });
}

void ButtonEventsAssign::OnClicked() {
    OnButtonClick.Run();
    if (ConditionalEvents)
        ConditionalEvents->OnTriggerEvent.Run();
    if (!Button)
        return;
    Button->onClick.RemoveAllListeners();
    Button->Object().SetActive(false);
}

NW_REGISTER_COMPONENT(ButtonEventsAssign) {
    c.Field("Button", &ButtonEventsAssign::Button);
    c.Field("OnButtonClick", &ButtonEventsAssign::OnButtonClick);
    c.Field("ConditionalEvents", &ButtonEventsAssign::ConditionalEvents);
    c.Operation("AssignEvents", &ButtonEventsAssign::AssignEvents);
    c.Operation("AddConditionalEvent", &ButtonEventsAssign::AddConditionalEvent);
    c.Operation("RemoveConditionalEvent", &ButtonEventsAssign::RemoveConditionalEvent);
}

} // namespace AS
