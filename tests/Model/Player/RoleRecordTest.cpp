/*
 * Checks the in-memory character records and the table queries behind them: life changes,
 * licences, magic cores, cast groups, copies, kill counts and role deletion. A test first writes
 * tables or builds records by hand, then makes the call, then compares both the returned value and
 * the state left behind. The game object, LMapStatus and the tables are shared state that the
 * calls read without being handed them, so they have to be set before the call under test. Where a
 * record is expected to be reused rather than rebuilt, pointers are compared instead of contents.
 */
#include <gtest/gtest.h>

#include "Model/Entity/EventRecords.h"
#include "Model/Entity/FightRecords.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LRole.h"
#include "Model/Logic/status/Status.h"
#include "Model/Player/PlayerFixture.h"
#include "engine/core/Check.h"
#include "npc/AIContorller.h"
#include "world/GateController.h"

using namespace Model::InstanceModel;
using Model::Entity::LicenseCupType;
using Model::Entity::LicenseType;
using Model::Logic::LBase;
using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;
using Model::Logic::LRole;

namespace {

class RoleRecord : public zn::test::PlayerFixture {
protected:
    // The player holding `cores` magic cores found in gate 1, the current gate, after a boss fight of `bossTime`.
    std::shared_ptr<IMRole> PlayerInGateOne(int cores, float bossTime) {
        auto player = std::make_shared<IMRole>();
        player->RoleID = kPlayer;
        // The caller and the game's role list hold the same object, so later edits through the
        // returned pointer are visible to code that goes through the list. A second call adds a
        // second record under the same RoleID unless the list is cleared first.
        Game().RoleStatusList.push_back(player);
        auto entry = std::make_shared<IMRoleProps>();
        entry->PropID = kCore;
        entry->Num = cores;
        entry->GateID = 1;
        player->PropsList.push_back(entry);
        // This and the boss time are global, so a test may change either one later without
        // building a new player, and the next call sees the new value.
        LMapStatus::CurrentGate = LBase::Get<Model::Entity::EGate>(1);
        Game().BossBattleTime = bossTime;
        return player;
    }

    // Sets just the two fields that grouping works on, the text that names the group and the
    // position inside it. Tests that need a command number assign it afterwards.
    static std::shared_ptr<IMRoleSkillCast> Cast(const std::string& combo, int index) {
        auto cast = std::make_shared<IMRoleSkillCast>();
        cast->ComboType = combo;
        cast->Index = index;
        return cast;
    }
};

}  // namespace

// The last two cases guard the arithmetic as well as the limits: 5 + INT32_MAX does not fit in a
// 32-bit int, so a plain int sum would overflow before it could be cut to 100.
TEST_F(RoleRecord, HPStaysBetweenZeroAndTheLifeLimit) {
    const struct {
        int curHP, lifeLimit, change, expected;
    } cases[] = {
        {30, 100, -50, 0}, {90, 100, 50, 100}, {40, 100, 10, 50}, {5, 100, INT32_MIN, 0}, {5, 100, INT32_MAX, 100}};
    for (const auto& c : cases) {
        auto record = RecordWithLife(c.curHP, c.lifeLimit);
        record->AddCurHP(c.change, nullptr);
        EXPECT_EQ(record->CurHP, c.expected) << c.curHP << " " << c.change;
        // What the same change would give once more, changing nothing.
        const int64_t again = std::clamp<int64_t>(int64_t{c.expected} + c.change, 0, c.lifeLimit);
        // The forecast starts from the life already changed: 40 + 10 left 50, so another +10 is
        // forecast as 60. The check that follows shows that asking does not store the result.
        EXPECT_EQ(record->GetWillHP(nullptr, c.change), again);
        EXPECT_EQ(record->CurHP, c.expected);
    }
    auto record = RecordWithLife(10, 100);
    // ChangeCurHP takes the new life itself, not a difference: -7 on a life of 10 gives 0 and not
    // 3. The same limits apply, so 1000 becomes 100.
    record->ChangeCurHP(-7, nullptr);
    EXPECT_EQ(record->CurHP, 0);
    record->ChangeCurHP(1000, nullptr);
    EXPECT_EQ(record->CurHP, 100);
}

