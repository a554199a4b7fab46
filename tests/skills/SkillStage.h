/*
 * Builds a small, complete scene in which skills can be started and watched frame by frame. SetUp
 * registers components and hooks, writes the role and skill tables, reads the state machine and
 * places the gate camera; MakeChar then draws on all of these. Cast and Give add records straight
 * to a character's holder, Show and Frames move the scene on, and the short accessors read the
 * outcome. Tables a test changes must be written before the character or cast that looks up their
 * rows is made.
 */
#pragma once
// A stage for the skill controller and its state hooks: the heroine's role with a few skill rows written by the
// test, a gate camera, and characters made of a state machine with skill states and their hooks, a status holder
// with a role record and its casts, a character controller that stays switched off (so the test sets the state
// record itself) and the skill controller.
#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "Model/TableFixture.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharacterComponents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "presentation/GamePlayCameraCtr.h"
#include "skills/AnimatorEventTrigger.h"
#include "skills/AnimatorSoundEventTrigger.h"
#include "skills/CharActionCallBacks.h"
#include "skills/CharSkillCtr.h"
#include "skills/SkillStateHooks.h"

namespace skilltest {

// Has to match the first row of the Role table written in SetUp, since MakeChar looks this id up
// by default.
inline constexpr int kHeroine = 540;

// Three cuts of a chain, each a second long with a half-second end state; a charge that loops; a one-second
// action state without a skill; a state with sounds by frame; the heal states; the movement states whose entry and
// exit keep the character's bookkeeping. A main state goes to its end state at its end, an end state to StandBy.
inline constexpr const char* kStates = R"({
    "defaultState": "StandBy",
    "parameters": [{"name": "SkillCanEnd", "type": "Bool"}, {"name": "SkillID", "type": "Int"},
                   {"name": "InSkill", "type": "Bool"}, {"name": "Sprint", "type": "Bool"}],
    "states": [
        {"name": "StandBy", "hooks": [{"type": "AnimatorEventTrigger"}]}, {"name": "Ukemi"}, {"name": "Float"},
        {"name": "Knockdown"}, {"name": "Interupt0"},
        {"name": "NPCStandBy", "hooks": [{"type": "AnimatorEventTrigger"}]},
        {"name": "Sprint", "hooks": [{"type": "AnimatorEventTrigger"}]},
        {"name": "Jump1", "hooks": [{"type": "AnimatorEventTrigger"}]},
        {"name": "Landing2", "hooks": [{"type": "AnimatorEventTrigger"}]},
        {"name": "Dead2", "hooks": [{"type": "AnimatorEventTrigger"}]},
        {"name": "Walk_out", "hooks": [{"type": "AnimatorEventTrigger"}]},
        {"name": "Transmit_out", "hooks": [{"type": "AnimatorEventTrigger"}]},
        {"name": "Warp_out", "hooks": [{"type": "AnimatorEventTrigger"}]},
        {"name": "CS_Cut_101", "hooks": [{"type": "AnimatorEventTrigger"},
                                         {"type": "SkillComboTrigger", "fields": {"m_EnergyCost": 10}}]},
        {"name": "CS_Cut_101_End", "hooks": [{"type": "AnimatorEventTrigger"}, {"type": "SkillEndTrigger"}]},
        {"name": "CS_Cut_102", "hooks": [{"type": "AnimatorEventTrigger"},
                                         {"type": "SkillComboTrigger", "fields": {"m_EnergyCost": 10}}]},
        {"name": "CS_Cut_102_End", "hooks": [{"type": "AnimatorEventTrigger"}, {"type": "SkillEndTrigger"}]},
        {"name": "CS_Cut_103", "hooks": [{"type": "AnimatorEventTrigger"},
                                         {"type": "SkillComboTrigger", "fields": {"m_EnergyCost": 10}}]},
        {"name": "CS_Cut_103_End", "hooks": [{"type": "AnimatorEventTrigger"}, {"type": "SkillEndTrigger"}]},
        {"name": "CS_Hold_201", "hooks": [{"type": "AnimatorEventTrigger"}]},
        {"name": "Wave", "hooks": [{"type": "AnimatorEventTrigger"}]},
        {"name": "Spin", "hooks": [{"type": "AnimatorEventTrigger"}]},
        {"name": "Chant", "hooks": [{"type": "AnimatorSoundEventTrigger", "fields": {"SoundEvents": [
            {"Frame": 2, "Name": "Chant_2"}, {"Frame": 30, "Name": "Chant_30"}, {"Frame": 45, "Name": "Chant_45"},
            {"Frame": 50, "Name": "Chant_50"}]}}]},
        {"name": "Hum", "hooks": [{"type": "AnimatorSoundEventTrigger", "fields": {"SoundEvents": [
            {"Frame": 5, "Name": "Hum_5", "IsLoop": true, "IsFollow": true, "OffsetX": 1, "Volume": 1}]}}]},
        {"name": "HumOnce", "hooks": [{"type": "AnimatorSoundEventTrigger", "fields": {"SoundEvents": [
            {"Frame": 5, "Name": "Hum_5", "IsLoop": true, "Volume": 1}]}}]},
        {"name": "Hprestore_now", "hooks": [{"type": "AnimatorEventTrigger"}]},
        {"name": "Hprestore_End", "hooks": [{"type": "AnimatorEventTrigger"}]}
    ],
    "transitions": [
        {"from": "CS_Cut_101", "to": "CS_Cut_101_End", "exitTime": 1},
        {"from": "CS_Cut_102", "to": "CS_Cut_102_End", "exitTime": 1},
        {"from": "CS_Cut_103", "to": "CS_Cut_103_End", "exitTime": 1},
        {"from": "CS_Cut_101_End", "to": "StandBy", "exitTime": 1},
        {"from": "CS_Cut_102_End", "to": "StandBy", "exitTime": 1},
        {"from": "CS_Cut_103_End", "to": "StandBy", "exitTime": 1}
    ],
    "clips": {"StandBy": {"length": 1, "loop": true}, "Ukemi": {"length": 1}, "Float": {"length": 1, "loop": true},
              "Knockdown": {"length": 1}, "Interupt0": {"length": 1}, "NPCStandBy": {"length": 1, "loop": true},
              "Sprint": {"length": 0.5}, "Jump1": {"length": 0.5}, "Landing2": {"length": 0.5}, "Dead2": {"length": 1},
              "Walk_out": {"length": 0.5}, "Transmit_out": {"length": 0.5}, "Warp_out": {"length": 0.5},
              "CS_Cut_101": {"length": 1}, "CS_Cut_101_End": {"length": 0.5},
              "CS_Cut_102": {"length": 1}, "CS_Cut_102_End": {"length": 0.5},
              "CS_Cut_103": {"length": 1}, "CS_Cut_103_End": {"length": 0.5},
              "CS_Hold_201": {"length": 1, "loop": true}, "Wave": {"length": 1}, "Spin": {"length": 1, "loop": true},
              "Chant": {"length": 1}, "Hum": {"length": 1, "loop": true}, "HumOnce": {"length": 0.5},
              "Hprestore_now": {"length": 1, "loop": true}, "Hprestore_End": {"length": 0.3}}
})";

