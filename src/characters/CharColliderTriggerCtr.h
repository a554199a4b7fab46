#pragma once
// The character-overlap sensor ("CharColliderTriggerCtr"): a character in the air passes through the characters
// it overlaps; their collisions come back three frame durations after the last overlap contact.
#include <vector>

#include "engine/scene/Component.h"

class CharCtr;

class CharColliderTriggerCtr : public zn::Component {
public:
    bool m_State = false;                                 // another character overlaps while this one is in the air
    float m_LastStateTrueFrame = 0;                       // seconds left before the overlap counts as ended
    std::vector<zn::Ref<zn::SceneObject>> TouchCharList;  // characters whose collisions this sensor switched off
    zn::Ref<::CharCtr> CharCtr;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerStay(const zn::Contact& contact) override;
    void TriggerExit();
};