// Pending steps hold a deadly hit at 1 life so that they can run. Once they have run, the list is
// empty and the next deadly hit goes through to 0.
TEST_F(RoleRecord, AnNPCWithHPStepsSurvivesUntilItsStepsHaveRunOnce) {
    auto& npc = zn::SceneObject::Create("Slime_1");
    auto& ai = npc.AddComponent<AIContorller>();
    // The limit is a share of the life limit: 0.5 of 1000 is 500. The record starts above it at
    // 600, and 600 - 700 ends below it.
    ai.LimitHP = 0.5f;
    auto step = std::make_shared<Model::Entity::EGateGameEvent>();
    step->EventName = Model::Entity::GameEventType::ChangeHP;
    // No object has this name, so the step changes no one's life, but it still logs a line, which
    // is the proof further down that it ran.
    step->Paramet1 = "Nobody";
    ai.HPStepEvents.push_back(step);
    auto record = RecordWithLife(600, 1000);

    // Without steps, 600 - 700 would be cut to 0. The forecast must not use up the step, since the
    // real change on the next line still depends on it.
    EXPECT_EQ(record->GetWillHP(&ai, -700), 1);
    record->AddCurHP(-700, &npc);
    EXPECT_EQ(record->CurHP, 1);
    EXPECT_TRUE(ai.HPStepEvents.empty());
    EXPECT_GT(InfoLinesWith("ChangeHP Can not find Obj Nobody"), 0);
    // The step list is empty now, so nothing holds the life at 1 any more: 1 - 10 is cut to 0.
    EXPECT_EQ(record->GetWillHP(&ai, -10), 0);
    record->AddCurHP(-10, &npc);
    EXPECT_EQ(record->CurHP, 0);
}

TEST_F(RoleRecord, BelowTheStepLimitWithNoStepsLeftTheAutomaticPotionIsNotTried) {
    WriteTable("CharStatusModel", "ID,Name,LastTime,SuccessScale,AddSuccessScale,isBuff\n205,Medic,600,100,100,true\n");
    // The link runs through OwnerID: this row gives status 205 its AutomaticInjection function,
    // which is what the check before the life changes looks for.
    WriteTable("StatusFuncEvent", "ID,Index,OwnerID,EventName\n1,1,205,AutomaticInjection\n");
    auto& npc = MakeCharacter("Slime_1", "Slime");
    LPlayerStatus::InitRoleData(&npc, 1);
    npc.AddComponent<AIContorller>().LimitHP = 0.1f;
    const auto record = npc.GetComponent<CharInstanceModel>()->RoleStatus;
    // The numbers below rest on this: with a limit of 100 the share of 0.1 makes a step limit of
    // 10, and -85 then -10 land on 15 and 5, one on either side of it.
    ASSERT_EQ(record->FightAttribute->LifeLimit, 100);
    auto potions = std::make_shared<IMRoleShortcutKey>();
    potions->PropsID = kPotion;
    potions->Num = 2;
    record->ShortcutKeyList.push_back(potions);
    Model::Logic::Status::AddStatusToChar(&npc, &npc, 205, 0, 0, 0, 0);
    // Stops the test if the status did not take hold. Otherwise an unchanged potion count at the
    // end would prove nothing.
    ASSERT_TRUE(
        npc.GetComponent<CharInstanceModel>()->IsHaveCurrentStatus(Model::Entity::StatusFuncType::AutomaticInjection));

    // Low on life but above the step limit of 10: a potion of the first slot is taken.
    record->AddCurHP(-85, &npc);
    // 100 - 85 = 15 is above 10, so one of the two potions is used. The life read straight after
    // the call is still 15.
    EXPECT_EQ(record->CurHP, 15);
    EXPECT_EQ(potions->Num, 1);
    // Below the step limit with no steps left the change stops before the potion.
    record->AddCurHP(-10, &npc);
    // 15 - 10 = 5 is below 10, and HPStepEvents was never filled. The status is the same as
    // before, so the limit alone accounts for the count staying at 1.
    EXPECT_EQ(record->CurHP, 5);
    EXPECT_EQ(potions->Num, 1);
}

