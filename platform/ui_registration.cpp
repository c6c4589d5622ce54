// Scene-file names of the widget classes and their fields.
#include "platform/class_registry.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_graphic.h"
#include "platform/ui_slider.h"

namespace nw {

// A record rather than a component: UIRect is a plain struct held by value in Graphic, whose
// `rect` field below has this type.
NW_REGISTER_RECORD(UIRect) {
    c.Field("x", &UIRect::x);
    c.Field("y", &UIRect::y);
    c.Field("width", &UIRect::width);
    c.Field("height", &UIRect::height);
}

NW_REGISTER_COMPONENT(Canvas) {
    c.Field("sortingOrder", &Canvas::sortingOrder);
}

NW_REGISTER_COMPONENT(CanvasGroup) {
    c.Field("alpha", &CanvasGroup::alpha);
    c.Field("interactable", &CanvasGroup::interactable);
    c.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    c.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

NW_REGISTER_COMPONENT(Graphic) {
    c.Field("color", &Graphic::color);
    c.Field("rect", &Graphic::rect);
    c.Field("raycastTarget", &Graphic::raycastTarget);
}

NW_REGISTER_COMPONENT(Image) {
    // Only Image's own fields follow; color, rect and raycastTarget are listed once, under
    // Graphic.
    c.Base<Graphic>();
    c.Field("sprite", &Image::sprite);
    c.Field("fillAmount", &Image::fillAmount);
}

NW_REGISTER_COMPONENT(Text) {
    c.Base<Graphic>();
    c.Field("text", &Text::text);
    // An operation is a method that a callback list can call by this name, so the string must stay
    // in step with the scene files that use it.
    c.Operation("SetText", &Text::SetText);
}

NW_REGISTER_COMPONENT(Button) {
    c.Field("interactable", &Button::interactable);
    c.Field("onClick", &Button::onClick);
    c.Field("targetGraphic", &Button::targetGraphic);
}

NW_REGISTER_COMPONENT(Slider) {
    c.Field("minValue", &Slider::minValue);
    c.Field("maxValue", &Slider::maxValue);
    c.Field("wholeNumbers", &Slider::wholeNumbers);
    // Scene files say "value", not the member's name. The entry points at the stored number rather
    // than at SetValue, and Value() applies the bounds on reading.
    c.Field("value", &Slider::m_Value);
    c.Field("onValueChanged", &Slider::onValueChanged);
    c.Operation("SetValue", &Slider::SetValue);
}

} // namespace nw
