/*
 * Builds two lookup maps over the skill table on request and returns references to them. A reload
 * clears and refills the same map, so iterators into it do not survive one.
 */
#include "Model/Logic/skills/LSkills.h"

#include <cstdint>

#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"

namespace Model::Logic {

namespace {

// Role id x 100000 + code, wrapping like the stored keys do for role ids past 21474.
int CodeKey(int roleID, int code) {
    // Role 3 with code 1205 gives 301205. Role 21475 with code 0 gives 2147500000, which wraps to
    // -2147467296.
    const int64_t key = static_cast<int64_t>(roleID) * 100000 + code;
    return static_cast<int32_t>(static_cast<uint32_t>(key));
}

}  // namespace

const LSkills::CodeMap& LSkills::ListAllSkill(bool reload) {
    if (!AllSkillCache.empty() && !reload) return AllSkillCache;
    AllSkillCache.clear();
    auto rows = LBase::ListAll<Entity::ESkills>();
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto role = LObjectIndex::GetRoleByRoleName(rows[i].CharName);
        // A row whose character name has no role gets no key here, yet it still appears in the map
        // by clip.
        if (!role) continue;
        AllSkillCache.try_emplace(CodeKey(role->ID, rows[i].GetSkillCode()), rows.Shared(i));
    }
    return AllSkillCache;
}

const LSkills::MotionMap& LSkills::AllMotionList(bool reload) {
    if (!AllMotionCache.empty() && !reload) return AllMotionCache;
    AllMotionCache.clear();
    auto rows = LBase::ListAll<Entity::ESkills>();
    for (size_t i = 0; i < rows.size(); ++i)
        AllMotionCache.try_emplace(rows[i].ClipName + "_" + rows[i].CharName, rows.Shared(i));
    return AllMotionCache;
}

}  // namespace Model::Logic