// Gate 1 is complete with three cores. All three within 120 give gold, with 120 itself still
// counting. A missing core at 100, or all cores at 180, gives silver, and a missing core at 200
// gives copper.
TEST_F(RoleRecord, ALicenceCupFollowsCoresAndBossTime) {
    const struct {
        int cores;
        float bossTime;
        LicenseCupType cup;
    } cases[] = {{3, 100, LicenseCupType::Gold},
                 {2, 100, LicenseCupType::Silver},
                 {2, 200, LicenseCupType::Copper},
                 {3, 120, LicenseCupType::Gold},
                 {3, 180, LicenseCupType::Silver}};
    for (const auto& c : cases) {
        auto player = PlayerInGateOne(c.cores, c.bossTime);
        const auto license = player->ObtainALicense(LicenseType::JuniorVarnik);
        ASSERT_TRUE(license);
        EXPECT_EQ(license->LicenseID, 2);
        EXPECT_EQ(license->CupType, c.cup) << c.cores << " " << c.bossTime;
        ASSERT_EQ(player->LicenseList.size(), 1u);
        // A first licence is stored and returned as one object. This differs from a repeat, where
        // the answer is separate from the entry held.
        EXPECT_EQ(player->LicenseList.front(), license);
        // The next pass registers another player under the same RoleID, so the old one must leave
        // the list first or two records would share that ID.
        Game().RoleStatusList.clear();
    }
}

TEST_F(RoleRecord, ALicenceHeldKeepsItsBetterCupAndTheAnswerIsANewRecord) {
    auto player = PlayerInGateOne(3, 100);
    const auto gold = player->ObtainALicense(LicenseType::TraineeVarnikLicense);
    // Three cores are still held, so the time alone lowers the result: 170 is over the 120 that
    // gold allows.
    Game().BossBattleTime = 170;
    const auto silver = player->ObtainALicense(LicenseType::TraineeVarnikLicense);
    EXPECT_EQ(silver->CupType, LicenseCupType::Silver);
    ASSERT_EQ(player->LicenseList.size(), 1u);
    EXPECT_EQ(player->LicenseList.front(), gold);
    EXPECT_EQ(gold->CupType, LicenseCupType::Gold);

    // A worse cup first is raised in place.
    player->LicenseList.front()->CupType = LicenseCupType::Copper;
    Game().BossBattleTime = 10;
    player->ObtainALicense(LicenseType::TraineeVarnikLicense);
    // `gold` points to the list's entry, whose cup was lowered to copper through the list. Reading
    // gold here shows that this entry was raised, not swapped for a new one.
    EXPECT_EQ(gold->CupType, LicenseCupType::Gold);

    // The expected error has to be announced before the call that logs it. A kind without licence
    // data gives null and leaves the list as it was.
    log.Expect("缺少执照配置数据");
    EXPECT_EQ(player->ObtainALicense(LicenseType::VarnikGod), nullptr);
    EXPECT_TRUE(log.Saw("缺少执照配置数据:执照类型 VarnikGod"));
    EXPECT_EQ(player->LicenseList.size(), 1u);
}

// Licences 2 and 3 are both VarnikKing, above ProfessionalVarnik, so the tie is settled by list
// position: the entry at index 1 wins, not the latest one. With no licences the answer is null.
TEST_F(RoleRecord, TheLastLicenceIsTheFirstOfTheHighestKind) {
    WriteTable("License", "ID,Type\n1,ProfessionalVarnik\n2,VarnikKing\n3,VarnikKing\n");
    IMRole record;
    EXPECT_EQ(record.GetLastLicense(), nullptr);
    for (int id : {1, 2, 3}) {
        auto license = std::make_shared<IMRoleLicense>();
        license->LicenseID = id;
        record.LicenseList.push_back(license);
    }
    EXPECT_EQ(record.GetLastLicense(), record.LicenseList[1]);
}

// What is needed grows with the current gate: in gate 1 two cores are too few and three are
// enough, while in gate 2 three are too few and five are enough.
TEST_F(RoleRecord, AllMagicCoresCountsTheGatesUpToTheCurrentOne) {
    auto player = PlayerInGateOne(2, 0);
    EXPECT_FALSE(player->IsGetAllMagicCore());
    player->PropsList.front()->Num = 3;
    EXPECT_TRUE(player->IsGetAllMagicCore());
    LMapStatus::CurrentGate = LBase::Get<Model::Entity::EGate>(2);
    EXPECT_FALSE(player->IsGetAllMagicCore());
    player->PropsList.front()->GateID = 2;  // cores count wherever they were found
    player->PropsList.front()->Num = 5;
    EXPECT_TRUE(player->IsGetAllMagicCore());
}