// The skill rows the stage's states play; a test adds its own after them.
inline constexpr const char* kSkillsHeader =
    "ID,ClipName,CharName,EnergyValue,CastingRange,IsBreakOther,CanNotBreakSkills,CanBreakSkills,WeaponType,"
    "IsCanBreakUkmei,IsPowerStorage,IsPreCheckArea,PreCheckAreaX,PreCheckAreaY,SkillCoolingTime,EventID\n";
// ClipName equals a state name in the machine above, which is how a skill and its state find each
// other. All four rows may break other skills; only 101 has a cooldown, 2, and only 201 is a
// charge and costs no energy. Each row ends with a line break so that a test's rows can follow
// directly.
inline constexpr const char* kSkillRows =
    "101,CS_Cut_101,Zirireve,10,Ground,True,,,Fencing,False,False,False,0,0,2,\n"
    "102,CS_Cut_102,Zirireve,10,Ground,True,,,LongShot,False,False,False,0,0,0,\n"
    "103,CS_Cut_103,Zirireve,10,Ground,True,,,Boxing,False,False,False,0,0,0,\n"
    "201,CS_Hold_201,Zirireve,0,Ground,True,,,Fencing,False,True,False,0,0,0,\n";

// Test classes derive from this and reach the helpers as protected members. Most helpers are
// static and work on the character passed in, so one test can hold several characters side by
// side.
class SkillStage : public zn::test::TableFixture {
protected:
    void SetUp() override {
        // The base goes first because the table writes below rely on what it prepares.
        TableFixture::SetUp();
        zn::RegisterEngineComponents();
        RegisterCharacterComponents();
        // The names given here must be spelled like the "type" entries in the state text, because
        // a state refers to its hooks by these strings only. They are registered before that text
        // is read.
        zn::StateHook::Register<AnimatorEventTrigger>("AnimatorEventTrigger");
        zn::StateHook::Register<SkillComboTrigger>("SkillComboTrigger");
        zn::StateHook::Register<SkillEndTrigger>("SkillEndTrigger");
        zn::StateHook::Register<SkillAnimatorStateTrigger>("SkillAnimatorStateTrigger");
        zn::StateHook::Register<AnimatorSoundEventTrigger>("AnimatorSoundEventTrigger");
        // The roles differ where the tests need it: 540 is the player, 541 an NPC, 542 a boss and
        // 543 another NPC, the last two with a main body that cannot be hit.
        WriteTable("Role",
                   "ID,RoleName,Type,Species,NeedTurn,ActivityRange,MainBodyCanBeHit,StandByType\n"
                   "540,Zirireve,Player,Animal,True,Ground,True,0\n"
                   "541,Dummy,NPC,Animal,True,Ground,True,0\n"
                   "542,Colossus,Boss,Animal,True,Ground,False,0\n"
                   "543,Shell,NPC,Animal,True,Ground,False,0\n");
        // Writes the basic rows alone. A test that calls Skills again gets them once more with its
        // own behind them, so 101 to 201 stay available; new rows need ids of their own.
        Skills("");
        states = zn::AnimatorController::FromText(kStates, "SkillStates");
        zn::SceneObject& camera = zn::SceneObject::Create("Gate Camera");
        camera.AddComponent<GamePlayCameraCtr>();
        // Without a gate camera a skill start is refused, so every test needs one even if it never
        // looks at it. The reference is static and outlives a test, hence each SetUp sets it to
        // the camera just made.
        Model::Logic::LWeather::GateCameraObj = camera;
    }

