/*
 * Binds text names to C++ types in two registries, one for components and one for animator state
 * hooks, in a single function without branches or state of its own. CharActionCallBacks
 * additionally gets a table of operations, which ties the names used by clip events to its member
 * functions. The names are plain strings, separate from the C++ identifiers: renaming a class or
 * method in code leaves them as they are, while changing a string cuts off the data that still
 * uses the old one.
 */
#include "skills/RegisterSkills.h"

#include "combat/AreaDetectionCtr.h"
#include "combat/BallisticLauncher.h"
#include "combat/CollisionDestroyTrigger.h"
#include "combat/CopyStatusBaseAreaCtr.h"
#include "combat/CutoffCtr.h"
#include "combat/GameObjectBase.h"
#include "combat/GravityCtr.h"
#include "combat/GravityDamageCtr.h"
#include "combat/LifeConnectionCtr.h"
#include "combat/Missile.h"
#include "combat/MissileBorn.h"
#include "combat/ObstacleBaseOnSideCtr.h"
#include "combat/ObstacleEffectCtr.h"
#include "combat/SkillObstacleCtr.h"
#include "combat/SlingCtr.h"
#include "combat/TriggerObstacleEffectCtr.h"
#include "engine/animation/StateHook.h"
#include "engine/scene/ComponentType.h"
#include "skills/AnimatorEventTrigger.h"
#include "skills/AnimatorSoundEventTrigger.h"
#include "skills/CharActionCallBacks.h"
#include "skills/CharSkillCtr.h"
#include "skills/SkillStateHooks.h"

// Has to run before anything looks these types up by name. A new skill component or hook needs its
// own line here, and its header among the includes, because the template argument names the type
// itself.
void RegisterSkillComponents() {
    using zn::ComponentType;
    // Registered without operations, so this table offers clip events no entry into the command
    // queue; those names belong to CharActionCallBacks below.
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
    // From here on the components have a name only. A method that a clip event should reach would
    // need an Operation entry like those above.
    ComponentType::Register<AreaDetectionCtr>("AreaDetectionCtr");
    ComponentType::Register<AreaChildCtr>("AreaChildCtr");
    ComponentType::Register<SkillAreaTrigger>("SkillAreaTrigger");
    ComponentType::Register<ObstacleEffectCtr>("ObstacleEffectCtr");
    ComponentType::Register<CollisionDestroyTrigger>("CollisionDestroyTrigger");
    ComponentType::Register<GameObjectBase>("GameObjectBase");
    ComponentType::Register<Missile>("Missile");
    // The barriers, fields and slings that skills raise; their templates may carry them.
    ComponentType::Register<ObstacleBaseOnSideCtr>("ObstacleBaseOnSideCtr");
    ComponentType::Register<SkillObstacleCtr>("SkillObstacleCtr");
    ComponentType::Register<TriggerObstacleEffectCtr>("TriggerObstacleEffectCtr");
    ComponentType::Register<GravityCtr>("GravityCtr");
    ComponentType::Register<GravityDamageCtr>("GravityDamageCtr");
    ComponentType::Register<SlingCtr>("SlingCtr");
    ComponentType::Register<CutoffCtr>("CutoffCtr");
    // Missile spawners, launchers, life links and status copiers.
    ComponentType::Register<MissileBorn>("MissileBorn");
    ComponentType::Register<BallisticLauncher>("BallisticLauncher");
    ComponentType::Register<LifeConnectionCtr>("LifeConnectionCtr");
    ComponentType::Register<CopyStatusBaseAreaCtr>("CopyStatusBaseAreaCtr");
    // Hooks go into the StateHook registry, not the component one, so registering a class with the
    // wrong call would leave its name unknown where it is looked up.
    zn::StateHook::Register<AnimatorEventTrigger>("AnimatorEventTrigger");
    zn::StateHook::Register<SkillAnimatorStateTrigger>("SkillAnimatorStateTrigger");
    zn::StateHook::Register<SkillComboTrigger>("SkillComboTrigger");
    zn::StateHook::Register<SkillEndTrigger>("SkillEndTrigger");
    zn::StateHook::Register<AnimatorSoundEventTrigger>("AnimatorSoundEventTrigger");
}
