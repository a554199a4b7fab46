#pragma once
// Guide hints met once per game: their signs are kept, in the order met, in the game record, which is saved with
// the archive. The hint's text and delay are handed over by the callers; nothing is shown here.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Model::Logic {

class LGuide {
public:
    // Records the sign unless guides are switched off, a drama plays or it is held already.
    static void Guide(std::string_view sign, std::string_view Name, float lazytime);
    // As Guide, also with guides switched off.
    static void AddGuide(std::string_view sign, std::string_view Name, float lazytime);
    // As Guide, also during a drama.
    static void OtherGuide(std::string_view sign, std::string_view Name, float lazytime);
    // The hint has been met in this game; false without a loaded game.
    static bool IsGuide(std::string_view sign);
    // Records the hint when the player stands less than 3 units across and 2 up or down from obj, outside dramas.
    // True when it is to be shown; with guides switched off it is recorded and false.
    static bool MeetGuide(const zn::Ref<zn::SceneObject>& obj, std::string_view sign, std::string_view Name);
};

}  // namespace Model::Logic
