// How a fighting NPC picks its next skill: priority skills first, special skills in rotation with the normal
// attack between them, or by distance; the pauses after each; handing the skill to the skill controller.
#include <gtest/gtest.h>

#include "Model/Entity/StatusFuncType.h"
#include "Model/Logic/gate/LWeather.h"
#include "characters/APNH.h"
#include "characters/StatusRecord.h"
#include "npc/FightFixture.h"
#include "presentation/GamePlayCameraCtr.h"

using namespace fighttest;

namespace {

class FightSkill : public FightFixture {
protected:
    // The skill as cast: its end is processed as the next free fight frame would.
    static void CastAndEnd(NPCFightAction& f, const Skill& s) {
        f.CurrentSkill = s;
        if (!s->IsNormal) f.PreSpecialSkill = s;
        f.IsChaseSkillEnd = false;
        f.ProcessSkillEndEvent();
    }
    static std::string Command(const Skill& s) { return s ? s->SkillCommand : "none"; }
};

TEST_F(FightSkill, SpecialSkillsComeInRotationWithTheNormalAttackBetween) {
    Heroine({1, 0, 0});
    NPCFightAction& f = Monster(kFighter, {0, 0, 0},
                                "1*0.5*0*2*0*0*True*False*3|2*1*0*4*0*0*False*False*3|"
                                "3*1*0*4*0*0*False*False*3|4*1*0*4*0*0*False*False*3");
    Ready();
    std::vector<std::string> chosen;
    for (int turn = 0; turn < 7; ++turn) {
        const Skill s = f.GetEnableSkill();
        ASSERT_TRUE(s);
        chosen.push_back(s->SkillCommand);
        CastAndEnd(f, s);
        // The pause after each skill runs out before the next choice.
        f.NormalSkillChaseInterval = s->IsNormal ? -1 : f.NormalSkillChaseInterval;
        if (s->IsNormal) f.CurrentSpecialSkillChaseInterval = 0;
    }
    EXPECT_EQ(chosen, (std::vector<std::string>{"2", "1", "3", "1", "4", "1", "2"}));
}

TEST_F(FightSkill, RotationPassesOverSkillsThatCoolDown) {
    Heroine({1, 0, 0});
    NPCFightAction& f =
        Monster(kFighter, {0, 0, 0}, "2*0*0*4*0*0*False*False*3|3*0*0*4*0*0*False*False*3|4*0*0*4*0*0*False*False*3");
    CharCtr& c = CharOf(f);
    AddCast(c, 2, 2001);
    auto b = AddCast(c, 3, 2001);
    AddCast(c, 4, 2001);
    Ready();
    const Skill a = f.SkillList[0];

    // B cools down after A: C follows A.
    b->CurrentCoolingTime = 5;
    f.PreSpecialSkill = a;
    EXPECT_EQ(Command(f.GetEnableSkill()), "4");
    EXPECT_EQ(Command(f.NextSpecialSkill), "2") << "the rotation wraps";

    // The last one cast is itself cooling down: the next castable special after it in the list follows.
    b->CurrentCoolingTime = 0;
    f.CurrentSpecialSkill = nullptr;
    f.SkillList[0]->SkillCast->CurrentCoolingTime = 5;
    f.PreSpecialSkill = a;
    EXPECT_EQ(Command(f.GetEnableSkill()), "3");
}

TEST_F(FightSkill, WithoutANormalSkillThePauseMeansThinking) {
    Heroine({1, 0, 0});
    NPCFightAction& f = Monster(kFighter, {0, 0, 0}, "2*2*0*4*0*0*False*False*3");
    Ready();
    CastAndEnd(f, f.SkillList[0]);
    EXPECT_FLOAT_EQ(f.CurrentSpecialSkillChaseInterval, 2);
    EXPECT_FALSE(f.GetEnableSkill());
    f.NextSpecialSkill = nullptr;
    EXPECT_FALSE(f.ChangeState(CharOf(f)));
    EXPECT_EQ(f.FightActionState, NPCFightActionState::InThink);
}

TEST_F(FightSkill, AChosenSpecialSkillStaysChosenUntilItsTimeOut) {
    Heroine({1, 0, 0});
    NPCFightAction& f = Monster(kFighter, {0, 0, 0}, "1*0*0*2*0*0*True*False*0|2*1.5*5*6*0*0*False*False*2");
    Ready();
    const Skill special = f.SkillList[1];
    EXPECT_EQ(f.GetEnableSkill(), special);
    EXPECT_FLOAT_EQ(special->CurrentTimeOutTime, 2);

    // Out of reach while it is chased: the same skill, with its time-out running in the frame update.
    zn::Runtime::Frame();
    f.UpdateAction();
    EXPECT_EQ(f.GetEnableSkill(), special);
    special->CurrentTimeOutTime = 0;
    EXPECT_EQ(f.GetEnableSkill(), f.SkillList[0]) << "timed out: the pause starts and the normal attack follows";
    EXPECT_EQ(f.PreSpecialSkill, special);
    EXPECT_FLOAT_EQ(f.CurrentSpecialSkillChaseInterval, 1.5f);
}

TEST_F(FightSkill, PriorityComesFirstAndAdvancesByIndex) {
    Heroine({1, 0, 0});
    NPCFightAction& f =
        Monster(kFighter, {0, 0, 0}, "1*0*0*2*0*0*True*False*0|5*0*0*2*0*0*False*True*0|6*0*0*2*0*0*False*True*0");
    Ready();
    // Read from text every skill has Index 0: always the first fitting priority skill.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Command(f.GetEnableSkill()), "5");
    EXPECT_EQ(f.CurrentPriorIndex, 0);

    f.SkillList[1]->Index = 1;
    f.SkillList[2]->Index = 2;
    EXPECT_EQ(Command(f.GetEnableSkill()), "5");
    EXPECT_EQ(Command(f.GetEnableSkill()), "6");
    EXPECT_EQ(Command(f.GetEnableSkill()), "5");

    // Only while one of the two pauses is over.
    f.NormalSkillChaseInterval = 1;
    f.CurrentSpecialSkillChaseInterval = 1;
    EXPECT_FALSE(f.GetEnableSkill());
}

TEST_F(FightSkill, ByDistanceTakesTheLastSkillThatFitsTheHeight) {
    Heroine({3, 1, 0});
    NPCFightAction& f = Monster(kFighter, {0, 0, 0},
                                "1*0*0*1*0*1*True*False*2|2*0*0*5*0*2*False*False*2|3*0*0*9*0*2*False*False*2|"
                                "4*0*0*9*3*5*False*False*2");
    f.IsSelectedSkillByDistance = true;
    Ready();
    f.CurrentTargetPosition = {3, 1, 0};
    EXPECT_EQ(Command(f.GetEnableSkill()), "3");
    EXPECT_EQ(Command(f.CurrentSpecialSkill), "3");
    EXPECT_FALSE(f.NextSpecialSkill);

    // Nothing fits the height: the normal attack, then the last with a reach.
    f.CurrentSpecialSkill = nullptr;
    f.CurrentTargetPosition = {3, 2.5f, 0};
    EXPECT_EQ(Command(f.GetEnableSkill()), "1");
    f.CurrentSpecialSkill = nullptr;
    f.NormalSkillChaseInterval = 1;
    EXPECT_EQ(Command(f.GetEnableSkill()), "4");
}

TEST_F(FightSkill, ASilencedNPCKeepsTheSkillsThatIgnoreSilenceAndThoseWithoutACast) {
    Heroine({1, 0, 0});
    NPCFightAction& f =
        Monster(kFighter, {0, 0, 0}, "1*0*0*2*0*0*False*False*0|2*0*0*2*0*0*False*False*0|3*0*0*2*0*0*False*False*0");
    CharCtr& c = CharOf(f);
    AddCast(c, 1, 2001);  // its row does not check silence
    AddCast(c, 2, 2002);  // its row does
    auto silence = chartest::OneRowStatus(Model::Entity::StatusFuncType::Silence, 77, 10);
    silence->statusFuncEventList[Model::Entity::StatusFuncType::Silence][0]->Paramet1 = "True";
    c.model->m_CharStatusResList.push_back(silence);
    Ready();
    f.GetEnableSkill();
    std::vector<std::string> castable;
    for (const Skill& s : f.canCasterSkillList) castable.push_back(s->SkillCommand);
    EXPECT_EQ(castable, (std::vector<std::string>{"1", "3"}));
}

TEST_F(FightSkill, TheFirstSkillEndWithoutASkillOnlyLetsTheSpecialSkillGo) {
    Heroine({1, 0, 0});
    NPCFightAction& f = Monster(kFighter, {0, 0, 0}, "1*2*0*2*0*0*True*False*0|2*3*0*2*0*0*False*False*2");
    Ready();
    f.CurrentSpecialSkill = f.SkillList[1];
    f.ProcessSkillEndEvent();
    EXPECT_FALSE(f.CurrentSpecialSkill);
    EXPECT_TRUE(f.IsChaseSkillEnd);
    EXPECT_FLOAT_EQ(f.NormalSkillChaseInterval, 0);
    EXPECT_FLOAT_EQ(f.CurrentSpecialSkillChaseInterval, 0);

    // Once per cast.
    CastAndEnd(f, f.SkillList[0]);
    EXPECT_FLOAT_EQ(f.NormalSkillChaseInterval, 2);
    f.NormalSkillChaseInterval = 0;
    f.ProcessSkillEndEvent();
    EXPECT_FLOAT_EQ(f.NormalSkillChaseInterval, 0);
}

TEST_F(FightSkill, TheSkillGoesToTheSkillControllerByItsCast) {
    Heroine({1, 0, 0});
    NPCFightAction& f = Monster(kFighter, {0, 0, 0}, "7*0*0*2*0*0*False*False*0|8*0*0*2*0*0*True*False*0");
    CharCtr& c = CharOf(f);
    AddCast(c, 7, 2002);
    Ready();
    f.NPCSkillAttack(f.SkillList[0], c);
    c.ani->Evaluate();
    EXPECT_EQ(c.ani->GetCurrentStateInfo().nameHash, zn::Animator::StringToHash("CS_Charge"));
    EXPECT_EQ(c.ani->GetInt(APNH::SkillID), 2002);
    EXPECT_TRUE(c.skillCtr->GetIsInSkill());
    EXPECT_EQ(f.CurrentSkill, f.SkillList[0]);
    EXPECT_EQ(f.PreSpecialSkill, f.SkillList[0]);
    EXPECT_FALSE(f.IsChaseSkillEnd);

    // A command that names no cast of the role is not cast.
    f.NPCSkillAttack(f.SkillList[1], c);
    EXPECT_EQ(f.CurrentSkill, f.SkillList[0]);
}

TEST_F(FightSkill, WithoutASkillControllerNothingIsCast) {
    Heroine({1, 0, 0});
    NPCFightAction& f = Monster(kFighter, {0, 0, 0}, "7*0*0*2*0*0*True*False*0");
    CharCtr& c = CharOf(f);
    AddCast(c, 7, 2001);
    zn::SceneObject::DestroyNow(*c.skillCtr);
    c.skillCtr = nullptr;
    Ready();
    f.NPCSkillAttack(f.SkillList[0], c);
    EXPECT_EQ(InfoLinesWith("Monster has no CharSkillCtr"), 1);
    EXPECT_FALSE(f.CurrentSkill);
}

TEST_F(FightSkill, CommandsFindTheirSkillLowestIndexFirst) {
    NPCFightAction& f = Monster(kFighter, {0, 0, 0}, "7*1*0*2*0*0*True*False*0|7*2*0*2*0*0*True*False*0");
    f.SkillList[0]->Index = 3;
    f.SkillList[1]->Index = 1;
    EXPECT_EQ(f.GetSkill(7), f.SkillList[1]);
    EXPECT_FALSE(f.GetSkill(70));
    const Skill none = NPCFightAction::GetMaxAttackX({});
    EXPECT_FALSE(none);
    EXPECT_EQ(NPCFightAction::GetMaxAttackX(f.SkillList), f.SkillList[1]);
}

TEST_F(FightSkill, TheNextCommandBreaksIntoTheSkillThatTheStateChoiceGives) {
    // The bite may break into another skill; a skill starts only under the gate's camera.
    WriteTable("Skills", "ID,ClipName,IsCheckSilence,IsBreakOther\n2001,CS_Bite,False,True\n");
    zn::SceneObject& rig = zn::SceneObject::Create("Main Camera");
    rig.AddComponent<GamePlayCameraCtr>();
    Model::Logic::LWeather::GateCameraObj = rig;
    Floor(-20, 20);
    Heroine({1, 0, 0});
    NPCFightAction& f = Monster(kFighter, {0, 0, 0}, "7*0.5*0*2*0*0*True*False*0");
    CharCtr& c = CharOf(f);
    AddCast(c, 7, 2001);
    Ready();
    const CharStatesParams& p = *c.m_CharStatesParams;
    f.CurrentTargetPosition = {1, 0, 0};
    c.Owner().GetComponent<AIContorller>()->imNPC->DoAiNextCommand();
    EXPECT_EQ(f.FightActionState, NPCFightActionState::Skill);
    EXPECT_EQ(f.CurrentSkill, f.SkillList[0]);
    EXPECT_TRUE(c.skillCtr->GetIsInSkill());
    EXPECT_TRUE(p.m_InSkillBreak) << "the skill controller broke into the bite";
    EXPECT_EQ(p.m_SkillBreakName, "CS_Bite");

    // The next command from inside the bite first ends it: its pause holds the next bite back.
    c.m_CharStatesParams->m_InSkillBreak = false;
    f.DoAiNextCommand();
    EXPECT_NEAR(f.NormalSkillChaseInterval, 0.5f, 0.02f);
    EXPECT_EQ(f.FightActionState, NPCFightActionState::InThink);
    EXPECT_FALSE(p.m_InSkillBreak);

    // Out of reach: the state changes but nothing is cast.
    NPCFightAction& g = Monster(kFighter, {10, 0, 0}, "7*0.5*0*2*0*0*True*False*0", CampType::Monster, "Far");
    AddCast(CharOf(g), 7, 2001);
    Ready();
    g.CurrentTargetPosition = {1, 0, 0};
    g.DoAiNextCommand();
    EXPECT_NE(g.FightActionState, NPCFightActionState::Skill);
    EXPECT_FALSE(g.CurrentSkill);
    EXPECT_FALSE(CharOf(g).m_CharStatesParams->m_InSkillBreak);
}

}  // namespace
