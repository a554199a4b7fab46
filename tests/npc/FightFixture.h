#pragma once
// Fighting NPCs on real physics: role rows written by the test, floor boxes, the heroine and monsters made of the
// components the fight needs (a frictionless body box, a state machine, a status holder with a role record, a
// skill controller and an NPC controller that is told to leave the choosing to the test).
#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/CampType.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/OneParamet.h"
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
#include "npc/AIContorller.h"
#include "npc/IMNPC.h"
#include "npc/NPCFightAction.h"
#include "skills/CharSkillCtr.h"
#include "support/CharacterMaker.h"

namespace fighttest {

using Skill = NPCFightAction::Skill;
using Model::Entity::CampType;

inline constexpr const char* kStates = R"({
    "defaultState": "StandBy",
    "parameters": [{"name": "SkillID", "type": "Int"}, {"name": "NPCState", "type": "Int"}],
    "states": [
        {"name": "StandBy", "clip": null}, {"name": "NPCStandBy", "clip": null}, {"name": "NPCRun", "clip": null},
        {"name": "Run", "clip": null}, {"name": "RunTurn", "clip": null}, {"name": "RunTurn02", "clip": null},
        {"name": "Getup", "clip": null}, {"name": "Alert"}, {"name": "CS_Bite", "clip": null},
        {"name": "CS_Charge", "clip": null}, {"name": "CS_Dead", "clip": null}
    ],
    "clips": {"Alert": {"length": 0.5}}
})";

// Skills as a fight step's cell writes them: command*delay*minX*maxX*minY*maxY*normal*prior*timeout, "|" between.
inline std::vector<Skill> SkillsFromText(const std::string& text) {
    const auto value = Model::Logic::OneParamet::GetParametValue(text, Model::Logic::ParametType::List_Skill, {});
    std::vector<Skill> out;
    for (const NPCSkillCommands& s : Model::Logic::ParamAs<std::vector<NPCSkillCommands>>(value))
        out.push_back(std::make_shared<NPCSkillCommands>(s));
    return out;
}

class FightFixture : public zn::test::TableFixture {
protected:
    static constexpr int kHeroine = 540;
    static constexpr int kFighter = 610;
    static constexpr int kFlyer = 611;
    static constexpr int kBoss = 612;
    static constexpr int kSeer = 613;  // notices through walls

    void SetUp() override {
        TableFixture::SetUp();
        zn::RegisterEngineComponents();
        RegisterCharacterComponents();
        WriteTable("Role",
                   "ID,RoleName,Type,Species,NeedTurn,ActivityRange,MainBodyCanBeHit,FindIgnoreBlock,LevelMode\n"
                   "540,Zirireve,Player,Animal,True,Ground,True,False,Hero\n"
                   "610,Biter,NPC,Animal,True,Ground,True,False,\n"
                   "611,Flitter,NPC,Animal,True,Air,True,False,\n"
                   "612,Matriarch,Boss,Animal,True,Ground,True,False,\n"
                   "613,Seer,NPC,Animal,True,Ground,True,True,\n");
        WriteTable("FightRoleAttribute", "ID,Type,OwnerID,ArmorType\n1,Role,540,Body\n");
        WriteTable("RoleLevel", "ID,ModelName,Level,HPMax,BaseAttack,BaseDefend\n1,Hero,1,100,100,10\n");
        WriteTable("Skills", "ID,ClipName,IsCheckSilence\n2001,CS_Bite,False\n2002,CS_Charge,True\n");
        states = zn::AnimatorController::FromText(kStates, "FightStates");
    }

    // A box of level geometry from x0 to x1, its top at `top`.
    static zn::SceneObject& Block(float x0, float x1, float bottom, float top) {
        zn::SceneObject& o = zn::SceneObject::Create("Floor");
        o.SetPosition({(x0 + x1) * 0.5f, (bottom + top) * 0.5f, 0});
        o.SetLocalScale({x1 - x0, top - bottom, 4});
        o.AddComponent<zn::BoxCollider>();
        return o;
    }
    static zn::SceneObject& Floor(float x0, float x1) { return zn::test::MakeFloor(x0, x1); }

    CharCtr& MakeChar(int roleID, zn::Vec3 feet, CampType side, const std::string& name) {
        CharCtr& c = zn::test::MakeCharacter({.roleID = roleID,
                                              .feet = feet,
                                              .name = name,
                                              .tag = roleID == kHeroine ? "Player" : "NPC",
                                              .movePower = 0},
                                             states);
        c.model->RoleStatus->SideNum = side;
        zn::test::AddLandingSensor(c);
        return c;
    }

    CharCtr& Heroine(zn::Vec3 feet = {0, 0, 0}) {
        return MakeChar(kHeroine, feet, CampType::Player, "Zirireve_Player");
    }

    // A monster whose fight action the test drives; the controller's own choosing is switched off.
    NPCFightAction& Monster(int roleID, zn::Vec3 feet, const std::string& skills = "",
                            CampType side = CampType::Monster, const std::string& name = "Monster") {
        CharCtr& c = MakeChar(roleID, feet, side, name);
        zn::SceneObject& o = c.Owner();
        c.skillCtr = &o.AddComponent<CharSkillCtr>();
        auto& ai = o.AddComponent<AIContorller>();
        ai.DisableAI = true;
        ai.charCtr = &c;
        ai.imNPC->AICtr = &ai;
        ai.imNPC->ActionRange = c.roleEntity->ActivityRange;
        ai.imNPC->RunSpeed = 3;
        auto fight = std::make_shared<NPCFightAction>(o);
        fight->SkillList = SkillsFromText(skills);
        fight->WarnDistanceX = 6;
        fight->WarnDistanceY = 3;
        fight->ChaseDistanceLimit = 20;
        fight->Init();
        ai.imNPC->ActionList.push_back(fight);
        made.push_back(fight);
        return *fight;
    }

    // The first frame, after which the monsters stand as a fight leaves them: the controller's birth makes the
    // character still and takes the run speed from the move power, which these test figures do not have.
    void Ready() {
        Frames(1);
        for (const auto& f : made) {
            CharCtr& c = CharOf(*f);
            c.IsStatic = false;
            f->SelfAICtrNPCData()->RunSpeed = 3;
        }
        Frames(1);
    }

    // A cast of the NPC's role record for a skill row, as the record's cast list holds it.
    static std::shared_ptr<Model::InstanceModel::IMRoleSkillCast> AddCast(CharCtr& c, int command, int skillID) {
        auto cast = std::make_shared<Model::InstanceModel::IMRoleSkillCast>();
        cast->CommandID = command;
        cast->SkillID = skillID;
        cast->SkillCode = skillID;
        c.model->RoleStatus->SkillCastList->push_back(cast);
        return cast;
    }

    static CharCtr& CharOf(const NPCFightAction& f) { return *f.GetCharCtr(); }
    // A hostility entry for the character at that distance.
    static std::shared_ptr<TargetInfo> Entry(CharCtr& c, float distance) {
        auto e = std::make_shared<TargetInfo>();
        e->TargetChar = &c;
        e->TargetDistance = distance;
        return e;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) zn::Runtime::Frame();
    }
    // Frames until the rendered frame count is a multiple of 60, as the warn detection waits for.
    static void ToWarnFrame() {
        while (zn::Time::FrameCount() % 60 != 0) zn::Runtime::Frame();
    }

    std::shared_ptr<zn::AnimatorController> states;
    std::vector<std::shared_ptr<NPCFightAction>> made;
};

}  // namespace fighttest
