#pragma once
// The skill events' actions. This part holds the floating numbers shown over characters.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

class SkillEventsAct {
public:
    // Sets the target character's m_DisableLastTime; nothing for an object without a character controller.
    static void AddDisableToChar(const zn::Ref<zn::SceneObject>& tar, float DisableTime);
    // The grab-and-throw event: the launcher throws the receiver over `distance` (negative: away from it).
    static void GraspTheCast(const zn::Ref<zn::SceneObject>& launcher, const zn::Ref<zn::SceneObject>& receiver,
                             const std::string& motionName, int interuptForce, float distance, float moveTime,
                             float disableTime, const std::string& attForward, bool isReflectForward,
                             float speedChange);
    // A floating number of kind `i` (1 damage, 3 heal, 4 poison, 5 burn) at `position`; nothing for 0 or an
    // inactive object.
    static void HpFace(int i, zn::Vec3 position, int HpNumber, bool isPlayer, const zn::Ref<zn::SceneObject>& behitObj);
};
