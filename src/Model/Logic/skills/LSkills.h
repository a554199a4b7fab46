#pragma once
// The skill rows as the skill layer looks them up.
#include <memory>
#include <string>
#include <unordered_map>

namespace Model::Entity {
class ESkills;
}

namespace Model::Logic {

class LSkills {
public:
    using MotionMap = std::unordered_map<std::string, std::shared_ptr<Entity::ESkills>>;

    // Every skill row under ClipName + "_" + CharName (the first row of a key wins), built on first use or when
    // `reload` is set.
    static const MotionMap& AllMotionList(bool reload);
};

}  // namespace Model::Logic
