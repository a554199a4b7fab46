// Skill masteries: opening one for points, refusing without changing anything, taking a type back; and the two
// skill caches.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/SkillRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/skills/LSkillEmphasis.h"
#include "Model/Logic/skills/LSkillMastery.h"
#include "Model/Logic/skills/LSkills.h"
#include "Model/Status/StatusFixture.h"
#include "engine/core/Records.h"

namespace {

using Model::InstanceModel::IMRole;
using Model::InstanceModel::IMRoleSkillCast;
using Model::Logic::LSkillMastery;

// Every SkillMastery row written below follows this column order. Inside SkillID, "*" joins the
// skills of one display group and "#" ends a group, so "3001*3002#3005#" gives two groups and the
// trailing "#" adds nothing. "|" separates the passive skills offered as a choice.
constexpr const char* kMasteryColumns =
    "ID,RoleName,MasteryNum,Location,PrepositionID,ConsumeValue,MissionID,SkillID,CommandID,ChoosablePassivity,"
    "AttachPassivity,DoubleJump,AddRoleAttribute\n";

// Puts the heroine in the scene with the tables a mastery draws on, and keeps both her object and
// her role record at hand. OpenMastery is handed the role, while ReclaimMastery gets just a type
// number, so the setup also enters the role in the global status list. Each test writes its own
// SkillMastery table before opening anything.
class Mastery : public zn::test::StatusFixture {
protected:
    // The base setup has to run first, since the tables and the player come from the base fixture.
    void SetUp() override {
        StatusFixture::SetUp();
        WriteTable("Skills",
                   "ID,CharName,ClipName,CastingRange,InherentSkillOrder\n"
                   "3001,Zirireve,CS_Slash_1001,Ground,4\n3002,Zirireve,CS_Slash_1002,Ground,0\n"
                   "3005,Zirireve,CS_AirSlash_1101,Air,0\n3006,Zirireve,CS_Whirl_1004,Ground,0\n");
        // Passive skills 204 and 205 have no row here; two of the refusals below depend on that.
        WriteTable("PassiveSkills", "ID,CharStatusIDs\n201,\n202,\n203,\n");
        // Row 9 belongs to mastery 12, so opening that mastery puts 9 into the role's
        // FightAttributeList. Owners 540 and 700 return as role numbers in the skill cache keys at
        // the end.
        WriteTable("FightRoleAttribute",
                   "ID,Type,OwnerID,ArmorType\n1,Role,540,Body\n2,Role,700,Armor\n3,Role,701,Armor\n"
                   "9,SkillMastery,12,Body\n");
        player = &Player();
        role = Holder(player).RoleStatus;
        // The balances expected below count from these 30 points: a mastery costing 10 leaves 20.
        role->MasteryNum = 30;
        Model::DAL::StatusManager::Instance().GStatus->RoleStatusList.push_back(role);
    }

    // Returns every slot holding the skill rather than the first, so a test can require exactly
    // one and notice a duplicate.
    std::vector<std::shared_ptr<IMRoleSkillCast>> Casts(int skillID) const {
        std::vector<std::shared_ptr<IMRoleSkillCast>> found;
        for (const auto& c : *role->SkillCastList)
            if (c->SkillID == skillID) found.push_back(c);
        return found;
    }

