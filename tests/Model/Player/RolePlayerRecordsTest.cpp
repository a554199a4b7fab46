/*
 * Follows a role record through its life: made from the tables or found by name in the game
 * status, tied to a character object through its CharInstanceModel, then levelled, copied and
 * changed. LoadStatus works with the saved list, adding a record where none matches, while
 * InitRoleData gives an object a record that stays outside it; many tests turn on that difference.
 * The later ones cover favourability, interaction times, the tip box and the statuses that react
 * to lost life. Tables are rewritten at the head of a test, and map state is set before the call
 * that reads it.
 */
#include <gtest/gtest.h>

#include "Model/DAL/OtherStatusManager.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/status/Status.h"
#include "Model/Player/PlayerFixture.h"
#include "characters/CharacterComponents.h"
#include "engine/core/Check.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "npc/AIContorller.h"
#include "skills/CharSkillCtr.h"
#include "support/ContentFolder.h"
#include "world/GateController.h"

using namespace Model::InstanceModel;
using Model::DAL::StatusManager;
using Model::Logic::LBase;
using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

namespace {

class RolePlayerRecords : public zn::test::PlayerFixture {
protected:
    // Wounds gives a layer of Fury for each quarter of life lost.
    void WriteWoundsAndFury() {
        // This takes the place of the fixture's status rows, so 201 and 202 do not exist in the
        // tests that call it. Fury may pile up to five layers, Wounds has one.
        WriteTable("CharStatusModel",
                   "ID,Name,LastTime,IsOverlying,MaxTriggerLayer,SuccessScale,AddSuccessScale,isBuff\n"
                   "203,Wounds,600,false,1,100,100,true\n204,Fury,600,true,5,100,100,true\n");
        WriteTable("StatusFuncEvent", "ID,Index,OwnerID,EventName,Paramet1,Paramet2\n1,1,203,LoseHP,0.25,204\n");
    }
    // Dereferences without a check, so the object must have been given its record by InitRoleData
    // or LoadStatus.
    static CharInstanceModel& Holder(zn::SceneObject& object) { return *object.GetComponent<CharInstanceModel>(); }

    // A gate being played, with its row as the controller's.
    static void PlayGate(int gateID) {
        // Sets both the controller and the current gate to the same row, so that code reading
        // either sees one gate.
        auto& gate = zn::SceneObject::Create("Gate").AddComponent<GateController>();
        gate.MyGate = LBase::Get<Model::Entity::EGate>(gateID);
        LMapStatus::GateObjController = &gate;
        LMapStatus::CurrentGate = gate.MyGate;
    }
};

}  // namespace

TEST_F(RolePlayerRecords, ThePlayerIsFoundOnceItExistsAndKeptUntilCleared) {
    EXPECT_FALSE(LPlayerStatus::GetCurrentPlayer());
    // Asked twice on purpose: a search without a result must not be remembered, or the player made
    // next would not be found.
    EXPECT_FALSE(LPlayerStatus::GetCurrentPlayer());
    auto& first = MakePlayer();
    EXPECT_EQ(LPlayerStatus::GetCurrentPlayer(), &first);
    EXPECT_EQ(LPlayerStatus::GetCurrentPlayerCharCtr(), first.GetComponent<CharCtr>());
    // The renamed object is still answered, so the kept reference is used and no new search by
    // name is made.
    first.SetName("renamed");
    EXPECT_EQ(LPlayerStatus::GetCurrentPlayer(), &first);

    LPlayerStatus::ClearCurrentPlayer();
    // After clearing, the search runs by name again, and the first object no longer bears the
    // player's name.
    EXPECT_FALSE(LPlayerStatus::GetCurrentPlayerCharCtr());
    EXPECT_FALSE(LPlayerStatus::GetCurrentPlayer());
    auto& second = MakePlayer();
    EXPECT_EQ(LPlayerStatus::GetCurrentPlayer(), &second);
}

