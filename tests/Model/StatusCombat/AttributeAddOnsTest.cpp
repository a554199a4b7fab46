// Folding a character's statuses into flat and percent add-ons.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "Model/Entity/FightRecords.h"
#include "Model/Entity/StatusAttributeRecords.h"
#include "Model/Logic/player/LPlayerStatus.h"

using Model::Logic::Status;

namespace {

// Checks how GetBufferAdd and GetBufferScale fold the records of one character into a single set
// of add-ons. Flat and Scaled append a record and fill it through the returned pointer, and Cast
// appends a skill cast to the role. Some queries also write back, spending a charge or emptying a
// cast count, so the order of calls within a test matters.
class AttributeAddOns : public zn::test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        fighter = Fighter("fighter");
    }
    // Built anew from fighter at each call, so after fighter is reassigned it refers to the new
    // character.
    zn::Ref<CharInstanceModel> H() { return zn::Ref<CharInstanceModel>(&Holder(fighter)); }
    Model::Logic::CharStatusResPtr Flat(int id, int attack, int layers, int chance = 100) {
        auto res = AddRecord(fighter, id, {}, layers);
        res->SuccessScale = chance;
        res->FightAttribute = std::make_shared<Model::Entity::EStatusFightAttribute>();
        res->FightAttribute->Attack = attack;
        return res;
    }
    Model::Logic::CharStatusResPtr Scaled(int id, float attackPerent, int layers, int passive = 0) {
        auto res = AddRecord(fighter, id, {}, layers);
        res->PassiveSkillID = passive;
        res->StatusScale = std::make_shared<Model::Entity::EStatusAttributeScale>();
        res->StatusScale->AttackPerent = attackPerent;
        return res;
    }
    std::shared_ptr<Model::InstanceModel::IMRoleSkillCast> Cast(int skill, int command, int count = 0) {
        auto cast = std::make_shared<Model::InstanceModel::IMRoleSkillCast>();
        cast->SkillID = skill;
        cast->CommandID = command;
        cast->CastCount = count;
        Role(fighter).SkillCastList->push_back(cast);
        return cast;
    }
    Obj fighter;
};

TEST_F(AttributeAddOns, FlatRowsCountTheirLayersAndTheirChance) {
    Flat(1, 10, 3);
    Flat(2, 5, 1);
    EXPECT_EQ(Status::GetBufferAdd(nullptr, H(), 0)->Attack, 35);
    // A row that waits for a status kind the character lacks adds nothing.
    auto gated = Flat(3, 100, 1);
    gated->FightAttribute->PreStatus = Kind::Sleep;
    EXPECT_EQ(Status::GetBufferAdd(nullptr, H(), 0)->Attack, 35);
    // No statuses: an empty set.
    auto bare = Fighter("bare");
    EXPECT_EQ(Status::GetBufferAdd(nullptr, zn::Ref<CharInstanceModel>(&Holder(bare)), 0)->Attack, 0);

    // The roll draws 0 to 99 and succeeds at or below the percent: 50 succeeds 51 times in a hundred, 0 once.
    auto chancy = Fighter("chancy");
    const auto count = [&](int chance) {
        int hits = 0;
        for (int i = 0; i < 2000; ++i) {
            // A new set for each roll keeps the result at 1 or 0; a shared one would add up across
            // rolls.
            auto set = std::make_shared<Model::Entity::EFightRoleAttribute>();
            auto row = std::make_shared<Model::Entity::EStatusFightAttribute>();
            row->Attack = 1;
            hits += Status::AddBufferFightAttribute(zn::Ref<CharInstanceModel>(&Holder(chancy)), chance, 1, set, row)
                        ->Attack;
        }
        return hits;
    };
    // 51 in 100 of 2000 rolls is 1020, and the limits lie 100 to either side. A chance of 0 gives
    // about 20 hits, hence the limits of 5 and 45.
    const int half = count(50);
    EXPECT_GT(half, 920);
    EXPECT_LT(half, 1120);
    const int none = count(0);
    EXPECT_GT(none, 5);
    EXPECT_LT(none, 45);
    EXPECT_EQ(count(100), 2000);
}

