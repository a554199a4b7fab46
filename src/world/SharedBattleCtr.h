#pragma once
// The gate hub, shared by every gate. This part holds the hit freeze that pooled sounds wait on.
#include "engine/scene/Component.h"

class EffectMgr;

class SharedBattleCtr : public zn::Component {
public:
    // Seconds left of the hit freeze; while above 0 pooled sounds neither time out nor are given back.
    static inline float FixWaitTime = 0;
    // The story that BeginStory starts.
    int BeginStoryID = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {}

    // The hub of the shared object, or none.
    static SharedBattleCtr* GetSharedBattleCtr();
    static EffectMgr* GetSharedEffectMgr();
    void TimeScaleChange(float scale, float lasttime, bool ignoreSelf, bool exclusive);
    // Starts the story BeginStoryID now, or retries every 0.1 s while the player is in the air.
    void BeginStory();
};
