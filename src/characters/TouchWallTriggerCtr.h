#pragma once
// The wall sensor of a character ("TouchWallTrigger"): turns the contacts of its trigger into the wall touch, the
// armed wall jump, the touched climbable wall and the heroine's cling to it, and bumps into other characters.
// The touches decay after a few frames without a confirming stay contact.
#include "engine/scene/Component.h"

class CharCtr;

class TouchWallTriggerCtr : public zn::Component {
public:
    bool m_WallJumpTriggerState = false;    // pressed against a wall in the air: a wall jump may start
    float m_LastColliderFrameCount = 0;     // the last frame the wall touch was set
    float LastTouchSmallThingFrame = 0;     // the last frame a stay contact confirmed it
    float LastColliderMriiorWallFrame = 0;  // the last frame a climbable wall was touched
    bool InTouchMriiorWall = false;         // the heroine clings to a wall
    float m_LastCrashToNpcFrameCount = 0;   // the last frame another character was bumped
    zn::Ref<CharCtr> charCtr;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(const zn::Contact& contact) override;
    void OnTriggerStay(const zn::Contact& contact) override;
    void OnTriggerExit(const zn::Contact& contact) override;
    void SetTouchWall(CharCtr* ctr, bool isTouch, bool isTouchChar);
    void TouchMriiorWall(CharCtr* ctr, bool isTouch, const zn::Ref<zn::SceneObject>& touchObj);
};
