// Starting skills by id and ending them: the cast record, the break rules, the gate camera, the end's pose,
// combo seed and the skill-ended flag.
#include <gtest/gtest.h>

#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/input/TouchManager.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharAttachRecords.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/TriggerObstacleEffectCtr.h"
#include "presentation/EffectCtr.h"
#include "skills/SkillStage.h"

using namespace skilltest;

namespace {

class SkillStartEnd : public SkillStage {
protected:
    bool Break(CharCtr& c, int skill, bool isCasted = false, bool second = false, int command = 0) {
        const bool started =
            second ? Skill(c).SkillBreak2(skill, true, 0.3f, isCasted, false, false, command, false, false)
                   : Skill(c).SkillBreak(skill, true, 0.3f, isCasted, false, false, command, false, false);
        c.ani->Evaluate();
        return started;
    }
};

}  // namespace

TEST_F(SkillStartEnd, ASkillWithoutCastRecordIsRefusedWhenItMustHaveOne) {
    CharCtr& c = MakeChar("Zirireve_Player", "Player");
    auto& casts = *c.model->RoleStatus->SkillCastList;
    EXPECT_FALSE(Break(c, 101, true));
    EXPECT_TRUE(casts.empty()) << "no record is made for it";
    EXPECT_EQ(StateOf(c), Hash("StandBy"));
    EXPECT_TRUE(Break(c, 101));
    ASSERT_EQ(casts.size(), 1u);
    EXPECT_EQ(casts[0]->ComboType, "Ground:101");
    EXPECT_EQ(StateOf(c), Hash("CS_Cut_101"));
    EXPECT_TRUE(Skill(c).InSkill);
    EXPECT_FLOAT_EQ(S(c).m_DisableLastTime, 0.3f);
}

// Without IsBreakOther a skill may only break the recovery roll, and then only when the row allows it; the
// player's attack break starts it at any time.
TEST_F(SkillStartEnd, TheBreakOtherGateHoldsForSkillBreakOnly) {
    Skills(
        "301,CS_Cut_101,Zirireve,0,Ground,False,,,Fencing,False,False,False,0,0,0,\n"
        "302,CS_Cut_102,Zirireve,0,Ground,False,,,Fencing,True,False,False,0,0,0,\n");
    CharCtr& c = MakeChar("Zirireve_Player", "Player");
    EXPECT_FALSE(Break(c, 301));
    EXPECT_FALSE(Break(c, 302)) << "outside the recovery roll";
    Show(c, "Ukemi");
    EXPECT_FALSE(Break(c, 301));
    EXPECT_TRUE(Break(c, 302));
    Show(c, "StandBy");
    EXPECT_TRUE(Break(c, 301, true, true));
}

TEST_F(SkillStartEnd, StateListsRefuseOrAllowTheStart) {
    Skills(
        "301,CS_Cut_102,Zirireve,0,Ground,True,Ukemi|Knockdown,,Fencing,False,False,False,0,0,0,\n"
        "302,CS_Cut_103,Zirireve,0,Ground,True,,Ukemi|Knockdown,Fencing,False,False,False,0,0,0,\n");
    CharCtr& c = MakeChar("Zirireve_Player", "Player");
    const struct {
        const char* state;
        int skill;
        bool starts;
    } cases[] = {{"Ukemi", 301, false}, {"Knockdown", 301, false}, {"StandBy", 301, true},
                 {"Ukemi", 302, true},  {"Knockdown", 302, true},  {"StandBy", 302, false}};
    for (const auto& k : cases) {
        Show(c, k.state);
        EXPECT_EQ(Break(c, k.skill), k.starts) << k.state << " " << k.skill;
    }
}

TEST_F(SkillStartEnd, EnergyCoolDownAndSleepRefuseTheStartWithoutEndingTheSkillNowPlaying) {
    CharCtr& c = MakeChar("Zirireve_Player", "Player");
    auto cast = Cast(c, 102, "Ground:1", 1, 1);
    ASSERT_TRUE(Break(c, 103));
    c.model->RoleStatus->CurMP = 5;
    EXPECT_FALSE(Break(c, 102, true));
    c.model->RoleStatus->CurMP = 100;
    cast->CurrentCoolingTime = 1;
    EXPECT_FALSE(Break(c, 102, true));
    cast->CurrentCoolingTime = 0;
    S(c).m_bSleepStatus = true;
    EXPECT_FALSE(Break(c, 102, true));
    EXPECT_EQ(StateOf(c), Hash("CS_Cut_103"));
    EXPECT_TRUE(Skill(c).InSkill);
}

