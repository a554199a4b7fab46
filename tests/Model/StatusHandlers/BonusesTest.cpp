// Skill damage and combo values, damage against bosses and species, reload time, rank and kill bonuses, layered
// follow-up statuses, kill statistics and the automatic potion.
#include "Model/DAL/StatusManager.h"
#include "Model/Entity/FightRecords.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "StatusHandlerFixture.h"
#include "world/GateController.h"

namespace zn::test {
namespace {

// Checks how status queries turn table rows into bonuses. A test builds characters, gives them
// statuses whose rows hold numbers as text, then calls a Status function and compares its result
// or the role, slot or status it changed. Rows that cannot be read, or that belong to another
// skill or target, are mixed in to show what is skipped. Some functions are also called before the
// status is given, which fixes the neutral result, so the order of giving and calling matters.
// Calls in a test share the role's counters, the written tables and a kill total held by a
// singleton.
class Bonuses : public StatusHandlerFixture {
protected:
    // The role ID tells monsters apart where a test depends on their kind: 700 and 701 answer
    // differently to the battle and species rows. It is written after creation, and x defaults to
    // 3 so that the monster does not stand on a heroine placed at 0.
    SceneObject& MakeOfRole(const std::string& name, int roleID, float x = 3) {
        auto& c = MakeCharacter(name, x);
        Role(c).RoleID = roleID;
        return c;
    }
};

TEST_F(Bonuses, SkillDamageRowsReplaceOrRaiseTheHitsValues) {
    auto& kessra = MakeCharacter("Kessra");
    ZN_NEEDS_HOLDER(kessra);
    // The two rows for skill 12 are summed first, 10 + 5 and 0.5 + 0.5, and the sums then take the
    // place of the 1 and 0.1 passed in. The row for skill 13 has large numbers, so a wrong match
    // would show at once.
    Give(kessra, 80, Kind::ChangeSkillDamage, {{"12", "10", "0.5"}, {"12", "5", "0.5"}, {"13", "99", "9"}});
    Give(kessra, 81, Kind::ChangeSkillDamage, {{"14", "0", "0"}});
    Give(kessra, 82, Kind::SkillExtraDamage, {{"12", "3", "0.25"}, {"12", "x", "0.25"}});
    int attack = 1;
    float share = 0.1f;
    Status::GetSkillDamage(&kessra, 12, attack, share);
    EXPECT_EQ(attack, 15);
    EXPECT_FLOAT_EQ(share, 1.0f);
    // Skill 14 does have a row, but its zeros do not overwrite anything: attack keeps the 15 left
    // by the call before.
    Status::GetSkillDamage(&kessra, 14, attack, share);
    EXPECT_EQ(attack, 15);
    // Here the rows add to what is passed in. The attack text x counts as 0 while the 0.25 beside
    // it still counts, so 15 + 3 gives 18 and 1.0 + 0.25 + 0.25 gives 1.5.
    Status::GetSkillExtraDamage(&kessra, 12, attack, share);
    EXPECT_EQ(attack, 18);
    EXPECT_FLOAT_EQ(share, 1.5f);
    Status::GetSkillExtraDamage(&kessra, 0, attack, share);
    EXPECT_EQ(attack, 18);
}

TEST_F(Bonuses, ComboRowsGiveExtraHitsAndTheirAttackTexts) {
    auto& kessra = MakeCharacter("Kessra");
    ZN_NEEDS_HOLDER(kessra);
    EXPECT_EQ(Status::GetSkillExtraComboAttack(&kessra, 12, 0), "0#0");
    // Counts are summed per skill with x read as 0, so skill 12 gets 2. The attack texts are split
    // at the bar and picked by an index from zero: 1 gives 8#0.2, while 2 lies past the end and
    // falls back to the same 0#0 as having no status.
    Give(kessra, 83, Kind::SkillExtraComboCount, {{"12", "2", "5#0.1|8#0.2"}, {"12", "x", ""}, {"13", "4", "9#9"}});
    EXPECT_EQ(Status::GetSkillExtraComboCount(&kessra, 12), 2);
    EXPECT_EQ(Status::GetSkillExtraComboAttack(&kessra, 12, 1), "8#0.2");
    EXPECT_EQ(Status::GetSkillExtraComboAttack(&kessra, 12, 2), "0#0");
    Give(kessra, 84, Kind::SkillCoolingTimePercent, {{"12", "0.25"}, {"12", "0.5"}, {"13", "0.9"}});
    EXPECT_FLOAT_EQ(Status::GetSkillCoolingTimePercent(&kessra, 12), 0.75f);
    // IDs are matched whole: 12 is found behind the bar, but 1 is refused although both entries
    // begin with that digit. The empty row in front must not end the search.
    Give(kessra, 85, Kind::AllEnemyTriggerInArea, {{""}, {"120|12"}});
    EXPECT_TRUE(Status::IsInvalidForAllEnemyInArea(&kessra, 12));
    EXPECT_FALSE(Status::IsInvalidForAllEnemyInArea(&kessra, 1));
    // The first matching row wins. The result is 3, not the sum of 10 that the cooling shares
    // above would suggest.
    Give(kessra, 86, Kind::AddMissileNum, {{"12", "3"}, {"12", "7"}});
    EXPECT_EQ(Status::TriggerAddMissileNum(&kessra, 12), 3);
    Give(kessra, 87, Kind::ReplaceSkillEffect, {{"Fire", "Ice"}});
    EXPECT_EQ(Status::GetNewEffectName(&kessra, "Fire"), "Ice");
    EXPECT_EQ(Status::GetNewEffectName(&kessra, "fire"), "fire");
}

TEST_F(Bonuses, BattleAndSpeciesRowsAddFlatAndShare) {
    auto& kessra = MakeCharacter("Kessra", 0);
    auto& slime = MakeOfRole("Slime", 700);
    auto& golem = MakeOfRole("Golem", 701);
    ZN_NEEDS_HOLDER(kessra);
    EXPECT_EQ(Status::BattleDamageAdd(&kessra, &slime, -100, 0), -100);
    // The flat part raises the hit before the share lowers it: (100 + 10) * (1 - 0.2) = 88 for the
    // slime and (100 + 50) * (1 - 0.5) = 75 for the golem. The last column picks the kind of
    // target, so neither monster gets both rows. Damage stays negative throughout.
    Give(kessra, 88, Kind::BattleDamageAdd, {{"10", "0.2", "false"}});
    Give(kessra, 89, Kind::BattleDamageAdd, {{"50", "0.5", "true"}});
    EXPECT_EQ(Status::BattleDamageAdd(&kessra, &slime, -100, 0), -88);
    EXPECT_EQ(Status::BattleDamageAdd(&kessra, &golem, -100, 0), -75);
    // Two layers double the share but not the flat part: (100 + 10) * (1 - 2 * 0.1) = 88. The
    // golem is outside the category and keeps its -100.
    Give(kessra, 90, Kind::SpeciesCategoryDamageAdd, {{"10", "0.1", "Insects"}}, 2);
    EXPECT_EQ(Status::SpeciesCategoryDamageAdd(&kessra, &slime, -100, 0), -88);
    EXPECT_EQ(Status::SpeciesCategoryDamageAdd(&kessra, &golem, -100, 0), -100);
}

TEST_F(Bonuses, ReloadTimeLosesEachRowsShareInTurn) {
    auto& kessra = MakeCharacter("Kessra");
    EXPECT_EQ(Status::LoadingAccelerator(nullptr, 10), 0);
    ZN_NEEDS_HOLDER(kessra);
    EXPECT_FLOAT_EQ(Status::LoadingAccelerator(&kessra, 10), 10);
    // The shares work one after the other, 10 * 0.5 * 0.5 = 2.5. Added together they would leave
    // no reload time at all.
    Give(kessra, 91, Kind::LoadingAccelerator, {{"0.5"}, {"0.5"}});
    EXPECT_FLOAT_EQ(Status::LoadingAccelerator(&kessra, 10), 2.5f);
}

TEST_F(Bonuses, RankAndKillBonusesNeedTheirStatus) {
    auto& kessra = MakePlayer();
    ZN_NEEDS_HOLDER(kessra);
    using Cup = Model::Entity::LicenseCupType;
    for (Cup cup : {Cup::Gold, Cup::Silver, Cup::Silver, Cup::Copper, Cup::Copper, Cup::Copper, Cup::None}) {
        auto license = std::make_shared<Model::InstanceModel::IMRoleLicense>();
        license->CupType = cup;
        Role(kessra).LicenseList.push_back(license);
    }
    // The total gives one point per full hundred kills, as the 12 for 1299 further down shows.
    // This one would give 2500 and so reaches the cap of 999.
    Model::DAL::StatusManager::Instance().GStatus->KilledTotalNum = 250000;
    // Without the status an attack bonus is 0, while the defence function hands back the value it
    // was passed.
    EXPECT_EQ(Status::VarnikIsGloryAttackAdd(&kessra), 0);
    EXPECT_EQ(Status::VarnikIsGloryDefenseAdd(&kessra, 7), 7);
    EXPECT_EQ(Status::SoulCageAttackAdd(&kessra), 0);
    Give(kessra, 92, Kind::VarnikIsGlory, {{}});
    Give(kessra, 93, Kind::SoulCage, {{}});
    // The seven licences come to 10 points, more than their number, so the rank of a cup weighs in
    // and not just the count. Defence adds the same 10 to the 7 passed in.
    EXPECT_EQ(Status::VarnikIsGloryAttackAdd(&kessra), 10);
    EXPECT_EQ(Status::VarnikIsGloryDefenseAdd(&kessra, 7), 17);
    EXPECT_EQ(Status::SoulCageAttackAdd(&kessra), 999);
    Model::DAL::StatusManager::Instance().GStatus->KilledTotalNum = 1299;
    EXPECT_EQ(Status::SoulCageAttackAdd(&kessra), 12);

    EXPECT_FALSE(Status::Confusion(&kessra));
    Give(kessra, 94, Kind::Confusion, {{}});
    EXPECT_TRUE(Status::Confusion(&kessra));
    // Both statuses have been given by now, and the immunity outweighs the confusion.
    Give(kessra, 95, Kind::InvalidConfusion, {{}});
    EXPECT_FALSE(Status::Confusion(&kessra));
}

// Adds the table row of status 150, which the counters below grant. It may stack up to 10 layers,
// and the tests expect 3 at the most, so the limit never hides a wrong count.
class RoleCounters : public Bonuses {
protected:
    void SetUp() override {
        // The test framework calls just this override, so the base setup has to be called by hand,
        // before the table is written.
        Bonuses::SetUp();
        WriteTable("CharStatusModel",
                   "ID,Name,LastTime,IsOverlying,MaxTriggerLayer,SuccessScale,AddSuccessScale,isBuff\n"
                   "150,Might,100,true,10,100,100,true\n");
    }
};

TEST_F(RoleCounters, LevelUpGrantsLayersUpToHalfTheLevel) {
    auto& kessra = MakeCharacter("Kessra");
    ZN_NEEDS_HOLDER(kessra);
    auto trigger = Give(kessra, 96, Kind::LevelUpTrigger, {{"150"}});
    Role(kessra).Level = 3;
    Status::RoleStatusTrigger(&kessra, Kind::LevelUpTrigger, true);
    auto might = Status::GetStatus(&kessra, 150);
    ASSERT_TRUE(might);
    EXPECT_EQ(might->m_AddBufferCount, 1);
    EXPECT_EQ(trigger->m_ExtrasStatusID, 150);
    // Level 7 allows 7 / 2 = 3 layers, and one was granted at level 3, so this call adds 2.
    // Granting all three again would show 4. The same status object grows, which is why the
    // earlier pointer still serves.
    Role(kessra).Level = 7;
    Status::RoleStatusTrigger(&kessra, Kind::LevelUpTrigger, true);
    EXPECT_EQ(Role(kessra).LevelUpCount, 3);
    EXPECT_EQ(might->m_AddBufferCount, 3);
}

TEST_F(RoleCounters, EveryFourthIllustrationAddsALayer) {
    auto& kessra = MakeCharacter("Kessra");
    ZN_NEEDS_HOLDER(kessra);
    Give(kessra, 97, Kind::CharIllustrationTrigger, {{"150"}});
    // Three triggers only fill the counter, and no status appears. The fourth sets it back to 0,
    // notes one in CharIllustrationAddCount and grants the status.
    for (int i = 0; i < 3; ++i) Status::RoleStatusTrigger(&kessra, Kind::CharIllustrationTrigger, true);
    EXPECT_EQ(Role(kessra).CharIllustrationCount, 3);
    EXPECT_FALSE(Status::GetStatus(&kessra, 150));
    Status::RoleStatusTrigger(&kessra, Kind::CharIllustrationTrigger, true);
    EXPECT_EQ(Role(kessra).CharIllustrationCount, 0);
    EXPECT_EQ(Role(kessra).CharIllustrationAddCount, 1);
    ASSERT_TRUE(Status::GetStatus(&kessra, 150));
}

TEST_F(RoleCounters, LifeLostGrantsOneLayerPerStepAndHealingTakesThemBack) {
    auto& kessra = MakeCharacter("Kessra", 0, 100, 100);
    ZN_NEEDS_HOLDER(kessra);
    auto owner = Give(kessra, 98, Kind::LoseHP, {{"0.5", "150"}, {"0.25", "150"}});
    // The layers follow the second row's step of 0.25. Life 60 has lost 0.4 and gives 1, 50 lands
    // exactly on 2, 10 gives 3, and 80 has not lost a full step. The first row's 0.5 would give 0,
    // 1, 1 and 0. The order matters, since the last entry takes back what the others granted.
    const struct { int hp, layers; } steps[] = {{60, 1}, {50, 2}, {10, 3}, {80, 0}};
    for (const auto& s : steps) {
        Role(kessra).CurHP = s.hp;
        Status::CheckHPChange(&kessra);
        auto might = Status::GetStatus(&kessra, 150);
        ASSERT_TRUE(might) << s.hp;
        EXPECT_EQ(might->m_AddBufferCount, s.layers) << s.hp;
    }
    // After healing the status can still be found, with 0 layers and no time left. Being found
    // therefore does not mean being in effect, and the owner has let go of its ID.
    EXPECT_EQ(owner->m_ExtrasStatusID, 0);
    EXPECT_EQ(Status::GetStatus(&kessra, 150)->m_CurLastTime, 0);
}

TEST_F(RoleCounters, LifeLossStatusWithoutAStepShareGrantsNothing) {
    auto& kessra = MakeCharacter("Kessra", 0, 40, 100);
    ZN_NEEDS_HOLDER(kessra);
    // Life has dropped by 60 of 100, enough for two steps of 0.25, yet the readable first row does
    // not help: the empty share in the second leaves no step to count by.
    auto owner = Give(kessra, 99, Kind::LoseHP, {{"0.25", "150"}, {"", "150"}});
    Status::CheckHPChange(&kessra);
    EXPECT_FALSE(Status::GetStatus(&kessra, 150));
    EXPECT_EQ(owner->m_ExtrasStatusID, 0);
}

TEST_F(Bonuses, KillsAreCountedBySideWithTheDropModelsMet) {
    auto& kessra = MakeCharacter("Kessra");
    auto& slime = MakeOfRole("Slime", 700);
    auto& golem = MakeOfRole("Golem", 701);
    ZN_NEEDS_HOLDER(kessra);
    Role(slime).Level = 1;
    Role(golem).Level = 2;
    // This kill comes before the status and leaves no trace, so the total below is 3 and not 4.
    Status::TriggerStatisticsKillCharByCamp(&kessra, &slime);
    EXPECT_EQ(Role(kessra).KilledCharByCampStateCount, 0);
    Give(kessra, 100, Kind::StatisticsKillCharByCamp, {{}});
    // Both monsters fall into one camp entry, which gathers kills and drop models. The model goes
    // by the level of the one killed, and a repeated one is not noted twice: two slimes and a
    // golem give Goo|Ore.
    for (auto* killed : {&slime, &slime, &golem}) Status::TriggerStatisticsKillCharByCamp(&kessra, killed);
    EXPECT_EQ(Role(kessra).KilledCharByCampStateCount, 3);
    ASSERT_EQ(Role(kessra).KilledCharCampList.size(), 1u);
    EXPECT_EQ(Role(kessra).KilledCharCampList[0]->KillNum, 3);
    EXPECT_EQ(Role(kessra).KilledCharCampList[0]->DropInfo, "Goo|Ore");
}

TEST_F(Bonuses, AutomaticPotionBelowAFifthOfLife) {
    WriteTable("Props", "ID,Name,HPRecover\n104,Potion,0.3\n");
    auto& kessra = MakePlayer();
    ZN_NEEDS_HOLDER(kessra);
    Give(kessra, 101, Kind::AutomaticInjection, {{}});
    auto slot = std::make_shared<Model::InstanceModel::IMRoleShortcutKey>();
    slot->PropsID = 104;
    Role(kessra).ShortcutKeyList.push_back(slot);
    Role(kessra).CurHP = 20;
    Status::AutomaticInjection(&kessra);  // an empty slot
    EXPECT_EQ(Role(kessra).CurHP, 20);
    slot->Num = 2;
    // One point of life decides: 21 leaves the potion alone and 20 uses it, so exactly a fifth
    // already counts as low. The potion restores 0.3 of the limit of 100, 20 + 30 = 50, and takes
    // one from the slot.
    Role(kessra).CurHP = 21;
    Status::AutomaticInjection(&kessra);
    EXPECT_EQ(slot->Num, 2);
    Role(kessra).CurHP = 20;
    Status::AutomaticInjection(&kessra);
    EXPECT_EQ(slot->Num, 1);
    EXPECT_EQ(Role(kessra).CurHP, 50);
}

TEST_F(Bonuses, RevengeMarkMovesToTheLatestAttacker) {
    WriteTable("CharStatusModel",
               "ID,Name,LastTime,SuccessScale,AddSuccessScale,isBuff\n169,Mark,30,100,100,false\n"
               "171,BossMark,30,100,100,false\n");
    auto& kessra = MakePlayer();
    auto& slime = MakeCharacter("Slime", 3);
    auto& golem = MakeOfRole("Golem", kBossRole, 5);
    ZN_NEEDS_HOLDER(kessra);
    auto& gate = SceneObject::Create("Gate").AddComponent<GateController>();
    gate.allObjList = {{"Slime", &slime}, {"Golem", &golem}};
    // The gate is handed over through a static pointer and not as an argument, so it is set before
    // the first strike.
    Model::Logic::LMapStatus::GateObjController = &gate;

    Status::RevengeMarker(&slime, &kessra);
    EXPECT_FALSE(Status::GetStatus(&slime, 169));  // she has no revenge status
    Give(kessra, 102, Kind::RevengeMarker, {{}});
    Status::RevengeMarker(&kessra, &slime);  // she strikes: no mark
    EXPECT_FALSE(Status::GetStatus(&kessra, 169));
    Status::RevengeMarker(&slime, &kessra);
    auto slimeMark = Status::GetStatus(&slime, 169);
    ASSERT_TRUE(slimeMark);
    EXPECT_GT(slimeMark->m_CurLastTime, 0);
    // The first argument is the attacker. The boss's strike ends the slime's mark by setting its
    // time to 0, and the boss carries 171 in place of 169. The slime's mark was fetched beforehand
    // so that its end can be read here.
    Status::RevengeMarker(&golem, &kessra);
    EXPECT_EQ(slimeMark->m_CurLastTime, 0);
    ASSERT_TRUE(Status::GetStatus(&golem, 171));
    EXPECT_FALSE(Status::GetStatus(&golem, 169));
}

TEST_F(Bonuses, ChangedAttackTypeComesFromTheWeaponsPassiveStatuses) {
    WriteTable("PassiveSkills", "ID,Name,CharStatusIDs\n5,Plain,\n6,Charged,300|301\n7,Other,302\n");
    auto weapon = std::make_shared<Model::InstanceModel::IMRoleEquipment>();
    const Status::Rows rows = {MakeRow(302, Kind::ChangeAttackType, {"Chaos"}),
                               MakeRow(301, Kind::ChangeAttackType, {"Energy"})};
    EXPECT_EQ(Status::GetChangAttackType(weapon, rows), std::nullopt);
    // Skill 9 has no table row and 5 lists no status, so both are passed over. Skill 6 names 300,
    // which is not among the rows, and then 301, which gives Energy. The weapon's order decides,
    // although 302 stands first in the rows.
    weapon->PropsPassiveSkillIDs = "9|5|6|7";
    EXPECT_EQ(Status::GetChangAttackType(weapon, rows), "Energy");
    weapon->PropsPassiveSkillIDs = "7|6";
    EXPECT_EQ(Status::GetChangAttackType(weapon, rows), "Chaos");
    // Skill 7 is the first with a status, and its 302 is missing from the rows passed here. The
    // search ends there: skill 6 behind it would have given Energy through 301.
    EXPECT_EQ(Status::GetChangAttackType(weapon, {rows[1]}), std::nullopt);
}

TEST_F(Bonuses, WeaponTypeIsReadFromTheEquippedWeaponsItemRow) {
    WriteTable("Props", "ID,Name,WeaponType\n120,Blade,Fencing\n121,Gun,LongShot\n");
    auto& kessra = MakePlayer();
    ZN_NEEDS_HOLDER(kessra);
    auto worn = std::make_shared<Model::InstanceModel::IMRoleEquipment>();
    worn->PropsID = 121;
    worn->Type = Model::Entity::EquipmentType::Body;
    Role(kessra).EquipmentList->push_back(worn);
    // The function takes no character and looks up the player's equipment itself. A gun worn as
    // Body does not count; changing the type on the same shared record makes it count.
    EXPECT_FALSE(Status::HaveWeaponType(Model::Entity::WeaponType::LongShot));
    worn->Type = Model::Entity::EquipmentType::Weapon;
    EXPECT_TRUE(Status::HaveWeaponType(Model::Entity::WeaponType::LongShot));
    EXPECT_FALSE(Status::HaveWeaponType(Model::Entity::WeaponType::Fencing));
}

TEST_F(Bonuses, MissingTableRowsChangeNothing) {
    // A potion slot whose item has no row is left alone: no potion used, no heal.
    WriteTable("Props", "ID,Name,HPRecover\n104,Potion,0.3\n");
    auto& kessra = MakePlayer();
    ZN_NEEDS_HOLDER(kessra);
    Give(kessra, 101, Kind::AutomaticInjection, {{}});
    auto slot = std::make_shared<Model::InstanceModel::IMRoleShortcutKey>();
    slot->PropsID = 105;
    slot->Num = 2;
    Role(kessra).ShortcutKeyList.push_back(slot);
    Role(kessra).CurHP = 20;
    Status::AutomaticInjection(&kessra);
    EXPECT_EQ(slot->Num, 2);
    EXPECT_EQ(Role(kessra).CurHP, 20);

    // A kill of a level without its row meets no drop model and notes none.
    auto& slime = MakeOfRole("Slime", 700);
    Give(kessra, 100, Kind::StatisticsKillCharByCamp, {{}});
    Role(slime).Level = 1;
    Status::TriggerStatisticsKillCharByCamp(&kessra, &slime);
    // The kill at level 9 still counts, so KillNum is 2, and DropInfo keeps the Goo of level 1
    // without a bar or an empty entry behind it.
    Role(slime).Level = 9;
    Status::TriggerStatisticsKillCharByCamp(&kessra, &slime);
    ASSERT_EQ(Role(kessra).KilledCharCampList.size(), 1u);
    EXPECT_EQ(Role(kessra).KilledCharCampList[0]->KillNum, 2);
    EXPECT_EQ(Role(kessra).KilledCharCampList[0]->DropInfo, "Goo");
}

TEST_F(RoleCounters, LifeLossOfARoleWithoutLifeLimitGrantsNothing) {
    // A life limit of 0 cannot divide the lost life into a share. Both 0 and 40 life must end
    // without layers and without an exception.
    for (int hp : {0, 40}) {
        auto& kessra = MakeCharacter("Kessra", 0, hp, 0);
        ZN_NEEDS_HOLDER(kessra);
        auto owner = Give(kessra, 98, Kind::LoseHP, {{"0.25", "150"}});
        EXPECT_NO_THROW(Status::CheckHPChange(&kessra)) << hp;
        EXPECT_FALSE(Status::GetStatus(&kessra, 150)) << hp;
        EXPECT_EQ(owner->m_ExtrasStatusID, 0) << hp;
        // The next round creates another character of the same name, so this one has to go at
        // once.
        SceneObject::DestroyNow(kessra);
    }
}

TEST_F(Bonuses, SharesAddUpInSinglePrecision) {
    auto& kessra = MakeCharacter("Kessra", 0);
    auto& slime = MakeOfRole("Slime", 700);
    ZN_NEEDS_HOLDER(kessra);
    Give(kessra, 88, Kind::BattleDamageAdd, {{"0", "0.4", "false"}});
    Give(kessra, 89, Kind::BattleDamageAdd, {{"0", "0.5", "false"}});
    // In float, 1 - (0.4 + 0.5) comes out slightly above 0.1, so 1000 becomes just over 100 and is
    // cut to 100. In double it is slightly below 0.1, and cutting would give 99.
    EXPECT_EQ(Status::BattleDamageAdd(&kessra, &slime, -1000, 0), -100);
}

TEST_F(Bonuses, AlertDistanceShrinksForMonstersOnly) {
    // Kept as the game has it: the heroine's side never has its alert distance shortened, whatever its rows.
    auto& kessra = MakeCharacter("Kessra");
    auto& slime = MakeOfRole("Slime", 700);
    ZN_NEEDS_HOLDER(kessra);
    Role(kessra).SideNum = Model::Entity::CampType::Player;
    Role(slime).SideNum = Model::Entity::CampType::Monster;
    EXPECT_FLOAT_EQ(Status::LowerAlertDistance(&slime, &kessra), 1);
    // Both get the same rows, so the heroine's 1 comes from her side and not from missing rows.
    // For the slime the shares multiply: 0.5 * 0.5 = 0.25.
    for (auto* c : {&kessra, &slime}) Give(*c, 70, Kind::LowerAlertDistance, {{"0.5"}, {"0.5"}});
    EXPECT_FLOAT_EQ(Status::LowerAlertDistance(&kessra, &slime), 1);
    EXPECT_FLOAT_EQ(Status::LowerAlertDistance(&slime, &kessra), 0.25f);
}

TEST_F(Bonuses, DropAndWeaponSharesSumTheirRows) {
    auto& kessra = MakePlayer();
    ZN_NEEDS_HOLDER(kessra);
    Give(kessra, 71, Kind::DropPropNumPercent, {{"true", "0.5"}, {"false", "0.25"}, {"true", "0.1"}});
    EXPECT_FLOAT_EQ(Status::TriggerDropPropNumPercent(&kessra, true), 0.6f);
    EXPECT_FLOAT_EQ(Status::TriggerDropPropNumPercent(&kessra, false), 0.25f);

    Role(kessra).Gold = 100;
    Status::TriggerDropGoldNumAdd(&kessra);  // no rows
    EXPECT_EQ(Role(kessra).Gold, 100);
    // The sum of the rows goes straight onto the role's gold: 100 + 5 + 7 = 112.
    Give(kessra, 72, Kind::DropGoldNumAdd, {{"5"}, {"7"}});
    Status::TriggerDropGoldNumAdd(&kessra);
    EXPECT_EQ(Role(kessra).Gold, 112);

    // A weapon share for skill 0 counts for every skill.
    Give(kessra, 73, Kind::SkillRelatedWeaponAttack, {{"0", "0.2"}, {"7", "0.3"}});
    EXPECT_FLOAT_EQ(Status::GetWeaponAttackScale(&kessra, 7), 0.5f);
    EXPECT_FLOAT_EQ(Status::GetWeaponAttackScale(&kessra, 8), 0.2f);
    // Asking for skill 0 returns the general share alone; it does not gather the row of skill 7.
    EXPECT_FLOAT_EQ(Status::GetWeaponAttackScale(&kessra, 0), 0.2f);
}

TEST_F(RoleCounters, MaterialCounterIsResetWhenTriggeredSoItNeverAdds) {
    // Kept as the game has it: the trigger resets the material count before reading it.
    auto& kessra = MakeCharacter("Kessra");
    ZN_NEEDS_HOLDER(kessra);
    Give(kessra, 74, Kind::MaterialTrigger, {{"150"}});
    Role(kessra).MaterialAddCount = 3;
    Status::RoleStatusTrigger(&kessra, Kind::MaterialTrigger, true);
    EXPECT_EQ(Role(kessra).MaterialAddCount, 0);
    EXPECT_FALSE(Status::GetStatus(&kessra, 150));
    // Read without the trigger, the count does give layers.
    Role(kessra).MaterialAddCount = 2;
    Status::RoleStatusTrigger(&kessra, Kind::MaterialTrigger, false);
    ASSERT_TRUE(Status::GetStatus(&kessra, 150));
    EXPECT_EQ(Status::GetStatus(&kessra, 150)->m_AddBufferCount, 2);
}

TEST_F(Bonuses, WeaponRowsAddOnlyForTheWornWeaponsKind) {
    WriteTable("Props", "ID,Name,WeaponType\n121,Gun,LongShot\n");
    auto& kessra = MakePlayer();
    ZN_NEEDS_HOLDER(kessra);
    auto worn = std::make_shared<Model::InstanceModel::IMRoleEquipment>();
    worn->PropsID = 121;
    worn->Type = Model::Entity::EquipmentType::Weapon;
    Role(kessra).EquipmentList->push_back(worn);
    // A gun row counts; a blade row, a row naming no weapon kind and one in the wrong case do not.
    Give(kessra, 75, Kind::WeaponSkillExtraDamage,
         {{"LongShot", "12", "0.25"}, {"Fencing", "100", "1"}, {"Cannon", "100", "1"}, {"longshot", "100", "1"}});
    auto set = std::make_shared<Model::Entity::EFightRoleAttribute>();
    set->Attack = 10;
    // The rows that must not match carry 100, so one wrong match would lift attack far above 10 +
    // 12 = 22. The set is changed in place.
    Status::WeaponSkillExtraDamage(&kessra, set);
    EXPECT_EQ(set->Attack, 22);
    EXPECT_FLOAT_EQ(set->AttackScale, 0.25f);
}

}  // namespace
}  // namespace zn::test
