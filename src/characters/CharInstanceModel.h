#pragma once
// The status holder on every character object: the character's role record and its active statuses. The status
// engine owns the statuses; the player logic sets the record when it loads or creates one.
#include <memory>
#include <vector>

#include "Model/Entity/StatusFuncType.h"
#include "engine/scene/Component.h"

namespace Model::InstanceModel {
class IMRole;
}
namespace Model::Logic {
class CharStatusRes;
}

class CharInstanceModel : public zn::Component {
public:
    // The character's role record: the saved one for the player and for NPCs that keep their state, a record of
    // its own for everyone else.
    std::shared_ptr<Model::InstanceModel::IMRole> RoleStatus;
    // The active statuses, in the order they were added.
    std::vector<std::shared_ptr<Model::Logic::CharStatusRes>> m_CharStatusResList;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // After `time` seconds the fighting clones of the holder's clone list end.
    void DelayClearReplisome(float time);
    // Whether one of the character's active statuses has a function row of that kind.
    bool IsHaveCurrentStatus(Model::Entity::StatusFuncType kind) const;
};
