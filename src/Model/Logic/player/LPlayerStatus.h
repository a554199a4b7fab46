#pragma once
// The player's state and the rules on it, reached from everywhere. This part holds the lookup of the player's
// scene object and whose skills a role uses; the rest comes with its own part.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Model::InstanceModel {
class IMRole;
}

namespace Model::Logic {

class LPlayerStatus {
public:
    // The player's scene object, or none while there is no player.
    static zn::Ref<zn::SceneObject> GetCurrentPlayer();
    // The current player's role record, or none while there is no player.
    static std::shared_ptr<InstanceModel::IMRole> GetCurrentPlayerStatus();
    // The role whose skills, initial skills, skill events and cool-downs `roleName` uses: the related name of the
    // role's first row in the related-role table, or none when it has no row.
    static std::optional<std::string> GetSkillRelatedRoleName(std::string_view roleName);
};

}  // namespace Model::Logic
