/*
 * Checks how role rows come out of their table and how the compound texts in them are read.
 * Loading converts each cell by the kind of its field and leaves a field alone when its column is
 * missing. The row's methods then split text such as ActionMode or InitBuffs when asked, and the
 * parsed action list is kept in the row from then on, which affects later edits and copies. The
 * remaining tests work on rows made in memory and need no table.
 */
#include <gtest/gtest.h>

#include "Model/Entity/RoleRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/TableFixture.h"
#include "engine/core/Check.h"

using namespace Model::Entity;
using Model::Logic::LBase;

namespace {

class Records1Roles : public zn::test::TableFixture {};

}  // namespace

TEST_F(Records1Roles, CellsConvertByKindAndAbsentColumnsKeepTheRoleDefaults) {
    // Slime gives most enums by name and Species by number, while Bat gives SideNum as 0, which is
    // Monster. Three cases must be kept apart: a missing column keeps the default, a cell that
    // fails to convert keeps it too, and an empty cell replaces it with empty text, 0 or false.
    WriteTable("Role",
               "ID,RoleName,SideNum,Type,Species,ActivityRange,StandByType,DeadExperience,MeetBossDistance,"
               "NormalDeadEffect,NeedTurn,MainBodyCanBeHit,BeHitEffect\n"
               "1,Slime,Player,Boss,1,Air,DoubleHandGun,12,2.5,,False,1,True\n"
               "2,Bat,0,NPC,Animal,Sea,Normal,,,Blood,,True,\n");
    log.Expect("类型失败！");  // the flag "1" does not convert
    auto slime = LBase::Get<ERole>(1), bat = LBase::Get<ERole>(2);
    ASSERT_TRUE(slime && bat);
    EXPECT_EQ(slime->RoleName, "Slime");
    EXPECT_EQ(slime->SideNum, CampType::Player);
    EXPECT_EQ(slime->Type, CharType::Boss);
    EXPECT_EQ(slime->Species, SpeciesType::Plant);
    EXPECT_EQ(slime->ActivityRange, SpaceRange::Air);
    EXPECT_EQ(slime->StandByType, StandByType::DoubleHandGun);
    EXPECT_EQ(slime->DeadExperience, 12);
    EXPECT_EQ(slime->MeetBossDistance, 2.5f);
    EXPECT_EQ(slime->NormalDeadEffect, "");  // an empty text cell is the empty text
    EXPECT_FALSE(slime->NeedTurn);
    EXPECT_TRUE(slime->MainBodyCanBeHit);  // "1" failed and left the default
    EXPECT_EQ(bat->SideNum, CampType::Monster);
    EXPECT_EQ(bat->ActivityRange, SpaceRange::Sea);
    EXPECT_EQ(bat->NormalDeadEffect, "Blood");
    EXPECT_EQ(bat->DeadExperience, 0);
    EXPECT_FALSE(bat->NeedTurn);     // an empty flag cell replaces the default
    EXPECT_FALSE(bat->BeHitEffect);  // likewise
    EXPECT_EQ(bat->MeetBossDistance, 0.f);
    for (const auto& role : {slime, bat}) {
        // Columns the table lacks keep what a new role starts with.
        EXPECT_EQ(role->DisableDistance, 30.f);
        EXPECT_EQ(role->DisableDistanceY, 8.f);
        EXPECT_EQ(role->DramaCamp, CampType::Player);
        EXPECT_EQ(role->DeadKeeTime, 2.f);
        EXPECT_EQ(role->FrozenDeadEffect, "IceShatterFX");
        EXPECT_EQ(role->BurnDeadEffect, "FireFX");
        EXPECT_EQ(role->LevelMode, "");
        EXPECT_EQ(role->InitGold, 0);
    }
    // A row that was never loaded shows the defaults themselves, so the false flags and the empty
    // effect seen above are known to come from the cells.
    ERole fresh;
    EXPECT_TRUE(fresh.NeedTurn && fresh.MainBodyCanBeHit && fresh.BeHitEffect);
    EXPECT_EQ(fresh.NormalDeadEffect, "BloodFX");
    EXPECT_TRUE(fresh.HasDeadEffect());
    fresh.NormalDeadEffect = fresh.FrozenDeadEffect = "";
    EXPECT_TRUE(fresh.HasDeadEffect());  // the burn effect alone still counts
    fresh.BurnDeadEffect = "";
    EXPECT_FALSE(fresh.HasDeadEffect());
}

TEST_F(Records1Roles, ActionConfigurationsParseOnceAndChooseTheModel) {
    ERole role;
    role.RoleName = "Golem";
    // Entries are separated by "|" and have three parts: time of day, living body parts joined by
    // "#", and model name. The time may be a number, so 0 reads as FullDay, and the parts may be
    // empty.
    role.ActionMode = "Day*ArmL#ArmR*Guard|0**Rage|Night**Sleep|2*ArmL*Never";
    // Kept as a reference, so that its address can be compared with the one a later call returns.
    const auto& list = role.GetActionConfigList();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].DayAndNight, DayAndNight::Day);
    EXPECT_EQ(list[0].LifeCharParts, (std::vector<std::string>{"ArmL", "ArmR"}));
    EXPECT_EQ(list[0].ModelName, "Guard");
    EXPECT_EQ(list[1].DayAndNight, DayAndNight::FullDay);
    EXPECT_TRUE(list[1].LifeCharParts.empty());
    EXPECT_EQ(list[3].DayAndNight, DayAndNight::Night);
    // Kept in the row: a later change of the text is not seen.
    role.ActionMode = "";
    EXPECT_EQ(&role.GetActionConfigList(), &list);
    EXPECT_EQ(role.GetActionConfigList().size(), 4u);

    // An entry fits only if its listed parts are exactly the living ones. In the third case ArmL
    // lives alone, which is just what "Night*ArmL*Never" lists, yet the result is the role's own
    // name.
    const struct {
        bool armL, armR, head;
        const char* model;
    } cases[] = {
        {true, true, false, "Guard"},   // exactly the two listed parts live
        {false, false, false, "Rage"},  // every part dead: the full-day entry with no parts
        {true, false, false, "Golem"},  // another mix: the model named like the role ("Night" is never taken)
        {true, true, true, "Golem"},    // an unlisted part lives
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        EXPECT_EQ(role.SelectActionModelName({{"ArmL", c.armL}, {"ArmR", c.armR}, {"Head", c.head}}), c.model);
    }
    ERole plain;
    plain.RoleName = "Villager";
    EXPECT_TRUE(plain.GetActionConfigList().empty());
    EXPECT_EQ(plain.SelectActionModelName({}), "Villager");
}

