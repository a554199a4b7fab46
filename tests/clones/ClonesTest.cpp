// Fighting clones: when one is made, where it stands and what it copies, the skills each kind plays, and how it ends
// (back to the character pool, or an invisible caster while its missiles fly).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Model/Entity/StatusFuncType.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "characters/CharPoolManager.h"
#include "characters/CharStatesParams.h"
#include "characters/CharacterFixture.h"
#include "characters/StatusRecord.h"
#include "combat/LifeTimeCtr.h"
#include "combat/ReplisomeObj.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "npc/AIContorller.h"
#include "presentation/EffectPoolManager.h"
#include "presentation/EffectStage.h"
#include "skills/CharSkillCtr.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"

// The requests name only what differs from the usual clone.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using zn::SceneObject;
using zn::Vec3;
using ObjRef = zn::Ref<SceneObject>;

// Each skill state runs 0.5 s into its end state of 0.25 s and then stands; standing lasts 0.5 s a pass.
constexpr const char* kCloneStates = R"({
    "defaultState": "StandBy",
    "states": [
        {"name": "StandBy"}, {"name": "Interupt0"}, {"name": "Ukemi"},
        {"name": "CS_A_101"}, {"name": "CS_A_101_End"}, {"name": "CS_B_102"}, {"name": "CS_B_102_End"},
        {"name": "CS_C_103"}, {"name": "CS_C_103_End"}, {"name": "CS_Ground_10014"}, {"name": "CS_Ground_10014_End"},
        {"name": "CS_Air_10041"}, {"name": "CS_Air_10041_End"}, {"name": "CS_Bend_1001"}, {"name": "CS_Bend_1001_End"}
    ],
    "transitions": [
        {"from": "CS_A_101", "to": "CS_A_101_End", "exitTime": 1}, {"from": "CS_A_101_End", "to": "StandBy", "exitTime": 1},
        {"from": "CS_B_102", "to": "CS_B_102_End", "exitTime": 1}, {"from": "CS_B_102_End", "to": "StandBy", "exitTime": 1},
        {"from": "CS_C_103", "to": "CS_C_103_End", "exitTime": 1}, {"from": "CS_C_103_End", "to": "StandBy", "exitTime": 1},
        {"from": "CS_Ground_10014", "to": "CS_Ground_10014_End", "exitTime": 1},
        {"from": "CS_Ground_10014_End", "to": "StandBy", "exitTime": 1},
        {"from": "CS_Air_10041", "to": "CS_Air_10041_End", "exitTime": 1},
        {"from": "CS_Air_10041_End", "to": "StandBy", "exitTime": 1},
        {"from": "CS_Bend_1001", "to": "CS_Bend_1001_End", "exitTime": 1},
        {"from": "CS_Bend_1001_End", "to": "StandBy", "exitTime": 1},
        {"from": "Interupt0", "to": "StandBy", "exitTime": 1}
    ],
    "clips": {
        "StandBy": {"length": 0.5, "loop": true}, "Interupt0": {"length": 0.5}, "Ukemi": {"length": 0.5},
        "CS_A_101": {"length": 0.5}, "CS_A_101_End": {"length": 0.25}, "CS_B_102": {"length": 0.5},
        "CS_B_102_End": {"length": 0.25}, "CS_C_103": {"length": 0.5}, "CS_C_103_End": {"length": 0.25},
        "CS_Ground_10014": {"length": 0.5}, "CS_Ground_10014_End": {"length": 0.25},
        "CS_Air_10041": {"length": 0.5}, "CS_Air_10041_End": {"length": 0.25},
        "CS_Bend_1001": {"length": 0.5}, "CS_Bend_1001_End": {"length": 0.25}
    }
})";

// Steps frames until `done` answers true or the frames run out.
bool Within(int frames, const std::function<bool()>& done) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        zn::Runtime::Frames(1);
    }
    return done();
}