TEST_F(RolePlayerRecords, RecordsAreFoundByExactNameAndTestedIgnoringCase) {
    auto npc = std::make_shared<IMRole>();
    npc->Name = "Slime_1";
    npc->RoleID = kSlime;
    auto player = std::make_shared<IMRole>();
    player->Name = "Zirireve_Player";
    player->RoleID = kPlayer;
    Game().RoleStatusList = {npc, player};

    // The player's record stands second in the list, so it is found by what it holds and not by
    // its place.
    EXPECT_EQ(LPlayerStatus::GetCurrentPlayerStatus(), player);
    EXPECT_EQ(LPlayerStatus::FindPlayerStatusByID(kSlime), npc);
    EXPECT_EQ(LPlayerStatus::FindPlayerStatus("Slime_1"), npc);
    EXPECT_EQ(LPlayerStatus::FindPlayerStatus("slime_1"), nullptr);
    EXPECT_TRUE(LPlayerStatus::IsHavePlayerStatus("SLIME_1"));
    EXPECT_FALSE(LPlayerStatus::IsHavePlayerStatus("Slime_2"));
    // With the manager switched off the answer is no, even though the record is still listed. The
    // switch belongs to a singleton and is turned back on for the tests that follow.
    StatusManager::Instance().Enable = false;
    EXPECT_FALSE(LPlayerStatus::IsHavePlayerStatus("Slime_1"));
    StatusManager::Instance().Enable = true;

    // A changed record goes to the end in place of the old one.
    auto changed = std::make_shared<IMRole>();
    changed->Name = "Slime_1";
    // The new record has no RoleID set, so it is the name that picks out the old one.
    LPlayerStatus::ChangeStatus(changed, true);
    EXPECT_EQ(Game().RoleStatusList, (std::vector{player, changed}));
    // The parameter accepts a base object, but one that is not a role record is refused with an
    // error.
    EXPECT_THROW(LPlayerStatus::ChangeStatus(std::make_shared<IMObjectBase>(), true), zn::Error);

    LPlayerStatus::ChangePlayerPosition("Slime_1", {1.5f, -2, 3}, true);
    EXPECT_EQ(changed->PositionX, 1.5);
    EXPECT_EQ(changed->PositionY, -2.0);
    EXPECT_TRUE(changed->IsForword);
    // An unknown name is passed over without an error.
    LPlayerStatus::ChangePlayerPosition("nobody", {1, 1, 1}, true);

    // Both changes go to the current player's record. Gold does not stop at 0.
    LPlayerStatus::ChangeGold(-400);
    LPlayerStatus::ChangeMastery(2);
    EXPECT_EQ(player->Gold, -100.0);
    EXPECT_EQ(player->MasteryNum, 2);
}

TEST_F(RolePlayerRecords, ANewPlayerGetsTheRolesGoldOneJumpAndARecalculatedRecord) {
    auto& object = MakePlayer();
    // Added before the load so that there is a skill controller to receive the record's casts.
    object.AddComponent<CharSkillCtr>();
    // The gate loader gives every character a throw-away record first; the loaded record replaces it.
    LPlayerStatus::InitRoleData(&object, 1);
    const auto throwAway = Holder(object).RoleStatus;
    // A leftover value: the load must set the limit from the record, and a new record has no
    // triple jump.
    object.GetComponent<CharCtr>()->m_ExtraJumpingLimit = 5;

    LPlayerStatus::LoadStatus(&object);
    const auto record = LPlayerStatus::GetCurrentPlayerStatus();
    ASSERT_TRUE(record);
    EXPECT_NE(record, throwAway);
    EXPECT_EQ(Holder(object).RoleStatus, record);
    EXPECT_EQ(Game().RoleStatusList, (std::vector{record}));
    EXPECT_EQ(record->Name, "Zirireve_Player");
    EXPECT_EQ(record->Gold, 1000.0);
    EXPECT_EQ(record->Level, 1);
    EXPECT_EQ(object.GetComponent<CharCtr>()->m_ExtraJumpingLimit, 0);
    // The starting sword (attack 30) and plate (life 40) are worn.
    EXPECT_EQ(record->FightAttribute->LifeLimit, 540);
    EXPECT_EQ(record->FightAttribute->Attack, 50);
    EXPECT_EQ(record->CurHP, 540);
    EXPECT_EQ(record->CurMP, 120.0);
    // The controller and the saved record share one list, so a cast changed through one is seen
    // through the other.
    EXPECT_EQ(object.GetComponent<CharSkillCtr>()->SkillCastList, record->SkillCastList);
    EXPECT_EQ(record->SkillCastList->size(), 3u);
    EXPECT_EQ(record->GetGroupCastSkill().size(), 2u);
    // The starting items and enhancements are given to the player only.
    ASSERT_EQ(record->EquipmentList->size(), 2u);
    // The pieces follow the order of the role's InitEquipment, 101|102.
    EXPECT_EQ((*record->EquipmentList)[0]->PropsID, kSword);
    EXPECT_EQ((*record->EquipmentList)[0]->Slot, Model::Entity::EquipmentSlot::Weapon);
    EXPECT_EQ((*record->EquipmentList)[1]->PropsID, kPlate);
    EXPECT_EQ(record->OtherWeaponList.size(), 2u);
    EXPECT_TRUE(record->PropsList.empty());
}

TEST_F(RolePlayerRecords, ScenesAddTheStatusHolderByName) {
    RegisterCharacterComponents();
    const auto* type = zn::ComponentType::Find("CharInstanceModel");
    ASSERT_NE(type, nullptr);
    auto& object = MakeCharacter("Slime_1", "Slime");
    // The holder is added as a scene would do it, by its registered type. InitRoleData must then
    // use that one: a second holder would split the character's state.
    object.AddComponent(*type);
    LPlayerStatus::InitRoleData(&object, 1);
    EXPECT_EQ(object.GetComponents<CharInstanceModel>().size(), 1u);
    EXPECT_TRUE(Holder(object).RoleStatus);
    EXPECT_NE(zn::ComponentType::Find("CharCtr"), nullptr);
}

