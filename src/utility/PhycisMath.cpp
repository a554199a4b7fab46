/*
 * Stateless vector and scalar formulas: each result depends on the arguments alone, so the calls
 * need no order.
 */
#include "utility/PhycisMath.h"

#include <algorithm>
#include <cmath>

// Only a time of exactly 0 is caught; a negative time gives a negative speed. Moving 6 units in 2
// gives 3.
float PhycisMath::GetSpeed(zn::Vec3 lastPos, zn::Vec3 newPs, float time) {
    if (time == 0) return 0;
    return glm::distance(lastPos, newPs) / time;
}

zn::Vec3 PhycisMath::GetDir(zn::Vec3 lastPos, zn::Vec3 newPs) { return zn::Normalized(newPs - lastPos); }

float PhycisMath::GetDelta(float a, float b, float c) { return b * b - 4 * a * c; }

float PhycisMath::GetRad(float dis, float angle) { return -(dis * 5 * std::cos(angle * zn::kDeg2Rad)); }

float PhycisMath::GetPom(float a, float b) { return 1 - std::pow(a, b); }

float PhycisMath::GetSqrtOfMath(float a, float b, float d) {
    const float root = std::sqrt(d);
    return std::max((root - b) / (3 * a), (-b - root) / (3 * a));
}