TEST_F(RoleRecord, CastsGroupByComboTypeInIndexOrder) {
    IMRole record;
    *record.SkillCastList = {Cast("Air:7", 2), Cast("Ground:8", 1), Cast("Air:7", 1)};
    // Copies the pointers in list order, so casts[0] to casts[2] go on naming the same objects
    // after the record's own list has been cleared.
    const auto casts = *record.SkillCastList;
    record.BulidGroupCastSkill();
    auto& groups = record.GetGroupCastSkill();
    ASSERT_EQ(groups.size(), 2u);
    // The list holds index 2 before index 1, and the group turns them round: casts[2] has index 1
    // and comes first.
    EXPECT_EQ(groups["Air:7"], (std::vector{casts[2], casts[0]}));
    EXPECT_EQ(groups["Ground:8"], (std::vector{casts[1]}));

    casts[1]->CommandID = 4;
    casts[2]->CommandID = 4;
    // Two casts carry command 4. The one earlier in the cast list is returned, whatever group it
    // is in. A command that no cast carries gives null.
    EXPECT_EQ(record.GetCastByCommandID(4), casts[1]);
    EXPECT_EQ(record.GetCastByCommandID(5), nullptr);
    record.SkillCastList->clear();
    // Grouping starts afresh on each call: with no casts left, the groups of the earlier call are
    // gone.
    record.BulidGroupCastSkill();
    EXPECT_TRUE(record.GetGroupCastSkill().empty());
}

// Casts, equipment and attributes are compared as pointers: the copy has the same lists, so adding
// equipment through one record changes the other as well. Simple values such as life and level are
// carried over.
TEST_F(RoleRecord, ACopySharesCastsEquipmentAndAttributesUnderANewID) {
    IMRole record;
    record.Name = "Zirireve_Player";
    record.RoleID = kPlayer;
    record.CurHP = 42;
    record.Level = 3;
    record.IsForword = true;
    record.Gold = 5;
    record.PassiveSkillsList = {31};
    record.EquipmentList->push_back(Worn(kSword, Model::Entity::EquipmentSlot::Weapon));
    auto chip = Worn(kCore, Model::Entity::EquipmentSlot::MChip);
    chip->Type = Model::Entity::EquipmentType::MChip;
    record.EquipmentList->push_back(chip);

    const auto copy = record.Copy();
    EXPECT_NE(copy->ID, record.ID);
    EXPECT_EQ(copy->Name, record.Name);
    EXPECT_EQ(copy->CurHP, 42);
    EXPECT_EQ(copy->Level, 3);
    EXPECT_TRUE(copy->IsForword);
    EXPECT_EQ(copy->SkillCastList, record.SkillCastList);
    EXPECT_EQ(copy->EquipmentList, record.EquipmentList);
    EXPECT_EQ(copy->FightAttribute, record.FightAttribute);
    // Gold does not follow the source, which has 5, and the passive skill 31 is not carried over
    // either.
    EXPECT_EQ(copy->Gold, 300.0);
    EXPECT_TRUE(copy->PassiveSkillsList.empty());
    // The sword sits in the same list and is left out, so the result has the chip alone.
    EXPECT_EQ(record.ListMChips(), (std::vector{chip}));
}