TEST_F(RolePlayerRecords, ANewNPCRecordIsSavedWithoutThePlayersItems) {
    auto& npc = MakeCharacter("Slime_1", "Slime");
    LPlayerStatus::LoadStatus(&npc);
    const auto record = LPlayerStatus::FindPlayerStatus("Slime_1");
    ASSERT_TRUE(record);
    EXPECT_EQ(Holder(npc).RoleStatus, record);
    EXPECT_EQ(record->Gold, 5.0);
    EXPECT_EQ(record->CurHP, 100);
    // The slime's row names no starting equipment, so an empty list would prove nothing; the log
    // shows that these steps were not even entered.
    EXPECT_FALSE(log.Saw("LPlayerStatus::InitEquipment"));
    EXPECT_FALSE(log.Saw("LUpgradeFunctional::Init"));
    EXPECT_FALSE(log.Saw("InitFashion"));
}

TEST_F(RolePlayerRecords, ASavedNameInOtherLetterCaseGivesANewRecord) {
    // CreateRoleStatus gives back a record without listing it, so the test adds it by hand.
    auto saved = LPlayerStatus::CreateRoleStatus(nullptr, "slime_1", "Slime", 1);
    Game().RoleStatusList.push_back(saved);
    auto& npc = MakeCharacter("Slime_1", "Slime");
    // The load looks for the exact name. IsHavePlayerStatus ignores case and would call this
    // record present, so the two answers must not be mixed up: here the old record stays and a
    // second one joins it.
    LPlayerStatus::LoadStatus(&npc);
    ASSERT_EQ(Game().RoleStatusList.size(), 2u);
    EXPECT_EQ(Holder(npc).RoleStatus, LPlayerStatus::FindPlayerStatus("Slime_1"));
    EXPECT_NE(Holder(npc).RoleStatus, saved);
}

TEST_F(RolePlayerRecords, ASavedRecordKeepsItsStateAndPlace) {
    // Level 2 and no starting pieces, which is why the limit further down is the bare 600 of the
    // level row.
    auto saved = LPlayerStatus::CreateRoleStatus(nullptr, "Zirireve_Player", "Zirireve", 2);
    saved->CanTripleJump = true;
    saved->CurHP = 77;
    saved->PositionX = 4;
    saved->PositionY = 5;
    saved->PassiveSkillsList = {31};
    // A cast that was switched off must still be off after the load, so the casts may not be
    // rebuilt from the table.
    saved->SkillCastList->front()->IsEnable = false;
    Game().RoleStatusList.push_back(saved);
    auto& object = MakePlayer();

    LPlayerStatus::LoadStatus(&object);
    EXPECT_EQ(Holder(object).RoleStatus, saved);
    EXPECT_EQ(Game().RoleStatusList.size(), 1u);
    EXPECT_EQ(saved->CurHP, 77);
    EXPECT_EQ(saved->Level, 2);
    EXPECT_EQ(saved->FightAttribute->LifeLimit, 600);
    EXPECT_EQ(object.Position(), zn::Vec3(4, 5, 0));
    // The limit follows CanTripleJump: 2 for this record, 0 for one without it.
    EXPECT_EQ(object.GetComponent<CharCtr>()->m_ExtraJumpingLimit, 2);
    EXPECT_FALSE(saved->SkillCastList->front()->IsEnable);
    EXPECT_FALSE(log.Saw("LPlayerStatus::InitEquipment"));
    // The saved passive skill gives its status again, from the plate that names it, on the holder of this record.
    EXPECT_FALSE(log.Saw("has no status holder"));
    // Skill 31 gives status 201. The record wears nothing, so the plate's id is found through the
    // Props table, by the skill it names.
    const auto& statuses = Holder(object).m_CharStatusResList;
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0]->MoldeID, 201);
    EXPECT_EQ(statuses[0]->PassiveSkillID, 31);
    EXPECT_EQ(statuses[0]->PropID, kPlate);
}

TEST_F(RolePlayerRecords, ReloadingASavedRecordRenewsItsPassiveStatusesOnce) {
    auto saved = LPlayerStatus::CreateRoleStatus(nullptr, "Zirireve_Player", "Zirireve", 1);
    saved->PassiveSkillsList = {31, 32};
    Game().RoleStatusList.push_back(saved);
    auto& object = MakePlayer();
    LPlayerStatus::LoadStatus(&object);
    // The same object is loaded twice, so statuses of the first load are still on the holder when
    // the second begins.
    LPlayerStatus::LoadStatus(&object);
    // The first load's records are ended, and each passive skill gives its status once more.
    std::vector<std::pair<int, float>> statuses;
    // A remaining time of 0 marks an ended status. It stays in the list ahead of its successor, so
    // counting entries alone would not tell how many are running.
    for (const auto& res : Holder(object).m_CharStatusResList) statuses.emplace_back(res->MoldeID, res->m_CurLastTime);
    EXPECT_EQ(statuses, (std::vector<std::pair<int, float>>{{201, 0}, {202, 0}, {201, 600}, {202, 600}}));
}

