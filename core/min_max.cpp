/*
 * Draws from and clamps to a float range.
 */
#include "core/min_max.h"

#include "platform/class_registry.h"
#include "platform/random.h"

namespace AS {

float MinMax::RandomValue() const {
    return nw::Random::Range(min, max);
}

float MinMax::Clamp(float value) const {
    // The lower bound is tested first, so it wins when min is above max.
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

NW_REGISTER_RECORD(MinMax) {
    c.Field("min", &MinMax::min);
    c.Field("max", &MinMax::max);
}

} // namespace AS
