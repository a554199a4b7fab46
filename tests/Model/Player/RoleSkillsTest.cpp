/*
 * Checks how LPlayerStatus builds skill casts from the tables, merges them into a saved record,
 * switches the cast of a command, and adds or ends passive skills, statuses and clones. Several
 * calls take no record and work on the current player, so the player has to be made and loaded
 * before them. Casts, passive skill lists and running statuses live on the same record and
 * component, and the tests read them there after each step. Tests that rewrite a table do so
 * before the call that reads it.
 */
#include <gtest/gtest.h>

#include "Model/Logic/status/Status.h"
#include "Model/Player/PlayerFixture.h"
#include "combat/GameObjectBase.h"
#include "combat/ReplisomeObj.h"
#include "engine/core/Check.h"
#include "engine/scene/Runtime.h"

using namespace Model::InstanceModel;
using Model::Entity::InputCode;
using Model::Entity::SpaceRange;
using Model::Logic::LPlayerStatus;

namespace {

class RoleSkills : public zn::test::PlayerFixture {
protected:
    // The player's object with its record, as after loading.
    std::shared_ptr<IMRole> LoadedPlayer() {
        auto& object = MakePlayer();
        LPlayerStatus::LoadStatus(&object);
        // This is the component's own record, not a copy, so what later LPlayerStatus calls do to
        // the current player shows through the returned pointer.
        return object.GetComponent<CharInstanceModel>()->RoleStatus;
    }

    // Keeps the order of the casts, so comparing the result checks order as well as content. Null
    // entries are not allowed here.
    static std::vector<int> SkillIDs(const std::vector<std::shared_ptr<IMRoleSkillCast>>& casts) {
        std::vector<int> ids;
        for (const auto& cast : casts) ids.push_back(cast->SkillID);
        return ids;
    }
};

}  // namespace

TEST_F(RoleSkills, InitialCastsFollowTheRowsInIndexOrder) {
    const auto casts = LPlayerStatus::GetInitSkillCast("Zirireve");
    ASSERT_EQ(casts.size(), 3u);
    // IndexID sets the order, not the skill number, which is why 11 comes last.
    EXPECT_EQ(SkillIDs(casts), (std::vector{12, 13, 11}));
    const auto& air = *casts[0];
    EXPECT_EQ(air.CastRange, SpaceRange::Air);
    EXPECT_EQ(air.ComboType, "Air:12");
    EXPECT_EQ(air.Index, 1);
    EXPECT_EQ(air.CommandID, 1);
    // The SkillID column of a row holds a code within the role's skills. Code 2 of this role leads
    // to skill 12: the cast keeps 2 in SkillCode and 12 in SkillID.
    EXPECT_EQ(air.SkillCode, 2);
    EXPECT_EQ(air.DisplayGroup, 12);
    EXPECT_EQ(air.InherentSkillsOrder, 2);
    EXPECT_EQ(air.CastType, Model::Entity::SkillCastType::Far);
    EXPECT_EQ(air.WeaponName, "Sword");
    EXPECT_TRUE(air.IsLianZhao);
    EXPECT_EQ(air.IsCheckJumpState, Model::Entity::CheckJumpState::Jump1);
    EXPECT_TRUE(casts[1]->IsInherentSkills);
    EXPECT_EQ(casts[2]->EmphasisID, 7);
    // An unknown role gives an empty list, not an error.
    EXPECT_TRUE(LPlayerStatus::GetInitSkillCast("Nobody").empty());
}

TEST_F(RoleSkills, ARelatedRoleReadsItsRowsUnderItsOwnNameAndSkillsUnderTheRelatedOne) {
    WriteTable("SkillRelatedRole", "ID,RoleName,RelatedName\n1,Echo,Zirireve\n");
    WriteTable("RoleSkillCastInit",
               "ID,RoleName,ComboType,IndexID,CommandID,SkillID\n1,Echo,Ground:11,1,1,1\n2,Zirireve,Ground:13,1,1,3\n"
               "3,Echo,Ground:0,2,2,9\n");
    // The index is rebuilt once both tables have been replaced, before the lookups below.
    Model::Logic::LObjectIndex::InitAllIndex();
    EXPECT_EQ(LPlayerStatus::GetSkillRelatedRoleName("Echo"), "Zirireve");
    // The relation runs one way: the role that others borrow from has no row of its own under
    // RoleName, so it gets no value.
    EXPECT_EQ(LPlayerStatus::GetSkillRelatedRoleName("Zirireve"), std::nullopt);
    const auto casts = LPlayerStatus::GetInitSkillCast("Echo");
    // Rows 1 and 3 carry Echo's name. Row 2 belongs to the related role and is not borrowed, only
    // the skills are.
    ASSERT_EQ(casts.size(), 2u);
    // Code 1 is looked up among the related role's skills and gives 11.
    EXPECT_EQ(casts[0]->SkillID, 11);
    // A code without a skill gives a cast of skill 0.
    EXPECT_EQ(casts[1]->SkillID, 0);
    EXPECT_EQ(casts[1]->DisplayGroup, 0);
    EXPECT_EQ(casts[1]->SkillCode, 9);
}