TEST_F(AttributeAddOns, SwordChargeServesThePlainAttackOnly) {
    auto charge = Flat(1, 20, 1);
    charge->m_CurLastCount = 3;
    AddRecord(fighter, 99, {{Kind::SwordCharge, {}}});  // a second record; the charge is marked on the first
    // Flat builds its record without rows, so the mark is added by hand; a row with no parameters
    // will do, as it is listed under the right kind.
    charge->statusFuncEventList[Kind::SwordCharge].push_back(std::make_shared<Model::Entity::EStatusFuncEvent>());
    Cast(11, 1);
    Cast(12, 5);
    // Without a skill (0) the charged record is left out and no use is spent. Skill 11, cast by
    // command 1, adds 20 and takes the count from 3 to 2.
    EXPECT_EQ(Status::GetBufferAdd(nullptr, H(), 0)->Attack, 0);
    EXPECT_EQ(charge->m_CurLastCount, 3);
    EXPECT_EQ(Status::GetBufferAdd(nullptr, H(), 11)->Attack, 20);
    EXPECT_EQ(charge->m_CurLastCount, 2);
    // Another command or an unknown skill adds as any status does, without spending a use.
    EXPECT_EQ(Status::GetBufferAdd(nullptr, H(), 12)->Attack, 20);
    EXPECT_EQ(Status::GetBufferAdd(nullptr, H(), 77)->Attack, 20);
    EXPECT_EQ(charge->m_CurLastCount, 2);
}

TEST_F(AttributeAddOns, ScalesAddUpByLayersButPassiveOnesTakeTheLargest) {
    Scaled(1, 0.1f, 3);
    EXPECT_FLOAT_EQ(Status::GetBufferScale(nullptr, H(), 0)->AttackPerent, 0.3f);

    auto passive = Fighter("passive");
    const auto ref = zn::Ref<CharInstanceModel>(&Holder(passive));
    // Scaled appends to fighter, so pointing it at a new character keeps the 0.3 of the first
    // record out of this result.
    fighter = passive;
    Scaled(2, 0.1f, 4, 9);
    Scaled(3, 0.2f, 1, 9);
    // Both rows carry passive skill 9: the largest single value counts, 0.2, not 0.1 x 4 layers =
    // 0.4 and not a sum.
    EXPECT_FLOAT_EQ(Status::GetBufferScale(nullptr, ref, 0)->AttackPerent, 0.2f);
}

TEST_F(AttributeAddOns, ChargeRowAppliesAfterEnoughCastsAndEmptiesTheCharge) {
    auto res = Scaled(1, 0.5f, 1);
    res->StatusScale->SkillID = 5;
    res->StatusScale->SkillCastCount = 3;
    // The skills are split at the # and compared whole, so 78 matches neither 7 nor 8.
    res->StatusScale->NextSkillID = "7#8";
    auto charging = Cast(5, 2, 2);
    EXPECT_FLOAT_EQ(Status::GetBufferScale(nullptr, H(), 7)->AttackPerent, 0);  // two casts only
    charging->CastCount = 3;
    EXPECT_FLOAT_EQ(Status::GetBufferScale(nullptr, H(), 78)->AttackPerent, 0);  // not a charged skill
    EXPECT_EQ(charging->CastCount, 3);
    EXPECT_FLOAT_EQ(Status::GetBufferScale(nullptr, H(), 7)->AttackPerent, 0.5f);
    EXPECT_EQ(charging->CastCount, 0);
    // Skill 8 is listed too, but skill 7 has used up the three casts, so the row waits for a new
    // charge.
    EXPECT_FLOAT_EQ(Status::GetBufferScale(nullptr, H(), 8)->AttackPerent, 0);
}

