#pragma once
// A small street for the townsfolk's actions: a floor, an NPC with a body, sensors, a status holder with its role
// record, a state machine holding the motions the actions ask for (begin motions run into their loops, the loops
// leave for their end motions when "NPCState" asks, the ends hold a moment before standby) and an NPC controller
// that stays switched off, so the test alone drives the action and moves the body.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/TableFixture.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharStatesParams.h"
#include "characters/CharacterComponents.h"
#include "characters/LandingTriggerCtr.h"
#include "characters/TouchWallTriggerCtr.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIContorller.h"
#include "npc/IMNPC.h"
#include "skills/CharActionCallBacks.h"
#include "skills/CharSkillCtr.h"
#include "support/CharacterMaker.h"

namespace towntest {

constexpr int kTownsman = 630;
constexpr int kHeroine = 540;
// An action row that owns event rows, so its runs have a time line.
constexpr int kTimedAction = 900;

inline std::string StateMachine() {
    struct S {
        const char* name;
        bool loop;
    };
    const S states[] = {{"StandBy", true},
                        {"NPCStandBy", true},
                        {"NPCWalk", true},
                        {"NPCRun", true},
                        {"NPCTalk", false},
                        {"NPCXiuXian1", false},
                        {"NPCXiuXian2", false},
                        {"NPCWorkBegin", false},
                        {"NPCWork", true},
                        {"NPCWorkEnd", false},
                        {"NPCSitDownBegin", false},
                        {"NPCSitDown", true},
                        {"NPCSitDownEnd", false},
                        {"NPCLayDownBegin", false},
                        {"NPCLayDown", true},
                        {"NPCLayDownEnd", false},
                        {"Dance", true},
                        {"BowBegin", false},
                        {"Bow", true},
                        {"BowEnd", false}};
    std::string list, clips;
    for (const S& s : states) {
        list += std::string("{\"name\":\"") + s.name + "\"},";
        clips += std::string("\"") + s.name + "\":{\"length\":0.5,\"loop\":" + (s.loop ? "true" : "false") + "},";
    }
    list.pop_back();
    clips.pop_back();
    std::string transitions;
    const struct {
        const char* loop;
        int endState;
    } phases[] = {{"NPCWork", 7}, {"NPCSitDown", 9}, {"NPCLayDown", 11}, {"Bow", 7}};
    for (const auto& p : phases) {
        const std::string loop = p.loop;
        transitions += "{\"from\":\"" + loop + "Begin\",\"to\":\"" + loop + "\",\"exitTime\":1},";
        transitions += "{\"from\":\"" + loop + "\",\"to\":\"" + loop +
                       "End\",\"conditions\":[{\"parameter\":\"NPCState\",\"mode\":\"Equals\",\"threshold\":" +
                       std::to_string(p.endState) + "}]},";
        transitions += "{\"from\":\"" + loop + "End\",\"to\":\"NPCStandBy\",\"exitTime\":1.5},";
    }
    // The character's own standby gives way to the town idle, as in the game's machines.
    transitions += R"({"from":"StandBy","to":"NPCStandBy","exitTime":1})";
    return R"({"defaultState":"NPCStandBy","parameters":[{"name":"NPCState","type":"Int"},)"
           R"({"name":"HandController","type":"Int"},{"name":"SkillID","type":"Int"},)"
           R"({"name":"StandbyState","type":"Float"}],"states":[)" +
           list + "],\"transitions\":[" + transitions + "],\"clips\":{" + clips + "}}";
}

class Street : public zn::test::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        zn::RegisterEngineComponents();
        RegisterCharacterComponents();
        WriteTable("Role",
                   "ID,RoleName,Type,LevelMode,ActivityRange,Species,NeedTurn,SideNum\n"
                   "630,NPC_Townsman,StandNPC,Townsman,Ground,Animal,true,NonStandPoint\n"
                   "540,Zirireve,Player,Heroine,Ground,Animal,true,Player\n");
        WriteTable("RoleLevel", "ID,ModelName,Level,HPMax\n1,Townsman,1,77\n2,Townsman,2,88\n3,Heroine,1,200\n");
        Model::DAL::StatusManager::Instance().GStatus = std::make_shared<Model::InstanceModel::IMGame>();
        states = zn::AnimatorController::FromText(StateMachine(), "test/Townsfolk");
        // A long floor whose top is at y 0, from x -20 to 20.
        Box("Floor", {0, -0.5f, 0}, {40, 1, 4});
    }

    static zn::SceneObject& Box(const std::string& name, zn::Vec3 at, zn::Vec3 size) {
        zn::SceneObject& o = zn::SceneObject::Create(name);
        o.SetPosition(at);
        o.AddComponent<zn::BoxCollider>().Size = size;
        return o;
    }

    static zn::SceneObject& Sensor(zn::SceneObject& parent, const char* name, zn::Vec3 center, zn::Vec3 size) {
        zn::SceneObject& s = zn::SceneObject::Create(name, &parent);
        s.SetLayer(8);
        auto& box = s.AddComponent<zn::BoxCollider>();
        box.IsTrigger = true;
        box.Center = center;
        box.Size = size;
        return s;
    }

    // A character of the role at `at`, standing, its controller switched off; active after one frame.
    AIContorller& Character(const std::string& name, int roleID, zn::Vec3 at, const char* tag = "NPC") {
        CharCtr& c = zn::test::MakeCharacter({.roleID = roleID,
                                              .feet = at,
                                              .name = name,
                                              .tag = tag,
                                              .movePower = 0,
                                              .frictionless = false,
                                              .keepDepth = false},
                                             states);
        zn::SceneObject& o = c.Owner();
        c.model->RoleStatus->Name = name;
        Sensor(o, "TouchWallTrigger", {0.3f, 0.9f, 0}, {0.12f, 1.1f, 0.3f}).AddComponent<TouchWallTriggerCtr>();
        Sensor(o, "LandingTrigger1", {0, 0, 0}, {0.4f, 0.12f, 0.3f}).AddComponent<LandingTriggerCtr>();
        o.AddComponent<CharSkillCtr>();
        o.AddComponent<CharActionCallBacks>();
        // As under an NPC controller: the character does not drive its own animation.
        c.ChangeToDramaController(false);
        auto& ai = o.AddComponent<AIContorller>();
        ai.DisableAI = true;
        ai.charCtr = &c;
        zn::Runtime::Frame();
        return ai;
    }

    AIContorller& Townsman(zn::Vec3 at = {0, 0, 0}) { return Character("Townsman", kTownsman, at); }

    // The event rows of kTimedAction: one late in its run and a closing (frame-0) one, of a kind that only logs
    // its failure with its mark; and the gate's camera, without which closing rows do not run.
    void ActionRows() {
        WriteTable("ActionEvent",
                   "ID,IndexID,OwnerID,EventName,Frame,Paramet1\n"
                   "1,1,900,ChoosableRewards,600,markLate\n2,1,900,ChoosableRewards,0,markExit\n");
        log.Expect("ChoosableRewards");
        Model::Logic::LWeather::GateCameraObj = zn::SceneObject::Create("GateCamera");
    }

    // The heroine of the game state, with her record at level 1.
    Model::InstanceModel::IMRole& Heroine(zn::Vec3 at) {
        Character(Model::Logic::LPlayerStatus::CurrentPlayer, kHeroine, at, "Player");
        auto record = std::make_shared<Model::InstanceModel::IMRole>();
        record->Name = Model::Logic::LPlayerStatus::CurrentPlayer;
        record->RoleID = kHeroine;
        record->Level = 1;
        record->CurHP = 10;
        record->FightAttribute->LifeLimit = 200;
        Model::DAL::StatusManager::Instance().GStatus->RoleStatusList.push_back(record);
        return *record;
    }

    static CharStatesParams& States(AIContorller& ai) { return *ai.charCtr->m_CharStatesParams; }
    static IMNPC& Model(AIContorller& ai) { return *ai.imNPC; }
    static zn::AnimatorStateInfo Now(const AIContorller& ai) {
        return ai.Owner().GetComponent<zn::Animator>()->GetCurrentStateInfo();
    }
    static bool Near(std::optional<zn::Vec3> a, zn::Vec3 b) { return a && zn::NearlyEqual(*a, b, 1e-4f); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) zn::Runtime::Frame();
    }
    // Runs the action's frame, then lets the frame (animation included) pass.
    template <class A>
    static void Step(A& action, AIContorller& ai, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            action.Action(*ai.imNPC);
            zn::Runtime::Frame();
        }
    }

    std::shared_ptr<zn::AnimatorController> states;
};

}  // namespace towntest
