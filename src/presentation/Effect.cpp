#include "presentation/Effect.h"

#include "utility/NotBuilt.h"

void Effect::AutoPlayOnHitEffect(const std::string&, const std::string&, zn::Vec3, const ObjRef&, bool, bool) {
    NotBuilt("Effect::AutoPlayOnHitEffect");
}

Effect::ObjRef Effect::PlayEffectByBindObj(const std::string&, const ObjRef&, bool, bool,
                                           const std::optional<std::string>&, int, int, float, bool, bool) {
    NotBuilt("Effect::PlayEffectByBindObj");
    return nullptr;
}

void Effect::PlayEffectbyCharPart(const std::string&, const ObjRef&, bool, int, int, float, bool) {
    NotBuilt("Effect::PlayEffectbyCharPart");
}

Effect::ObjRef Effect::PlayEffectByWorldPos(const std::string&, zn::Vec3, const ObjRef&, bool, bool, int, float, bool) {
    NotBuilt("Effect::PlayEffectByWorldPos");
    return nullptr;
}

Effect::ObjRef Effect::PlayEffectByViewPos(const std::string&, zn::Vec3, const ObjRef&, bool, int, float) {
    NotBuilt("Effect::PlayEffectByViewPos");
    return nullptr;
}

Effect::ObjRef Effect::PlayEffectByScreenPos(const std::string&, zn::Vec3, const ObjRef&, bool, int, float) {
    NotBuilt("Effect::PlayEffectByScreenPos");
    return nullptr;
}

void Effect::AutoPlayOnHitDeadEffect(const std::string&, const std::string&, zn::Vec3, const ObjRef&, bool) {
    NotBuilt("Effect::AutoPlayOnHitDeadEffect");
}

bool Effect::IsPlayerEffect(const ObjRef&) {
    NotBuilt("Effect::IsPlayerEffect");
    return false;
}
