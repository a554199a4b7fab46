#pragma once
// Guide hints. This part holds marking a hint as given.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Model::Logic {

class LGuide {
public:
    // The hint has been shown in this game.
    static bool IsGuide(std::string_view sign);
    // Shows the hint when the player stands within 3 units across and 2 up or down of obj, and no drama plays.
    static bool MeetGuide(const zn::Ref<zn::SceneObject>& obj, std::string_view sign, std::string_view Name);
    static void Guide(std::string_view sign, std::string_view Name, float lazytime);
};

}  // namespace Model::Logic