    Obj player;
    // The same record that the player's holder and the global list point to, so changes made by
    // the logic show here without reading it again.
    std::shared_ptr<IMRole> role;
};

TEST_F(Mastery, OpeningGrantsTheSkillGroupsAndSpendsThePoints) {
    WriteTable("SkillMastery",
               std::string(kMasteryColumns) + "11,Zirireve,1,1,0,10,0,3001*3002#3005#,0,,,False,False\n");
    // The role already holds 3005 switched off. Opening has to reuse this slot: with 3001 and 3002
    // added the list holds three slots, and a fourth would mean 3005 was granted twice.
    auto existing = std::make_shared<IMRoleSkillCast>();
    existing->SkillID = 3005;
    existing->IsEnable = false;
    role->SkillCastList->push_back(existing);

    ASSERT_TRUE(LSkillMastery::OpenMastery(role, 11, 0));
    EXPECT_EQ(role->MasteryNum, 20);
    EXPECT_EQ(role->OpenMasteryList, std::vector<int>{11});
    ASSERT_EQ(role->SkillCastList->size(), 3u);
    for (int id : {3001, 3002}) {
        const auto casts = Casts(id);
        ASSERT_EQ(casts.size(), 1u) << id;
        const IMRoleSkillCast& c = *casts[0];
        // The group number is the first skill of the "*" group, so 3002 carries 3001 as well.
        EXPECT_EQ(c.DisplayGroup, 3001);
        // The combo text joins the casting range with the skill's own id, as in "Ground:3002", and
        // not with the group's id.
        EXPECT_EQ(c.ComboType, "Ground:" + std::to_string(id));
        EXPECT_EQ(c.CastRange, Model::Entity::SpaceRange::Ground);
        // A CommandID of 0 in the mastery row leaves the skill unbound and open to configuration;
        // mastery 12 in the next test shows the opposite case.
        EXPECT_EQ(c.CommandID, 0);
        EXPECT_TRUE(c.CanConfigure && c.IsEnable && c.IsNew);
    }
    // The code is the number ending the clip name, so CS_Slash_1001 gives 1001. The order 4 comes
    // from the InherentSkillOrder cell.
    EXPECT_EQ(Casts(3001)[0]->SkillCode, 1001);
    EXPECT_EQ(Casts(3001)[0]->InherentSkillsOrder, 4);
    // The skill the role had is only switched on again.
    ASSERT_EQ(Casts(3005).size(), 1u);
    EXPECT_TRUE(existing->IsEnable);

    // Open once: a second try is refused.
    EXPECT_FALSE(LSkillMastery::OpenMastery(role, 11, 0));
    EXPECT_EQ(role->MasteryNum, 20);
}

TEST_F(Mastery, ARefusedMasteryChangesNothingAndCanBeOpenedLater) {
    // Each row from 13 to 17 breaks one condition: 13 needs 12 opened first, 14 needs task 77, 15
    // costs 50 against the 30 held, 16 attaches passive 204 and 17 offers 205. Row 12 is sound in
    // itself and is refused just for the passive passed in.
    WriteTable("SkillMastery", std::string(kMasteryColumns) +
                                   "12,Zirireve,2,1,0,10,0,3006,2,201|202,203,True,True\n"
                                   "13,Zirireve,2,2,12,5,0,3001,0,,,False,False\n"
                                   "14,Zirireve,2,3,0,5,77,3001,0,,,False,False\n"
                                   "15,Zirireve,2,4,0,50,0,3001,0,,,False,False\n"
                                   "16,Zirireve,2,5,0,5,0,3001,0,,204,False,False\n"
                                   "17,Zirireve,2,6,0,5,0,3001,0,205|201,,False,False\n");
    // Comparing the role's whole JSON text catches a partial change in any serialised field, such
    // as points taken before a later check refuses.
    const std::string before = zn::ToJsonText(*role);
    const struct {
        int mastery, passive;
        const char* why;
    } refusals[] = {{99, 0, "no such mastery"},
                    {13, 0, "the mastery before it is closed"},
                    {14, 0, "its task's reward is not taken"},
                    {15, 0, "too few points"},
                    {16, 0, "an attached passive skill has no row"},
                    {17, 205, "the chosen passive skill has no row"},
                    {12, 203, "the passive skill is not among the choices"},
                    {12, 0, "no passive skill chosen"}};
    // The cases share one role, so a trace left by one refusal would also fail the cases after it.
    // Passive 203 does have a row, but mastery 12 attaches it instead of offering it, so it can't
    // be chosen.
    for (const auto& [mastery, passive, why] : refusals) {
        EXPECT_FALSE(LSkillMastery::OpenMastery(role, mastery, passive)) << why;
        EXPECT_EQ(zn::ToJsonText(*role), before) << why;
    }
    // The jump limit sits on the character controller and not in the role's JSON, so it needs a
    // check of its own.
    EXPECT_EQ(player->GetComponent<CharCtr>()->m_ExtraJumpingLimit, 0);

    ASSERT_TRUE(LSkillMastery::OpenMastery(role, 12, 202));
    EXPECT_EQ(role->MasteryNum, 20);
    // The chosen passive is stored before the attached one.
    EXPECT_EQ(role->PassiveSkillsList, (std::vector<int>{202, 203}));
    EXPECT_EQ(role->FightAttributeList, std::vector<int>{9});
    EXPECT_TRUE(role->CanTwiceJump);
    EXPECT_EQ(player->GetComponent<CharCtr>()->m_ExtraJumpingLimit, 1);
    ASSERT_EQ(Casts(3006).size(), 1u);
    EXPECT_EQ(Casts(3006)[0]->CommandID, 2);
    // The row names command 2, so the skill comes already bound and the player can't rebind it.
    EXPECT_FALSE(Casts(3006)[0]->CanConfigure);

    // Its follower opens now, and a task whose reward was taken opens the other.
    EXPECT_TRUE(LSkillMastery::OpenMastery(role, 13, 0));
    auto task = std::make_shared<Model::InstanceModel::IMRoleTask>();
    task->TaskTemplateID = 77;
    task->State = Model::InstanceModel::IMRoleTaskState::GetRewards;
    role->TaskList.push_back(task);
    EXPECT_TRUE(LSkillMastery::OpenMastery(role, 14, 0));
    EXPECT_EQ(role->OpenMasteryList, (std::vector<int>{12, 13, 14}));
}

TEST_F(Mastery, TakingATypeBackRefundsItsPointsAndUnbindsWhatThePlayerBound) {
    WriteTable("SkillMastery", std::string(kMasteryColumns) +
                                   "12,Zirireve,2,2,0,15,0,3006,2,,,True,True\n"
                                   "21,Zirireve,2,1,0,10,0,3001*3002,0,,,False,False\n"
                                   "31,Zirireve,3,1,0,5,0,3005,0,,,False,False\n");
    // The three costs, 10, 15 and 5, use up the 30 points exactly.
    ASSERT_TRUE(LSkillMastery::OpenMastery(role, 21, 0));
    ASSERT_TRUE(LSkillMastery::OpenMastery(role, 12, 0));
    ASSERT_TRUE(LSkillMastery::OpenMastery(role, 31, 0));
    EXPECT_EQ(role->MasteryNum, 0);
    // 3001 was granted without a command, so this binding is the player's own. Taking the type
    // back must clear it, while 3006 keeps the command 2 its row gave it.
    Casts(3001)[0]->CommandID = 3;  // bound by the player

    LSkillMastery::ReclaimMastery(2);
    // Type 2 gives back 10 and 15; the 5 spent on mastery 31 of type 3 stay spent.
    EXPECT_EQ(role->MasteryNum, 25);
    EXPECT_EQ(role->OpenMasteryList, std::vector<int>{31});
    for (int id : {3001, 3002, 3006}) EXPECT_FALSE(Casts(id)[0]->IsEnable) << id;
    EXPECT_TRUE(Casts(3005)[0]->IsEnable);
    EXPECT_EQ(Casts(3001)[0]->CommandID, 0);
    EXPECT_EQ(Casts(3006)[0]->CommandID, 2);
    // Skills taken back are switched off, not removed, so the four slots remain and a later
    // opening can switch them on again.
    EXPECT_EQ(role->SkillCastList->size(), 4u);
    EXPECT_TRUE(role->FightAttributeList.empty());
    EXPECT_FALSE(role->CanTwiceJump);
    EXPECT_EQ(player->GetComponent<CharCtr>()->m_ExtraJumpingLimit, 0);
}

TEST_F(Mastery, AMasteryWithoutItsAttributeRowOpensAndClosesWithTheEmptyRecord) {
    // No attribute row is owned by mastery 18: the index answers its empty record (id 0), nothing throws midway.
    WriteTable("SkillMastery", std::string(kMasteryColumns) + "18,Zirireve,1,1,0,10,0,3001,0,,,False,True\n");
    ASSERT_TRUE(LSkillMastery::OpenMastery(role, 18, 0));
    // The id 0 goes into the list like any other attribute id, and closing has to take that same 0
    // out again.
    EXPECT_EQ(role->FightAttributeList, std::vector<int>{0});
    EXPECT_EQ(role->OpenMasteryList, std::vector<int>{18});
    EXPECT_EQ(role->MasteryNum, 20);
    ASSERT_EQ(Casts(3001).size(), 1u);

    LSkillMastery::ReclaimMastery(1);
    EXPECT_TRUE(role->FightAttributeList.empty());
    EXPECT_TRUE(role->OpenMasteryList.empty());
    EXPECT_EQ(role->MasteryNum, 30);
    EXPECT_FALSE(Casts(3001)[0]->IsEnable);
}

TEST_F(Mastery, ARolesSkillVariantsAreListedInTableOrder) {
    WriteTable("SkillEmphasis",
               "ID,SkillID,Role,Name\n7,3001,Zirireve,a\n2,3002,Slime,b\n5,3005,Zirireve,c\n3,3006,zirireve,d\n");
    std::vector<int> ids;
    for (const auto& row : Model::Logic::LSkillEmphasis::ListByRoleName("Zirireve")) ids.push_back(row->ID);
    // The order is that of the table, 7 before 5, and not that of the ids. The name match respects
    // case, so row 3 with "zirireve" is left out.
    EXPECT_EQ(ids, (std::vector<int>{7, 5}));
    EXPECT_TRUE(Model::Logic::LSkillEmphasis::ListByRoleName("Nobody").empty());
    // A new list each time: the caller's changes do not reach the next one.
    auto first = Model::Logic::LSkillEmphasis::ListByRoleName("Slime");
    first.clear();
    EXPECT_EQ(Model::Logic::LSkillEmphasis::ListByRoleName("Slime").size(), 1u);
}

// The two caches differ in their key. One joins role number and clip number, 540 * 100000 + 1001 =
// 54001001; the other joins clip name and character name. Rows 1 and 2 collide in both, and row 1
// stays.
TEST_F(Mastery, TheSkillCachesKeepTheFirstRowOfAKey) {
    WriteTable("Skills",
               "ID,CharName,ClipName\n1,Zirireve,CS_Slash_1001\n2,Zirireve,CS_Slash_1001\n3,Slime,CS_Bite_7\n"
               "4,Nobody,CS_Slash_1001\n");
    const auto& byCode = Model::Logic::LSkills::ListAllSkill(false);
    // Row 4, whose character is "Nobody", is absent from the cache by code but present in the one
    // by clip, hence two entries here against three there.
    EXPECT_EQ(byCode.size(), 2u);
    EXPECT_EQ(byCode.at(540 * 100000 + 1001)->ID, 1);
    EXPECT_EQ(byCode.at(700 * 100000 + 7)->ID, 3);
    const auto& byClip = Model::Logic::LSkills::AllMotionList(false);
    EXPECT_EQ(byClip.size(), 3u);
    EXPECT_EQ(byClip.at("CS_Slash_1001_Zirireve")->ID, 1);
    EXPECT_EQ(byClip.at("CS_Slash_1001_Nobody")->ID, 4);
    // Both calls answer with a reference to the same container, so what a caller took from the
    // first call still holds its entries after the second.
    EXPECT_EQ(&Model::Logic::LSkills::AllMotionList(true), &byClip);
    EXPECT_EQ(byClip.size(), 3u);
}

}  // namespace
