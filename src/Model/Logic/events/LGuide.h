#pragma once
// Guide hints. This part holds marking a hint as given.
#include <string_view>

#include "engine/core/Ref.h"

namespace zn {
class SceneObject;
}

namespace Model::Logic {

class LGuide {
public:
    static void Guide(std::string_view sign, std::string_view Name, float lazytime);
    // Records the sign when the player stands near obj.
    static bool MeetGuide(const zn::Ref<zn::SceneObject>& obj, std::string_view sign, std::string_view Name);
};

}  // namespace Model::Logic
