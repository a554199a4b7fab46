// Asking a character about its statuses, and ending them: a cleared record stays until the holder's next tick.
#include <gtest/gtest.h>

#include "Model/Status/StatusFixture.h"
#include "characters/CharStatesParams.h"
#include "npc/CharPartCtr.h"

namespace zn::test {
namespace {

// Checks the queries and clears of Status against records that Give and GiveBuilt push straight
// into a holder's list. The answers turn on the function rows a record carries, on the time it has
// left, and on whether the object asked is a character, a body part or something without a holder.
// A clear only sets the time to 0, so the tests keep the shared pointer and read the record
// through it afterwards. Just one test steps a frame, to see ended records leave the list.
class StatusQueries : public StatusFixture {
protected:
    // The status tables must be there before the first Give, which reads the template and its
    // function rows from them. Template 2 hides as well as poisons, so a search for Hide matches
    // two templates.
    void SetUp() override {
        StatusFixture::SetUp();
        // 1 a buff that hides, 2 a debuff that poisons twice, 3 a debuff with no rows.
        Statuses(
            "1,Veil,10,false,,0,0,0,true,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n"
            "2,Venom,10,false,,0,0,0,false,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n"
            "3,Mark,10,false,,0,0,0,false,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n",
            "1,1,1,Hide,\n2,1,2,NervePoison,5\n3,2,2,NervePoison,7\n4,1,2,Hide,\n");
    }
};

TEST_F(StatusQueries, ActiveMeansRowsOfTheKindAndTimeLeft) {
    const Obj o = &Monster();
    const auto veil = Give(o, 1);
    const auto venom = Give(o, 2);
    const auto mark = Give(o, 3);
    const auto built = GiveBuilt(o, Kind::Invincible, 2);

    EXPECT_TRUE(Status::IsHaveCurrentStatusFunc(Kind::Hide, &Holder(o)));
    EXPECT_TRUE(Holder(o).IsHaveCurrentStatus(Kind::Invincible));
    EXPECT_FALSE(Holder(o).IsHaveCurrentStatus(Kind::Frozen));
    EXPECT_EQ(Status::GetCharStatusInfo(Kind::Hide, o), (Status::ResList{veil, venom}));
    // One record gives two rows here, while the two Hide rows of the next check come from two
    // records. Asking by id 2 narrows those to Venom's single one.
    EXPECT_EQ(Status::GetCurrentStatusFuncEventList(Kind::NervePoison, o).size(), 2u);
    EXPECT_EQ(Status::GetCurrentStatusFuncEventList(Kind::Hide, o).size(), 2u);
    EXPECT_EQ(Status::GetCurrentStatusFuncEventListForStatusID(Kind::Hide, o, 2).size(), 1u);
    EXPECT_TRUE(Status::GetOneStatusFuncEventList(Kind::Hide, mark).empty());
    // Rows keep their table order, so index 1 is the second poison row, with 7. The row then
    // serves as the key that leads back to its record.
    const auto row = Status::GetOneStatusFuncEventList(Kind::NervePoison, venom).at(1);
    EXPECT_EQ(row->Paramet1, "7");
    EXPECT_EQ(Status::GetCurrentCharStatusInfo(row, o), venom);

    // Buffs and records built in code on one side, debuffs on the other, whatever their time.
    mark->m_CurLastTime = 0;
    // True asks for the debuffs. The built record has no template to mark it as one, so it lands
    // among the buffs; mark is listed although its time is 0.
    EXPECT_EQ(Status::GetStatusForType(o, false), (Status::ResList{veil, built}));
    EXPECT_EQ(Status::GetStatusForType(o, true), (Status::ResList{venom, mark}));

    // A cleared record is no longer active but is still found until the next tick takes it away.
    Status::ClearCurrentStatus(2, o);
    EXPECT_EQ(venom->m_CurLastTime, 0);
    EXPECT_EQ(Status::GetCharStatusInfo(Kind::Hide, o), (Status::ResList{veil}));
    EXPECT_EQ(Status::GetStatus(o, 2), venom);
    // This check asks only for rows of the kind, not for time left, so it stays true where
    // IsHaveCurStatusFunc turns false.
    EXPECT_TRUE(Status::IsHaveCurStatusFuncInEnd(Kind::NervePoison, venom));
    EXPECT_FALSE(Status::IsHaveCurStatusFunc(Kind::NervePoison, venom));
    EXPECT_FALSE(Holder(o).IsHaveCurrentStatus(Kind::NervePoison));
    // The row list does not look at the time either: both poison rows still come back from the
    // ended record. A caller that wants active rows only has to check the record too.
    EXPECT_EQ(Status::GetCurrentStatusFuncEventList(Kind::NervePoison, o).size(), 2u);
    EXPECT_EQ(Status::GetCurrentCharStatusInfo(row, o), nullptr);
    Frames(1);
    EXPECT_EQ(Status::GetStatus(o, 2), nullptr);
    // One tick takes both ended records, venom and mark, although they are neighbours in the list.
    EXPECT_EQ(Records(o), (Status::ResList{veil, built}));
}

TEST_F(StatusQueries, ABodyPartAnswersForItsOwnerWhereTheRulesSaySo) {
    // The name does not bring the boss role: Monster gives role 700 whatever it is called.
    const Obj boss = &Monster("Golem");
    auto& part = SceneObject::Create("GolemArm");
    part.SetLayer(12);
    part.AddComponent<CharPartCtr>().CharObj = boss;
    const Obj p = &part;
    const auto venom = Give(boss, 2);

    EXPECT_EQ(Status::GetHolder(p), &Holder(boss));
    // GetHolder follows CharObj to the owner, while GetOwnHolder looks at the part alone, which
    // has no CharInstanceModel.
    EXPECT_EQ(Status::GetOwnHolder(p), nullptr);
    EXPECT_EQ(Status::GetStatus(p, 2), venom);
    EXPECT_EQ(Status::GetCurrentStatusFuncEventList(Kind::NervePoison, p).size(), 2u);
    EXPECT_EQ(Status::GetCurrentStatusFuncEventListForStatusID(Kind::NervePoison, p, 2).size(), 2u);
    EXPECT_EQ(Status::GetStatusForType(p, true).size(), 1u);
    // Only the object's own holder counts for these two.
    EXPECT_TRUE(Status::GetCharStatusInfo(Kind::NervePoison, p).empty());
    EXPECT_EQ(Status::GetCurrentCharStatusInfo(venom->statusFuncEventList[Kind::NervePoison][0], p), nullptr);
    // Unlike the two queries above, this clear reaches the owner's records through the part.
    Status::ClearCurrentStatusFuncEventList(Kind::NervePoison, p);
    EXPECT_EQ(venom->m_CurLastTime, 0);
}

TEST_F(StatusQueries, AnObjectWithoutHolderAnswersNothingAndTheLoggingOnesSaySo) {
    const Obj stone = &SceneObject::Create("Stone");
    EXPECT_EQ(Status::GetHolder(stone), nullptr);
    EXPECT_EQ(Status::GetStatus(stone, 1), nullptr);
    EXPECT_TRUE(Status::GetCurrentStatusFuncEventList(Kind::Hide, stone).empty());
    EXPECT_TRUE(Status::GetCurrentStatusFuncEventListForStatusID(Kind::Hide, stone, 1).empty());
    EXPECT_TRUE(Status::GetStatusForType(stone, false).empty());
    EXPECT_TRUE(Status::GetCharStatusInfo(Kind::Hide, stone).empty());
    Status::ClearCurrentStatus(1, stone);
    Status::ClearCurrentStatusFuncEventList(Kind::Hide, stone);
    Status::ClearCharAllStatusExceptPassiveSkill(stone);
    Status::ClearCharAllStatusAboutPassiveSkill(stone);
    // GetStatus, the list by id and the three clears log; ClearCurrentStatus and GetStatusForType stay silent.
    EXPECT_EQ(InfoLinesWith("Stone has no status holder"), 5);
}

TEST_F(StatusQueries, ClearsEndTheirRecordsAndLeavePassiveOnesAsAsked) {
    const Obj o = &Monster();
    const auto veil = Give(o, 1);
    const auto venom = Give(o, 2);
    const auto passive = Give(o, 3);
    passive->PassiveSkillID = 31;
    // Both records come from template 3, so only PassiveSkillID tells them apart.
    const auto other = Give(o, 3);
    other->PassiveSkillID = 32;

    // An id that no record carries, such as 40, does no harm.
    Status::ClearCharStatusAboutPassiveSkill(o, {32, 40});
    EXPECT_EQ(other->m_CurLastTime, 0);
    EXPECT_EQ(passive->m_CurLastTime, 10);
    // Give sets no passive skill id, so veil and venom end here; the record of skill 31 lasts
    // until the next call.
    Status::ClearCharAllStatusExceptPassiveSkill(o);
    EXPECT_EQ(veil->m_CurLastTime, 0);
    EXPECT_EQ(venom->m_CurLastTime, 0);
    EXPECT_EQ(passive->m_CurLastTime, 10);
    Status::ClearCharAllStatusAboutPassiveSkill(o);
    EXPECT_EQ(passive->m_CurLastTime, 0);
}

TEST_F(StatusQueries, ClearingAPassiveSkillStatusTakesThePassiveSkillFromTheHeroine) {
    WriteTable("PassiveSkills", "ID,Name,CharStatusIDs\n31,Guard,3\n");
    const Obj hero = &Player();
    // The skill is listed twice to show that ending one record takes out one entry, not each equal
    // one.
    Role(hero).PassiveSkillsList = {31, 31};
    const auto plain = Give(hero, 3);
    const auto granted = Give(hero, 3);
    granted->PassiveSkillID = 31;
    Status::ClearCurrentStatus(3, hero);  // the first record of the id: no passive skill behind it
    EXPECT_EQ(plain->m_CurLastTime, 0);
    EXPECT_EQ(Role(hero).PassiveSkillsList.size(), 2u);
    Status::ClearCurrentStatusFuncEventList(Kind::Hide, hero);  // no record of the kind is active: nothing
    // No frame has run, so the ended record is still first in the list and would be found again
    // for id 3. Another id lets the lookup reach the granted one.
    plain->MoldeID = 4;
    Status::ClearCurrentStatus(3, hero);
    EXPECT_EQ(granted->m_CurLastTime, 0);
    EXPECT_EQ(Role(hero).PassiveSkillsList, (std::vector<int>{31}));
}

TEST_F(StatusQueries, ClearingHideOnATownspersonStopsItsFadeBack) {
    for (const char* tag : {"NPC", "Player"}) {
        auto& c = Monster(tag);
        c.SetTag(tag);
        const Obj o = &c;
        const auto veil = Give(o, 1);
        // This record is of template 3, which has no function rows, so the clear of Hide must
        // leave its time at 10.
        const auto venom = Give(o, 3);
        auto& state = *c.GetComponent<CharCtr>()->m_CharStatesParams;
        state.m_needFadeRecover = true;
        Status::ClearCurrentStatusFuncEventList(Kind::Frozen, o);  // nothing of that kind: nothing happens
        EXPECT_EQ(veil->m_CurLastTime, 10);
        Status::ClearCurrentStatusFuncEventList(Kind::Hide, o);
        EXPECT_EQ(veil->m_CurLastTime, 0);
        EXPECT_EQ(venom->m_CurLastTime, 10);
        // The veil ends under both tags, but the fade-back flag is dropped only under NPC.
        EXPECT_EQ(state.m_needFadeRecover, std::string(tag) != "NPC") << tag;
    }
}

TEST_F(StatusQueries, ClearingHideThroughABodyPartGoesByThePartsTag) {
    // The tag asked about is the object's own: a part that is not tagged NPC leaves its owner's fade-back alone.
    for (const char* partTag : {"NPC", "Untagged"}) {
        // Monster tags the owner NPC in both rounds, so only the part's tag differs. With the
        // untagged part the veil still ends, yet the flag stays true.
        auto& boss = Monster("Golem");
        const auto veil = Give(&boss, 1);
        auto& state = *boss.GetComponent<CharCtr>()->m_CharStatesParams;
        state.m_needFadeRecover = true;
        auto& part = SceneObject::Create("GolemArm");
        part.SetTag(partTag);
        part.AddComponent<CharPartCtr>().CharObj = &boss;
        Status::ClearCurrentStatusFuncEventList(Kind::Hide, &part);
        EXPECT_EQ(veil->m_CurLastTime, 0) << partTag;
        EXPECT_EQ(state.m_needFadeRecover, std::string(partTag) != "NPC") << partTag;
    }
}

}  // namespace
}  // namespace zn::test
