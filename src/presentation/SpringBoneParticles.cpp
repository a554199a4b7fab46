/*
 * Moves a chain of bones one step by Verlet integration: velocity is not stored but is the gap
 * between the current and previous position. ApplyRootForce has to run before Integrate, which
 * adds its result; Constrain then corrects each particle against its parent. Constrain measures
 * the rest length from the captured positions, and TurnParent overwrites them, so a bone's
 * children must be constrained before it is turned.
 */
#include "presentation/SpringBoneParticles.h"

#include <algorithm>
#include <cmath>

namespace springbone {

void ApplyRootForce(Head& h) { h.m_RootForce = (h.m_Gravity + h.m_Force) * h.m_ObjectScale; }

void Integrate(const Head& h, Particle& p) {
    if (p.m_ParentIndex >= 0) {
        const zn::Vec3 v = p.m_Position - p.m_PrevPosition;
        const zn::Vec3 move = h.m_ObjectMove * p.m_Inert;
        // Shifting the previous position by the same move keeps the object's movement out of the
        // next step's velocity.
        p.m_PrevPosition = p.m_Position + move;
        p.m_Position = p.m_Position + v * (1 - p.m_Damping) + h.m_RootForce + move;
    } else {
        p.m_PrevPosition = p.m_Position;
        p.m_Position = p.position;
    }
}

void Constrain(const Head& h, Particle& p, const Particle& p0) {
    const float restLength = glm::length(p0.position - p.position);
    const float weight = std::clamp(h.m_Weight, 0.f, 1.f);
    // At weight 0 this is 1 whatever m_Stiffness holds, so maxLen becomes 0 and the particle sits
    // at its rest point.
    const float stiffness = 1 + (p.m_Stiffness - 1) * weight;
    if (p.m_Elasticity > 0 || stiffness > 0) {
        // The parent's captured matrix, moved to where the parent is simulated.
        zn::Mat4 m = p0.localToWorldMatrix;
        m[3] = zn::Vec4(p0.m_Position, 1);
        const zn::Vec3 rest = zn::Vec3(m * zn::Vec4(p.localPosition, 1));
        p.m_Position += (rest - p.m_Position) * p.m_Elasticity;
        if (stiffness > 0) {
            const zn::Vec3 d = rest - p.m_Position;
            const float len = glm::length(d);
            const float maxLen = restLength * (1 - stiffness) * 2;
            if (len > maxLen) p.m_Position += d * ((len - maxLen) / len);
        }
    }
    const zn::Vec3 dd = p0.m_Position - p.m_Position;
    const float len = glm::length(dd);
    // Length comes last, so it wins over elasticity and stiffness.
    if (len > 0) p.m_Position += dd * ((len - restLength) / len);
}

void TurnParent(Particle& p, Particle& p0) {
    if (p0.childCount <= 1) {
        const zn::Vec3 from = p0.rotation * p.localPosition;
        const zn::Vec3 to = p.m_Position - p0.m_Position;
        p0.rotation = FromToRotation(from, to) * p0.rotation;
    }
    p.position = p.m_Position;
}

zn::Quat FromToRotation(zn::Vec3 from, zn::Vec3 to) {
    const float lf = glm::length(from), lt = glm::length(to);
    if (lf <= 0 || lt <= 0) return {1, 0, 0, 0};
    const zn::Vec3 a = from / lf, b = to / lt;
    const float d = glm::dot(a, b);
    if (d >= 1 - 1e-7f) return {1, 0, 0, 0};
    if (d <= -1 + 1e-7f) {
        // Opposite: half a turn about any axis at right angles to both.
        zn::Vec3 axis = glm::cross(zn::Vec3(1, 0, 0), a);
        if (glm::dot(axis, axis) < 1e-12f) axis = glm::cross(zn::Vec3(0, 1, 0), a);
        axis = glm::normalize(axis);
        return {0, axis.x, axis.y, axis.z};
    }
    const zn::Vec3 c = glm::cross(a, b);
    // The half-angle without trigonometry: at 90 degrees d is 0 and c has length 1, giving w =
    // 0.707, the cosine of 45 degrees.
    return glm::normalize(zn::Quat(1 + d, c.x, c.y, c.z));
}

}  // namespace springbone
