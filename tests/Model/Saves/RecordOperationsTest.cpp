/*
 * Checks the operations that the game records carry themselves: defaults and ids, counters, the
 * best licence, the farthest place reached, the clearing of a stage, the voice choice and table
 * look-ups. The tests build records in memory and compare their fields after each call. Those that
 * need table rows write small tables first and then let the records look them up by id.
 */
#include <gtest/gtest.h>

#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/TableFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/Guid.h"

using namespace Model::InstanceModel;
using Model::Entity::LicenseCupType;

namespace {

class RecordOperations : public zn::test::TableFixture {};

// Takes the cup as a number so the tests can rank licences by plain integers. Each call makes a
// new object, which lets the tests tell equal licences apart by pointer.
std::shared_ptr<IMRoleLicense> License(int id, int cup) {
    auto l = std::make_shared<IMRoleLicense>();
    l->LicenseID = id;
    l->CupType = static_cast<LicenseCupType>(cup);
    return l;
}

}  // namespace

TEST_F(RecordOperations, NewRecordsHaveTheirDefaultsAndOwnIds) {
    IMRole a, b;
    EXPECT_EQ(a.CurHP, 1);
    EXPECT_EQ(a.Gold, 300.0);
    EXPECT_TRUE(a.CanExcutorQE);
    EXPECT_FALSE(a.IsTrigger);
    EXPECT_TRUE(zn::Guid::IsValid(a.ID));
    EXPECT_NE(a.ID, b.ID);
    ASSERT_NE(a.KilledCharRecord, nullptr);
    // Each role owns its kill record. A shared one would mix the counts of different roles.
    EXPECT_NE(a.KilledCharRecord, b.KilledCharRecord);

    zn::Clock::Set(zn::Clock::ToTicks({2020, 7, 3, 15, 5, 10, 400}));
    IMGame g1;
    // Moves the clock from 10.400 to 10.900 seconds, still within the same second. Game ids are
    // built from the time in whole seconds, so both games get the same id, unlike roles, whose ids
    // are distinct.
    zn::Clock::Advance(500 * zn::Clock::kTicksPerMillisecond);
    IMGame g2;
    EXPECT_EQ(g1.ID, "SaveGameStatus_20200703150510");
    EXPECT_EQ(g2.ID, g1.ID);
}

TEST_F(RecordOperations, CountersAndTheBestLicence) {
    IMGame g;
    g.AddKilled();
    g.AddKilled();
    g.AddPlayerDead();
    EXPECT_EQ(g.KilledTotalNum, 2);
    EXPECT_EQ(g.DeadTotalNum, 1);

    // Null is ignored, and the best licence stays unset.
    g.AddLicense(nullptr);
    EXPECT_EQ(g.MaxLicense, nullptr);
    auto first = License(3, 1);
    g.AddLicense(first);
    EXPECT_EQ(g.MaxLicense, first);
    g.AddLicense(License(3, 1));
    EXPECT_EQ(g.MaxLicense, first);  // the same licence and cup keep the old object
    // The licence id ranks before the cup: 2 with cup 3 loses to 3 with cup 1, and further down 4
    // with cup 0 beats 3 with cup 2. The cup decides only between equal ids.
    g.AddLicense(License(2, 3));
    EXPECT_EQ(g.MaxLicense, first);
    auto better = License(3, 2);
    g.AddLicense(better);
    EXPECT_EQ(g.MaxLicense, better);
    auto higher = License(4, 0);
    g.AddLicense(higher);
    EXPECT_EQ(g.MaxLicense, higher);
}

TEST_F(RecordOperations, TheFarthestGateAndBlockFollowTheGateOrder) {
    // Gates 2 and 3 share order 2, and gate 5 has order 0 despite the highest id, so comparing ids
    // instead of orders would fail below.
    WriteTable("Gate", "ID,Name,Order\n1,a,1\n2,b,2\n3,c,2\n5,d,0\n");
    IMGame g;
    g.AddArrivals(1, "3");
    EXPECT_EQ(g.FarthestArrivalGate, 1);
    EXPECT_EQ(g.FarthestArrivalBlock, "3");
    g.AddArrivals(2, "7");
    // Blocks are compared as numbers. As text, "12" would sort before "7" and the farthest block
    // would not move.
    g.AddArrivals(2, "12");
    EXPECT_EQ(g.FarthestArrivalBlock, "12");
    g.AddArrivals(2, "7");
    EXPECT_EQ(g.FarthestArrivalBlock, "12");
    // An empty block is no arrival and leaves the record alone.
    g.AddArrivals(2, "");
    EXPECT_EQ(g.FarthestArrivalBlock, "12");
    // Another gate of the same order counts as the same distance.
    g.AddArrivals(3, "20");
    // The block moved on to 20, but the gate stays the first one reached with that order.
    EXPECT_EQ(g.FarthestArrivalGate, 2);
    EXPECT_EQ(g.FarthestArrivalBlock, "20");
    // Orders 0 and 1 both lie behind order 2, so even a high block number there changes nothing.
    g.AddArrivals(5, "99");
    g.AddArrivals(1, "99");
    EXPECT_EQ(g.FarthestArrivalGate, 2);
    EXPECT_EQ(g.FarthestArrivalBlock, "20");
    // Blocks known by a name (a gate of one hall) have no order: met again and again, they neither move the
    // farthest block nor fail.
    g.AddArrivals(3, "The Queen's Hollow");
    EXPECT_EQ(g.FarthestArrivalBlock, "20");
    IMGame hall;
    // With nothing reached yet, a named block is taken as the farthest. It cannot be compared with
    // a number, so block 21 does not replace it later.
    hall.AddArrivals(2, "The Queen's Hollow");
    hall.AddArrivals(2, "The Queen's Hollow");
    hall.AddArrivals(3, "21");
    EXPECT_EQ(hall.FarthestArrivalBlock, "The Queen's Hollow");
}

