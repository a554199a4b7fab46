#pragma once
// The landing sensor of a character ("LandingTrigger1"): ground under it lands the character, names the ground
// kind, ends the jump and rides moving platforms. A ground contact that is not renewed counts as lost after three
// frame durations.
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

class CharCtr;

class LandingTriggerCtr : public zn::Component {
public:
    bool m_State = false;            // ground is under the sensor
    float m_LastStateTrueFrame = 0;  // seconds left before an unrenewed ground contact is lost
    zn::Ref<::CharCtr> CharCtr;
    bool PreState = false;  // m_State as the previous frame saw it
    zn::Ref<zn::Collider> CurrentCollider;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(const zn::Contact& contact) override;
    void OnTriggerStay(const zn::Contact& contact) override;
    void TriggerExit();
    // One ground contact; entering and staying contacts both come here.
    void TriggerUpdate(const zn::Ref<zn::Collider>& collider);
};
