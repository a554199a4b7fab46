#pragma once
// Hooks that the character animation machines put on their states: the climb over a ladder's top, and the
// stretching of an interrupt animation over the disable time.
#include "engine/animation/StateHook.h"

// On the climb-end state: entering it starts the move onto the top, leaving it ends the move.
class ClimbEndTrigger : public zn::StateHook {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    void OnStateEnter(zn::Animator& animator, const zn::AnimatorStateInfo& state) override;
    void OnStateExit(zn::Animator& animator, const zn::AnimatorStateInfo& state) override;
};

// On the interrupt states: with the character's m_StartInterupt set, the animation speed makes the state span
// the disable time.
class DisableTimeCtr : public zn::StateHook {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    void OnStateEnter(zn::Animator& animator, const zn::AnimatorStateInfo& state) override;
};
