#pragma once
// The time line of one NPC action: the action's own event rows, run by frame from its entry. It lives on its own
// object ("StoryObj") and runs its frame-0 rows when it goes, so those are the action's exit events.
#include <memory>

#include "engine/scene/Component.h"

class ActionTimeLine : public zn::Component {
public:
    int m_ActionID = 0;
    float MaxLiftTime = 0;
    int LastFrameExcuted = 0;
    float CurrentLifeTime = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_ActionID", &ActionTimeLine::m_ActionID)("MaxLiftTime", &ActionTimeLine::MaxLiftTime);
    }

    void SetAction(int actionid, float lifeTime);
    // Ties the time line to the action that started it: once that action is gone (replaced, or its NPC's list
    // rebuilt) the time line ends on its next frame, closing rows and all.
    void BindTo(std::weak_ptr<const void> action);
    // Runs the rows of that frame with the time line's object as sender.
    void ExcuteEvent(int frame);
    // Advances the frames; past its life the object goes.
    void OnFrame() override;
    // The frame-0 rows, while the gate's camera still exists (not during a scene change).
    void OnDestroy() override;

private:
    std::weak_ptr<const void> action_;
    bool bound_ = false;
};
