#pragma once
// A climb sensor ("ClimbTrigger1", "ClimbTrigger2"): a ladder within reach, and for the first sensor a ledge to
// hang from. The digit that ends the object's name says which element of the state record it writes.
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

class CharCtr;

class ClimbTriggerCtr : public zn::Component {
public:
    bool m_ClimbTriggerState = false;  // a climbable ladder is within reach
    int m_LastClimbTriggerFrame = 0;   // the last frame the ladder contact was confirmed

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerStay(const zn::Contact& contact) override;
    void OnTriggerExit(const zn::Contact& contact) override;
    void TriggerExit();
    // Whether the character may take this ladder or ledge now.
    bool CanClimb(CharCtr* ctr, const zn::Ref<zn::Collider>& collider);
    void SetClimbTriggerState(bool b);
};