TEST_F(RecordOperations, ANewPlayThroughOfAGateKeepsOnlyTheLastingObjects) {
    IMStage stage;
    stage.Name = "gate";
    auto door = std::make_shared<IMObjectBase>();
    door->Name = "door";
    door->SaveGlobalStatus = true;
    auto lever = std::make_shared<IMObjectBase>();
    lever->Name = "switch";
    // The chest has no name, so the flag alone decides what is kept.
    auto chest = std::make_shared<IMObjectBase>();
    chest->SaveGlobalStatus = true;
    stage.ObjectStatusList = {door, lever, chest};
    auto moved = std::make_shared<IMStageMoveBox>();
    stage.MoveBoxStatusList = {moved};
    stage.MapGridList = {std::make_shared<IMMapGrid>()};
    stage.TreasureBoxInfoList = {std::make_shared<IMStageTreasureBox>()};
    stage.BlockList = {std::make_shared<IMStageMapBlock>()};
    stage.DropPropsList = {std::make_shared<IMStageProps>()};
    stage.ClearRoundStatus();
    // Compares pointers in order: the kept objects are the same ones, neither copied nor
    // rearranged.
    EXPECT_EQ(stage.ObjectStatusList, (std::vector<std::shared_ptr<IMObjectBase>>{door, chest}));
    EXPECT_TRUE(stage.MoveBoxStatusList.empty());
    EXPECT_TRUE(stage.MapGridList.empty());
    EXPECT_TRUE(stage.TreasureBoxInfoList.empty());
    EXPECT_TRUE(stage.BlockList.empty());
    EXPECT_TRUE(stage.DropPropsList.empty());
    EXPECT_EQ(stage.Name, "gate");
}

TEST_F(RecordOperations, TheVoiceLanguageIsChosenOnce) {
    // Both Chinese settings and Japanese get the Japanese voice. The other languages listed, and
    // no language at all, get the English one.
    const struct {
        std::optional<std::string> language;
        std::string voice;
    } cases[] = {{"zh_CN", "ja"}, {"zh_TW", "ja"}, {"ja", "ja"}, {"ko", "en"}, {"en", "en"}, {std::nullopt, "en"}};
    for (const auto& c : cases) {
        IMGameSetting s;
        s.Language = c.language;
        EXPECT_EQ(s.GetLanguageSound(), c.voice) << c.language.value_or("(none)");
        EXPECT_EQ(s.LanguageSound, c.voice);
    }
    IMGameSetting s;
    s.Language = "ko";
    s.GetLanguageSound();
    // The first answer was stored in LanguageSound, so a later change of language no longer
    // affects the voice.
    s.Language = "ja";
    EXPECT_EQ(s.GetLanguageSound(), "en");
}

TEST_F(RecordOperations, ASkillCastReadsItsRowsAndItsRange) {
    WriteTable("SkillEmphasis", "ID,SkillID,Level\n11,7,3\n");
    WriteTable("Skills", "ID,Name\n7,Slash\n");
    WriteTable("License", "ID,Name\n2,lic\n");
    IMRoleSkillCast cast;
    EXPECT_EQ(cast.Level(), 0);
    // The level comes from the row with this id. Without a row it is 0.
    cast.EmphasisID = 11;
    EXPECT_EQ(cast.Level(), 3);
    // The emphasis row names skill 7, but the skill is looked up by the SkillID of the cast
    // itself, which is not set yet.
    EXPECT_EQ(cast.GetSkillInfo(), nullptr);
    cast.SkillID = 7;
    ASSERT_NE(cast.GetSkillInfo(), nullptr);
    EXPECT_EQ(cast.GetSkillInfo()->Name, "Slash");
    // The stored range is not consulted, and the answer is kept.
    cast.CastRange = Model::Entity::SpaceRange::Air;
    cast.ComboType = "A1A1";
    EXPECT_EQ(cast.GetSpaceRange(), Model::Entity::SpaceRange::Ground);
    // The range was worked out at the first call above, so a new combo text no longer changes it.
    cast.ComboType = "Air:A1";
    EXPECT_EQ(cast.GetSpaceRange(), Model::Entity::SpaceRange::Ground);
    IMRoleLicense license;
    EXPECT_EQ(license.Entity(), nullptr);
    license.LicenseID = 2;
    ASSERT_NE(license.Entity(), nullptr);
    EXPECT_EQ(license.Entity()->Name, "lic");
}
