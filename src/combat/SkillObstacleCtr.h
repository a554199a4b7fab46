#pragma once
// An obstacle that a skill raises (layer 2): a timed wall, optionally with a solid sphere, that blocks characters
// other than the one that made it. One that defends destroys every missile within its reach and takes the damage
// out of attack areas launched from beyond it.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class SkillObstacleCtr : public zn::Component {
public:
    // The character that made the obstacle.
    zn::Ref<zn::SceneObject> m_Father;
    // Half the obstacle's width; 0 when it does not defend.
    float distance = 0;
    // The sphere raised with it, or none.
    zn::Ref<zn::SceneObject> Sphere;
    // Seconds left.
    float time = 0;
    // Destroys nearby missiles and strips long-range damage.
    bool isDefendFar = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_Father", &SkillObstacleCtr::m_Father)("distance", &SkillObstacleCtr::distance);
        f("time", &SkillObstacleCtr::time)("isDefendFar", &SkillObstacleCtr::isDefendFar);
    }

    void Init(float range, const zn::Ref<zn::SceneObject>& caster, float Time, bool isClear,
              const zn::Ref<zn::SceneObject>& sphere);
    void OnFrame() override;
    void OnDestroy() override;
};
