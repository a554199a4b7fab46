#pragma once
// The gate's screen effects.
#include "engine/scene/Component.h"

class EffectMgr : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {}

    void GamePauseWithPause();
    void GameResumeWithPlay();
};
