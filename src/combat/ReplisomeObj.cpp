#include "combat/ReplisomeObj.h"

#include "utility/NotBuilt.h"

zn::Ref<zn::SceneObject> ReplisomeObj::GenerateReplisome(const zn::Ref<zn::SceneObject>&, zn::Vec3,
                                                         const zn::Ref<zn::SceneObject>&, zn::Vec3, float,
                                                         const std::string&, const std::string&, const std::string&,
                                                         bool, int, const std::string&, int, float, bool, float,
                                                         const std::string&, bool) {
    NotBuilt("ReplisomeObj::GenerateReplisome");
    return nullptr;
}
