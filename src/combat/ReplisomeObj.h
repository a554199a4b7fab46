#pragma once
// A fighting clone of a character. This part holds the attribute set it fights with and whose attacks it makes.
#include <memory>

#include "engine/scene/Component.h"

namespace Model::InstanceModel {
class IMRoleAttribute;
}

class ReplisomeObj : public zn::Component {
public:
    // Absent until the clone's creator sets it.
    std::shared_ptr<Model::InstanceModel::IMRoleAttribute> BaseFightAttribute;
    // The clone's attacks count as the player's.
    bool isPlayerAttack = false;
    // The kind of clone; 2 and 4 are the special ones.
    int ReplisomeType = 0;
    // Seconds the clone still lives; at 0 it ends itself on its next update.
    float LifeTime = 0;
    // Clones of kinds 1, 2 and 4 that cannot move refuse horizontal forced moves.
    bool IsCanMove = true;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("isPlayerAttack", &ReplisomeObj::isPlayerAttack);
    }
};
