#pragma once
// NPCs on real physics for the controller's and the chooser's tests: role and action-model rows written by the
// test, a floor, and characters made of what an NPC carries (a body box of mass 100, a state machine with the NPC
// states, a status holder with a role record, a character controller and an NPC controller).
#include <memory>
#include <string>

#include "Model/Entity/RoleRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/TableFixture.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharacterComponents.h"
#include "characters/LandingTriggerCtr.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIContorller.h"
#include "npc/RegisterNpc.h"
#include "support/CharacterMaker.h"

namespace npctest {

// The states every NPC machine has, a few motions of the action rows, and the parameters the controller sets.
// A played state stays, but for "Born", which gives way to the standby after its one second. "NPCWorkBegin"
// lasts one second too.
inline constexpr const char* kNpcStates = R"({
    "defaultState": "NPCStandBy",
    "parameters": [{"name": "NPCState", "type": "Int"}, {"name": "HandController", "type": "Int"},
                   {"name": "SkillID", "type": "Int"}, {"name": "StandbyState", "type": "Float"}],
    "states": [
        {"name": "NPCStandBy", "clip": null}, {"name": "StandBy", "clip": null}, {"name": "Born"},
        {"name": "NPCRun", "clip": null}, {"name": "NPCWalk", "clip": null}, {"name": "Sneak", "clip": null},
        {"name": "NPCWorkBegin"}, {"name": "Idle", "clip": null}
    ],
    "transitions": [{"from": "Born", "to": "NPCStandBy", "exitTime": 1}],
    "clips": {"Born": {"length": 1}, "NPCWorkBegin": {"length": 1}}
})";

class NpcFixture : public zn::test::TableFixture {
protected:
    static constexpr int kHeroine = 540;
    static constexpr int kGuard = 541;
    static constexpr int kBat = 542;
    static constexpr int kFlower = 543;

    void SetUp() override {
        TableFixture::SetUp();
        zn::RegisterEngineComponents();
        RegisterCharacterComponents();
        RegisterNpcComponents();
        WriteTable("Role",
                   "ID,RoleName,Type,Species,NeedTurn,ActivityRange,IgnoreCharCollider,LevelMode,ActionMode\n"
                   "540,Zirireve,Player,Animal,True,Ground,False,Hero,\n"
                   "541,Guard,NPC,Animal,True,Ground,False,Grunt,\n"
                   "542,Bat,NPC,Animal,True,Air,False,Grunt,\n"
                   "543,Flower,NPC,Plant,False,Ground,False,Grunt,\n");
        WriteTable("FightRoleAttribute",
                   "ID,Type,OwnerID,ArmorType\n1,Role,540,Body\n2,Role,541,Body\n3,Role,542,Body\n4,Role,543,Body\n");
        WriteTable("RoleLevel",
                   "ID,ModelName,Level,HPMax,BaseAttack,BaseDefend\n1,Hero,1,100,100,10\n2,Grunt,1,100,10,10\n");
        states = zn::AnimatorController::FromText(kNpcStates, "NpcStates");
    }

    static zn::SceneObject& Floor(float x0, float x1, float top = 0) { return zn::test::MakeFloor(x0, x1, top); }

    // A character with its feet at `feet` and its landing sensor, without an NPC controller.
    CharCtr& MakeChar(int roleID, zn::Vec3 feet, const char* name = "Npc") {
        CharCtr& c = zn::test::MakeCharacter({.roleID = roleID,
                                              .feet = feet,
                                              .name = name,
                                              .tag = roleID == kHeroine ? "Player" : "NPC",
                                              .gravity = true},
                                             states);
        zn::test::AddLandingSensor(c);
        return c;
    }

    // A character with an NPC controller whose model knows its controller, as the first activation leaves it.
    AIContorller& MakeNpc(int roleID, zn::Vec3 feet = zn::Vec3(0), const char* name = "Npc") {
        CharCtr& c = MakeChar(roleID, feet, name);
        auto& ai = c.Owner().AddComponent<AIContorller>();
        ai.charCtr = &c;
        ai.imNPC->AICtr = &ai;
        return ai;
    }

    // The heroine, standing on her own: the controller works only while a current player exists.
    CharCtr& MakePlayer(zn::Vec3 feet = {30, 0, 0}) { return MakeChar(kHeroine, feet, "Zirireve_Player"); }

    std::shared_ptr<zn::AnimatorController> states;
};

}  // namespace npctest
