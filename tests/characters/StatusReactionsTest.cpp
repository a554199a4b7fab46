// How a character reacts to its statuses: frozen and paralysed poses, bound and slowed movement, sleep and its
// coma, dead skills ending, and which states count as hit states.
#include <gtest/gtest.h>

#include "DeathPoolFixture.h"
#include "characters/APNH.h"
#include "characters/ASNH.h"
#include "characters/CharMaterialCtr.h"
#include "characters/CharMaterialRecords.h"

using namespace deathtest;

namespace {

class Reactions : public DeathStage {
protected:
    void SetUp() override {
        DeathStage::SetUp();
        // The looks that hiding and a later swap put on (the frost layer comes with the stage).
        for (const char* look : {"Hide", "yingsheng_23", "Flash"})
            WriteContent(std::string("DynamicArtRes/") + look + ".material", "{}");
    }
    CharCtr& Walker(const std::string& name = "Slime_1") {
        CharCtr& c = Loose(name, kSlime);
        Frames(1);
        return c;
    }
    // Shows a state and runs a frame, so that the frame's clip is the state's.
    static void Hold(CharCtr& c, const char* state, float at) {
        Show(c, state, at);
        Frames(1);
    }
};

TEST_F(Reactions, AFrozenCharacterHoldsItsPoseAndSpeedUntilTheFrostEnds) {
    for (const char* tag : {"NPC", "Player"}) {
        CharCtr& c = Loose(std::string("Frozen") + tag, kSlime, tag);
        Frames(1);
        Hold(c, "Run", 0.25f);
        const float at = c.ani->GetCurrentStateInfo().normalizedTime;
        c.body->SetVelocity({3, 0, 0});
        auto& s = *c.m_CharStatesParams;
        const auto frost = Give(c, Kind::Frozen);
        ASSERT_TRUE(c.UpdateStatus());
        EXPECT_TRUE(s.bLastFreamFrozen) << tag;
        EXPECT_EQ(s.StopAction, "Run");
        EXPECT_FLOAT_EQ(s.StopTime, at);
        EXPECT_EQ(c.ani->Speed, 0.f);
        EXPECT_EQ(c.body->Velocity(), zn::Vec3(0));
        EXPECT_FLOAT_EQ(s.m_DisableLastTime, std::string(tag) == "Player" ? 0.09f : 0.f);
        // Under ice: a monster wears the frost layer over its own look.
        const auto& layers = c.charMaterialCtr->addMaterialsList;
        EXPECT_EQ(layers.size() == 1 && layers.front()->name == "IceSimple", std::string(tag) == "NPC") << tag;

        // Held: the pose stays at the time it froze, whatever was asked for meanwhile.
        Frames(1);
        c.ani->Play("StandBy");
        c.UpdateStatus();
        c.ani->Evaluate();
        EXPECT_EQ(StateOf(c), ASNH::Run) << tag;
        EXPECT_FLOAT_EQ(c.ani->GetCurrentStateInfo().normalizedTime, at);

        Take(c, frost);
        c.UpdateStatus();
        c.ani->Evaluate();
        EXPECT_FALSE(s.bLastFreamFrozen);
        EXPECT_EQ(c.ani->Speed, 1.f);
        EXPECT_EQ(StateOf(c), ASNH::StandBy);
    }
}

// A character with a "body" mesh of its own skin material, so that its looks can be seen.
class IcedReactions : public Reactions {
protected:
    CharCtr& WithBody(const std::string& name, const std::string& tag) { return Loose(name, kSlime, tag, skin); }
    static std::vector<std::shared_ptr<zn::Material>>& Worn(CharCtr& c) {
        return c.Owner().FindChild("body")->GetComponent<zn::MeshRenderer>()->materials;
    }
    std::shared_ptr<zn::Material> skin = zn::Material::Create(zn::ShaderKind::Lit, "skin");
};

// Frozen, a character holds its pose under ice: the heroine wears the ice in place of her skin, a monster has it
// layered in front of its own; both come back when the frost ends, and the heroine can change her look again.
TEST_F(IcedReactions, AFrozenCharacterHoldsItsPoseUnderTheIceLook) {
    for (const char* tag : {"Player", "NPC"}) {
        const bool heroine = std::string(tag) == "Player";
        CharCtr& c = WithBody(std::string("Iced") + tag, tag);
        Frames(1);
        Hold(c, "Run", 0.25f);
        const float at = c.ani->GetCurrentStateInfo().normalizedTime;
        const auto frost = Give(c, Kind::Frozen);
        c.UpdateStatus();
        if (heroine) {
            ASSERT_EQ(Worn(c).size(), 1u);
            EXPECT_NE(Worn(c).front(), skin) << "the ice replaces her skin";
            EXPECT_TRUE(c.m_IsFadeOut);
        } else {
            const auto& layers = c.charMaterialCtr->addMaterialsList;
            ASSERT_EQ(layers.size(), 1u);
            EXPECT_EQ(layers.front()->name, "IceSimple");
            EXPECT_FLOAT_EQ(layers.front()->time, 100);
            ASSERT_EQ(Worn(c).size(), 2u) << "the ice in front of the monster's own material";
            EXPECT_EQ(Worn(c).front(), layers.front()->material);
            EXPECT_EQ(Worn(c).back(), skin);
        }

        // The pose holds through frames, whatever is asked for meanwhile.
        Frames(5);
        c.ani->Play("StandBy");
        c.UpdateStatus();
        Frames(5);
        c.UpdateStatus();
        c.ani->Evaluate();
        EXPECT_EQ(StateOf(c), ASNH::Run) << tag;
        EXPECT_FLOAT_EQ(c.ani->GetCurrentStateInfo().normalizedTime, at) << tag;

        Take(c, frost);
        c.UpdateStatus();
        ASSERT_EQ(Worn(c).size(), 1u) << tag;
        EXPECT_EQ(Worn(c).front(), skin) << tag;
        if (heroine) {
            EXPECT_FALSE(c.m_IsFadeOut) << "the ice look is over";
            c.UpdateAllSkinnedMesh("Flash", 1);
            EXPECT_NE(Worn(c).front(), skin) << "so a later swap is taken";
        } else {
            EXPECT_TRUE(c.charMaterialCtr->addMaterialsList.empty());
        }
    }
}

// Frozen while hidden, the heroine stays in her swapped state until the hide ends as well.
TEST_F(IcedReactions, TheFrostEndingOnAHiddenHeroineLeavesTheHideLookInForce) {
    CharCtr& c = WithBody("HiddenPlayer", "Player");
    Frames(1);
    const auto hide = Give(c, Kind::Hide);
    const auto frost = Give(c, Kind::Frozen);
    c.UpdateStatus();
    ASSERT_TRUE(c.m_bHideStatue);
    Take(c, frost);
    c.UpdateStatus();
    EXPECT_TRUE(c.m_IsFadeOut) << "still hidden";
    Take(c, hide);
    c.UpdateStatus();
    EXPECT_FALSE(c.m_IsFadeOut);
    EXPECT_FALSE(c.m_bHideStatue);
    EXPECT_EQ(Worn(c).front(), skin);
}

TEST_F(Reactions, ParalysisHoldsThePoseUnlessCancelledButLeavesTheEndOfAClimbAlone) {
    struct Case {
        const char* state;
        int shownAfter;  // when something else is asked for during the paralysis
        int airborne;
        int endState;
    };
    for (const Case& k :
         {Case{"Getup", ASNH::Getup, 0, ASNH::StandBy}, Case{"ClimbEnd", ASNH::Run, 1, ASNH::FloatKnockdown}}) {
        CharCtr& c = Walker(std::string("Para") + k.state);
        auto& s = *c.m_CharStatesParams;
        const auto cancel = Give(c, Kind::InvalidParaAndDel);
        const auto para = Give(c, Kind::Paralysis);
        c.UpdateStatus();
        EXPECT_FALSE(s.bLastFreamStop) << "the cancelling status wins";
        Take(c, cancel);

        Hold(c, k.state, 0.5f);
        c.ani->Play("Run");
        c.UpdateStatus();
        c.ani->Evaluate();
        EXPECT_TRUE(s.bLastFreamStop);
        EXPECT_EQ(s.StopAction, k.state);
        EXPECT_EQ(c.ani->Speed, 0.f);
        EXPECT_EQ(StateOf(c), k.shownAfter) << k.state;

        s.m_FloatPara = k.airborne;
        Take(c, para);
        c.UpdateStatus();
        c.ani->Evaluate();
        EXPECT_FALSE(s.bLastFreamStop);
        EXPECT_EQ(StateOf(c), k.endState) << "on the ground it stands, in the air it falls";
    }
}

TEST_F(Reactions, ABoundCharacterFallsButDoesNotMoveSideways) {
    CharCtr& c = Walker();
    auto& s = *c.m_CharStatesParams;
    const auto bound = Give(c, Kind::Bound);
    c.body->SetVelocity({4, -2, 0});
    c.UpdateStatus();
    EXPECT_TRUE(s.m_bLastFreamBound);
    EXPECT_TRUE(s.m_IsTouchWall);
    EXPECT_EQ(c.body->Velocity(), zn::Vec3(0, -2, 0));
    Take(c, bound);
    c.UpdateStatus();
    EXPECT_FALSE(s.m_bLastFreamBound);
    EXPECT_FALSE(s.m_IsTouchWall);
    c.body->SetVelocity({4, 0, 0});
    c.UpdateStatus();
    EXPECT_EQ(c.body->Velocity().x, 4.f);
}

TEST_F(Reactions, ASlowDownScalesTheDriveOnceAndACancelUndoesItAtOnce) {
    struct Case {
        const char* factor;
        float expected;
    };
    for (const Case& k : {Case{"0.5", 1500}, Case{"x", 0}}) {
        CharCtr& c = Walker(std::string("Slow") + k.factor);
        c.m_MovePower = 3000;
        Give(c, Kind::Decelerate, k.factor);
        c.UpdateStatus();
        c.UpdateStatus();
        EXPECT_FLOAT_EQ(c.m_MovePower, k.expected) << k.factor;
        EXPECT_TRUE(c.m_bDecStatus);
        Give(c, Kind::InvalidParaAndDel);
        c.UpdateStatus();
        EXPECT_FALSE(c.m_bDecStatus) << "undone at once";
    }
}

TEST_F(Reactions, ASleeperFallsIntoAComaOnlyOnceItsHitStateEnds) {
    CharCtr& c = Walker();
    auto& s = *c.m_CharStatesParams;
    Show(c, "Knockback0");
    const auto sleep = Give(c, Kind::Sleep);
    c.UpdateStatus();
    c.ani->Evaluate();
    EXPECT_TRUE(s.m_bSleepStatus);
    EXPECT_EQ(StateOf(c), ASNH::Knockback0);
    EXPECT_TRUE(s.m_StopSleepTime) << "the sleep does not run down yet";

    Show(c, "StandBy");
    c.UpdateStatus();
    c.ani->Evaluate();
    EXPECT_EQ(StateOf(c), ASNH::Coma);
    EXPECT_EQ(c.ani->GetInt(APNH::BuffState), 1);
    c.UpdateStatus();
    EXPECT_FALSE(s.m_StopSleepTime) << "in the coma the sleep runs down";
    EXPECT_EQ(c.GetComponent<CharInstanceModel>()->RoleStatus->FightAttribute->Tolerance, 7)
        << "a sleeping NPC takes its level's tolerance";

    Take(c, sleep);
    c.UpdateStatus();
    EXPECT_FALSE(s.m_bSleepStatus);
    EXPECT_EQ(c.ani->GetInt(APNH::BuffState), 0);
}

TEST_F(Reactions, DeadSkillsEndInDeathOrWhenHealedOut) {
    // A dead skill that has played out kills, and the frame update stops there.
    CharCtr& dying = Walker("Dying");
    dying.m_CharStatesParams->m_IsInDeadSkill = true;
    EXPECT_FALSE(dying.UpdateStatus());
    EXPECT_TRUE(dying.m_CharStatesParams->m_IsDead);

    // Healed above the dead HP: the status that holds the dead skill runs out, or, for the oracle boss outside
    // its last move, keeps one second.
    struct Case {
        const char* name;
        const char* deadSkill;
        float left;
        bool statusKept;
    };
    for (const Case& k :
         {Case{"Slime_2", "CS_Slime_Dead", 0, false}, Case{"BossOracleS_1", "CS_BossOracleS_4", 1, true},
          Case{"BossOracleS_2", "CS_BossOracleS_5", 0, false}}) {
        CharCtr& c = Walker(k.name);
        auto& s = *c.m_CharStatesParams;
        const auto holding = Give(c, Kind::Invincible);
        s.m_IsInDeadSkill = true;
        s.m_IsValidHPInDeadSkill = true;
        s.m_InSkill = true;
        s.m_DeadHP = 10;
        s.m_DeadSkill = k.deadSkill;
        s.m_DeadStatus = holding->MoldeID;
        EXPECT_TRUE(c.UpdateStatus()) << k.name;
        EXPECT_FALSE(s.m_IsInDeadSkill);
        EXPECT_EQ(s.m_DeadHP, 0);
        EXPECT_FLOAT_EQ(holding->m_CurLastTime, k.left) << k.name;
        EXPECT_EQ(s.m_DeadStatus != 0, k.statusKept) << k.name;
    }
}

TEST_F(Reactions, OnlyHitStatesCountAsInterrupted) {
    CharCtr& c = Walker();
    for (const char* state : {"Interupt0", "Knockback0", "Knockdown", "Getup", "FloatKnockdown"}) {
        Show(c, state);
        EXPECT_TRUE(c.IsInterrupt()) << state;
    }
    for (const char* state : {"StandBy", "Run", "CrouchInterupt", "Getup2", "Coma"}) {
        Show(c, state);
        EXPECT_FALSE(c.IsInterrupt()) << state;
    }
}

}  // namespace
