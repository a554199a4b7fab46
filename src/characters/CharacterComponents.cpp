/*
 * Ties string names to the character component classes and animation-state hooks, so that they can
 * be referred to by name. A single function does all of it: components go to the component
 * registry, hooks to the separate state-hook registry, and it then hands over to the world and
 * skill registrations. One call therefore covers all three groups. Each name is spelled exactly
 * like its class.
 */
#include "characters/CharacterComponents.h"

#include "characters/AutoAnimatorCtr.h"
#include "characters/CharColliderTriggerCtr.h"
#include "characters/CharCtr.h"
#include "characters/CharDeadCtr.h"
#include "characters/CharHPLock.h"
#include "characters/CharHeadTriggerCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharMaterialCtr.h"
#include "characters/CharStateHooks.h"
#include "characters/ClimbTriggerCtr.h"
#include "characters/IgnoreTouchWall.h"
#include "characters/IllusionCtr.h"
#include "characters/LandingTriggerCtr.h"
#include "characters/PlayerController.h"
#include "characters/PlayerStopCtr.h"
#include "characters/RobotCtr.h"
#include "characters/SideWeaponFigure.h"
#include "characters/TouchWallTriggerCtr.h"
#include "engine/scene/ComponentType.h"
#include "skills/RegisterSkills.h"
#include "world/RegisterWorld.h"

void RegisterCharacterComponents() {
    using zn::ComponentType;
    // The only type here that also registers operations. Each one binds a string to a member
    // function, so renaming the method in code leaves the string, and whatever refers to it, as it
    // was.
    ComponentType::Register<CharCtr>("CharCtr")
        .Operation("CharDeadInvoke", &CharCtr::CharDeadInvoke)
        .Operation("CharDeadEnd", &CharCtr::CharDeadEnd)
        .Operation("OfferResurrection", &CharCtr::OfferResurrection);
    ComponentType::Register<CharInstanceModel>("CharInstanceModel");
    ComponentType::Register<PlayerController>("PlayerController");
    ComponentType::Register<CharMaterialCtr>("CharMaterialCtr");
    ComponentType::Register<IllusionCtr>("IllusionCtr");
    ComponentType::Register<CharDeadCtr>("CharDeadCtr");
    // This class has no include of its own above; like PlayerStopTrigger and InGatePlayerHPLocked,
    // it arrives through another of the included headers, so removing a header that looks
    // unrelated can break this function.
    ComponentType::Register<DeadBodyCtr>("DeadBodyCtr");
    ComponentType::Register<TouchWallTriggerCtr>("TouchWallTriggerCtr");
    ComponentType::Register<LandingTriggerCtr>("LandingTriggerCtr");
    ComponentType::Register<CharColliderTriggerCtr>("CharColliderTriggerCtr");
    ComponentType::Register<ClimbTriggerCtr>("ClimbTriggerCtr");
    ComponentType::Register<CharHeadTriggerCtr>("CharHeadTriggerCtr");
    ComponentType::Register<IgnoreTouchWall>("IgnoreTouchWall");
    ComponentType::Register<RobotCtr>("RobotCtr");
    ComponentType::Register<AutoAnimatorCtr>("AutoAnimatorCtr");
    ComponentType::Register<PlayerStopCtr>("PlayerStopCtr");
    ComponentType::Register<PlayerStopTrigger>("PlayerStopTrigger");
    ComponentType::Register<CharHPLock>("CharHPLock");
    ComponentType::Register<SideWeaponFigure>("SideWeaponFigure");
    ComponentType::Register<InGatePlayerHPLocked>("InGatePlayerHPLocked");
    // These two derive from zn::StateHook and are attached to animation states, not to scene
    // objects, hence the other registry.
    zn::StateHook::Register<ClimbEndTrigger>("ClimbEndTrigger");
    zn::StateHook::Register<DisableTimeCtr>("DisableTimeCtr");
    // The gates' level objects, which the characters' templates and courses stand among.
    RegisterWorldComponents();
    RegisterSkillComponents();
}
