#pragma once
// The hooks of a skill's own states: the in-skill flag, the cost of entering a skill state and the combo window
// with the end of the skill in its end state.
#include <string>

#include "engine/animation/StateHook.h"

// In-skill on entry, off on exit.
class SkillAnimatorStateTrigger : public zn::StateHook {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    void OnStateEnter(zn::Animator& animator, const zn::AnimatorStateInfo& state) override;
    void OnStateExit(zn::Animator& animator, const zn::AnimatorStateInfo& state) override;
};

// On a skill's main state: in-skill on, the state's energy, the cast count and the turning rules. The state
// charges its own m_EnergyCost, which need not be the row's EnergyValue that the start checked.
class SkillComboTrigger : public zn::StateHook {
public:
    int m_EnergyCost = 0;
    // The cost after reductions, last worked out.
    float m_currentEnergyCost = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_EnergyCost", &SkillComboTrigger::m_EnergyCost);
    }

    void OnStateEnter(zn::Animator& animator, const zn::AnimatorStateInfo& state) override;
    void OnStateUpdate(zn::Animator& animator, const zn::AnimatorStateInfo& state) override;
    void OnStateExit(zn::Animator& animator, const zn::AnimatorStateInfo& state) override;
};

// On a skill's end state: opens the combo window and ends the skill at m_SkillEndPos of normalized time, or on
// leaving the state.
class SkillEndTrigger : public zn::StateHook {
public:
    float m_SkillEndPos = 0.5f;
    std::string m_Clipname;
    bool IsEndExcuted = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_SkillEndPos", &SkillEndTrigger::m_SkillEndPos);
    }

    void OnStateEnter(zn::Animator& animator, const zn::AnimatorStateInfo& state) override;
    void OnStateUpdate(zn::Animator& animator, const zn::AnimatorStateInfo& state) override;
    void OnStateExit(zn::Animator& animator, const zn::AnimatorStateInfo& state) override;
};