class Clones : public zn::test::CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        WriteTable("RoleBaseAttributeList",
                   "ID,RoleName,m_MovePower,m_WalkPower,m_StandardRunVelocity\n"
                   "1,Zirireve,3000,1500,7\n");
        states = zn::AnimatorController::FromText(kCloneStates, "CloneStates");
        WriteTable("FightRoleAttribute", "ID,Type,OwnerID,ArmorType,Attack\n1,Role,540,Body,7\n2,Role,541,Body,3\n");
        WriteTable("RoleLevel",
                   "ID,ModelName,Level,HPMax,BaseAttack,BaseDefend\n1,Hero,1,100,100,10\n"
                   "2,Hero,4,400,40,14\n");
        WriteTable("Skills",
                   "ID,Name,ClipName,CharName,AttackDistance\n1,a,CS_A_101,Zirireve,Near\n2,b,CS_B_102,Zirireve,Near\n"
                   "3,c,CS_C_103,Zirireve,Far\n4,g,CS_Ground_10014,Zirireve,Near\n5,air,CS_Air_10041,Zirireve,Near\n"
                   "6,bend,CS_Bend_1001,Zirireve,Near\n");
        Floor(-40, 40);
        std::filesystem::create_directories(root / "DynamicArtRes");
        for (const char* look : {"jinzhan_fenshen", "yuancfengshen", "Zirireve_fensheng"})
            std::ofstream(root / "DynamicArtRes" / (std::string(look) + ".material"))
                << R"({"shader": "Additive", "colors": {"_Color": "#7b5cd6"}})";
        // The gate's pool of heroine copies, from which clones come.
        SceneObject& holder = SceneObject::Create("CharResourcePool");
        CharCtr& t = MakeChar(kHeroine, Vec3(0, 0, 0), 3000, "Zirireve");
        t.Owner().SetParent(&holder);
        holder.SetActive(false);
        CharPoolManager::CharsPool.LoadPools(CharPoolManager::CharPoolName, 2, &holder);
    }

    CharCtr& Heroine(Vec3 at = Vec3(0, 0, 0)) {
        CharCtr& h = MakeChar(kHeroine, at);
        h.model->RoleStatus->Level = 4;
        h.model->RoleStatus->SideNum = Model::Entity::CampType::Player;
        h.model->RoleStatus->FightAttribute->Attack = 55;
        h.model->RoleStatus->FightAttribute->LifeLimit = 400;
        h.model->RoleStatus->FightAttribute->EnergyLimit = 100;
        return h;
    }

    struct Request {
        Vec3 offset{0};
        float life = 5;
        int type = ReplisomeObj::kChainClone;
        std::string skills = "101";
        int chance = 100;
        std::string notRepeated;
        Vec3 at{0};
    };
    static ObjRef Make(CharCtr& launcher, const Request& r, CharCtr* target = nullptr) {
        return ReplisomeObj::GenerateReplisome(launcher.OwnerRef(), r.at, (target ? *target : launcher).OwnerRef(),
                                               r.offset, r.life, "", "", "", false, r.type, r.skills, r.chance, 0.5f,
                                               false, 1, r.notRepeated, false);
    }
    static std::string State(const ObjRef& clone) {
        const zn::AnimatorStateInfo info = clone->GetComponent<zn::Animator>()->GetCurrentStateInfo();
        for (const char* name : {"StandBy", "CS_A_101", "CS_A_101_End", "CS_B_102", "CS_B_102_End", "CS_C_103",
                                 "CS_C_103_End", "CS_Ground_10014", "CS_Air_10041", "CS_Bend_1001", "CS_Bend_1001_End"})
            if (info.IsName(name)) return name;
        return "?";
    }
    static bool InPlay(const ObjRef& clone) {
        return clone && clone->ActiveInHierarchy() && !CharPoolManager::CharsPool.IsInPool(clone.Get());
    }
    static ReplisomeObj* Rep(const ObjRef& clone) { return clone->GetComponent<ReplisomeObj>(); }
};

// The chance is a percentage against a draw from 0 to 99; a break-skill clone needs a broken-off skill; a role the
// pool cannot make is logged and makes nothing.
TEST_F(Clones, AreMadeByChanceAndOnlyWhenThePoolCanMakeTheRole) {
    CharCtr& heroine = Heroine();
    zn::Runtime::Frames(1);
    EXPECT_TRUE(Make(heroine, {.chance = 100}));
    EXPECT_FALSE(Make(heroine, {.chance = -1}));
    EXPECT_FALSE(Make(heroine, {.type = ReplisomeObj::kBreakSkillClone})) << "she was broken off in nothing";

    Model::Logic::LGame::ShowLogInfo = true;
    CharCtr& scarecrow = MakeChar(kMonster, Vec3(3, 0, 0));
    EXPECT_FALSE(Make(heroine, {}, &scarecrow));
    EXPECT_EQ(InfoLinesWith("创建角色分身失败！角色名：Scarecrow"), 1);
}

