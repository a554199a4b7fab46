#pragma once
// Characters on real physics for the controller's tests: a few role rows written by the test, floor boxes, and
// characters made of the components the controller needs (a frictionless body box of mass 100, a state machine
// with the states the tests play, a status holder with a role record).
#include <memory>
#include <string>

#include "Model/Entity/RoleRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/TableFixture.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharacterComponents.h"
#include "characters/LandingTriggerCtr.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "support/CharacterMaker.h"

namespace zn::test {

// Every state the tests play; none has a transition, so a played state stays. The jump states last 1 s; the
// "CS_Land_" skill states play clips of their own names.
inline constexpr const char* kTestStates = R"({
    "defaultState": "StandBy",
    "parameters": [{"name": "InClimbing", "type": "Bool"}, {"name": "CancelInClimbing", "type": "Bool"}],
    "states": [
        {"name": "StandBy", "clip": null}, {"name": "Run", "clip": null}, {"name": "Walk", "clip": null},
        {"name": "Float", "clip": null}, {"name": "Jump1"}, {"name": "Jump2"}, {"name": "Jump3"}, {"name": "Jump4"},
        {"name": "Climbing", "clip": null}, {"name": "ClimbEnd", "clip": null}, {"name": "HoldEdge", "clip": null},
        {"name": "PushPara", "clip": null}, {"name": "PushBox", "clip": null}, {"name": "PullBox", "clip": null},
        {"name": "RunTurn", "clip": null}, {"name": "RunTurn02", "clip": null}, {"name": "Getup", "clip": null},
        {"name": "JumpCrushWall", "clip": null}, {"name": "FloatKnockdown", "clip": null},
        {"name": "CS_Squat_60021", "clip": null}, {"name": "CS_Zirireve_10091", "clip": null},
        {"name": "Landing2", "clip": null}, {"name": "CS_Land_1"}, {"name": "CS_Land_1_End", "clip": null},
        {"name": "CS_Land_2"}, {"name": "CS_Land_2_End", "clip": null}, {"name": "CS_Land_3"}
    ],
    "clips": {"Jump1": {"length": 1}, "Jump2": {"length": 1}, "Jump3": {"length": 1}, "Jump4": {"length": 1},
              "CS_Land_1": {"length": 1, "loop": true}, "CS_Land_2": {"length": 1, "loop": true},
              "CS_Land_3": {"length": 1, "loop": true}}
})";

class CharacterFixture : public TableFixture {
protected:
    static constexpr int kHeroine = 540;
    static constexpr int kMonster = 541;
    static constexpr int kBat = 542;
    static constexpr int kGhost = 543;
    static constexpr int kBoss = 544;
    static constexpr int kStatue = 545;

    void SetUp() override {
        TableFixture::SetUp();
        RegisterEngineComponents();
        RegisterCharacterComponents();
        WriteTable("Role",
                   "ID,RoleName,Type,Species,NeedTurn,ActivityRange,MainBodyCanBeHit,LevelMode\n"
                   "540,Zirireve,Player,Animal,True,Ground,True,Hero\n"
                   "541,Scarecrow,NPC,Animal,True,Ground,True,\n"
                   "542,Bat,NPC,Animal,True,Air,True,\n"
                   "543,Ghost,NPC,Animal,True,Ground,False,\n"
                   "544,Oracle,Boss,Animal,True,Ground,True,\n"
                   "545,Statue,NPC,Animal,False,Ground,True,\n");
        // The heroine's level rows, from which her player controller works out her attributes.
        WriteTable("FightRoleAttribute", "ID,Type,OwnerID,ArmorType\n1,Role,540,Body\n");
        WriteTable("RoleLevel", "ID,ModelName,Level,HPMax,BaseAttack,BaseDefend\n1,Hero,1,100,100,10\n");
        states = AnimatorController::FromText(kTestStates, "TestStates");
    }

    static SceneObject& Floor(float x0, float x1, float top = 0, int layer = 0) {
        return MakeFloor(x0, x1, top, layer);
    }

    // A character with its feet at `feet`. The heroine's object is named as the game finds the player.
    CharCtr& MakeChar(int roleID, Vec3 feet, float movePower = 3000, const char* name = nullptr) {
        const bool heroine = roleID == kHeroine;
        return MakeCharacter({.roleID = roleID,
                              .feet = feet,
                              .name = name      ? name
                                      : heroine ? "Zirireve_Player"
                                                : "Monster",
                              .tag = heroine ? "Player" : "NPC",
                              .movePower = movePower},
                             states);
    }

    static LandingTriggerCtr& AddLandingSensor(CharCtr& c) { return test::AddLandingSensor(c); }

    static void Play(CharCtr& c, const char* state) {
        c.ani->Play(state);
        c.ani->Evaluate();
    }
    static Vec3 Velocity(const CharCtr& c) { return c.body->Velocity(); }

    std::shared_ptr<AnimatorController> states;
};

}  // namespace zn::test
