#pragma once
// A simple pushed projectile that some missile templates carry: it starts from its master's place and is pushed
// once along the master's facing. Its values come from the template; only the type, the master, the force and
// the start place are used.
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zn {
class SceneObject;
}

// clang-format off
#define ZN_MISSILE_TYPE_(X) \
    X(LinearMotion, 0) \
    X(Track, 1) \
    X(Laser, 2)
// clang-format on

ZN_ENUM(MissileType, int, ZN_MISSILE_TYPE_)

class Missile : public zn::Component {
public:
    MissileType m_Type = MissileType::LinearMotion;
    // The character that launched it.
    zn::Ref<zn::SceneObject> m_MissileMaster;
    float m_InitialForce = 0;
    int m_ForceAngle = 0;
    zn::Ref<zn::SceneObject> m_InitialLocalPos;
    float m_LifeTime = 0;
    int m_LifeEffTargetCount = 0;
    int m_LifeEffFreamCount = 0;
    bool m_FollowMother = false;
    bool m_IgloreTerran = false;
    float m_MaxTurnAngle = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_Type", &Missile::m_Type)("m_InitialForce", &Missile::m_InitialForce)("m_ForceAngle",
                                                                                  &Missile::m_ForceAngle);
        f("m_LifeTime", &Missile::m_LifeTime)("m_LifeEffTargetCount", &Missile::m_LifeEffTargetCount);
        f("m_LifeEffFreamCount", &Missile::m_LifeEffFreamCount)("m_FollowMother", &Missile::m_FollowMother);
        f("m_IgloreTerran", &Missile::m_IgloreTerran)("m_MaxTurnAngle", &Missile::m_MaxTurnAngle);
    }

    // At creation: the master and the start place are taken from the scene.
    void OnCreate() override;
    // At the start: moves to the master's place and, for a straight missile, pushes it once.
    void OnFirstFrame() override;
};