// A chance of 0 still makes a clone when the draw is 0, one time in a hundred.
TEST_F(Clones, AChanceOfZeroMakesOneOnlyOnADrawOfZero) {
    CharCtr& heroine = Heroine();
    zn::Runtime::Frames(1);
    for (uint32_t seed = 1; seed < 400; ++seed) {
        zn::Random::Seed(seed);
        const bool drawIsZero = zn::Random::Range(0, 100) == 0;
        zn::Random::Seed(seed);
        const ObjRef clone = Make(heroine, {.type = 9, .chance = 0});
        ASSERT_EQ(static_cast<bool>(clone), drawIsZero) << "seed " << seed;
        if (clone) CharPoolManager::DestroyChar(clone);
        zn::Runtime::Frames(1);
    }
}

// The heroine keeps three clones: a fourth ends the one with the least life among the first three, the later one
// on equal lives.
TEST_F(Clones, TheHeroinesFourthCloneEndsTheShortestLivedOfTheFirstThree) {
    const struct {
        std::vector<float> lives;
        int ended;
    } cases[] = {{{5, 3, 4}, 1}, {{2, 2, 9}, 1}, {{1, 6, 6, 0.5f}, 0}};
    for (const auto& c : cases) {
        CharCtr& heroine = Heroine();
        std::vector<ReplisomeObj*> clones;
        for (float life : c.lives) {
            SceneObject& o = SceneObject::Create("Zirireve_new_Goust");
            auto& rep = o.AddComponent<ReplisomeObj>();
            rep.ReplisomeType = 9;
            rep.LifeTime = life;
            heroine.model->allReplisomeList.push_back(&o);
            clones.push_back(&rep);
        }
        ASSERT_TRUE(Make(heroine, {.type = 9}));
        for (size_t i = 0; i < clones.size(); ++i)
            EXPECT_EQ(clones[i]->LifeTime == 0, static_cast<int>(i) == c.ended) << "entry " << i;
        SceneObject::DestroyNow(heroine.Owner());
    }
}

// A monster's clones are not limited.
TEST_F(Clones, OnlyTheHeroineIsLimitedToThree) {
    CharCtr& heroine = Heroine();
    heroine.Owner().SetName("Zirireve_Other");
    for (int i = 0; i < 3; ++i) {
        SceneObject& o = SceneObject::Create("Zirireve_new_Goust");
        o.AddComponent<ReplisomeObj>().LifeTime = 4;
        heroine.model->allReplisomeList.push_back(&o);
    }
    ASSERT_TRUE(Make(heroine, {.type = 9}));
    for (const auto& clone : heroine.model->allReplisomeList) EXPECT_EQ(Rep(clone)->LifeTime, 4);
}

// At its first frame the clone stands by its offset (mirrored for a left-facing target) from the behaviour
// position, no higher than the launcher, faces as the target, carries the ghost name, copies the target's record
// without sharing it and joins the launcher's list.
TEST_F(Clones, StandsByTheMirroredOffsetAndCopiesTheTargetsRecord) {
    CharCtr& heroine = Heroine(Vec3(2, 0, 0));
    heroine.SetCharForword(false, true, true, true);
    zn::Runtime::Frames(1);
    const ObjRef clone = Make(heroine, {.offset = Vec3(1.5f, 0, 0), .at = Vec3(4, 3, 0)});
    ASSERT_TRUE(clone);
    zn::Runtime::Frames(1);
    EXPECT_NEAR(clone->Position().x, 2.5f, 1e-3f);
    EXPECT_NEAR(clone->Position().y, 0, 0.05f) << "not above the launcher";
    EXPECT_TRUE(clone->Name().ends_with("_Goust"));
    EXPECT_TRUE(clone->CompareTag("Player"));
    EXPECT_FALSE(clone->GetComponent<CharCtr>()->m_CharStatesParams->IsCharForword);

    const auto record = clone->GetComponent<CharInstanceModel>()->RoleStatus;
    ASSERT_NE(record, heroine.model->RoleStatus);
    EXPECT_EQ(record->Level, 4);
    EXPECT_EQ(record->Name, clone->Name());
    EXPECT_EQ(record->CurHP, 400) << "the target's life limit";
    record->Level = 9;
    EXPECT_EQ(heroine.model->RoleStatus->Level, 4);

    ASSERT_EQ(heroine.model->allReplisomeList.size(), 1u);
    EXPECT_EQ(heroine.model->allReplisomeList.front(), clone);
    const auto base = Rep(clone)->GetBaseFightAttribute();
    ASSERT_TRUE(base);
    EXPECT_EQ(base->Attack, 55) << "the target's current attack";
    EXPECT_EQ(base->LifeLimit, 400);
    EXPECT_EQ(base->AttackScale, 0);
}

