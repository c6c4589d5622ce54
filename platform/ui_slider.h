#pragma once
// A slider: a value kept between a minimum and a maximum (for progress bars and settings).
#include "platform/callback_list.h"
#include "platform/component.h"

namespace nw {

class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    // Runs when SetValue changes the value.
    CallbackList onValueChanged;

    // The stored value within the current bounds (rounded when wholeNumbers is set).
    float Value() const;
    void SetValue(float value);
    // Where the value lies between the bounds, 0..1.
    float NormalizedValue() const;

    // As set in the scene or by SetValue; read it through Value(), which applies the bounds.
    float m_Value = 0;

private:
    float Limit(float value) const;
};

} // namespace nw
