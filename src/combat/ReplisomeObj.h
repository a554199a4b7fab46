#pragma once
// A fighting clone of a character. This part holds the attribute set it fights with and whose attacks it makes.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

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
    // A clone that fights close by rather than from afar.
    bool isNearAttackReplisome = false;
    // Clones of kinds 1, 2 and 4 that cannot move refuse horizontal forced moves.
    bool IsCanMove = true;

    // Spawns a fighting clone of the launcher at the position plus the offset, aimed at the target, living
    // `lifetime` seconds. `defaultSkill` and `NotExcuteSkills` are skill codes joined by "#".
    static zn::Ref<zn::SceneObject> GenerateReplisome(const zn::Ref<zn::SceneObject>& Launcher,
                                                      zn::Vec3 behavierPosition, const zn::Ref<zn::SceneObject>& target,
                                                      zn::Vec3 bornOffset, float lifetime,
                                                      const std::string& bornEffect, const std::string& persistEffect,
                                                      const std::string& disappearEffect, bool isCanMove, int type,
                                                      const std::string& defaultSkill, int CreatePercent,
                                                      float attackPer, bool isEndMotion, float damagePer,
                                                      const std::string& NotExcuteSkills, bool isPlayerAttack);

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("isPlayerAttack", &ReplisomeObj::isPlayerAttack);
    }
};
