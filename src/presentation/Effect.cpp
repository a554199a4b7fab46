#include "presentation/Effect.h"

#include "engine/scene/SceneObject.h"
#include "utility/NotBuilt.h"

zn::Ref<zn::SceneObject> Effect::PlayEffectByBindObj(const std::string&, const zn::Ref<zn::SceneObject>&, bool, bool,
                                                     const std::string&, int, int, float, bool, bool) {
    NotBuilt("Effect::PlayEffectByBindObj");
    return nullptr;
}