TEST_F(RolePlayerRecords, ASavedDeadNPCIsRemovedWhenLoaded) {
    auto saved = LPlayerStatus::CreateRoleStatus(nullptr, "Slime_1", "Slime", 1);
    saved->IsDead = true;
    Game().RoleStatusList.push_back(saved);
    auto& npc = MakeCharacter("Slime_1", "Slime");
    // The Ref turns empty once the object is destroyed, whereas the plain reference would dangle;
    // npc is not touched after the frame.
    const zn::Ref<zn::SceneObject> ref = &npc;
    LPlayerStatus::LoadStatus(ref);
    // The object is still there at this point but has no holder; it goes when the frame has run.
    EXPECT_EQ(npc.GetComponent<CharInstanceModel>(), nullptr);
    zn::Runtime::Frame();
    EXPECT_FALSE(ref);
}

TEST_F(RolePlayerRecords, InADlcLevelARecordKeepsItsScenePositionAndOnlyEquipment) {
    auto saved = LPlayerStatus::CreateRoleStatus(nullptr, "Zirireve_Player", "Zirireve", 1);
    // The saved place differs from the scene position set below, so it would show if the load
    // moved the object.
    saved->PositionX = 40;
    // One piece of equipment, one item of another type and one id without a row. The unknown id is
    // kept: an entry is dropped when its row says it is something else.
    for (int id : {kSword, kPotion, 999}) {
        auto entry = std::make_shared<IMRoleProps>();
        entry->PropID = id;
        saved->PropsList.push_back(entry);
    }
    Game().RoleStatusList.push_back(saved);
    LMapStatus::IsInDlcLevel = true;
    auto& object = MakePlayer();
    object.SetPosition({1, 2, 3});
    LPlayerStatus::LoadStatus(&object);
    EXPECT_EQ(object.Position(), zn::Vec3(1, 2, 3));
    ASSERT_EQ(saved->PropsList.size(), 2u);
    EXPECT_EQ(saved->PropsList[0]->PropID, kSword);
    EXPECT_EQ(saved->PropsList[1]->PropID, 999);
}

TEST_F(RolePlayerRecords, ARecordNeedsTheRolesAttributeAndLevelRows) {
    // Each role lacks something different: Ghost has no attribute row, Shade has one but no level
    // rows, and Bat has both but no level 1.
    WriteTable("Role", "ID,RoleName,LevelMode\n1,Ghost,Ghost\n2,Shade,None\n3,Bat,Bat\n");
    WriteTable("FightRoleAttribute", "ID,Type,OwnerID,EnergyLimit\n1,Role,2,30\n2,Role,3,40\n");
    WriteTable("RoleLevel", "ID,ModelName,Level,HPMax\n1,Bat,2,70\n2,Bat,3,90\n");
    log.Expect("not find");
    EXPECT_THROW(LPlayerStatus::CreateRoleStatus(nullptr, "g", "Ghost", 1), zn::Error);
    // The reason is logged once, before the error is thrown.
    EXPECT_EQ(InfoLinesWith("Ghost not find FightAttribute!"), 1);
    EXPECT_THROW(LPlayerStatus::CreateRoleStatus(nullptr, "s", "Shade", 1), zn::Error);
    EXPECT_TRUE(log.Saw("Shade not find roleLevel!"));
    EXPECT_THROW(LPlayerStatus::CreateRoleStatus(nullptr, "n", "Nobody", 1), zn::Error);

    // A level that is missing falls back to the first row.
    const auto bat = LPlayerStatus::CreateRoleStatus(nullptr, "b", "Bat", 7);
    // The record takes the level of the row it was given, 2, and not the 7 that was asked for.
    EXPECT_EQ(bat->Level, 2);
    EXPECT_EQ(bat->CurHP, 70);
    EXPECT_EQ(bat->CurMP, 40.0);
    // Neither the failed calls nor the successful one added to the saved list.
    EXPECT_TRUE(Game().RoleStatusList.empty());
}

