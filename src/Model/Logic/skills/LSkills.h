#pragma once
// The skill rows as the skill layer looks them up: by role and skill code, and by clip and character name. Both
// caches keep the first row of a key.
#include <memory>
#include <string>
#include <unordered_map>

namespace Model::Entity {
class ESkills;
}

namespace Model::Logic {

class LSkills {
public:
    using CodeMap = std::unordered_map<int, std::shared_ptr<Entity::ESkills>>;
    using MotionMap = std::unordered_map<std::string, std::shared_ptr<Entity::ESkills>>;

    // role row id x 100000 + skill code -> row.
    static inline CodeMap AllSkillCache;
    // ClipName + "_" + CharName -> row.
    static inline MotionMap AllMotionCache;

    // The key-by-code cache, built when empty or when `reload` is set.
    static const CodeMap& ListAllSkill(bool reload);
    // The key-by-clip cache, built the same way.
    static const MotionMap& AllMotionList(bool reload);
};

}  // namespace Model::Logic
