#pragma once
// A range of two floats, set in scenes (for instance a run speed).
namespace AS {

struct MinMax {
    float min = 0;
    float max = 0;

    MinMax() = default;
    MinMax(float min_, float max_) : min(min_), max(max_) {}

    float Min() const { return min; }
    void SetMin(float value) { min = value; }
    float Max() const { return max; }
    void SetMax(float value) { max = value; }

    // Uniform between min and max, both included, from the shared random generator.
    float RandomValue() const;
    float Clamp(float value) const;
};

} // namespace AS