TEST_F(Records1Roles, ABadActionEntryFailsOnceAndKeepsTheEntriesBeforeIt) {
    for (const char* bad : {"Dusk*x*M", "Day*x"}) {
        SCOPED_TRACE(bad);
        ERole role;
        role.ActionMode = std::string("FullDay**First|") + bad + "|Day**Third";
        // The first call throws at the bad entry, after "First" was stored. Later calls return
        // what was stored and do not throw again, so "Third" is lost and the error is seen only
        // once per row.
        EXPECT_THROW(role.GetActionConfigList(), zn::Error);
        ASSERT_EQ(role.GetActionConfigList().size(), 1u);
        EXPECT_EQ(role.GetActionConfigList()[0].ModelName, "First");
    }
}

TEST_F(Records1Roles, CompoundCellsSplitOnTheirSeparators) {
    ERole role;
    role.InitBuffs = "12||7";
    role.InitEquipment = "|3|";
    role.IgnoreObjectsCollider = "Door#Crate";
    // The middle part of each entry has no effect on the result. The flag ignores case, and
    // anything other than true, such as "yes", counts as false.
    role.PartMeshList = "Helmet*x*True|Cape**false|Sword*1*yes";
    EXPECT_EQ(role.ListInitBuffs(), (std::vector<int>{12, 7}));
    EXPECT_EQ(role.ListInitEquipment(), (std::vector<int>{3}));
    EXPECT_EQ(role.GetIgnoreObjectsCollider(), (std::vector<std::string>{"Door", "Crate"}));
    const std::vector<std::pair<std::string, bool>> meshes{{"Helmet", true}, {"Cape", false}, {"Sword", false}};
    EXPECT_EQ(role.ListPartMesh(), meshes);
    role.PartMeshList = "";
    EXPECT_TRUE(role.ListPartMesh().empty());
    // Empty parts are skipped, as in "12||7", but a part that is not a number throws.
    role.InitBuffs = "4|x";
    EXPECT_THROW(role.ListInitBuffs(), zn::Error);

    const struct {
        const char* combo;
        bool air;
    } combos[] = {{"Air:12", true}, {"Ground:12", false}, {"air:12", false}, {"Air", false}, {"", false}};
    for (const auto& c : combos) {
        ERoleSkillCastInit cast;
        cast.ComboType = c.combo;
        EXPECT_EQ(cast.IsAirCast(), c.air) << c.combo;
    }
}

TEST_F(Records1Roles, CopiesTakeEveryColumnButTheID) {
    ERole source;
    source.ID = 4;
    source.RoleName = "Knight";
    source.DisableDistance = 12;
    source.Type = CharType::StandNPC;
    source.ActionMode = "Day**Patrol";
    ERole target;
    target.ID = 9;
    target.ActionMode = "Day**Old";
    // Reading the list here makes the target parse and keep it before the copy; the last check on
    // this role depends on that.
    ASSERT_EQ(target.GetActionConfigList()[0].ModelName, "Old");
    source.CopyTo(target);
    // CopyTo fills an existing row, which stays the row it was and keeps its ID 9. Copy makes a
    // new one, whose ID is 0 until something assigns it, as the cast and the part below show.
    EXPECT_EQ(target.ID, 9);
    EXPECT_EQ(target.RoleName, "Knight");
    EXPECT_EQ(target.DisableDistance, 12.f);
    EXPECT_EQ(target.Type, CharType::StandNPC);
    EXPECT_EQ(target.ActionMode, "Day**Patrol");
    EXPECT_EQ(target.GetActionConfigList()[0].ModelName, "Old");  // the target keeps its own kept list

    ERoleSkillCastInit cast;
    cast.ID = 3;
    cast.RoleName = "Knight";
    cast.IsEnable = false;
    cast.JumpType = CheckJumpState::Jump2;
    cast.WeaponName = "Blade";
    auto castCopy = cast.Copy();
    EXPECT_EQ(castCopy->ID, 0);
    EXPECT_EQ(castCopy->RoleName, "Knight");
    EXPECT_FALSE(castCopy->IsEnable);
    EXPECT_EQ(castCopy->JumpType, CheckJumpState::Jump2);
    EXPECT_EQ(castCopy->WeaponName, "Blade");

    ECharPart part;
    part.ID = 8;
    part.CharID = 2;
    part.PartBox = "Shield";
    part.LifeTime = 3;
    part.HitDestroy = true;
    auto partCopy = part.Copy();
    EXPECT_EQ(partCopy->ID, 0);
    EXPECT_EQ(partCopy->CharID, 2);
    EXPECT_EQ(partCopy->PartBox, "Shield");
    EXPECT_EQ(partCopy->LifeTime, 3.f);
    EXPECT_TRUE(partCopy->HitDestroy);
}
