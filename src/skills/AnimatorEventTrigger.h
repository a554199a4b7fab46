#pragma once
// The frame-event hook of skill and action states: turns the state's normalized time into standard frames of
// 1/60 s and runs, through the executor, every frame number passed since its last call (the first frame is 1);
// frame -1 when the state is left and -2 while the key of a hold skill is up. It also keeps the bookkeeping of
// some movement states and gives the life of the heal state.
#include <memory>
#include <string>

#include "engine/animation/StateHook.h"
#include "engine/core/Ref.h"

class CharActionCallBacks;
class CharCtr;
class CharInstanceModel;
namespace zn {
class SceneObject;
}
namespace Model::Entity {
class ESkills;
}
namespace Model::InstanceModel {
class IMRoleSkillCast;
}

class AnimatorEventTrigger : public zn::StateHook {
public:
    using CastPtr = std::shared_ptr<Model::InstanceModel::IMRoleSkillCast>;

    // The last frame run in this entry of the state.
    int m_PreFrame = 0;
    // A non-looping state has passed its end and its last frame has run.
    bool IsEnd = false;
    // The role whose frame events run (the related role when there is one); set at the first entry and kept.
    std::string charName;
    std::string m_CurrentStateName;
    int recoveredHp = 0;
    int willRecoverHP = 0;
    // The state's length in frames; -1 until it is known. Kept only when finite and above 0, so a state first
    // entered at speed 0 works it out again later.
    float totalFrame = -1;
    // Returned to the audio pool when the state is left; nothing sets it.
    zn::Ref<zn::SceneObject> skillendSoundObj;
    zn::Ref<CharActionCallBacks> charActionCallBacks;
    zn::Ref<CharInstanceModel> charInstanceModel;
    zn::Ref<CharCtr> charCtr;
    // The cast whose skill's clip is this state.
    CastPtr currentSkillCast;
    // The cast whose skill this state belongs to (its own state or its end state).
    CastPtr relatedSkillCast;
    // The skill row whose clip is this state; looked up once.
    std::shared_ptr<Model::Entity::ESkills> currentSkillEntity;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    void OnStateEnter(zn::Animator& animator, const zn::AnimatorStateInfo& state) override;
    void OnStateUpdate(zn::Animator& animator, const zn::AnimatorStateInfo& state) override;
    void OnStateExit(zn::Animator& animator, const zn::AnimatorStateInfo& state) override;

    // Finds this state's skill row and the casts of it, once per hook.
    void GetSkill(CharInstanceModel* cctr, const std::string& currentState);
    // The emphasis of the state's skill: the cast's, else the status engine's for the skill, else 0.
    int GetEmphasisId(zn::Animator& animator, const CastPtr& currentSkill);
};