    // The stage's skill rows followed by the test's.
    void Skills(const std::string& more) { WriteTable("Skills", std::string(kSkillsHeader) + kSkillRows + more); }

    // A character of the role at x, facing right, with full energy and no casts yet.
    CharCtr& MakeChar(const std::string& name, const std::string& tag, float x = 0, int roleID = kHeroine) {
        // The name is more than a label: a character called "Zirireve_Player_Caster" is treated as
        // a caster copy, and its machine is not told whether a skill plays.
        zn::SceneObject& o = zn::SceneObject::Create(name);
        o.SetTag(tag);
        o.SetLayer(8);
        o.SetPosition({x, 0, 0});
        auto& body = o.AddComponent<zn::Rigidbody>();
        // With no gravity and a kinematic body the character does not fall or get pushed while
        // frames run, so a change of position comes from the code under test.
        body.UseGravity = false;
        body.IsKinematic = true;
        auto& anim = o.AddComponent<zn::Animator>();
        anim.SetController(states);
        auto& holder = o.AddComponent<CharInstanceModel>();
        holder.RoleStatus = std::make_shared<Model::InstanceModel::IMRole>();
        holder.RoleStatus->RoleID = roleID;
        holder.RoleStatus->CurHP = 100;
        // Enough for the cut skills, which cost 10 each. A test forces a refusal by lowering it,
        // for example to 5.
        holder.RoleStatus->CurMP = 100;
        // The camp follows the tag: "Player" gives the player's side, and any other tag, "NPC"
        // included, gives the monsters' side.
        holder.RoleStatus->SideNum =
            tag == "Player" ? Model::Entity::CampType::Player : Model::Entity::CampType::Monster;
        holder.RoleStatus->FightAttribute->LifeLimit = 100;
        auto& c = o.AddComponent<CharCtr>();
        // Switched off before a frame can run, so its own update never touches the values a test
        // puts in the state record.
        c.SetEnabled(false);
        // The links are set by hand, as plain pointers to components of the same object. They are
        // borrowed, not owned, and hold only while that object lives.
        c.body = &body;
        c.ani = &anim;
        c.model = &holder;
        c.roleEntity = Model::Logic::LBase::Get<Model::Entity::ERole>(roleID);
        // Reads the role row without a check, so roleID must name a row of the Role table, one of
        // 540 to 543 unless the test wrote others.
        c.m_RoleName = c.roleEntity->RoleName;
        o.AddComponent<CharActionCallBacks>();
        c.skillCtr = &o.AddComponent<CharSkillCtr>();
        // Brings the machine into its default state, StandBy, so that the current state can be
        // asked for before the first frame.
        anim.Evaluate();
        // The scene object owns the character. The reference is dead once its owner is destroyed,
        // which matters to tests that make a new character in each round of a loop.
        return c;
    }