TEST_F(RoleSkills, ALoadKeepsThePlayersChoicesAndTakesTheTablesLayout) {
    // The saved cast of row 2, a cast no row makes any more, then a new row and a row whose skill is gone.
    WriteTable("RoleSkillCastInit",
               "ID,RoleName,CastRange,ComboType,IndexID,CommandID,SkillID,IsEnable,WeaponName\n"
               "2,Zirireve,Air,Air:12,1,1,2,true,Sword\n"
               "4,Zirireve,Ground,Ground:14,3,5,4,true,\n"
               "5,Zirireve,Ground,Ground:0,4,5,8,true,\n");
    auto saved = std::make_shared<IMRole>();
    auto air = std::make_shared<IMRoleSkillCast>();
    air->SkillID = 12;
    air->CommandID = 1;
    air->ComboType = "Air:12";
    // The table says true for this row. This value, the emphasis and the cooling time belong to
    // the player and must survive the load.
    air->IsEnable = false;
    air->EmphasisID = 55;
    air->CurrentCoolingTime = 2;
    // This index and the weapon name below differ from the row's 1 and Sword, so the checks can
    // tell that the layout was taken from the table.
    air->Index = 9;
    air->WeaponName = "old";
    auto retired = std::make_shared<IMRoleSkillCast>();
    retired->SkillID = 99;
    *saved->SkillCastList = {air, retired};

    LPlayerStatus::ReSetInitSkillCast(saved, "Zirireve");
    // Row 5 has code 8, which leads to no skill. The load logs this once and adds no cast, unlike
    // GetInitSkillCast, which gives a cast of skill 0 in that case.
    EXPECT_EQ(InfoLinesWith("GetSkillByCharNameCode charName:Zirireve SkillID:8"), 1);
    const auto& casts = *saved->SkillCastList;
    ASSERT_EQ(casts.size(), 3u);
    // The same object is still in the list, updated in place, so pointers held elsewhere stay
    // good.
    EXPECT_EQ(casts[0], air);
    EXPECT_FALSE(air->IsEnable);
    EXPECT_EQ(air->EmphasisID, 55);
    EXPECT_EQ(air->CurrentCoolingTime, 2);
    EXPECT_EQ(air->Index, 1);
    EXPECT_EQ(air->WeaponName, "Sword");
    EXPECT_EQ(air->SkillCode, 2);
    EXPECT_EQ(air->InherentSkillsOrder, 2);
    // No row leads to skill 99, yet the saved cast is kept, and the new one is added behind it.
    EXPECT_EQ(casts[1], retired);
    EXPECT_EQ(casts[2]->SkillID, 14);
    EXPECT_EQ(casts[2]->CommandID, 5);
    EXPECT_TRUE(casts[2]->IsEnable);
    EXPECT_TRUE(saved->GetGroupCastSkill().contains("Ground:14"));
    // The load regroups the casts by itself. Three casts with three different texts make three
    // groups: Air:12, Ground:14 and the retired cast's unset one.
    EXPECT_EQ(saved->GetGroupCastSkill().size(), 3u);

    // Updating again changes nothing.
    LPlayerStatus::ReSetInitSkillCast(saved, "Zirireve");
    // The cast added for row 4 is found again on the second run, so it is not added twice.
    EXPECT_EQ(saved->SkillCastList->size(), 3u);
}