// A row counts for a gate if its GateID matches and its name is in the controller's object list.
// Elsewhere is missing from that list, and the second Guard belongs to gate 6.
TEST_F(RoleRecord, AGateKillTotalCountsTheNamesOfItsLoadedCharacters) {
    WriteTable("GateObject",
               "ID,GateID,Name,Type,Paramet1,Paramet2\n"
               "1,5,Guard,NPC,Slime,\n"
               "2,5,Spawner,NPCBorn,,Slime:1||Bat:2|:4\n"
               "3,5,Elsewhere,NPC,Slime,\n"
               "4,6,Guard,NPC,Slime,\n"
               "5,5,Lair,MonsterLairObj,Slime,\n");
    auto& gate = zn::SceneObject::Create("Gate").AddComponent<GateController>();
    // The objects themselves are null, so counting has to manage with the names and the table
    // rows.
    for (const char* name : {"Guard", "Spawner", "Lair"}) gate.allObjList.emplace_back(name, nullptr);
    LMapStatus::GateObjController = &gate;

    IMKilledCharRecord kills;
    kills.BuildTotalNum(5);
    ASSERT_EQ(kills.GateList.size(), 1u);
    // The amounts after the colons are not summed: Guard gives 1, as gate 6 shows below, and
    // Slime:1 with Bat:2 would add 3 more and make 4.
    EXPECT_EQ(kills.GetGateTotalNum(5), 3);
    // Overwrites the stored total with a number the tables cannot give, so that the next build
    // shows whether it counts again. It does not: a gate that already has a record keeps its 9.
    kills.GateList.front()->TotalNum(9);
    kills.BuildTotalNum(5);
    EXPECT_EQ(kills.GateList.size(), 1u);
    EXPECT_EQ(kills.GetGateTotalNum(5), 9);

    kills.BuildTotalNum(6);
    EXPECT_EQ(kills.GetGateTotalNum(6), 1);
    for (int n = 0; n < 4; ++n) kills.AddKilledNum(5);
    for (int n = 0; n < 6; ++n) kills.AddKilledNum(6);
    // Gate 7 has no record and the kill does not create one, so its count reads 0. A gate without
    // a record also passes as cleared.
    kills.AddKilledNum(7);
    EXPECT_EQ(kills.GetCurKilledNum(5), 4);
    EXPECT_EQ(kills.GetCurKilledNum(7), 0);
    EXPECT_EQ(kills.GetTotalNum(), 10);
    // Gate 5 has 4 kills out of 9. Gate 6 has 6 out of 1, so going past the total still counts as
    // cleared.
    EXPECT_FALSE(kills.IsAllClear(5));
    EXPECT_TRUE(kills.IsAllClear(6));
    EXPECT_TRUE(kills.IsAllClear(7));
    kills.Clear();
    EXPECT_EQ(kills.GetTotalNum(), 0);
    EXPECT_EQ(kills.GetGateTotalNum(5), 0);
}

TEST_F(RoleRecord, RoleQueriesListComboTypesOnceInOrder) {
    WriteTable("RoleSkillCast",
               "ID,RoleName,ComboType\n1,Zirireve,Ground:1\n2,Slime,Air:1\n3,Zirireve,Air:2\n4,Zirireve,Ground:1\n");
    // Neither value occurs in the table written above: this query reads a different table from the
    // one on the next line, despite the similar names.
    EXPECT_EQ(LRole::ListRoleSkillType("Zirireve"), (std::vector<std::string>{"Ground:11", "Air:12"}));
    EXPECT_EQ(LRole::ListRoleSkillCastType("Zirireve"), (std::vector<std::string>{"Ground:1", "Air:2"}));
    // Given a combo type, the query returns whole rows and keeps repeats: rows 1 and 4 both come
    // back, where the list of types has Ground:1 once.
    const auto rows = LRole::ListRoleSkillCastType("Zirireve", "Ground:1");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->ID, 1);
    EXPECT_EQ(rows[1]->ID, 4);
}

// Events are reached through the rows that name them: skill 11 lists 1 and 2 and its emphasis row
// lists 4, so those three go. Events 3 and 5 belong to Slime's rows and stay.
TEST_F(RoleRecord, DeletingARoleTakesEveryRowThatBelongsToIt) {
    WriteTable("Skills",
               "ID,ClipName,CharName,EventID\n11,Zirireve_CS_A_1,Zirireve,\"1,2\"\n12,Slime_CS_B_1,Slime,3\n");
    WriteTable("SkillEmphasis", "ID,SkillID,Role,AddEventIDs\n1,11,Zirireve,4\n2,12,Slime,5\n");
    WriteTable("ModelEvents", "ID\n1\n2\n3\n4\n5\n");
    WriteTable("RoleSkillCast", "ID,RoleName\n1,Zirireve\n2,Slime\n");
    WriteTable("RoleBaseAttributeList", "ID,RoleName\n1,Slime\n2,Zirireve\n");

    LRole::DeleteRole(kPlayer);
    EXPECT_EQ(LBase::Get<Model::Entity::ERole>(kPlayer), nullptr);
    EXPECT_NE(LBase::Get<Model::Entity::ERole>(kSlime), nullptr);
    EXPECT_EQ(LBase::Get<Model::Entity::EFightRoleAttribute>(1), nullptr);
    EXPECT_NE(LBase::Get<Model::Entity::EFightRoleAttribute>(2), nullptr);
    // The player's row has ID 2 here and Slime's has ID 1, the other way round from the fight
    // attributes, so the row must be matched by role name.
    EXPECT_EQ(LBase::Get<Model::Entity::ERoleBaseAttributeList>(2), nullptr);
    EXPECT_NE(LBase::Get<Model::Entity::ERoleBaseAttributeList>(1), nullptr);
    EXPECT_EQ(LBase::ListAll<Model::Entity::ERoleSkillCastInit>().size(), 0u);
    EXPECT_EQ(LBase::ListAll<Model::Entity::ERoleSkillCast>().size(), 1u);
    EXPECT_EQ(LBase::ListAll<Model::Entity::ESkillEmphasis>().size(), 1u);
    EXPECT_EQ(LBase::ListAll<Model::Entity::ESkills>().size(), 1u);
    std::vector<int> events;
    for (const auto& row : LBase::ListAll<Model::Entity::EModelEvents>()) events.push_back(row.ID);
    EXPECT_EQ(events, (std::vector{3, 5}));
    // The tables were written back.
    EXPECT_EQ(ReadTable("Role").find("Zirireve"), std::string::npos);
}