TEST_F(RolePlayerRecords, AnUnsavedCharacterGetsARecordAndCastsOfItsOwn) {
    auto& npc = MakeCharacter("Zirireve_Copy", "Zirireve");
    npc.SetPosition({3, 4, 5});
    // The skill controller read below was not added by the test; this call supplies it.
    LPlayerStatus::InitRoleData(&npc, 2);
    const auto& record = *Holder(npc).RoleStatus;
    EXPECT_EQ(record.Name, "Zirireve_Copy");
    EXPECT_EQ(record.Level, 2);
    // The life of the heroine's second level row, without the 40 of a starting plate.
    EXPECT_EQ(record.CurHP, 600);
    EXPECT_EQ(record.PositionZ, 5.0);
    const auto casts = npc.GetComponent<CharSkillCtr>()->SkillCastList;
    ASSERT_TRUE(casts);
    // The casts are copied one by one, not shared as after LoadStatus, so changing a cast on this
    // character leaves the record's own alone.
    EXPECT_NE(casts, record.SkillCastList);
    EXPECT_EQ(casts->size(), record.SkillCastList->size());
    EXPECT_NE(casts->front(), record.SkillCastList->front());
    EXPECT_TRUE(Game().RoleStatusList.empty());

    auto& stranger = MakeCharacter("Nobody_1", "Nobody");
    // An unknown role is passed over here and the object stays without a holder, whereas
    // CreateRoleStatus throws for one.
    LPlayerStatus::InitRoleData(&stranger, 1);
    EXPECT_EQ(stranger.GetComponent<CharInstanceModel>(), nullptr);
}

TEST_F(RolePlayerRecords, LevelsReloadScaledByGateAndArchiveDifficulty) {
    PlayGate(2);  // life 1.5, attack 2, defence 0.5
    // The slime at E shows the gate alone: 100 x 1.5, 8 x 2 and 4 x 0.5. SS multiplies each of
    // these by 30. The boss at D comes to the same life, three quarters of the attack and three
    // times the defence. The Warden stays at the gate's figures even at SS, and the heroine is not
    // scaled at all.
    const struct {
        const char* role;
        DifficultType difficulty;
        int life, attack, defend;
    } cases[] = {{"Slime", DifficultType::E, 150, 16, 2},
                 {"Slime", DifficultType::SS, 4500, 480, 60},
                 {"Golem", DifficultType::D, 150, 12, 6},
                 {"Warden", DifficultType::SS, 150, 16, 2},
                 {"Zirireve", DifficultType::SS, 500, 20, 10}};
    for (const auto& c : cases) {
        Game().NewDifficultyType = c.difficulty;
        auto& object = MakeCharacter(std::string(c.role) + "_1", c.role);
        LPlayerStatus::InitRoleData(&object, 1);
        auto& record = *Holder(object).RoleStatus;
        // Nearly dead before the reload, to show that HP is filled to the new limit.
        record.CurHP = 1;
        LPlayerStatus::ReloadCharLevel(&object);
        EXPECT_EQ(record.FightAttribute->LifeLimit, c.life) << c.role;
        EXPECT_EQ(record.FightAttribute->Attack, c.attack) << c.role;
        EXPECT_EQ(record.FightAttribute->Defend, c.defend) << c.role;
        EXPECT_EQ(record.CurHP, c.life) << c.role;
    }
}

TEST_F(RolePlayerRecords, InADlcLevelNPCsUseLevelOneWithFactorsOfTheLevelNumber) {
    LMapStatus::IsInDlcLevel = true;
    const struct {
        int dlcLevel, life, attack, defend;
    } cases[] = {{1, 40, 4, 3}, {10, 40, 4, 3}, {11, 100, 12, 5}, {20, 100, 12, 5}};
    // The numbers stand at the edges of two steps: 1 and 10 give the same figures, and 11 begins
    // the next. In the first step 100 x 0.4 = 40, 8 x 0.5 = 4, and 4 x 0.8 = 3.2 is cut to 3.
    for (const auto& c : cases) {
        LMapStatus::DlcLevelNum = c.dlcLevel;
        auto& object = MakeCharacter("Slime_1", "Slime");
        LPlayerStatus::InitRoleData(&object, 1);
        auto& record = *Holder(object).RoleStatus;
        // The second level row has life 200 and attack 16; the reload must put the level back to 1
        // and start from 100 and 8.
        record.Level = 2;
        LPlayerStatus::ReloadCharLevel(&object);
        EXPECT_EQ(record.Level, 1);
        EXPECT_EQ(record.FightAttribute->LifeLimit, c.life) << c.dlcLevel;
        EXPECT_EQ(record.FightAttribute->Attack, c.attack) << c.dlcLevel;
        EXPECT_EQ(record.FightAttribute->Defend, c.defend) << c.dlcLevel;
    }
}