// Outside a loaded gate there is no gate camera: the start is refused before it changes anything.
TEST_F(SkillStartEnd, WithoutAGateCameraNothingStartsOrEnds) {
    CharCtr& c = MakeChar("Zirireve_Player", "Player");
    ASSERT_TRUE(Break(c, 103));
    ASSERT_TRUE(S(c).IsCharForword);
    const float facing = c.Owner().Euler().y;
    Model::Logic::LWeather::GateCameraObj = nullptr;
    EXPECT_FALSE(Skill(c).SkillBreak(101, false, 0.3f, false, false, false, 0, false, false));
    EXPECT_TRUE(S(c).IsCharForword) << "a refused start does not turn her";
    EXPECT_FLOAT_EQ(c.Owner().Euler().y, facing);
    EXPECT_EQ(StateOf(c), Hash("CS_Cut_103"));
    EXPECT_TRUE(Skill(c).InSkill);
    EXPECT_FLOAT_EQ(S(c).m_DisableLastTime, 0.3f);
}

// A start from the hit reactions first stands the character up; the clip broken off is remembered when it is a
// skill's.
TEST_F(SkillStartEnd, AStartRemembersTheSkillItBrokeInto) {
    CharCtr& c = MakeChar("Zirireve_Player", "Player");
    S(c).m_PreSkillName = "CS_Earlier_1";
    Show(c, "Interupt0");
    ASSERT_TRUE(Break(c, 101, false, false, 4));
    EXPECT_EQ(S(c).BreakSkillName, "CS_Earlier_1") << "an interrupt is no skill";
    EXPECT_EQ(Skill(c).BreakComboSkillCommand, 4);
    Frames(10);
    ASSERT_TRUE(Break(c, 102));
    EXPECT_EQ(S(c).BreakSkillName, "CS_Cut_101");
    EXPECT_NEAR(S(c).BreakSkillFrame, 11.f / 60, 0.02f);
}

// The end of a skill never marks it ended for its areas; that mark belongs to the knife rebound.
TEST_F(SkillStartEnd, EndingASkillLeavesTheSkillEndedFlagAlone) {
    CharCtr& c = MakeChar("Zirireve_Player", "Player");
    ASSERT_TRUE(Break(c, 101));
    Skill(c).OnSkillEnds(std::string("CS_Cut_101"), false, true, true);
    EXPECT_FALSE(S(c).m_EndSkillStatus);
    EXPECT_FALSE(Skill(c).InSkill);
    EXPECT_FALSE(S(c).m_InSkill);
}

TEST_F(SkillStartEnd, TheLastCastOfAChainEmptiesTheQueueAtTheEnd) {
    CharCtr& c = MakeChar("Zirireve_Player", "Player");
    Skill(c).SkillCommandCache.emplace_back(1, false);
    Skill(c).OnSkillEnds(std::nullopt, true, false, false);
    EXPECT_EQ(Skill(c).SkillCommandCache.size(), 1u);
    Skill(c).CurrentCastIsLastCombo = true;
    Skill(c).OnSkillEnds(std::nullopt, true, false, false);
    EXPECT_TRUE(Skill(c).SkillCommandCache.empty());
}

// A pending break command seeds the combo list at the end, so a chain goes on after a skill started by id.
TEST_F(SkillStartEnd, ABreakCommandSeedsTheComboAtTheEnd) {
    CharCtr& c = MakeChar("Zirireve_Player", "Player");
    Skill(c).ComboCommandList = {CharSkillCommand(1, false), CharSkillCommand(1, false)};
    Skill(c).BreakComboSkillCommand = 2;
    S(c).m_FloatPara = 1;
    Skill(c).OnSkillEnds(std::nullopt, true, false, false);
    ASSERT_EQ(Skill(c).ComboCommandList.size(), 1u);
    EXPECT_EQ(Skill(c).ComboCommandList[0].Command, 2);
    EXPECT_TRUE(Skill(c).ComboCommandList[0].IsAir);
}

