#pragma once
// The player's state and the rules on it. This part holds whose skills a role uses.
#include <optional>
#include <string>
#include <string_view>

namespace Model::Logic {

class LPlayerStatus {
public:
    // The role whose skills, initial skills, skill events and cool-downs `roleName` uses: the related name of the
    // role's first row in the related-role table, or none when it has no row.
    static std::optional<std::string> GetSkillRelatedRoleName(std::string_view roleName);
};

}  // namespace Model::Logic
