// Hits of attack areas on breakable items and objects.
#include "utility/NotBuilt.h"
#include "world/BreakItemCtr.h"

void BreakItemCtr::ExplodeBreak(const zn::Ref<zn::SceneObject>&, const zn::Ref<zn::SceneObject>&) {
    NotBuilt("BreakItemCtr::ExplodeBreak");
}

void BreakItemCtr::SetShake() { NotBuilt("BreakItemCtr::SetShake"); }

void BreakObject::ExplodeBreak(const zn::Ref<zn::SceneObject>&, const zn::Ref<zn::SceneObject>&) {
    NotBuilt("BreakObject::ExplodeBreak");
}
