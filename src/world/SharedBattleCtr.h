#pragma once
// The gate hub, shared by every gate: owner of the global time scale.
#include "engine/scene/Component.h"

class EffectMgr;

class SharedBattleCtr : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {}

    // The hub of the shared object, or none.
    static SharedBattleCtr* GetSharedBattleCtr();
    static EffectMgr* GetSharedEffectMgr();
    void TimeScaleChange(float scale, float lasttime, bool ignoreSelf, bool exclusive);
};