// Sorted as text, Air:12 would come before Air:7. Air:7 comes first because its first cast does,
// while inside the group the index still decides the order.
TEST_F(RoleRecord, GroupsKeepTheOrderOfTheirFirstCastAndTheirRange) {
    IMRole record;
    *record.SkillCastList = {Cast("Air:7", 2), Cast("Air:12", 1), Cast("Air:7", 1)};
    const auto casts = *record.SkillCastList;
    record.BulidGroupCastSkill();
    std::vector<std::string> order;
    for (const auto& [combo, group] : record.GetGroupCastSkill()) order.push_back(combo);
    EXPECT_EQ(order, (std::vector<std::string>{"Air:7", "Air:12"}));
    EXPECT_EQ(*record.GetGroupCastSkill().find("Air:7"), (std::vector{casts[2], casts[0]}));
    // Grouping fills the range cache, which later changes of the text do not touch.
    for (const auto& cast : casts) cast->ComboType = "Ground:1";
    // The text now says Ground, but the range was read as Air while grouping. Code that changes
    // ComboType after grouping cannot count on GetSpaceRange to follow.
    EXPECT_EQ(casts[0]->GetSpaceRange(), Model::Entity::SpaceRange::Air);
    EXPECT_EQ(casts[2]->GetSpaceRange(), Model::Entity::SpaceRange::Air);
}

// Both shapes of bad data are tried, a null entry inside a list and a null list, and both must end
// in a zn::Error that a caller can catch.
TEST_F(RoleRecord, NullListsAndEntriesFailInsteadOfCrashing) {
    IMRole record;
    record.SkillCastList->push_back(nullptr);
    EXPECT_THROW(record.BulidGroupCastSkill(), zn::Error);
    EXPECT_THROW(record.GetCastByCommandID(1), zn::Error);
    record.SkillCastList = nullptr;
    EXPECT_THROW(record.BulidGroupCastSkill(), zn::Error);
    EXPECT_THROW(record.GetCastByCommandID(1), zn::Error);
    record.EquipmentList->push_back(nullptr);
    EXPECT_THROW(record.ListMChips(), zn::Error);
    record.EquipmentList = nullptr;
    EXPECT_THROW(record.ListMChips(), zn::Error);
    record.LicenseList.push_back(nullptr);
    EXPECT_THROW(record.GetLastLicense(), zn::Error);
    record.KilledCharRecord->GateList.push_back(nullptr);
    EXPECT_THROW(record.KilledCharRecord->GetTotalNum(), zn::Error);
}

TEST_F(RoleRecord, DeletingARoleWithoutAttributesKeepsTheOtherRows) {
    // Neither row is owned by the role about to be deleted: one belongs to 540, the other to 700.
    // The attribute lookup therefore finds nothing, and its result must not be used as a row to
    // delete.
    WriteTable("FightRoleAttribute", "ID,Type,OwnerID,LifeLimit\n0,Role,540,100\n2,Role,700,50\n");
    LRole::DeleteRole(kWarden);
    EXPECT_EQ(LBase::Get<Model::Entity::ERole>(kWarden), nullptr);
    // The lookup's empty stand-in has ID 0; the player's row of that ID stays in the written table.
    EXPECT_NE(ReadTable("FightRoleAttribute").find("0,Role,540"), std::string::npos);
}