TEST_F(SkillStartEnd, TheCoolDownOfASkillOrOfItsVariant) {
    WriteTable("SkillEmphasis", "ID,SkillID,Role,NewSkillCoolingTime\n7,101,Zirireve,0.75\n");
    EXPECT_DOUBLE_EQ(CharSkillCtr::GetCurrentSkillCastCoolingTime("Zirireve", 101, 0), 2);
    EXPECT_DOUBLE_EQ(CharSkillCtr::GetCurrentSkillCastCoolingTime("Zirireve", 101, 7), 0.75);
    EXPECT_DOUBLE_EQ(CharSkillCtr::GetCurrentSkillCastCoolingTime("Zirireve", 101, 8), 0);
    EXPECT_DOUBLE_EQ(CharSkillCtr::GetCurrentSkillCastCoolingTime("Zirireve", 999, 0), 0);
}

TEST_F(SkillStartEnd, ThePlayingClipIsTheCurrentStatesClip) {
    CharCtr& c = MakeChar("Zirireve_Player", "Player");
    Show(c, "CS_Cut_102_End");
    EXPECT_EQ(Skill(c).GetCurrentPlayingAnimationClip(), "CS_Cut_102_End");
}

// After a real end the idle pose follows the skill's weapon; after an interruption it is 0. The skill is the one
// whose state plays.
TEST_F(SkillStartEnd, TheIdlePoseAfterAnEndFollowsTheWeapon) {
    CharCtr& c = MakeChar("Zirireve_Player", "Player");
    const struct {
        const char* state;
        bool real;
        float standby;
    } cases[] = {{"CS_Cut_101", true, 100},
                 {"CS_Cut_102_End", true, 300},
                 {"CS_Cut_102", false, 0},
                 {"CS_Cut_103", true, 0},
                 {"Wave", true, -5}};
    for (const auto& k : cases) {
        Show(c, k.state);
        Frames(1);
        S(c).StandbyState = -5;
        Skill(c).OnSkillEnds(std::nullopt, !k.real, k.real, true);
        EXPECT_EQ(S(c).StandbyState, k.standby) << k.state;
    }
}

// The end of an air cast, with no break command pending, lets the next air skill count as the jump's one skill.
TEST_F(SkillStartEnd, EndingAnAirCastMarksTheJumpsSkill) {
    CharCtr& c = MakeChar("Zirireve_Player", "Player");
    auto cast = Cast(c, 103, "Air:1", 1, 1);
    cast->CastRange = Model::Entity::SpaceRange::Air;
    Show(c, "CS_Cut_103");
    Frames(1);
    for (const auto& [pending, marked] : {std::pair{5, false}, std::pair{0, true}}) {
        S(c).JumpOneSkillChr = false;
        Skill(c).BreakComboSkillCommand = pending;
        Skill(c).OnSkillEnds(std::nullopt, true, false, false);
        EXPECT_EQ(S(c).JumpOneSkillChr, marked) << pending;
    }
}

// A skill's end clip names the skill itself unless the end is asked for; a clip without a skill names none.
TEST_F(SkillStartEnd, TheSkillOfAClip) {
    CharCtr& c = MakeChar("Zirireve_Player", "Player");
    Show(c, "CS_Cut_101_End");
    EXPECT_EQ(Skill(c).GetCurrentSkillID(std::nullopt, false), 101);
    EXPECT_EQ(Skill(c).GetCurrentSkillID(std::nullopt, true), 0);
    EXPECT_EQ(Skill(c).GetCurrentSkillID(std::string("CS_Cut_102_End"), false), 102);
    EXPECT_EQ(Skill(c).GetCurrentSkillID(std::string("Wave"), false), 0);
}

// The end of a skill ends its areas, except those named with "JN" and friendly ones.
TEST_F(SkillStartEnd, AreasNamedJNAndFriendlyAreasOutliveTheSkill) {
    CharCtr& c = MakeChar("Zirireve_Player", "Player");
    const auto area = [&](const char* name, bool friendly) -> zn::SceneObject& {
        zn::SceneObject& o = zn::SceneObject::Create(name, &c.Owner());
        o.AddComponent<AreaDetectionCtr>().m_IsFriendlyEvent = friendly;
        return o;
    };
    zn::SceneObject& slash = area("Slash_Front_Area", false);
    zn::SceneObject& field = area("JN_Field_Area", false);
    zn::SceneObject& heal = area("Heal_Area", true);
    Skill(c).OnSkillEnds(std::nullopt, true, false, false);
    EXPECT_TRUE(slash.IsDestroyed());
    EXPECT_FALSE(field.IsDestroyed());
    EXPECT_FALSE(heal.IsDestroyed());
}

