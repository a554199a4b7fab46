// The tutorial gate swaps her record for a boosted copy and puts the real one back; the guide hints are met once
// per game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/SkillRecords.h"
#include "Model/Logic/events/LGuide.h"
#include "Model/Logic/events/LTeachGate.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "ProgressFixture.h"
#include "characters/CharHPLock.h"
#include "engine/core/Check.h"
#include "engine/scene/Runtime.h"

using namespace zn;
using namespace zn::test;
using Model::Logic::LGuide;
using Model::Logic::LPlayerStatus;
using Model::Logic::LTeachGate;

namespace {

// Each test starts from the same small tables and one player with a single skill cast. The numbers
// are chosen so that her own record and the tutorial copy differ wherever a test compares them,
// for example 4 mastery points on hers against nearly a million on the copy.
class TeachGate : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        WriteTable("Role", "ID,RoleName,Type\n540,Zirireve,Player\n");
        // Tier 1 holds two masteries, opened by their place (2 before 1); tier 2 one more.
        WriteTable("SkillMastery",
                   "ID,RoleName,MasteryNum,Location,ConsumeValue,SkillID,ChoosablePassivity\n"
                   "1,Zirireve,1,2,10,,\n2,Zirireve,1,1,10,,\n3,Zirireve,2,1,10,,\n");
        // CastingRange and ID together give a cast its combo key: skill 12 with Air becomes
        // "Air:12", skill 11 with Ground becomes "Ground:11". InherentSkillOrder ends up in the
        // cast's InherentSkillsOrder.
        WriteTable("Skills",
                   "ID,ClipName,CharName,CastingRange,InherentSkillOrder\n"
                   "11,Zirireve_CS_Attack_1,Zirireve,Ground,1\n12,Zirireve_CS_Air_2,Zirireve,Air,2\n");
        WriteTable("Task", "ID,Name,AutoHandover,AutoReceive\n5,Lesson,false,false\n");
        WriteTable("TaskExcute", "ID,TaskID,ExcuteType,TargetValue,TargetNum,OtherInfo\n");
        heroine = &MakePlayer();
        player->Level = 7;
        player->Gold = 123;
        player->MasteryNum = 4;
        // Her own cast has skill 11 on command 1. The tutorial lists bind the same skill to
        // Attack2, which is command 2, so a leftover of the old cast in the copy would show up
        // both in the count and in the command.
        auto cast = std::make_shared<Model::InstanceModel::IMRoleSkillCast>();
        cast->SkillID = 11;
        cast->CommandID = 1;
        player->SkillCastList->push_back(cast);
    }
    // Asked for afresh at each use, because TeachBegin and TeachEnd change which record is
    // current. A pointer kept from before the swap still points to the earlier record.
    static std::shared_ptr<Model::InstanceModel::IMRole> Current() { return LPlayerStatus::GetCurrentPlayerStatus(); }
    static Model::InstanceModel::IMGame& Game() { return *Model::DAL::StatusManager::Instance().GStatus; }
    static LTeachGate& Teach() { return LTeachGate::Instance(); }
    // The stage name is passed by reference and replaced by the tutorial scene, so it has to be a
    // variable. The scene is the same whichever index is chosen: the index test calls this with
    // results 1 and 20 and gets "Teach01" both times.
    void Open() {
        std::string stage = "Silent_Creek";
        Teach().OpenTeachGate(stage, 0, std::nullopt);
        EXPECT_EQ(stage, "Teach01");
    }

    // Set from the reference MakePlayer returns, so it is null until SetUp has run. The fixture
    // does not delete it.
    SceneObject* heroine = nullptr;
};

TEST_F(TeachGate, TheNextIndexFollowsTheLastReachedUpToTwenty) {
    // The saved index is the last one reached and the chosen one is the next, capped at 20: 0
    // gives 1, 19 gives 20, and both 20 and 25 stay at 20. A negative index does not count up from
    // below (-1 would give 0) but goes to 20 as well.
    const struct { int saved, chosen; } cases[] = {{0, 1}, {19, 20}, {20, 20}, {25, 20}, {-1, 20}};
    for (const auto& c : cases) {
        Game().TeachGateIndex = c.saved;
        Open();
        EXPECT_TRUE(Teach().InTeach());
        EXPECT_EQ(Teach().CurrentTeachIndex(), c.chosen) << c.saved;
    }
}

