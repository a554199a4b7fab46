#pragma once
// The one way the game plays visual effects by name: effects are taken from the effect pool and placed on an
// object, one of its bones or a world position.
#include <string>

#include "engine/core/Ref.h"

namespace zn {
class SceneObject;
}

class Effect {
public:
    // The named effect at the object (at its child or bone `pointName` when given and found, at the top of its box
    // when showBoxTop), following it when IsFollow; with effType above 0 on a character the effect is also entered
    // in the character's effect list. None when the effect cannot be made.
    static zn::Ref<zn::SceneObject> PlayEffectByBindObj(const std::string& EffPrefabName,
                                                        const zn::Ref<zn::SceneObject>& GameObjectPos, bool IsFollow,
                                                        bool IsUnScale, const std::string& pointName, int effType,
                                                        int skillID, float delayTime, bool showBoxTop,
                                                        bool skillEndDestroy);
};