TEST_F(RolePlayerRecords, ANamedGrowthModelReplacesTheRolesLevels) {
    WriteTable("RoleLevel",
               "ID,ModelName,Level,HPMax,BaseAttack\n1,Slime,1,100,8\n2,Elite,1,900,50\n3,Player,1,500,20\n");
    // Gate 1 scales by 1, so the figures below are those of the growth rows themselves.
    PlayGate(1);
    auto& object = MakeCharacter("Slime_1", "Slime");
    // Set before InitRoleData, which already chooses the level rows by it.
    object.AddComponent<AIContorller>().GrowthModel = "Elite";
    LPlayerStatus::InitRoleData(&object, 1);
    EXPECT_EQ(Holder(object).RoleStatus->FightAttribute->LifeLimit, 900);
    LPlayerStatus::ReloadCharLevel(&object);
    EXPECT_EQ(Holder(object).RoleStatus->FightAttribute->Attack, 50);
    // A name of blanks counts as no name, and the role's own LevelMode applies again.
    object.GetComponent<AIContorller>()->GrowthModel = "  ";
    LPlayerStatus::ReloadCharLevel(&object);
    EXPECT_EQ(Holder(object).RoleStatus->FightAttribute->Attack, 8);
}

TEST_F(RolePlayerRecords, ALevelUpNeedsTheNextRowsExperience) {
    auto& object = MakePlayer();
    LPlayerStatus::LoadStatus(&object);
    const auto record = LPlayerStatus::GetCurrentPlayerStatus();
    // One short of the 100 that the row for level 2 asks for.
    record->Experience = 99;
    EXPECT_FALSE(LPlayerStatus::PlayerUpgrade(record, &Holder(object)));
    record->Experience = 100;
    EXPECT_TRUE(LPlayerStatus::PlayerUpgrade(record, &Holder(object)));
    EXPECT_EQ(record->Level, 2);
    // Experience is a running total: reaching a level does not spend it.
    EXPECT_EQ(record->Experience, 100);
    EXPECT_EQ(record->MasteryNum, 1);
    // 600 from the new level and 40 from the plate; HP is filled to the whole of it.
    EXPECT_EQ(record->FightAttribute->LifeLimit, 640);  // with the starting plate
    EXPECT_EQ(record->CurHP, 640);
    // There is no row for level 3, so no amount of experience helps, as the call with 1000 more
    // shows too.
    EXPECT_FALSE(LPlayerStatus::PlayerUpgrade(record, &Holder(object)));
    EXPECT_FALSE(LPlayerStatus::PlayerUpgrade(nullptr, &Holder(object)));
    EXPECT_FALSE(LPlayerStatus::ChangeExp("Zirireve_Player", 1000, &Holder(object)));
    EXPECT_EQ(record->Level, 2);

    record->CurHP = 3;
    LPlayerStatus::RestoreHP(kPlayer);
    // The level row's life is restored, without the plate's 40, so HP ends below the limit of 640.
    EXPECT_EQ(record->CurHP, 600);
    record->CurHP = 3;
    // The id chooses whose level row is read, while HP is written to the player's record and the
    // level is the player's.
    LPlayerStatus::RestoreHP(kSlime);  // the slime's level-2 life, within the player's limit
    EXPECT_EQ(record->CurHP, 200);

    auto stray = std::make_shared<IMRole>();
    stray->RoleID = 12345;
    log.Expect("can not find");
    // A role id without a row is reported once and answered with false, not with an error.
    EXPECT_FALSE(LPlayerStatus::PlayerUpgrade(stray, &Holder(object)));
    EXPECT_EQ(InfoLinesWith("can not find data of role id:12345"), 1);
}

TEST_F(RolePlayerRecords, ThePlayersRecordIsReplacedByAStoredCopy) {
    // This record has no name, so the one to replace is found by its role id.
    auto player = std::make_shared<IMRole>();
    player->RoleID = kPlayer;
    auto npc = std::make_shared<IMRole>();
    Game().RoleStatusList = {npc, player};
    auto next = std::make_shared<IMRole>();
    next->RoleID = kPlayer;
    next->Name = "Zirireve_Player";
    next->Gold = 77;
    // The doubled entry must arrive doubled: the list is copied as it is.
    next->PassiveSkillsList = {31, 31};
    LPlayerStatus::CopyToPlayerStatus(next);
    ASSERT_EQ(Game().RoleStatusList.size(), 2u);
    // The copy takes the old record's place in the list. Its attribute set and cast list are new
    // objects too, so later changes to next do not reach the game status.
    const auto copy = Game().RoleStatusList[1];
    EXPECT_NE(copy, next);
    EXPECT_EQ(copy->ID, next->ID);
    EXPECT_EQ(copy->Gold, 77.0);
    EXPECT_EQ(copy->PassiveSkillsList, next->PassiveSkillsList);
    EXPECT_NE(copy->FightAttribute, next->FightAttribute);
    EXPECT_NE(copy->SkillCastList, next->SkillCastList);

    Game().RoleStatusList = {npc};
    // With no player record to replace, nothing is added.
    LPlayerStatus::CopyToPlayerStatus(next);
    EXPECT_EQ(Game().RoleStatusList, (std::vector{npc}));
}

