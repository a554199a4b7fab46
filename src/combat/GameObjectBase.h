#pragma once
// A world object that a skill spawns (missiles and their kin). This part holds who cast it.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Model::Entity {
class EGameObject;
}

class GameObjectBase : public zn::Component {
public:
    zn::Ref<zn::SceneObject> SkillCaster;
    // The missile row when the object was mounted from a gate row.
    int MissileID = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("MissileID", &GameObjectBase::MissileID);
    }

    // ---- What the skill events bind to the missile ----
    // Effects played for the missile; they end with it.
    std::vector<zn::Ref<zn::SceneObject>> EffectObjManager;
    // Records a sound of the missile that ends `time` seconds after the missile does.
    void AddSoundObj(const zn::Ref<zn::SceneObject>& obj, float time);

    // ---- What skill events change while the missile flies ----
    // Seconds the missile holds still; a paused missile neither ages nor runs its events.
    float PauseMoveTime = 0;
    // The missile faces right.
    bool StartForward = false;
    // The missile's table row.
    std::shared_ptr<Model::Entity::EGameObject> GetMissleInfo();
};
