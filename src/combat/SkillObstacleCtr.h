#pragma once
// An obstacle that a skill raises (layer 2): it blocks characters other than the one that made it.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class SkillObstacleCtr : public zn::Component {
public:
    // The character that made the obstacle.
    zn::Ref<zn::SceneObject> m_Father;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_Father", &SkillObstacleCtr::m_Father);
    }
};