TEST_F(RoleSkills, SwitchingACommandEnablesTheCastOfThatCodeOnly) {
    const auto record = LoadedPlayer();
    // A reference to the record's live list, so the cast appended further down shows up as
    // casts[3].
    auto& casts = *record->SkillCastList;
    // Command 1 holds the air cast (code 2) and the ground cast (code 1).
    LPlayerStatus::EnableCastSkill(record, static_cast<InputCode>(1), 1);
    // The casts come in the order 12, 13, 11. Asking for code 1 turns off skill 12 at position 0
    // and turns on skill 11 at position 2, as one command has one enabled cast here.
    EXPECT_FALSE(casts[0]->IsEnable);
    EXPECT_TRUE(casts[2]->IsEnable);
    EXPECT_TRUE(casts[1]->IsEnable);  // another command
    // Two casts share the command, and the enabled one is returned.
    EXPECT_EQ(LPlayerStatus::GetCastSkill(record, static_cast<InputCode>(1)), casts[2]);

    // A code the command lacks appends the heroine's skill of that code.
    LPlayerStatus::EnableCastSkill(record, static_cast<InputCode>(1), 4);
    ASSERT_EQ(casts.size(), 4u);
    EXPECT_FALSE(casts[2]->IsEnable);
    const auto& added = *casts[3];
    // Code 4 leads to skill 14, and the new cast's text is built from the range and that skill
    // number.
    EXPECT_EQ(added.ComboType, "Ground:14");
    EXPECT_EQ(added.SkillID, 14);
    EXPECT_EQ(added.DisplayGroup, 14);
    EXPECT_EQ(added.SkillCode, 4);
    EXPECT_EQ(added.CommandID, 1);
    EXPECT_EQ(added.InherentSkillsOrder, 3);
    EXPECT_TRUE(added.IsEnable);
    EXPECT_EQ(LPlayerStatus::GetCastSkill(record, static_cast<InputCode>(1)), casts[3]);
    EXPECT_EQ(LPlayerStatus::GetCastSkill(record, static_cast<InputCode>(7)), nullptr);
    // A code that leads to no skill is an error here and adds no cast, while a command without
    // casts simply gives null.
    EXPECT_THROW(LPlayerStatus::EnableCastSkill(record, static_cast<InputCode>(1), 77), zn::Error);
}

TEST_F(RoleSkills, APassiveSkillMayBeHeldTwiceAndIsRemovedOnceAtATime) {
    const auto record = LoadedPlayer();
    // The starting plate's passive skill is set aside.
    record->PassiveSkillsList.clear();
    record->EquipmentPassiveSkillsList.clear();
    // The last argument says whether the skill comes from equipment: true enters it in both lists,
    // false in PassiveSkillsList alone. That gives two entries in one list and one in the other.
    LPlayerStatus::AddPassiveSkills(31, kPlate, true);
    LPlayerStatus::AddPassiveSkills(31, 0, false);
    LPlayerStatus::AddPassiveSkills(77, 0, true);  // no such passive skill
    EXPECT_EQ(record->PassiveSkillsList, (std::vector{31, 31}));
    EXPECT_EQ(record->EquipmentPassiveSkillsList, (std::vector{31}));
    // The passive skill's status, still running: the plate's own, and one for each copy added.
    const auto& statuses = LPlayerStatus::GetCurrentPlayer()->GetComponent<CharInstanceModel>()->m_CharStatusResList;
    // Ended statuses stay in the list with no time left, so the time must be checked too. The list
    // is held by reference, so each call counts its present state.
    const auto running = [&] {
        int n = 0;
        for (const auto& res : statuses)
            if (res->MoldeID == 201 && res->PassiveSkillID == 31 && res->m_CurLastTime > 0) ++n;
        return n;
    };
    // Clearing the two lists did not end the plate's own status: that one plus two added copies
    // make 3.
    EXPECT_EQ(running(), 3);

    // Removing a copy renews the statuses to match the copies held.
    LPlayerStatus::RemovePassiveSkills(31, false);
    EXPECT_EQ(record->PassiveSkillsList, (std::vector{31}));
    EXPECT_EQ(record->EquipmentPassiveSkillsList, (std::vector{31}));
    // From 3 to 1, not to 2: the statuses are made anew from the list, where one copy is left, so
    // the plate's earlier status goes too.
    EXPECT_EQ(running(), 1);
    LPlayerStatus::RemovePassiveSkills(31, true);
    EXPECT_TRUE(record->PassiveSkillsList.empty());
    EXPECT_TRUE(record->EquipmentPassiveSkillsList.empty());
    EXPECT_EQ(running(), 0);
    // Removing a skill that is no longer held must pass without an error.
    LPlayerStatus::RemovePassiveSkills(31, true);
}