// The clone-attack status of the target divides the clone's attack by its layers' share plus one; the launcher's
// clone-life bonus multiplies its life.
TEST_F(Clones, TheTargetsCloneStatusLowersItsAttackAndTheLaunchersBonusRaisesItsLife) {
    WriteTable("StatusAttributeScale", "ID,OwnerID,AttackPerent\n1,267,0.25\n");
    CharCtr& heroine = Heroine();
    auto status = [](int id, int layers) {
        auto res = std::make_shared<Model::Logic::CharStatusRes>();
        res->MoldeID = id;
        res->m_CurLastTime = 30;
        res->m_AddBufferCount = layers;
        res->SuccessScale = 100;
        return res;
    };
    heroine.model->m_CharStatusResList.push_back(status(267, 2));
    auto bonus = status(90, 1);
    auto row = std::make_shared<Model::Entity::EStatusFuncEvent>();
    row->OwnerID = 90;
    row->EventName = Model::Entity::StatusFuncType::ReplisomeState;
    row->Paramet3 = "0.5";
    bonus->statusFuncEventList[row->EventName].push_back(row);
    heroine.model->m_CharStatusResList.push_back(bonus);
    zn::Runtime::Frames(1);

    const ObjRef clone = Make(heroine, {.type = 9});
    zn::Runtime::Frames(1);
    const auto base = Rep(clone)->GetBaseFightAttribute();
    const auto record = clone->GetComponent<CharInstanceModel>()->RoleStatus;
    EXPECT_EQ(base->Attack, 36) << "55 / (2 x 0.25 + 1), cut";
    EXPECT_EQ(record->FightAttribute->Attack, 36);
    EXPECT_EQ(base->LifeLimit, 600) << "400 x 1.5";
    EXPECT_EQ(record->CurHP, 600);
    EXPECT_EQ(record->CurMP, 100);
}

// A target that sets off every enemy in an area passes that on to its clone as the passive skill 201.
TEST_F(Clones, ACloneOfATargetThatSetsOffAllInAnAreaGetsThePassiveSkill) {
    WriteTable("CharStatusModel", "ID,Name,LastTime,SuccessScale,AddSuccessScale,isBuff\n77,Echo,8,100,100,true\n");
    WriteTable("PassiveSkills", "ID,Name,CharStatusIDs\n201,Echo,77\n");
    CharCtr& heroine = Heroine();
    zn::Runtime::Frames(1);
    auto has201 = [](const ObjRef& clone) {
        for (const auto& res : clone->GetComponent<CharInstanceModel>()->m_CharStatusResList)
            if (res && res->MoldeID == 77 && res->PassiveSkillID == 201) return true;
        return false;
    };
    const ObjRef plain = Make(heroine, {.type = 9});
    ASSERT_TRUE(plain);
    zn::Runtime::Frames(1);
    EXPECT_FALSE(has201(plain));
    heroine.model->m_CharStatusResList.push_back(
        chartest::OneRowStatus(Model::Entity::StatusFuncType::AllEnemyTriggerInArea, 990, 100));
    const ObjRef echoing = Make(heroine, {.type = 9});
    ASSERT_TRUE(echoing);
    zn::Runtime::Frames(1);
    EXPECT_TRUE(has201(echoing));
}

// Without skills of its own a clone of the heroine plays the ground skill 10014, or in the air 10041 without
// falling.
TEST_F(Clones, AHeroineCloneWithoutSkillsPlaysTheGroundOrTheAirSkill) {
    for (const bool inAir : {false, true}) {
        CharCtr& heroine = Heroine();
        heroine.Owner().SetName(Model::Logic::LPlayerStatus::CurrentPlayer);
        zn::Runtime::Frames(1);
        heroine.m_CharStatesParams->m_FloatPara = inAir ? 1 : 0;
        const ObjRef clone = Make(heroine, {.type = ReplisomeObj::kSkillClone, .skills = ""});
        ASSERT_TRUE(clone);
        zn::Runtime::Frames(2);
        EXPECT_EQ(State(clone), inAir ? "CS_Air_10041" : "CS_Ground_10014");
        EXPECT_EQ(clone->GetComponent<CharCtr>()->IsUseGravity, !inAir);
        SceneObject::DestroyNow(heroine.Owner());
        SceneObject::DestroyNow(*clone);
    }
}