// The idle pose after a real end, weapon by weapon: the one-shot idles of the weapons that have one, else the
// crouch while Down is held and the plain idle otherwise.
TEST_F(SkillStartEnd, TheIdlePoseAfterARealEndByWeapon) {
    WriteTable("Skills", std::string(kSkillsHeader) +
                             "301,CS_Cut_101,Zirireve,0,Ground,True,,,Fencing,False,False,False,0,0,0,\n"
                             "302,CS_Cut_102,Zirireve,0,Ground,True,,,DoubleKnife,False,False,False,0,0,0,\n"
                             "303,CS_Cut_103,Zirireve,0,Ground,True,,,LongShot,False,False,False,0,0,0,\n"
                             "304,CS_Hold_201,Zirireve,0,Ground,True,,,PullingKnife,False,False,False,0,0,0,\n"
                             "305,Wave,Zirireve,0,Ground,True,,,SwordAndShield,False,False,False,0,0,0,\n"
                             "306,Spin,Zirireve,0,Ground,True,,,Boxing,False,False,False,0,0,0,\n");
    CharCtr& c = MakeChar("Zirireve_Player", "Player");
    const struct {
        const char* state;
        bool down;
        float standby;
    } cases[] = {{"CS_Cut_101", false, 100},  {"CS_Cut_102", false, 200}, {"CS_Cut_103", false, 300},
                 {"CS_Hold_201", false, 400}, {"Wave", false, 700},       {"Spin", false, 0},
                 {"Spin", true, 1},           {"CS_Cut_101", true, 100}};
    for (const auto& k : cases) {
        Show(c, k.state);
        Frames(1);
        Model::Logic::TouchManager::SetTouch(Model::Entity::InputCode::Down, k.down
                                                                                 ? Model::Entity::KeyPressType::Press
                                                                                 : Model::Entity::KeyPressType::None);
        S(c).StandbyState = -5;
        Skill(c).OnSkillEnds(std::nullopt, false, true, true);
        EXPECT_EQ(S(c).StandbyState, k.standby) << k.state << " " << k.down;
    }
}

// After each frame's work the machine's in-skill flag follows the controller's, and the break mark is cleared;
// not while play is stopped, for a character without casts, or for a caster copy.
TEST_F(SkillStartEnd, AfterEachFrameTheMachineLearnsWhetherASkillPlays) {
    const struct {
        const char* name;
        bool stopped, casts, copied;
    } cases[] = {{"Zirireve_Player", false, true, true},
                 {"Zirireve_Player", true, true, false},
                 {"Zirireve_Player", false, false, false},
                 {"Zirireve_Player_Caster", false, true, false}};
    for (const auto& k : cases) {
        CharCtr& c = MakeChar(k.name, "Player");
        if (k.casts) Cast(c, 101, "Ground:1", 1, 1);
        Frames(1);
        Model::Logic::LGame::IsStop = k.stopped;
        Skill(c).InSkill = true;
        Skill(c).IsBreakSkill = true;
        Frames(1);
        Model::Logic::LGame::IsStop = false;
        EXPECT_EQ(c.ani->GetBool("InSkill"), k.copied) << k.name << " " << k.stopped << " " << k.casts;
        EXPECT_EQ(Skill(c).IsBreakSkill, !k.copied) << k.name << " " << k.stopped << " " << k.casts;
        zn::SceneObject::DestroyNow(c.Owner());
    }
}

// Switching the controller off, or its character, ends the skill.
TEST_F(SkillStartEnd, SwitchingOffEndsTheSkill) {
    for (bool wholeCharacter : {false, true}) {
        CharCtr& c = MakeChar("Zirireve_Player", "Player");
        ASSERT_TRUE(Break(c, 101));
        Frames(1);
        ASSERT_TRUE(Skill(c).InSkill);
        if (wholeCharacter)
            c.Owner().SetActive(false);
        else
            Skill(c).SetEnabled(false);
        EXPECT_FALSE(Skill(c).InSkill) << wholeCharacter;
        EXPECT_FALSE(S(c).m_InSkill) << wholeCharacter;
        zn::SceneObject::DestroyNow(c.Owner());
    }
}

