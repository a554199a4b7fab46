#include "Model/Logic/events/LGuide.h"

#include "utility/NotBuilt.h"

namespace Model::Logic {

bool LGuide::IsGuide(std::string_view) {
    NotBuilt("LGuide::IsGuide");
    return false;
}

bool LGuide::MeetGuide(const zn::Ref<zn::SceneObject>&, std::string_view, std::string_view) {
    NotBuilt("LGuide::MeetGuide");
    return false;
}

void LGuide::Guide(std::string_view, std::string_view, float) { NotBuilt("LGuide::Guide"); }

}  // namespace Model::Logic