// A chain clone plays its skills in a loop for as long as it lives, then goes back to the pool and leaves its
// launcher's list.
TEST_F(Clones, AChainCloneLoopsItsSkillsUntilItsLifeRunsOut) {
    CharCtr& heroine = Heroine();
    zn::Runtime::Frames(1);
    const ObjRef clone = Make(heroine, {.life = 6, .skills = "101#102#103"});
    ASSERT_TRUE(clone);
    std::vector<std::string> played;
    for (int i = 0; i < 60 * 7 && InPlay(clone); ++i) {
        zn::Runtime::Frames(1);
        if (!InPlay(clone)) break;
        const std::string s = State(clone);
        if (s.starts_with("CS_") && !s.ends_with("_End") && (played.empty() || played.back() != s)) played.push_back(s);
    }
    ASSERT_GE(played.size(), 4u);
    const std::vector<std::string> loop = {"CS_A_101", "CS_B_102", "CS_C_103"};
    for (size_t i = 0; i < played.size(); ++i) EXPECT_EQ(played[i], loop[i % 3]) << "skill " << i;
    EXPECT_FALSE(InPlay(clone));
    EXPECT_TRUE(heroine.model->allReplisomeList.empty());
}

// A blow that interrupts a chain clone starts its chain again from the first skill once the reaction is over.
TEST_F(Clones, AnInterruptedChainCloneStartsItsChainAgain) {
    CharCtr& heroine = Heroine();
    zn::Runtime::Frames(1);
    const ObjRef clone = Make(heroine, {.life = 20, .skills = "101#102#103"});
    ASSERT_TRUE(clone);
    ASSERT_TRUE(Within(240, [&] { return State(clone) == "CS_B_102"; }));
    zn::Animator& ani = *clone->GetComponent<zn::Animator>();
    ani.Play("Interupt0");
    ani.Evaluate();
    zn::Runtime::Frames(5);
    EXPECT_TRUE(Rep(clone)->isInterrupt);
    EXPECT_EQ(Rep(clone)->skillIndex, 0);
    ASSERT_TRUE(Within(120, [&] { return State(clone).starts_with("CS_"); }));
    EXPECT_EQ(State(clone), "CS_A_101") << "from the start of the chain";
}

// A chain clone whose first skill is a far attack is a far attacker.
TEST_F(Clones, AChainCloneOpeningWithAFarAttackIsAFarAttacker) {
    CharCtr& heroine = Heroine();
    zn::Runtime::Frames(1);
    const ObjRef far = Make(heroine, {.skills = "103#101"});
    const ObjRef near = Make(heroine, {.skills = "101#103"});
    zn::Runtime::Frames(1);
    EXPECT_FALSE(Rep(far)->isNearAttackReplisome);
    EXPECT_TRUE(Rep(near)->isNearAttackReplisome);
}

// A skill clone ignores a life of 0: it plays its skill, stands once and only then ends.
TEST_F(Clones, ASkillCloneWhoseLifeIsZeroPlaysOnUntilItHasStood) {
    CharCtr& heroine = Heroine();
    zn::Runtime::Frames(1);
    const ObjRef clone = Make(heroine, {.life = 0, .type = ReplisomeObj::kSkillClone, .skills = "102"});
    ASSERT_TRUE(clone);
    zn::Runtime::Frames(2);
    EXPECT_EQ(State(clone), "CS_B_102");
    Rep(clone)->LifeTime = 0;
    zn::Runtime::Frames(60);
    EXPECT_TRUE(InPlay(clone)) << "standing, not yet a whole pass";
    EXPECT_EQ(State(clone), "StandBy");
    zn::Runtime::Frames(90);
    EXPECT_FALSE(InPlay(clone));
}

// A break-skill clone repeats the skill the target was broken off in, found by its clip without "_End"; a listed
// code (as a substring) makes it play its own skill instead; the target's break skill is used up.
TEST_F(Clones, ABreakSkillCloneRepeatsTheBrokenOffSkillUnlessItIsListed) {
    const struct {
        const char* notRepeated;
        const char* plays;
    } cases[] = {{"", "CS_Bend_1001"}, {"77#21001", "CS_B_102"}};
    for (const auto& c : cases) {
        CharCtr& heroine = Heroine();
        zn::Runtime::Frames(1);
        heroine.m_CharStatesParams->BreakSkillName = "CS_Bend_1001_End";
        heroine.m_CharStatesParams->BreakSkillForward = false;
        const ObjRef clone =
            Make(heroine, {.type = ReplisomeObj::kBreakSkillClone, .skills = "102", .notRepeated = c.notRepeated});
        ASSERT_TRUE(clone);
        zn::Runtime::Frames(2);
        EXPECT_EQ(State(clone), c.plays);
        EXPECT_TRUE(Rep(clone)->NotExcuteSkills.ends_with("30031#30041#30051#30061"));
        EXPECT_TRUE(heroine.m_CharStatesParams->BreakSkillName.empty());
        EXPECT_FALSE(clone->GetComponent<CharCtr>()->m_CharStatesParams->IsCharForword) << "faces as broken off";
        EXPECT_TRUE(Rep(clone)->isExcuteEndMotion);
        zn::Runtime::Frames(240);
        EXPECT_FALSE(InPlay(clone)) << "ends after the end part of the motion";
        SceneObject::DestroyNow(heroine.Owner());
    }
}