TEST_F(AttributeAddOns, AttackAddOnKinds) {
    ZN_NEEDS_ROW_QUERIES();
    Role(fighter).FightAttribute->LifeLimit = 400;
    Role(fighter).CurHP = 100;
    AddRecord(fighter, 1, {{Kind::UnyieldingWill, {}}, {Kind::UnyieldingWill, {}}});
    // 12 goes to the flat attack and 0.5 to the scale; the row whose parameters are not numbers
    // adds nothing and does not stop the others.
    AddRecord(fighter, 2, {{Kind::MainSkillExtraDamage, {"12", "0.5"}}, {Kind::MainSkillExtraDamage, {"x", "y"}}});
    // At a quarter of life the unyielding will adds the missing three quarters once, however many rows.
    auto set = Status::GetBufferAdd(nullptr, H(), 0);
    EXPECT_EQ(set->Attack, 12);
    EXPECT_FLOAT_EQ(set->AttackScale, 0.5f + 0.75f);
    Role(fighter).CurHP = 400;
    EXPECT_FLOAT_EQ(Status::GetBufferAdd(nullptr, H(), 0)->AttackScale, 0.5f);

    // The full-life bonus follows the heroine's life, whoever carries the row.
    AddRecord(fighter, 3, {{Kind::HPMaxExtraDamage, {"30", "0.1"}}});
    auto player = std::make_shared<Model::InstanceModel::IMRole>();
    player->RoleID = 540;
    player->FightAttribute->LifeLimit = 100;
    player->CurHP = 100;
    Model::DAL::StatusManager::Instance().GStatus->RoleStatusList.push_back(player);
    EXPECT_EQ(Status::GetBufferAdd(nullptr, H(), 0)->Attack, 42);
    player->CurHP = 99;
    // The carrier is at 400 of 400 here, so the lost 30 shows that its own full life does not earn
    // the bonus.
    EXPECT_EQ(Status::GetBufferAdd(nullptr, H(), 0)->Attack, 12);
}

}  // namespace

namespace {

class PassiveStatuses : public zn::test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        ZN_NEEDS_ROW_QUERIES();
        WriteTable("Role", "ID,RoleName,Type,LevelMode\n700,Slime,NPC,Slime\n");
        WriteTable("RoleLevel", "ID,ModelName,Level,HPMax\n1,Slime,0,1000\n");
        WriteTable("FightRoleAttribute", "ID,Type,OwnerID,LifeLimit\n1,Role,700,1000\n");
        // The chain behind a grant: held skill 9 names status 301, whose row below gives it 5 s.
        WriteTable("PassiveSkills", "ID,Name,CharStatusIDs\n9,Thorns,301\n");
        WriteTable("CharStatusModel",
                   "ID,Name,LastTime,isBuff,SuccessScale,AddSuccessScale\n301,thorns,5,true,100,100\n");
        fighter = Fighter("fighter");
    }
    // Ended records can stay in the list with their time at 0, so the time is tested as well as
    // the skill.
    int Live(int passive) const {
        int n = 0;
        for (const auto& res : Holder(fighter).m_CharStatusResList)
            if (res->PassiveSkillID == passive && res->m_CurLastTime > 0) ++n;
        return n;
    }
    Obj fighter;
};

TEST_F(PassiveStatuses, HeldPassiveSkillsAreGrantedWithTheirItem) {
    Role(fighter).PassiveSkillsList = {9};
    auto plate = std::make_shared<Model::InstanceModel::IMRoleEquipment>();
    plate->PropsID = 401;
    plate->Attribute = std::make_shared<Model::InstanceModel::IMRoleAttribute>();
    // The item is found by looking for the held skill in its list: 9 stands second, 12 is not
    // held, and the granted status carries the item's 401.
    plate->PropsPassiveSkillIDs = "12|9";
    Role(fighter).EquipmentList->push_back(plate);
    Status::UpdateCharStatusForEquipment(fighter, zn::Ref<CharInstanceModel>(&Holder(fighter)));
    ASSERT_EQ(Live(9), 1);
    const auto& res = Holder(fighter).m_CharStatusResList.back();
    EXPECT_EQ(res->MoldeID, 301);
    EXPECT_EQ(res->PropID, 401);
}

TEST_F(PassiveStatuses, StatusesBeyondTheHeldCopiesAreEndedAndEachCopyIsGrantedAgain) {
    // Three running statuses of the skill: all end, and the skill's statuses come back once per copy held.
    const struct {
        std::vector<int> held;
        int live;
    } cases[] = {{{9}, 1}, {{9, 9}, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held.size());
        // The second case would otherwise count what the first was granted.
        Holder(fighter).m_CharStatusResList.clear();
        Role(fighter).PassiveSkillsList = c.held;
        std::vector<Model::Logic::CharStatusResPtr> old;
        for (int i = 0; i < 3; ++i) {
            // AddRecord gives 10 s and no tick runs here, so a time of 0 afterwards comes from the
            // update itself.
            auto res = AddRecord(fighter, 301, {});
            res->PassiveSkillID = 9;
            old.push_back(res);
        }
        Status::UpdateCharStatusForEquipment(fighter, zn::Ref<CharInstanceModel>(&Holder(fighter)));
        for (const auto& res : old) EXPECT_EQ(res->m_CurLastTime, 0);
        EXPECT_EQ(Live(9), c.live);
    }
}

}  // namespace