TEST_F(RolePlayerRecords, FavourabilityAddsTheCampTableOfTheOtherSide) {
    auto knight = std::make_shared<IMRole>();
    knight->Name = "Knight";
    knight->SideNum = Model::Entity::CampType::Player;
    // The personal favour is entered under the other role's name.
    auto favour = std::make_shared<IMRoleFavorability>();
    favour->ID = "Slime";
    favour->FavorabilityNum = 2.5;
    knight->RoleFavorabilityList.push_back(favour);
    auto slime = std::make_shared<IMRole>();
    slime->Name = "Slime";
    slime->SideNum = Model::Entity::CampType::Monster;
    Game().RoleStatusList = {knight, slime};
    // The knight's camp has no table yet, and that is an error, not a favour of 0.
    EXPECT_THROW(LPlayerStatus::Favorability("Knight", "Slime"), zn::Error);

    auto camp = std::make_shared<IMCampFavorability>();
    camp->campType = -1;
    // The table is kept under the knight's own camp, and the other side's camp picks the field: -1
    // applies towards Monster, 4 towards NonStandPoint.
    camp->campType10 = 4;
    Game().IMCampFavorabilityDictionary[Model::Entity::CampType::Player] = camp;
    // 2.5 personal and -1 for the camp; towards NonStandPoint it becomes 2.5 + 4 = 6.5.
    EXPECT_EQ(LPlayerStatus::Favorability("Knight", "Slime"), 1.5f);
    slime->SideNum = Model::Entity::CampType::NonStandPoint;
    EXPECT_EQ(LPlayerStatus::Favorability("Knight", "Slime"), 6.5f);
    slime->SideNum = Model::Entity::CampType::None;
    // A side of None gives 0 outright: the personal 2.5 is dropped as well.
    EXPECT_EQ(LPlayerStatus::Favorability("Knight", "Slime"), 0.0f);
    EXPECT_THROW(LPlayerStatus::Favorability("Knight", "Nobody"), zn::Error);
}

TEST_F(RolePlayerRecords, AnInteractionCoolsOnlyWhileItsTimeIsAboveZero) {
    auto record = std::make_shared<IMRole>();
    record->Name = "Farmer";
    Game().RoleStatusList = {record};
    const auto harvest = CharInteractionType::Harvest;
    // No time has been entered yet, and that counts as cooling, as does a name without a record.
    // The answer turns to false once an entry stands at 0.
    EXPECT_TRUE(LPlayerStatus::IsInteractionCooling("Farmer", harvest));
    EXPECT_TRUE(LPlayerStatus::IsInteractionCooling("Nobody", harvest));
    LPlayerStatus::SetInteractionCooling("Farmer", harvest, 0);
    EXPECT_FALSE(LPlayerStatus::IsInteractionCooling("Farmer", harvest));
    LPlayerStatus::SetInteractionCooling("Farmer", harvest, 2.5f);
    EXPECT_TRUE(LPlayerStatus::IsInteractionCooling("Farmer", harvest));
    EXPECT_TRUE(LPlayerStatus::IsInteractionCooling("Farmer", CharInteractionType::ReceiveTask));
    // The second call changed the entry for this kind in place; asking about another kind added
    // none.
    EXPECT_EQ(record->InteractionCoolingList.size(), 1u);
    LPlayerStatus::SetInteractionCooling("Nobody", harvest, 1);

    // Asks whether the status table has such a row, not whether a character carries the status:
    // nobody here was given one.
    EXPECT_TRUE(LPlayerStatus::isHaveStatus(201));
    EXPECT_FALSE(LPlayerStatus::isHaveStatus(999));
}

TEST_F(RolePlayerRecords, TheTipBoxShowsTheHintOfTheActiveInputPlan) {
    zn::test::ContentFolder content;
    // The box's first child holds, as its third child, six hint slots: 3 for the keyboard, 5 for the pad.
    content.Write("Prefabs/UI/PlotRoot.object", R"({"name": "PlotRoot", "children": [
        {"name": "Frame", "children": [{"name": "a"}, {"name": "b"}, {"name": "Hints", "children": [
            {"name": "h0"}, {"name": "h1"}, {"name": "h2"}, {"name": "Keys", "active": false}, {"name": "h4"},
            {"name": "Pad"}]}]},
        {"name": "PRTalkNamePic"}]})");
    auto& plans = Model::DAL::OtherStatusManager::Instance();
    plans.OtherStatus = std::make_shared<IMOtherStatus>();
    plans.OtherStatus->HandlePlan = 0;

    // The box is made from the prefab on this first call, which is why the content is written
    // before it.
    LPlayerStatus::ShowErrorTip("ignored");
    auto* box = zn::Scene::Find("SubtitlesObject");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->Child(1).ActiveSelf());  // the name picture is switched off
    // Child counts from 0. The reference stays good for the second half because the same box is
    // used again.
    auto& hints = box->Child(0).Child(2);
    EXPECT_TRUE(hints.Child(3).ActiveSelf());
    EXPECT_FALSE(hints.Child(5).ActiveSelf());

    plans.OtherStatus->HandlePlan = 2;
    // An empty text does not stop the call: the hints still change over to the pad.
    LPlayerStatus::ShowErrorTip("");
    EXPECT_EQ(zn::Scene::Find("SubtitlesObject"), box);  // the box is made once
    EXPECT_FALSE(hints.Child(3).ActiveSelf());
    EXPECT_TRUE(hints.Child(5).ActiveSelf());
}