// An NPC clone fights with an NPC controller on the launcher's side, next to the launcher, until its life runs out.
TEST_F(Clones, AnNpcCloneFightsOnTheLaunchersSideUntilItsLifeRunsOut) {
    CharCtr& heroine = Heroine(Vec3(5, 0, 0));
    CharCtr& witch = MakeChar(kMonster, Vec3(-3, 0, 0), 3000, "Witch");
    witch.model->RoleStatus->SideNum = Model::Entity::CampType::Monster;
    zn::Runtime::Frames(1);
    const ObjRef clone = Make(witch, {.offset = Vec3(1, 0, 0), .life = 1, .type = ReplisomeObj::kNpcClone}, &heroine);
    ASSERT_TRUE(clone);
    zn::Runtime::Frames(1);
    EXPECT_TRUE(clone->GetComponent<AIContorller>());
    EXPECT_TRUE(clone->CompareTag("NPC"));
    EXPECT_EQ(clone->GetComponent<CharInstanceModel>()->RoleStatus->SideNum, Model::Entity::CampType::Monster);
    EXPECT_NEAR(clone->Position().x, -2, 0.1f);
    zn::Runtime::Frames(30);
    EXPECT_TRUE(InPlay(clone));
    zn::Runtime::Frames(40);
    EXPECT_FALSE(InPlay(clone));
    EXPECT_TRUE(witch.model->allReplisomeList.empty());
}

// The clone turns to the nearest enemy in sight within 10: not one of its side, not behind a wall, not invincible.
TEST_F(Clones, TurnsToTheNearestEnemyInSight) {
    CharCtr& heroine = Heroine();
    zn::Runtime::Frames(1);
    const ObjRef clone = Make(heroine, {.life = 30, .type = 9});
    zn::Runtime::Frames(1);
    ReplisomeObj& rep = *Rep(clone);
    EXPECT_FALSE(rep.AttackTarget) << "no enemy";

    CharCtr& far = MakeChar(kMonster, Vec3(-9, 0, 0), 3000, "Far");
    CharCtr& walled = MakeChar(kMonster, Vec3(3, 0, 0), 3000, "Walled");
    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetPosition(Vec3(1.5f, 1, 0));
    wall.AddComponent<zn::BoxCollider>().Size = Vec3(0.2f, 4, 4);
    CharCtr& beyond = MakeChar(kMonster, Vec3(-11, 0, 0), 3000, "Beyond");
    for (CharCtr* c : {&far, &walled, &beyond}) c->model->RoleStatus->SideNum = Model::Entity::CampType::Monster;
    zn::Runtime::Frames(2);
    EXPECT_EQ(rep.AttackTarget, far.OwnerRef());
    EXPECT_FALSE(clone->GetComponent<CharCtr>()->m_CharStatesParams->IsCharForword) << "turned to it";

    CharCtr& friendly = MakeChar(kMonster, Vec3(-2, 0, 0), 3000, "Friend");
    friendly.model->RoleStatus->SideNum = heroine.model->RoleStatus->SideNum;
    zn::Runtime::Frames(2);
    EXPECT_EQ(rep.AttackTarget, far.OwnerRef()) << "its own side is no enemy";

    CharCtr& warded = MakeChar(kMonster, Vec3(-3, 0, 0), 3000, "Warded");
    warded.model->RoleStatus->SideNum = Model::Entity::CampType::Monster;
    warded.model->m_CharStatusResList.push_back(
        chartest::OneRowStatus(Model::Entity::StatusFuncType::Invincible, 990, 100));
    zn::Runtime::Frames(2);
    EXPECT_EQ(rep.AttackTarget, far.OwnerRef()) << "an invincible enemy is passed over, near as it is";
}

