#include "skills/RegisterSkills.h"

#include "combat/AreaDetectionCtr.h"
#include "combat/BallisticLauncher.h"
#include "combat/CollisionDestroyTrigger.h"
#include "combat/CopyStatusBaseAreaCtr.h"
#include "combat/GameObjectBase.h"
#include "combat/LifeConnectionCtr.h"
#include "combat/Missile.h"
#include "combat/MissileBorn.h"
#include "combat/ObstacleEffectCtr.h"
#include "engine/animation/StateHook.h"
#include "engine/scene/ComponentType.h"
#include "skills/AnimatorEventTrigger.h"
#include "skills/AnimatorSoundEventTrigger.h"
#include "skills/CharActionCallBacks.h"
#include "skills/CharSkillCtr.h"
#include "skills/SkillStateHooks.h"

void RegisterSkillComponents() {
    using zn::ComponentType;
    ComponentType::Register<CharSkillCtr>("CharSkillCtr");
    // The receivers that the characters' clip events name.
    ComponentType::Register<CharActionCallBacks>("CharActionCallBacks")
        .Operation("AddForce", &CharActionCallBacks::AddForce)
        .Operation("AddRelativeForce", &CharActionCallBacks::AddRelativeForce)
        .Operation("AddJumpForce", &CharActionCallBacks::AddJumpForce)
        .Operation("LaunchMissile", &CharActionCallBacks::LaunchMissile)
        .Operation("SkillHitRange", &CharActionCallBacks::SkillHitRange)
        .Operation("SkillEventBaseOnArea", &CharActionCallBacks::SkillEventBaseOnArea)
        .Operation("SkillActionEnd", &CharActionCallBacks::SkillActionEnd)
        .Operation("MissionSuccess", &CharActionCallBacks::MissionSuccess)
        .Operation("SkillEvent", &CharActionCallBacks::SkillEvent)
        .Operation("BossEventBaseOnPart", &CharActionCallBacks::BossEventBaseOnPart)
        .Operation("BossEvent", &CharActionCallBacks::BossEvent)
        .Operation("BossPartEvent", &CharActionCallBacks::BossPartEvent);
    ComponentType::Register<AreaDetectionCtr>("AreaDetectionCtr");
    ComponentType::Register<AreaChildCtr>("AreaChildCtr");
    ComponentType::Register<SkillAreaTrigger>("SkillAreaTrigger");
    ComponentType::Register<ObstacleEffectCtr>("ObstacleEffectCtr");
    ComponentType::Register<CollisionDestroyTrigger>("CollisionDestroyTrigger");
    // Missile spawners, launchers, life links and status copiers.
    ComponentType::Register<MissileBorn>("MissileBorn");
    ComponentType::Register<BallisticLauncher>("BallisticLauncher");
    ComponentType::Register<LifeConnectionCtr>("LifeConnectionCtr");
    ComponentType::Register<CopyStatusBaseAreaCtr>("CopyStatusBaseAreaCtr");
    ComponentType::Register<GameObjectBase>("GameObjectBase");
    ComponentType::Register<Missile>("Missile");
    zn::StateHook::Register<AnimatorEventTrigger>("AnimatorEventTrigger");
    zn::StateHook::Register<SkillAnimatorStateTrigger>("SkillAnimatorStateTrigger");
    zn::StateHook::Register<SkillComboTrigger>("SkillComboTrigger");
    zn::StateHook::Register<SkillEndTrigger>("SkillEndTrigger");
    zn::StateHook::Register<AnimatorSoundEventTrigger>("AnimatorSoundEventTrigger");
}