// The end of a skill removes its effects: its lasting ones and those marked to end with it; the end state's own
// only when the end state is named.
TEST_F(SkillStartEnd, RemovingASkillsEffectsTakesItsOwnAndItsEndStatesWhenNamed) {
    Skills("105,CS_Cut_101_End,Zirireve,0,Ground,True,,,Fencing,False,False,False,0,0,0,\n");
    CharCtr& c = MakeChar("Zirireve_Player", "Player");
    Show(c, "CS_Cut_101_End");
    const auto effect = [&](int caster, int type, bool endsWithSkill) {
        zn::SceneObject& o = zn::SceneObject::Create("Effect");
        auto& e = o.AddComponent<EffectCtr>();
        auto info = std::make_shared<EffectInfo>();
        info->CasterID = caster;
        info->type = type;
        info->effObj = o;
        info->effTurn = e.PoolTurn;
        info->skillEndDestroy = endsWithSkill;
        c.m_EffectList.push_back(info);
        return info;
    };
    const auto has = [&](const std::shared_ptr<EffectInfo>& info) {
        return std::find(c.m_EffectList.begin(), c.m_EffectList.end(), info) != c.m_EffectList.end();
    };
    const auto lasting = effect(101, 3, true), otherSkills = effect(102, 3, true), slash = effect(101, 1, true),
               stays = effect(101, 1, false), endFlash = effect(105, 1, true), endLasting = effect(105, 3, true);
    Skill(c).RemoveSkillEffect(std::nullopt, false, true);
    EXPECT_FALSE(has(lasting));
    EXPECT_TRUE(has(otherSkills));
    EXPECT_FALSE(has(slash));
    EXPECT_TRUE(has(stays)) << "not marked to end with the skill";
    EXPECT_TRUE(has(endFlash)) << "no end state named";
    Skill(c).RemoveSkillEffect(std::string("CS_Cut_101_End"), false, true);
    EXPECT_FALSE(has(endFlash));
    EXPECT_TRUE(has(endLasting)) << "the end state's lasting effects are not taken";
}

// Obstacle effects under the character go back to their pool at the end of a skill, unless a knife rebound holds
// them.
TEST_F(SkillStartEnd, ObstacleEffectsEndWithTheSkillUnlessAReboundHoldsThem) {
    for (bool rebound : {false, true}) {
        CharCtr& c = MakeChar("Zirireve_Player", "Player");
        if (rebound) Give(c, 60, Model::Entity::StatusFuncType::ReboundKnife, {});
        zn::SceneObject& wall = zn::SceneObject::Create("Knife_Wall", &c.Owner());
        wall.AddComponent<TriggerObstacleEffectCtr>();
        Skill(c).OnSkillEnds(std::nullopt, true, false, false);
        EXPECT_EQ(wall.IsDestroyed(), !rebound) << rebound;
        zn::SceneObject::DestroyNow(c.Owner());
    }
}

// The end of the death skill's end state forgets the death skill; the player's end gives her control back
// unless a hit reaction holds her.
TEST_F(SkillStartEnd, TheEndForgetsTheDeathSkillAndGivesThePlayerBackControl) {
    CharCtr& c = MakeChar("Zirireve_Player", "Player");
    ASSERT_EQ(Model::Logic::LPlayerStatus::GetCurrentPlayer(), c.OwnerRef());
    S(c).m_DeadSkill = "CS_Cut_103";
    Skill(c).OnSkillEnds(std::string("CS_Cut_103"), false, true, true);
    EXPECT_EQ(S(c).m_DeadSkill, "CS_Cut_103") << "only its end state";
    S(c).m_DisableLastTime = 0.5f;
    Skill(c).OnSkillEnds(std::string("CS_Cut_103_End"), false, true, true);
    EXPECT_TRUE(S(c).m_DeadSkill.empty());
    EXPECT_EQ(S(c).m_DisableLastTime, 0);
    CharCtr& monster = MakeChar("Monster", "NPC", 20, 541);
    S(monster).m_DisableLastTime = 0.5f;
    Skill(monster).OnSkillEnds(std::nullopt, false, true, true);
    EXPECT_FLOAT_EQ(S(monster).m_DisableLastTime, 0.5f) << "only the player's";
}