// A clone whose missiles still fly ends as an invisible caster; that caster goes back to the pool one second after
// its life ends.
TEST_F(Clones, ACloneWithMissilesInFlightLeavesACasterThatGoesOneSecondAfterItsLife) {
    CharCtr& heroine = Heroine();
    zn::Runtime::Frames(1);
    const ObjRef clone = Make(heroine, {.life = 0.2f, .type = 9});
    zn::Runtime::Frames(1);
    SceneObject& missile = SceneObject::Create("Missile");
    clone->GetComponent<CharCtr>()->m_CastedMissileList.push_back(&missile);
    zn::Runtime::Frames(20);
    ASSERT_TRUE(InPlay(clone));
    EXPECT_TRUE(clone->Name().ends_with("_Caster"));
    EXPECT_FALSE(clone->GetComponent<ReplisomeObj>());
    auto* life = clone->GetComponent<LifeTimeCtr>();
    ASSERT_TRUE(life);
    EXPECT_NEAR(life->m_LifeTime, 100, 0.5f);

    life->m_LifeTime = 0;
    zn::Runtime::Frames(50);
    EXPECT_TRUE(InPlay(clone)) << "one more second";
    zn::Runtime::Frames(15);
    EXPECT_FALSE(InPlay(clone));
    EXPECT_FALSE(clone->Name().ends_with("_Caster"));
}

// A caster shell that launched a clone is kept for it: its life does not run below a second while the clone lives,
// and is one second when the clone ends.
TEST_F(Clones, ACasterShellThatLaunchedACloneLastsAsLongAsTheClone) {
    CharCtr& heroine = Heroine();
    heroine.Owner().SetName("Zirireve_1_Caster");
    auto& shell = heroine.Owner().AddComponent<LifeTimeCtr>();
    shell.m_LifeTime = 0.5f;
    zn::Runtime::Frames(1);
    const ObjRef clone = Make(heroine, {.life = 1, .type = 9});
    ASSERT_TRUE(clone);
    zn::Runtime::Frames(2);
    EXPECT_NEAR(shell.m_LifeTime, 10, 0.1f);
    zn::Runtime::Frames(60);
    EXPECT_FALSE(InPlay(clone));
    EXPECT_NEAR(shell.m_LifeTime, 1, 0.05f);
}

// A life timer counts while the game runs and destroys an ordinary object when it runs out.
TEST_F(Clones, ALifeTimerDestroysAnOrdinaryObjectWhenItRunsOutButNotWhileStopped) {
    SceneObject& stop = SceneObject::Create("Stop");
    stop.AddComponent<LifeTimeCtr>().m_LifeTime = 0.5f;
    const ObjRef ref = stop;
    Model::Logic::LGame::IsStop = true;
    zn::Runtime::Frames(60);
    EXPECT_TRUE(ref);
    Model::Logic::LGame::IsStop = false;
    zn::Runtime::Frames(25);
    EXPECT_TRUE(ref);
    zn::Runtime::Frames(10);
    EXPECT_FALSE(ref);
}

// Ending is done once, however many ask in one frame: one disappearing effect, one leave from the launcher's list.
TEST_F(Clones, EndingTwiceEndsOnce) {
    effecttest::Stage effects;
    effects.Template("Puff", 5);
    effects.Pool();
    CharCtr& heroine = Heroine();
    zn::Runtime::Frames(1);
    const ObjRef clone = ReplisomeObj::GenerateReplisome(heroine.OwnerRef(), Vec3(0), heroine.OwnerRef(), Vec3(0), 3,
                                                         "", "", "Puff", false, 9, "", 100, 0.5f, false, 1, "", false);
    const ObjRef other = Make(heroine, {.life = 3, .type = 9});
    zn::Runtime::Frames(1);
    ASSERT_EQ(heroine.model->allReplisomeList.size(), 2u);
    ReplisomeObj* rep = Rep(clone);
    rep->DestoryObj();
    rep->DestoryObj();
    EXPECT_EQ(EffectPoolManager::EffectPool.ListAllNotDespawnObject().size(), 1u);
    zn::Runtime::Frames(1);
    EXPECT_FALSE(InPlay(clone));
    ASSERT_EQ(heroine.model->allReplisomeList.size(), 1u);
    EXPECT_EQ(heroine.model->allReplisomeList.front(), other);
}

// The clone event: who launches and whom the clone copies, and its row read in the table's order (the damage share
// before the wait for the end motion).
class CloneEvent : public Clones {
protected:
    static std::shared_ptr<SkillEventAnalysisInfo> Row(bool onArea = false) {
        auto info = std::make_shared<SkillEventAnalysisInfo>();
        info->EventName = "GenerateReplisome";
        info->SkillID = 1001;
        info->EventParams = {"1", "5", "", "", "", "False", "4", "101", "100", "0.5", "3", "True"};
        info->BaseOnArea = onArea;
        return info;
    }
    static std::vector<ObjRef> ClonesInPlay() {
        std::vector<ObjRef> out;
        for (CharCtr* c : zn::Scene::FindComponents<CharCtr>())
            if (c->GetComponent<ReplisomeObj>() && InPlay(c->OwnerRef())) out.push_back(c->OwnerRef());
        return out;
    }
};

