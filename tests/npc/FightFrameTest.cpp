// One fight frame as the chooser runs it: the motion before a fight and the call to allies, the wait after a
// turn, the walk to the battle position when the depths differ, the end of a fight, and the change of fight step
// at a life threshold that swaps the skills.
#include <gtest/gtest.h>

#include "Model/Logic/npc/LNPCAI.h"
#include "npc/FightFixture.h"

using namespace fighttest;

namespace {

class FightFrame : public FightFixture {
protected:
    static IMNPC& Model(NPCFightAction& f) { return *f.SelfAICtrNPCData(); }
    // A frame of the game, then the fight frame the chooser would run in it.
    static void FightFrames(NPCFightAction& f, int n) {
        for (int i = 0; i < n; ++i) {
            zn::Runtime::Frame();
            f.UpdateAction();
            f.Action(Model(f));
        }
    }
};

TEST_F(FightFrame, TheMotionBeforeAFightPlaysOutThenAlliesInCallDistanceJoin) {
    Floor(-30, 30);
    CharCtr& hero = Heroine({3, 0, 0});
    NPCFightAction& caller = Monster(kFighter, {0, 0, 0}, "1*1*0*1*0*0*True*False*0", CampType::Monster, "Caller");
    NPCFightAction& near = Monster(kFighter, {-4.5f, 0, 0}, "", CampType::Monster, "Near");
    NPCFightAction& far = Monster(kFighter, {-5.5f, 0, 0}, "", CampType::Monster, "Far");
    NPCFightAction& rival = Monster(kFighter, {-1, 0, 0}, "", CampType::ZYZX, "Rival");
    caller.FightBeforeMotion = "Alert";
    caller.HostilityList = {Entry(hero, 3)};
    Ready();

    FightFrames(caller, 20);
    EXPECT_FALSE(caller.FightBeforeMotionEnd);
    EXPECT_TRUE(near.HostilityList.empty()) << "nobody is called while it looks round";
    EXPECT_EQ(CharOf(caller).ani->GetCurrentStateInfo().nameHash, zn::Animator::StringToHash("Alert"));

    FightFrames(caller, 15);
    ASSERT_TRUE(caller.FightBeforeMotionEnd);
    ASSERT_EQ(near.HostilityList.size(), 1u);
    EXPECT_EQ(near.HostilityList[0], caller.CurrentTarget) << "the ally shares the caller's entry";
    EXPECT_TRUE(far.HostilityList.empty());
    EXPECT_TRUE(rival.HostilityList.empty()) << "another side is no ally";
    EXPECT_EQ(caller.HostilityList.size(), 2u) << "the caller counts itself, without a check for duplicates";

    // The next fight looks round again.
    caller.EndAction();
    EXPECT_FALSE(caller.FightBeforeMotionEnd);
    EXPECT_EQ(caller.State, NPCActionState::End);
}

TEST_F(FightFrame, AfterATurnOnlyThePausesRunDownForFourFifthsOfASecond) {
    Floor(-30, 30);
    CharCtr& hero = Heroine({-0.8f, 0, 0});
    NPCFightAction& f = Monster(kFighter, {0, 0, 0}, "1*1*0*1*0*0*True*False*0");
    f.HostilityList = {Entry(hero, 0.8f)};
    Ready();
    CharCtr& c = CharOf(f);
    c.m_CharStatesParams->IsCharForword = false;
    f.NormalSkillChaseInterval = 3;
    f.FightActionState = NPCFightActionState::BackToSky;  // a ground NPC never chooses it
    int waited = 0;
    while (f.FightActionState == NPCFightActionState::BackToSky && waited < 120) {
        FightFrames(f, 1);
        ++waited;
    }
    EXPECT_NEAR(waited, 49, 1) << "0.016 s, then frames until more than 0.8 s";
    EXPECT_NEAR(f.NormalSkillChaseInterval, 3 - waited / 60.f, 0.05f);
}

TEST_F(FightFrame, AFlyerWithoutSkillsGoesToItsBattlePositionAtTheTargetsHeight) {
    Floor(-30, 30);
    CharCtr& hero = Heroine({4, 0, 0});
    NPCFightAction& f = Monster(kFlyer, {0, 3, 2});
    f.HostilityList = {Entry(hero, 4)};
    Ready();
    FightFrames(f, 1);
    // The ground below the battle point lies beyond the probe's reach: the battle point is the player's.
    const auto& lookAt = Model(f).CurrentLookAt;
    ASSERT_TRUE(lookAt.has_value());
    EXPECT_NEAR(lookAt->x, 4, 1e-4f);
    EXPECT_NEAR(lookAt->y, 0 + 0 + 1.6f, 1e-4f) << "no skill: no height above the target's box";
    EXPECT_NEAR(lookAt->z, 0, 1e-4f);
    EXPECT_FLOAT_EQ(Model(f).AdditionSpeed, 2);
    EXPECT_GT(CharOf(f).IgnoreCharColliderLastTime, 0);
}

TEST_F(FightFrame, AGroundFighterStopsShortOfTheBattlePointByItsFirstSpecialSkill) {
    Floor(-30, 30);
    CharCtr& hero = Heroine({4, 0, 0});
    NPCFightAction& f = Monster(kFighter, {0, 0, 2}, "1*0*0*1*0*0*True*False*0|2*0*1.5*3*0*0*False*False*0");
    f.HostilityList = {Entry(hero, 4)};
    Ready();
    FightFrames(f, 1);
    ASSERT_TRUE(Model(f).CurrentLookAt.has_value());
    EXPECT_NEAR(Model(f).CurrentLookAt->x, 2 * 0.36397022f - 1.5f, 1e-4f);
    EXPECT_NEAR(Model(f).CurrentLookAt->y, 0, 1e-4f);
}

TEST_F(FightFrame, WithoutATargetTheFightEndsUnlessItWaitsForOne) {
    Floor(-30, 30);
    Heroine({20, 0, 0});
    NPCFightAction& f = Monster(kFighter, {0, 0, 0});
    Ready();
    CharCtr& c = CharOf(f);
    c.IsStatic = true;
    Model(f).SetFightFindTime(0.1f);
    FightFrames(f, 1);
    EXPECT_EQ(f.State, NPCActionState::Run);
    EXPECT_FALSE(c.IsStatic) << "waiting for its target it leaves the stillness of the town";
    FightFrames(f, 6);
    EXPECT_EQ(f.State, NPCActionState::End);
}

TEST_F(FightFrame, CastingOnDemandNeedsASkillOfTheListAndATarget) {
    Floor(-30, 30);
    Heroine({1, 0, 0});
    NPCFightAction& f = Monster(kFighter, {0, 0, 0}, "7*0*0*2*0*0*True*False*0");
    CharCtr& c = CharOf(f);
    AddCast(c, 7, 2001);
    Ready();
    Model(f).NPCSkillAttack(8, c);
    EXPECT_FALSE(f.CurrentSkill);
    ToWarnFrame();
    Model(f).NPCSkillAttack(7, c);
    EXPECT_EQ(f.FightActionState, NPCFightActionState::Skill);
    EXPECT_EQ(f.CurrentSkill, f.SkillList[0]);
    EXPECT_TRUE(c.skillCtr->GetIsInSkill());
}

TEST_F(FightFrame, BelowALifeThresholdTheNextStepBringsItsOwnSkills) {
    WriteTable("CharActionModel", "ID,ModelName,IsGuideMode,IsGuideModeLoop,GuidModelActions\n1,Biter,False,False,\n");
    WriteTable("CharActionList",
               "ID,ConfigID,Type,ExcuteLevel,ExcuteWeight,IsAuto,Paramet1,Paramet2,Paramet3\n"
               "1,1,Fight,3,1,True,,7,4\n");
    WriteTable("CharFightActionModel",
               "ID,Name,WarnDistance,WarnDistanceY,IgnoreObstacles,ChaseDistanceLimit\n"
               "4,Biter,6,3,True,12\n");
    WriteTable("CharFightActionStep",
               "ID,ModelID,MinHP,MaxHP,BeforeFightMotion,SkillList,TransitionTime,IsSelectedSkillByDistance\n"
               "1,4,0.5,1,Alert,1*1*0*2*0*0*True*False*3,0,False\n"
               "2,4,0,0.5,Roar,2*1*0*3*0*0*True*True*3|3*1*0*4*0*0*False*False*3,0,True\n");
    Floor(-30, 30);
    CharCtr& hero = Heroine({2, 0, 0});
    NPCFightAction& first = Monster(kFighter, {0, 0, 0});
    CharCtr& c = CharOf(first);
    AIContorller& ai = *c.Owner().GetComponent<AIContorller>();
    Ready();
    ai.imNPC->LoadActionModel(ai, "Biter");
    auto before = std::dynamic_pointer_cast<NPCFightAction>(ai.imNPC->ActionList.at(0));
    ASSERT_TRUE(before);
    ASSERT_EQ(before->SkillList.size(), 1u);
    EXPECT_EQ(before->SkillList[0]->SkillCommand, "1");
    before->HostilityList = {Entry(hero, 2)};

    c.model->RoleStatus->CurHP = 40;
    Model::Logic::LNPCAI::ChooseFightStep(*ai.imNPC);
    auto after = std::dynamic_pointer_cast<NPCFightAction>(ai.imNPC->ActionList.at(0));
    ASSERT_TRUE(after);
    ASSERT_NE(after, before);
    std::vector<std::string> commands;
    for (const Skill& s : after->SkillList) commands.push_back(s->SkillCommand);
    EXPECT_EQ(commands, (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(after->FightBeforeMotion, "Roar");
    EXPECT_TRUE(after->IsSelectedSkillByDistance);
    EXPECT_FLOAT_EQ(after->CallDistance, 7);
    EXPECT_FLOAT_EQ(after->WarnDistanceX, 6);
    EXPECT_TRUE(after->IgnoreObstacles);
    EXPECT_FLOAT_EQ(after->ChaseDistanceLimit, 12);
    EXPECT_TRUE(after->HostilityList.empty()) << "the new step waits for a hit, a call or a warn detection";

    // The new object chooses its skills afresh: by distance, the last that reaches.
    after->Init();
    after->CurrentTargetPosition = hero.Owner().Position();
    EXPECT_EQ(after->GetEnableSkill()->SkillCommand, "3");
}

}  // namespace