TEST_F(RolePlayerRecords, OnlyTheRecordNamedLikeThePlayerChecksHPStatuses) {
    WriteWoundsAndFury();
    auto& player = MakePlayer();
    LPlayerStatus::InitRoleData(&player, 1);
    const auto mine = Holder(player).RoleStatus;
    ASSERT_EQ(mine->FightAttribute->LifeLimit, 500);
    Model::Logic::Status::AddStatusToChar(&player, &player, 203, 0, 0, 0, 0);
    // Looks the status up afresh at each use, since Fury does not exist until the first layers are
    // given.
    const auto fury = [&] { return Model::Logic::Status::GetStatus(&player, 204); };
    // Set directly, so no check runs yet. With 300 of 500 already lost, a check set off by mistake
    // through the other record would bring up Fury and be noticed.
    mine->CurHP = 200;

    auto other = RecordWithLife(10, 100);
    other->Name = "Slime_1";
    other->ChangeCurHP(50, nullptr);
    EXPECT_FALSE(fury());

    // No object is passed, so it is the record's name that leads to the heroine's statuses.
    mine->ChangeCurHP(250, nullptr);  // half the life lost: two layers
    ASSERT_TRUE(fury());
    EXPECT_EQ(fury()->m_AddBufferCount, 2);
    mine->ChangeCurHP(500, nullptr);  // healed whole: the layers go, and Fury with them
    // The status can still be looked up after it has ended; no layers and no time left are what
    // mark the end.
    EXPECT_EQ(fury()->m_AddBufferCount, 0);
    EXPECT_EQ(fury()->m_CurLastTime, 0);
}

// A monster's own life-loss status follows the changes made to its record through its object, as the heroine's do.
TEST_F(RolePlayerRecords, AMonsterChangedThroughItsObjectChecksItsOwnHPStatuses) {
    WriteWoundsAndFury();
    auto& player = MakePlayer();
    LPlayerStatus::InitRoleData(&player, 1);
    auto& slime = MakeCharacter("Slime_1", "Slime");
    LPlayerStatus::InitRoleData(&slime, 1);
    const auto record = Holder(slime).RoleStatus;
    const int limit = record->FightAttribute->LifeLimit;
    // The quarters must come out whole: with a limit of 100, HP 50 and 25 are exactly two and
    // three quarters lost, and rounding cannot shift a layer.
    ASSERT_EQ(limit % 4, 0);
    Model::Logic::Status::AddStatusToChar(&slime, &slime, 203, 0, 0, 0, 0);
    const auto fury = [&] { return Model::Logic::Status::GetStatus(&slime, 204); };

    // The object passed along is what leads to the slime's statuses; its name is not the player's.
    record->ChangeCurHP(limit / 2, &slime);  // half the life lost: two layers
    ASSERT_TRUE(fury());
    EXPECT_EQ(fury()->m_AddBufferCount, 2);
    EXPECT_FALSE(Model::Logic::Status::GetStatus(&player, 204)) << "the heroine's statuses are not asked";
    record->ChangeCurHP(limit / 4, &slime);
    EXPECT_EQ(fury()->m_AddBufferCount, 3);
    record->ChangeCurHP(limit, &slime);
    EXPECT_EQ(fury()->m_AddBufferCount, 0);
    EXPECT_EQ(fury()->m_CurLastTime, 0);
}

TEST_F(RolePlayerRecords, ASavedPassiveSkillComesBackWithTheItemThatNamesItAlone) {
    WriteTable("Props",
               "ID,Name,Type,SkillIDs\n"
               "101,Sword,Equipment,31|32\n"
               "102,Plate,Equipment,32\n"
               "103,Ring,Equipment,31\n"
               "104,Charm,Equipment,31\n");
    // The sword names 31 as well, but together with 32. Of the two items that name it alone, 103
    // comes before 104.
    EXPECT_EQ(LPlayerStatus::PassiveSkillPropsID(31), 103);
    EXPECT_EQ(LPlayerStatus::PassiveSkillPropsID(32), 102);
    // Ids are compared whole: 3 is not found inside 31 or 32, and 0 stands for no item.
    EXPECT_EQ(LPlayerStatus::PassiveSkillPropsID(3), 0);
}