TEST_F(CloneEvent, ACharacterClonesItselfWithTheRowsSharesAndWait) {
    CharCtr& heroine = Heroine();
    zn::Runtime::Frames(1);
    SkillEventsAct::ExecuteEvent(Row(), std::nullopt, heroine.OwnerRef(), {}, heroine.OwnerRef(), {});
    ASSERT_EQ(ClonesInPlay().size(), 1u) << "the control: a character's event makes a clone";
    const ReplisomeObj& rep = *Rep(ClonesInPlay().front());
    EXPECT_EQ(rep.ReplisomeLauncher, heroine.OwnerRef());
    EXPECT_EQ(rep.ReplisomeType, ReplisomeObj::kChainClone);
    EXPECT_FLOAT_EQ(rep.LifeTime, 5);
    EXPECT_FLOAT_EQ(rep.attackDeratePer, 0.5f);
    EXPECT_FLOAT_EQ(rep.damagePer, 3) << "parameter 10 is the damage share";
    EXPECT_TRUE(rep.isExcuteEndMotion) << "parameter 11 is the wait for the end motion";
    zn::Runtime::Frames(1);
    EXPECT_NEAR(ClonesInPlay().front()->Position().x, 1, 0.1f) << "born at the offset of parameter 0";
}

TEST_F(CloneEvent, TheLauncherIsTheActorTheBehavioursCharacterOrNobody) {
    CharCtr& heroine = Heroine();
    CharCtr& foe = MakeChar(kHeroine, Vec3(4, 0, 0), 3000, "Rival");
    CharCtr& ghost = MakeChar(kHeroine, Vec3(-4, 0, 0), 3000, "Zirireve_Goust");
    foe.model->RoleStatus->FightAttribute->Attack = 77;
    SceneObject& stone = SceneObject::Create("Stone");
    zn::Runtime::Frames(1);
    const zn::Ref<zn::Component> heroineCtr(&heroine);
    const zn::Ref<zn::Component> ghostCtr(&ghost);
    struct Case {
        const char* what;
        ObjRef actor;
        bool onArea;
        std::optional<SkillEventsAct::ObjList> receivers;
        zn::Ref<zn::Component> behaviour;
        CharCtr* launcher;  // none: no clone
        CharCtr* target;
    } cases[] = {
        {"a clone's own event", ghost.OwnerRef(), false, std::nullopt, heroineCtr, nullptr, nullptr},
        {"an area event copies its receiver",
         heroine.OwnerRef(),
         true,
         SkillEventsAct::ObjList{foe.OwnerRef()},
         {},
         &heroine,
         &foe},
        {"an area event without receivers", heroine.OwnerRef(), true, SkillEventsAct::ObjList{}, {}, nullptr, nullptr},
        {"an actor that is no character falls back to the behaviour", &stone, false, std::nullopt, heroineCtr, &heroine,
         &heroine},
        {"a behaviour that is a clone", &stone, false, std::nullopt, ghostCtr, nullptr, nullptr},
        {"neither", &stone, false, std::nullopt, {}, nullptr, nullptr},
    };
    for (const Case& k : cases) {
        SkillEventsAct::ExecuteEvent(Row(k.onArea), k.receivers, k.actor, k.behaviour, k.actor, {});
        zn::Runtime::Frames(1);
        const std::vector<ObjRef> made = ClonesInPlay();
        if (!k.launcher) {
            EXPECT_TRUE(made.empty()) << k.what;
            EXPECT_TRUE(heroine.model->allReplisomeList.empty()) << k.what;
            continue;
        }
        ASSERT_EQ(made.size(), 1u) << k.what;
        EXPECT_EQ(Rep(made.front())->ReplisomeLauncher, k.launcher->OwnerRef()) << k.what;
        const auto base = Rep(made.front())->GetBaseFightAttribute();
        ASSERT_TRUE(base) << k.what;
        EXPECT_EQ(base->Attack, k.target->model->RoleStatus->FightAttribute->Attack) << k.what << ": copies its target";
        Rep(made.front())->DestoryObj();
        zn::Runtime::Frames(1);
    }
}

}  // namespace
