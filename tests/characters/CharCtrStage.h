#pragma once
// A small stage for the character controller: the heroine and other characters as scene objects with an
// animator, a body and a status holder, a state machine holding the states and parameters the controller uses,
// and the role rows written by the test.
#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "StageBase.h"
#include "StatusRecord.h"
#include "characters/APNH.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharMaterialCtr.h"
#include "characters/CharacterComponents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "skills/CharSkillCtr.h"

namespace chartest {

// Every state the tests play: each plays a clip of its own name, except "Borrowed", which plays another's.
inline const std::vector<std::string> kStates = {"StandBy", "Run",           "Born",          "Float",    "Knockdown",
                                                 "Getup",   "FloatInterupt", "Warp_in",       "Warp_out", "Dead",
                                                 "Dead2",   "StandByWalk",   "NPCStandBy",    "PushPara", "Sprint",
                                                 "Climb",   "Interupt0",     "CS_Test_1_End", "Jump1"};

inline std::string ControllerText(float clipLength) {
    std::string params;
    const char* ints[] = {"StandBy",       "Moving",    "Jumping",       "ClimbMoving", "Climbing",
                          "ClimbEnd",      "JumpTimes", "Float",         "RunTurn",     "JumpFromWall",
                          "JumpCrushWall", "PushPara",  "HandController"};
    const char* floats[] = {"MoveSpeedAbs",  "ClimbEndDelay", "GroundTiltAngle", "StandbyState",
                            "InRunLastTime", "DownSpeed",     "FloatLastTime"};
    const char* bools[] = {"InSkill",     "Disable",   "PushBox",    "PullBox",          "BoundFloat", "IsHoldingEdge",
                           "PassRunStop", "HPRestore", "InClimbing", "CancelInClimbing", "TouchWall",  "Sprint"};
    for (auto* n : ints) params += std::string("{\"name\":\"") + n + "\",\"type\":\"Int\"},";
    for (auto* n : floats) params += std::string("{\"name\":\"") + n + "\",\"type\":\"Float\"},";
    for (auto* n : bools) params += std::string("{\"name\":\"") + n + "\",\"type\":\"Bool\"},";
    std::string states, clips;
    const std::string clip = "{\"length\":" + std::to_string(clipLength) + ",\"loop\":false},";
    for (const auto& s : kStates) {
        states += "{\"name\":\"" + s + "\"},";
        clips += "\"" + s + "\":" + clip;
    }
    states += "{\"name\":\"Borrowed\",\"clip\":\"Run\"},";
    return "{\"defaultState\":\"StandBy\",\"parameters\":[" + params + "],\"states\":[" + states + "],\"clips\":{" +
           clips + "}}";
}

class Stage : public stagetest::Base {
protected:
    void SetUp() override {
        Prepare(
            "ID,RoleName,Type,StandByType,ActivityRange,Species,NeedTurn\n"
            "540,Zirireve,Player,SingleHandKnife,Ground,Animal,true\n"
            "700,Slime,NPC,Normal,Ground,Animal,true\n"
            "701,Bat,NPC,Normal,Air,Animal,true\n"
            "702,Golem,Boss,Normal,Ground,Animal,true\n");
        controller = zn::AnimatorController::FromText(ControllerText(1), "test/Character");
    }

    // A character with an animator, a body without engine gravity and a status holder; active at once.
    CharCtr& MakeChar(const std::string& name, const std::string& role, const std::string& tag = "NPC") {
        // Apart, so that their boxes do not push each other.
        zn::SceneObject& o = Figure(name, tag, controller, {nextX += 10, 0, 0});
        o.AddComponent<zn::BoxCollider>();
        o.AddComponent<CharInstanceModel>();
        o.AddComponent<CharSkillCtr>();
        auto& c = o.AddComponent<CharCtr>();
        c.m_RoleName = role;
        return c;
    }
    CharCtr& MakePlayer() { return MakeChar(Model::Logic::LPlayerStatus::CurrentPlayer, "Zirireve", "Player"); }

    // A status record of one function kind, as the holder keeps it.
    static void Give(CharCtr& c, Model::Entity::StatusFuncType kind, int id) {
        c.model->m_CharStatusResList.push_back(OneRowStatus(kind, id, 10));
    }

    std::shared_ptr<zn::AnimatorController> controller;
    float nextX = 0;
};

}  // namespace chartest