TEST_F(TeachGate, TheCopyStandsInWithItsTierAndSkillsAndHerRecordComesBackUnchanged) {
    // Holds her record by its own pointer, so it can be compared by identity after the swap and
    // again after the end.
    const auto real = player;
    Open();
    // Entries are separated by "|" and read as skill ID, "*", command name. Skill1 comes out as
    // command 3 and Attack2 as command 2. The last argument is the ID of the task the copy is
    // given.
    Teach().TeachBegin(1, "12*Skill1|11*Attack2|99*Skill2", 5);
    const auto copy = Current();
    ASSERT_NE(copy, real);
    EXPECT_EQ(Game().RoleStatusList.back(), copy);
    // The copy takes her place in the list instead of being added to it; with two records the game
    // would hold her twice.
    EXPECT_EQ(Game().RoleStatusList.size(), 1u);
    EXPECT_EQ(heroine->GetComponent<CharInstanceModel>()->RoleStatus, copy);
    EXPECT_EQ(copy->Level, 7);
    // Masteries 2 and 1 cost 10 each, so 1000000 becomes 999980. Mastery 3 belongs to tier 2 and
    // is not bought when the tutorial begins with index 1.
    EXPECT_EQ(copy->MasteryNum, 1000000 - 20);  // each mastery spends its points from the copy
    EXPECT_TRUE(copy->CanExcutorQE);
    EXPECT_EQ(copy->OpenMasteryList, (std::vector<int>{2, 1}));
    ASSERT_EQ(copy->TaskList.size(), 1u);
    EXPECT_EQ(copy->TaskList[0]->TaskTemplateID, 5);
    // Skill 11's old cast makes way; the skill without a row is skipped.
    const auto& casts = *copy->SkillCastList;
    // The new casts follow the order of the binding list, 12 before 11. The size is asserted first
    // because the checks below index into the list.
    ASSERT_EQ(casts.size(), 2u);
    EXPECT_EQ(casts[0]->SkillID, 12);
    EXPECT_EQ(casts[0]->ComboType, "Air:12");
    EXPECT_EQ(casts[0]->CommandID, 3);
    EXPECT_EQ(casts[0]->SkillCode, 2);
    EXPECT_EQ(casts[0]->DisplayGroup, 12);
    EXPECT_EQ(casts[0]->InherentSkillsOrder, 2);
    EXPECT_EQ(casts[1]->SkillID, 11);
    EXPECT_EQ(casts[1]->CommandID, 2);
    // The copy must own its cast list. If it shared the pointer with her record, removing the old
    // cast of skill 11 and adding the bound ones would change her own skills too.
    EXPECT_EQ(real->SkillCastList->size(), 1u);
    ASSERT_NE(heroine->GetComponent<CharHPLock>(), nullptr);

    Teach().TeachEnd();
    // One frame runs between the end and the checks; the absence of the CharHPLock component is
    // only checked after it.
    Runtime::Frame();
    EXPECT_EQ(Current(), real);
    EXPECT_EQ(Game().RoleStatusList, (std::vector{real}));
    EXPECT_EQ(heroine->GetComponent<CharInstanceModel>()->RoleStatus, real);
    EXPECT_EQ(real->MasteryNum, 4);
    EXPECT_TRUE(real->OpenMasteryList.empty());
    EXPECT_TRUE(real->TaskList.empty());
    EXPECT_EQ(real->SkillCastList->size(), 1u);
    EXPECT_FALSE(Teach().InTeach());
    // Ending stores the index just played, so the next opening would choose 2.
    EXPECT_EQ(Game().TeachGateIndex, 1);
    EXPECT_EQ(heroine->GetComponent<CharHPLock>(), nullptr);
    EXPECT_EQ(Teach().BeforeEnterTeach, nullptr);
}

// Her skill input reads the record's cast groups, which are not stored: the copy must have its own, holding the
// skills the tutorial binds, or she could cast nothing while it stands in.
TEST_F(TeachGate, TheCopysCastGroupsHoldTheBoundSkills) {
    const auto real = player;
    // Her groups are built before the swap, so the test also covers a record that already has them
    // when it is copied.
    real->BulidGroupCastSkill();
    Open();
    Teach().TeachBegin(1, "12*Skill1|11*Attack2", 0);
    auto& groups = Current()->GetGroupCastSkill();
    const struct {
        const char* combo;
        int skill, command;
    } bound[] = {{"Air:12", 12, 3}, {"Ground:11", 11, 2}};
    for (const auto& b : bound) {
        // The lookup gives a null pointer for an unknown combo, so this is asserted before the
        // list is read.
        const auto* casts = groups.find(b.combo);
        ASSERT_NE(casts, nullptr) << b.combo;
        ASSERT_EQ(casts->size(), 1u) << b.combo;
        EXPECT_EQ(casts->front()->SkillID, b.skill) << b.combo;
        EXPECT_EQ(casts->front()->CommandID, b.command) << b.combo;
        // The same cast object must be reachable by combo and by command. Two equal but separate
        // objects would let a change made through one lookup go unseen by the other.
        EXPECT_EQ(casts->front(), Current()->GetCastByCommandID(b.command)) << b.combo;
    }
    Teach().TeachEnd();
    // Her own groups are hers again, untouched by the copy's bindings.
    EXPECT_EQ(Current()->GetGroupCastSkill().find("Air:12"), nullptr);
    EXPECT_NE(Current()->GetGroupCastSkill().find(""), nullptr);
}