TEST_F(RoleSkills, InitialStatusesNeedWholeNumbers) {
    auto& slime = MakeCharacter("Slime_1", "Slime");
    LPlayerStatus::InitRoleData(&slime, 1);
    LPlayerStatus::InitBuffs(&slime, LPlayerStatus::GetBaseInfo("Slime"));
    std::vector<int> given;
    for (const auto& res : slime.GetComponent<CharInstanceModel>()->m_CharStatusResList) given.push_back(res->MoldeID);
    // The statuses are added in the order in which the role's row lists them.
    EXPECT_EQ(given, (std::vector{201, 202}));
    WriteTable("Role", "ID,RoleName,InitBuffs\n1,Odd,201||x\n");
    // The first part, 201, is a valid number, but x is not, and the call fails instead of skipping
    // it.
    EXPECT_THROW(LPlayerStatus::InitBuffs(&slime, LPlayerStatus::GetBaseInfo("Odd")), zn::Error);
}

TEST_F(RoleSkills, ClearingClonesRemovesWhatOthersSpawned) {
    WriteTable("CharStatusModel",
               "ID,Name,LastTime,SuccessScale,AddSuccessScale,isBuff\n"
               "206,Shield,600,100,100,true\n207,Poison,600,100,100,false\n208,Insight,600,100,100,true\n");
    WriteTable("StatusFuncEvent", "ID,Index,OwnerID,EventName\n1,1,206,Invincible\n2,1,208,ExpAdd\n");
    LPlayerStatus::ClearReplisome();  // no player: nothing
    auto& player = MakePlayer();
    LPlayerStatus::InitRoleData(&player, 1);
    auto& holder = *player.GetComponent<CharInstanceModel>();
    for (const int id : {207, 206, 208}) Model::Logic::Status::AddStatusToChar(&player, &player, id, 0, 0, 0, 0);
    ASSERT_EQ(holder.m_CharStatusResList.size(), 3u);
    auto& clone = zn::SceneObject::Create("Zirireve_Player_Goust");
    clone.AddComponent<ReplisomeObj>().LifeTime = 5;
    holder.AddReplisome(&clone);
    auto& missile = zn::SceneObject::Create("Missile");
    missile.AddComponent<GameObjectBase>().SkillCaster = &player;
    auto& own = zn::SceneObject::Create("Self");
    // An object that is its own caster must survive, while the missile, cast by the player, must
    // go.
    own.AddComponent<GameObjectBase>().SkillCaster = &own;
    // These references turn false once their object is destroyed, so the checks below never touch
    // a destroyed object.
    const zn::Ref<zn::SceneObject> missileRef = &missile, ownRef = &own;
    LPlayerStatus::ClearReplisome();
    EXPECT_FALSE(missileRef);
    EXPECT_TRUE(ownRef);
    // The invincibility and the debuff end; the other buff stays.
    std::vector<std::pair<int, float>> statuses;
    for (const auto& res : holder.m_CharStatusResList) statuses.emplace_back(res->MoldeID, res->m_CurLastTime);
    // Ending a status sets its time to 0 and leaves the entry in the list, so all three are still
    // there, with 208 keeping its full 600.
    EXPECT_EQ(statuses, (std::vector<std::pair<int, float>>{{207, 0}, {206, 0}, {208, 600}}));
    // The clones are told to end a frame later.
    EXPECT_EQ(clone.GetComponent<ReplisomeObj>()->LifeTime, 5);
    // The lifetime is still 5 right after the call, so frames have to run before the delayed
    // change to 0 can be seen.
    for (int i = 0; i < 3; ++i) zn::Runtime::Frame();
    EXPECT_EQ(clone.GetComponent<ReplisomeObj>()->LifeTime, 0);
}

// The three calls share one record in each pass, so a failed call must leave the null where it was
// for the next call to meet. The printed flag tells which pass failed.
TEST_F(RoleSkills, ANullCastListOrCastFailsInsteadOfCrashing) {
    for (const bool nullList : {false, true}) {
        auto record = std::make_shared<IMRole>();
        if (nullList)
            record->SkillCastList = nullptr;
        else
            record->SkillCastList->push_back(nullptr);
        EXPECT_THROW(LPlayerStatus::ReSetInitSkillCast(record, "Zirireve"), zn::Error) << nullList;
        EXPECT_THROW(LPlayerStatus::EnableCastSkill(record, InputCode::Attack1, 1), zn::Error) << nullList;
        EXPECT_THROW(LPlayerStatus::GetCastSkill(record, InputCode::Attack1), zn::Error) << nullList;
    }
}
