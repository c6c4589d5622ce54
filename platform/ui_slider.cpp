/*
 * Leaves the stored number alone when the bounds change, since each read limits it afresh.
 */
#include "platform/ui_slider.h"

#include "platform/math.h"

#include <algorithm>
#include <cmath>

namespace nw {

float Slider::Limit(float value) const {
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    float v = Mathf::Clamp(value, low, high);
    if (wholeNumbers)
        v = std::round(v);
    return v;
}

float Slider::Value() const {
    return Limit(m_Value);
}

void Slider::SetValue(float value) {
    // The old value is taken with its bounds applied, so setting 5 on a slider already at its
    // maximum of 1 runs no callbacks.
    const float before = Value();
    m_Value = Limit(value);
    if (m_Value != before)
        onValueChanged.Run();
}

float Slider::NormalizedValue() const {
    return Mathf::InverseLerp(minValue, maxValue, Value());
}

} // namespace nw