// A second beginning before the end copies the copy but keeps her own record aside.
TEST_F(TeachGate, ASecondBeginningKeepsHerRealRecordAside) {
    const auto real = player;
    Open();
    Teach().TeachBegin(1, "", 0);
    Teach().TeachBegin(2, "", 0);
    // If the second beginning stored the current record here, it would store the first copy, and
    // the end would then put a boosted record back as hers.
    EXPECT_EQ(Teach().BeforeEnterTeach, real);
    // The copied copy already has masteries 2 and 1 open. Beginning with index 2 adds mastery 3
    // and does not list the first two again.
    EXPECT_EQ(Current()->OpenMasteryList, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(Game().RoleStatusList.size(), 1u);
    Teach().TeachEnd();
    EXPECT_EQ(Game().RoleStatusList, (std::vector{real}));
    // An end without a beginning leaves her record where it is.
    Teach().TeachEnd();
    EXPECT_EQ(Game().RoleStatusList, (std::vector{real}));
}

TEST_F(TeachGate, AMalformedSkillListStopsTheBeginningAfterTheSwap) {
    // The three ways a list fails: no command after the skill, a command name that does not exist,
    // and the same skill bound twice.
    for (const char* bad : {"11", "11*Fly", "11*Skill1|11*Skill2"}) {
        Open();
        EXPECT_THROW(Teach().TeachBegin(1, bad, 0), zn::Error) << bad;
        EXPECT_TRUE(Current()->IsTeachCopy) << bad;
        // The exception leaves the copy as the current record, so the end is still needed to bring
        // hers back; the next round starts from it.
        Teach().TeachEnd();
        EXPECT_EQ(Current(), player) << bad;
    }
}

TEST_F(TeachGate, AGuideIsMetNearTheObjectOnceAndNotDuringADramaOrWhenSwitchedOff) {
    SceneObject& wall = SceneObject::Create("MirrorWall");
    const Ref<SceneObject> wallRef(&wall);
    LPlayerStatus::GetCurrentPlayer();
    const struct {
        Vec3 at;
        bool met;
    } cases[] = {{{2.9f, 1.9f, 5}, true}, {{3, 0, 0}, false}, {{-2.9f, -2, 0}, false}, {{-2.9f, -1.9f, 0}, true}};
    // The hint is met when x is less than 3 and y less than 2 away, on either side; exactly 3 or
    // exactly 2 is already too far. Depth does not count: the first case is 5 away in z and is
    // still met.
    for (const auto& c : cases) {
        // A guide already in the list would not be met again, so each position starts from an
        // empty list.
        Game().GuideAlreadyList.clear();
        heroine->SetPosition(c.at);
        EXPECT_EQ(LGuide::MeetGuide(wallRef, "FirstMeetMirrorWall", "text"), c.met) << c.at.x;
        EXPECT_EQ(LGuide::IsGuide("FirstMeetMirrorWall"), c.met) << c.at.x;
    }
    heroine->SetPosition({0, 0, 0});
    LGuide::Guide("FirstMeetMirrorWall", "", 0);
    EXPECT_EQ(Game().GuideAlreadyList.size(), 1u);  // held once

    // With guides switched off, Guide and OtherGuide leave no trace, but MeetGuide still records
    // "C" although it returns false. She stands at the origin here, so distance is not what
    // refuses it.
    Game().NotNeedGuide = true;
    LGuide::Guide("A", "", 0);
    LGuide::OtherGuide("B", "", 0);
    EXPECT_FALSE(LGuide::MeetGuide(wallRef, "C", ""));
    EXPECT_EQ(Game().GuideAlreadyList, (std::vector<std::string>{"FirstMeetMirrorWall", "C"}));

    Game().NotNeedGuide = false;
    // During a drama MeetGuide does not even record the hint, so "F" can still be met later,
    // unlike "C" above. Guide and AddGuide record nothing either; only OtherGuide goes through,
    // with "G". The flag is static and stays set until it is cleared below.
    Model::Logic::LGame::InDrama = true;
    LGuide::Guide("D", "", 0);
    LGuide::AddGuide("E", "", 0);
    EXPECT_FALSE(LGuide::MeetGuide(wallRef, "F", ""));
    LGuide::OtherGuide("G", "", 0);
    Model::Logic::LGame::InDrama = false;
    EXPECT_EQ(Game().GuideAlreadyList, (std::vector<std::string>{"FirstMeetMirrorWall", "C", "G"}));
}

}  // namespace
