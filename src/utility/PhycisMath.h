#pragma once
// Small formulas of motion kept in the toolbox.
#include "engine/core/Math.h"

class PhycisMath {
public:
    // Distance over time; 0 when time is 0.
    static float GetSpeed(zn::Vec3 lastPos, zn::Vec3 newPs, float time);
    // The unit vector from lastPos to newPs (zero when they are the same point).
    static zn::Vec3 GetDir(zn::Vec3 lastPos, zn::Vec3 newPs);
    // b × b − 4 × a × c.
    static float GetDelta(float a, float b, float c);
    // −(dis × 5 × cos(angle in degrees)).
    static float GetRad(float dis, float angle);
    // 1 − a to the power b.
    static float GetPom(float a, float b);
    // The larger of (√d − b) / (3a) and (−b − √d) / (3a).
    static float GetSqrtOfMath(float a, float b, float d);
    static zn::Vec3 GetHitPoint() { return zn::Vec3(0); }
};