    // A cast of the skill row in a chain (combo type) at a place in it, selected by command.
    static std::shared_ptr<Model::InstanceModel::IMRoleSkillCast> Cast(CharCtr& c, int skillID,
                                                                       const std::string& comboType, int index,
                                                                       int command) {
        auto cast = std::make_shared<Model::InstanceModel::IMRoleSkillCast>();
        auto row = Model::Logic::LBase::Get<Model::Entity::ESkills>(skillID);
        cast->SkillID = skillID;
        // A skill id without a row is accepted and gets code 0, so a cast of an unknown skill can
        // be set up too.
        cast->SkillCode = row ? row->GetSkillCode() : 0;
        cast->ComboType = comboType;
        cast->Index = index;
        cast->CommandID = command;
        c.model->RoleStatus->SkillCastList->push_back(cast);
        // Comes after the push, so that the grouping is built from a list that already holds the
        // new cast.
        c.model->RoleStatus->BulidGroupCastSkill();
        // The same object that sits in the list, so a test can change it later, for example its
        // CurrentCoolingTime, and the controller sees the change.
        return cast;
    }

    // A lasting status of one function row of that kind, with its parameters in order.
    static std::shared_ptr<Model::Logic::CharStatusRes> Give(CharCtr& c, int id, Model::Entity::StatusFuncType kind,
                                                             const std::vector<std::string>& params) {
        auto res = std::make_shared<Model::Logic::CharStatusRes>();
        res->MoldeID = id;
        res->SuccessScale = 100;
        // The remaining time and the model's LastTime below are both 100, far longer than the few
        // frames a test runs, so the status does not run out midway.
        res->m_CurLastTime = 100;
        res->m_AddBufferCount = 1;
        res->MaxTriggerLayer = 99;
        res->resModel = std::make_shared<Model::Entity::ECharStatusModel>();
        res->resModel->ID = id;
        res->resModel->LastTime = 100;
        res->resModel->SuccessScale = 100;
        auto row = std::make_shared<Model::Entity::EStatusFuncEvent>();
        row->OwnerID = id;
        row->EventName = kind;
        // Pointers to the four named fields let the parameters be filled by index. With two given,
        // Paramet1 and Paramet2 are set and the others keep their default; a fifth would be
        // dropped.
        std::string* fields[] = {&row->Paramet1, &row->Paramet2, &row->Paramet3, &row->Paramet4};
        for (size_t i = 0; i < params.size() && i < 4; ++i) *fields[i] = params[i];
        // Filed under the same kind as the row's EventName; the two must agree, as the list is
        // keyed by kind.
        res->statusFuncEventList[kind].push_back(row);
        // Goes straight into the holder's list, so no chance is rolled and nothing that belongs to
        // the normal granting of a status runs here.
        c.model->m_CharStatusResList.push_back(res);
        return res;
    }

    static CharStatesParams& S(CharCtr& c) { return *c.m_CharStatesParams; }
    static CharSkillCtr& Skill(CharCtr& c) { return *c.skillCtr; }
    // States are compared by hash: set this against Hash("StandBy") and the like.
    static int StateOf(CharCtr& c) { return c.ani->GetCurrentStateInfo().nameHash; }
    static int Hash(const char* state) { return zn::Animator::StringToHash(state); }
    static void Show(CharCtr& c, const char* state) {
        // Play asks for the state and Evaluate carries it out at once, so the new state is current
        // without a frame having passed.
        c.ani->Play(state);
        c.ani->Evaluate();
    }
    static void Frames(int n) {
        // Runs the whole scene, not one character: everything alive moves on by n frames.
        for (int i = 0; i < n; ++i) zn::Runtime::Frame();
    }
    template <class Hook>
    static Hook& HookOf(CharCtr& c, const char* state) {
        // The state is found by the hash of its name, then its hooks are searched for the first of
        // the wanted type. The hooks come from this character's animator, so pass the character
        // whose hook is meant.
        const int index = c.ani->Controller->FindState(Hash(state));
        for (const auto& h : c.ani->HooksOf(index))
            if (auto* hook = dynamic_cast<Hook*>(h.get())) return *hook;
        // A reference cannot stand for "none", so a wrong state or hook type ends the test with an
        // exception.
        throw std::runtime_error("no such hook");
    }

    // Read once in SetUp and handed to every character of the test; it is null before that.
    std::shared_ptr<zn::AnimatorController> states;
};

}  // namespace skilltest
