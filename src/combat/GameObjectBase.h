#pragma once
// A world object that a skill spawns (missiles and their kin). This part holds who cast it.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class GameObjectBase : public zn::Component {
public:
    zn::Ref<zn::SceneObject> SkillCaster;
    // The missile row when the object was mounted from a gate row.
    int MissileID = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("MissileID", &GameObjectBase::MissileID);
    }
};
