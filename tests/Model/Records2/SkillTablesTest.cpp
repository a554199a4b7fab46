/*
 * Writes small comma-separated tables through the fixture, loads them as typed records with
 * LBase::Get, and checks both the converted cells and the lists, names and flags that the records
 * work out from them. Tests of pure record logic skip the table and set fields on a record
 * directly. The cases mostly concern the edges: an empty cell against an absent column, empty
 * pieces inside a list, ids without a row, and which fields a copy keeps. A table that was already
 * loaded has to be unloaded before its replacement is read.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "Model/Entity/EParametModel.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/TableFixture.h"
#include "engine/core/Check.h"

using Model::Logic::LBase;
using namespace Model::Entity;

namespace {

class SkillTables : public zn::test::TableFixture {};

}  // namespace

TEST_F(SkillTables, ASkillRowReadsEveryKindOfColumn) {
    // The quotes keep "3,4" together as one EventID cell. Row 1 leaves only PreCheckAreaX and
    // CanBreakSkills empty, while row 2 leaves most cells empty, so each kind of column is met
    // both filled and blank.
    WriteTable("Skills",
               "ID,Name,ClipName,CharName,EventID,EnergyValue,SkillCoolingTime,AttackDistance,CastingRange,"
               "IsBreakOther,WeaponType,PreCheckAreaX,DamageStrength,CanNotBreakSkills,CanBreakSkills\n"
               "1,skill_slash,CS_Slash_12,Hero,\"3,4\",15,2.5,Far,Air,True,DoubleKnife,,0.75,Run|Jump,\n"
               "2,skill_jn,SC_JN_7,Hero,,,1,,,,,4,,,Hit\n");
    log.Expect("类型失败！");  // the empty float and enumeration cells of row 2
    auto s = LBase::Get<ESkills>(1);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Name, "skill_slash");
    EXPECT_EQ(s->EnergyValue, 15);
    EXPECT_EQ(s->SkillCoolingTime, 2.5);
    EXPECT_EQ(s->AttackDistance, AttackDistanceType::Far);
    EXPECT_EQ(s->CastingRange, SpaceRange::Air);
    EXPECT_TRUE(s->IsBreakOther);
    EXPECT_EQ(s->WeaponType, WeaponType::DoubleKnife);
    // 0.75, like 2.5 above, is exact in binary, so plain equality holds without a tolerance.
    EXPECT_EQ(s->DamageStrength, 0.75f);
    EXPECT_EQ(s->EventIDList(), (std::vector<int>{3, 4}));
    EXPECT_EQ(s->CanNotBreakStates(), (std::vector<std::string>{"Run", "Jump"}));
    EXPECT_TRUE(s->CanBreakStates().empty());
    EXPECT_TRUE(LBase::Get<ESkills>(2)->CanNotBreakStates().empty());  // an empty cell names no state
    EXPECT_FALSE(s->IsStopLast);                                       // no column
    EXPECT_TRUE(s->IsSkillClip());
    EXPECT_EQ(s->EndClipName(), "CS_Slash_12_End");
    EXPECT_FALSE(s->HasNoOwnMotion());
    EXPECT_EQ(s->PreCheckReachX(), ESkills::kDefaultPreCheckAreaX);
    // No column gives the vertical reach, and it then reads as unlimited, whereas the blank
    // horizontal one falls back to a fixed default.
    EXPECT_TRUE(std::isinf(s->PreCheckReachY()));

    auto jn = LBase::Get<ESkills>(2);
    EXPECT_EQ(jn->EnergyValue, 0);
    // A blank enumeration cell ends as Normal, after the expected log message.
    EXPECT_EQ(jn->AttackDistance, AttackDistanceType::Normal);
    EXPECT_TRUE(jn->HasNoOwnMotion());
    EXPECT_TRUE(jn->KeepsCoolDownByClipName());
    EXPECT_EQ(jn->PreCheckReachX(), 4.f);
    EXPECT_EQ(jn->CanBreakStates(), (std::vector<std::string>{"Hit"}));
    EXPECT_TRUE(jn->EventIDList().empty());
}

// A name without an underscore is read whole, so "305" gives 305. A tail that is empty or not a
// number gives 0, which therefore also stands for "no code".
TEST_F(SkillTables, TheSkillCodeIsTheNumberAfterTheLastUnderscore) {
    const struct {
        const char* clip;
        int code;
    } cases[] = {{"CS_Slash_12", 12}, {"305", 305}, {"CS_Slash_End", 0}, {"CS_Slash_", 0}, {"", 0}};
    for (const auto& c : cases) {
        // Each case needs a new record, because a code found for one clip would be returned for
        // the next.
        ESkills s;
        s.ClipName = c.clip;
        EXPECT_EQ(s.GetSkillCode(), c.code) << c.clip;
    }
    // A code once found is kept; a name without one is read again.
    ESkills s;
    s.ClipName = "CS_Slash";
    EXPECT_EQ(s.GetSkillCode(), 0);
    s.ClipName = "CS_Slash_4";
    EXPECT_EQ(s.GetSkillCode(), 4);
    s.ClipName = "CS_Slash_9";
    EXPECT_EQ(s.GetSkillCode(), 4);
}

TEST_F(SkillTables, AnEmphasisLevelTakesOutTheFirstOfEachRemovedIdAndAppendsTheAdded) {
    // Row 7 is left out on purpose, so that one id of the final list leads nowhere.
    WriteTable("ModelEvents", "ID,Paramet1\n3,HPChange\n5,Move\n8,Stop\n");
    ESkills s;
    s.EventID = "3,,5,3,7";
    ESkillEmphasis level;
    // From 3,5,3,7 the removal of 3 takes only the first 3 and leaves 5,3,7; 9 matches nothing and
    // is ignored; 8 then goes on the end.
    level.RemoveEventIDs = "3,9";
    level.AddEventIDs = "8";
    // Without a level the skill's own list comes back, duplicates included and the empty piece
    // between the commas skipped.
    EXPECT_EQ(s.EventIDListAt(nullptr), (std::vector<int>{3, 5, 3, 7}));
    const auto ids = s.EventIDListAt(&level);
    EXPECT_EQ(ids, (std::vector<int>{5, 3, 7, 8}));
    // The id without a row (7) is passed over.
    std::vector<int> found;
    for (auto& e : ESkills::ModelEventsOf(ids)) found.push_back(e->ID);
    EXPECT_EQ(found, (std::vector<int>{5, 3, 8}));

    // An empty piece is skipped, but a piece that is not a number throws instead of being dropped.
    s.EventID = "3,x";
    EXPECT_THROW(s.EventIDList(), zn::Error);
    level.Level = 5;
    EXPECT_FALSE(level.CanUpgrade());
}

TEST_F(SkillTables, AreaDefaultsHoldWithoutTheirColumnsAndEmptyCellsClearThem) {
    // Without their columns RangeParam6 and RangeParam9 keep the values a new record starts with,
    // INT_MAX and true.
    WriteTable("ModelEvents", "ID,RangeParam1\n1,Box\n");
    auto absent = LBase::Get<EModelEvents>(1);
    EXPECT_EQ(absent->RangeParam6, INT_MAX);
    EXPECT_TRUE(absent->RangeParam9);
    EXPECT_FALSE(absent->RangeParam7);
    EXPECT_FALSE(absent->RangeParam8);

    // Drops the rows already loaded, so that the next Get reads the second table and not the
    // first.
    Model::DAL::DBase::UnLoad<EModelEvents>();
    WriteTable("ModelEvents", "ID,RangeParam6,RangeParam9\n1,,\n");
    auto empty = LBase::Get<EModelEvents>(1);
    // The column now exists, so its blank cell is converted and overwrites the default: INT_MAX
    // becomes 0 and true becomes false.
    EXPECT_EQ(empty->RangeParam6, 0);
    EXPECT_FALSE(empty->RangeParam9);
}

TEST_F(SkillTables, AFrameEventFindsItsDescriptorAndCutsItsParameters) {
    // Descriptors 1 and 2 share the name HPChange and differ in group; an event must get the
    // SkillEvent one.
    WriteTable("ParametModel",
               "ID,Group,ModelName,Paramet1,Paramet2,Paramet3\n"
               "1,Story,HPChange,k,,\n"
               "2,SkillEvent,HPChange,kind,a,b\n"
               "3,SkillEvent,AddForce,x,,\n");
    WriteTable("ModelEvents",
               "ID,IndexID,FunctionName,Paramet1,Paramet2,Paramet3,Paramet4,Paramet15,EventTimingLine\n"
               "1,2,SkillEventBaseOnArea,HPChange,10,,30,40,5\n"
               "2,0,AddForce,1.5,2,,,,1\n"
               "3,0,SkillEvent,Unknown,1,2,3,,-1\n");
    auto area = LBase::Get<EModelEvents>(1), force = LBase::Get<EModelEvents>(2), unknown = LBase::Get<EModelEvents>(3);
    // Event 1 carries descriptor id 2. Event 2 has IndexID 0 and is matched through its function
    // name, AddForce, to descriptor 3. Event 3 matches neither way and gets null, which callers
    // have to expect.
    ASSERT_TRUE(area->GetMode());
    EXPECT_EQ(area->GetMode()->ID, 2);
    EXPECT_EQ(force->GetMode()->ID, 3);
    EXPECT_EQ(unknown->GetMode(), nullptr);
    EXPECT_TRUE(area->UsesArea());
    EXPECT_FALSE(force->UsesArea());

    // Three used slots: two parameters after the kind, the empty one at the end dropped.
    EXPECT_EQ(area->RunnableParams(), (std::vector<std::string>{"10"}));
    // AddForce starts at Paramet1; its descriptor has one used slot, so nothing is kept.
    EXPECT_TRUE(force->RunnableParams().empty());
    // Without a descriptor thirteen are kept, then the empty end is dropped.
    EXPECT_EQ(unknown->RunnableParams(), (std::vector<std::string>{"1", "2", "3"}));

    // Unlike the runnable parameters, this list keeps all twenty slots, blanks included, so
    // ParametN sits at index N - 1: Paramet15, "40", is at 14.
    const auto& params = area->GetEventParamData();
    ASSERT_EQ(params.size(), 20u);
    EXPECT_EQ(params[0], "HPChange");
    EXPECT_EQ(params[14], "40");
    // The result refers to the record's own list, so it must not outlive the record.
    EXPECT_EQ(&params, &area->ParamList);
}

TEST_F(SkillTables, RangeTextAndCopyOfAFrameEvent) {
    EModelEvents e;
    e.ID = 9;
    e.IndexID = 4;
    e.FunctionName = EventFunctionType::BossEventBaseOnPart;
    e.ToWard = forwadType::Backword;
    e.Paramet1 = "HPChange";
    e.Paramet20 = "last";
    e.RangeParam1 = "Box";
    e.RangeParam2 = 0.5f;
    e.RangeParam3 = 3;
    e.RangeParam4 = 0.25f;
    e.RangeParam5 = 2;
    e.RangeParam10 = "Body#Arm";
    e.RangeParam12 = true;
    e.EventTimingLine = -2;
    // The thirteen texts follow RangeParam1 to RangeParam13 in order, and fields not set above
    // show their defaults, such as INT_MAX for the sixth.
    EXPECT_EQ(e.GetRangeParamData(), (std::vector<std::string>{"Box", "0.5", "3", "0.25", "2", "2147483647", "False",
                                                               "False", "True", "Body#Arm", "False", "True", "False"}));
    // Very small and very large numbers stay in plain decimal form.
    e.RangeParam2 = 0.00001f;
    e.RangeParam4 = 1e20f;
    EXPECT_EQ(e.GetRangeParamData()[1], "0.00001");
    // The float nearest to 1e20 is really 100000002004087734272; the text keeps the short digits
    // and pads them with zeros.
    EXPECT_EQ(e.GetRangeParamData()[3], "100000000000000000000");
    const auto copy = e.Copy();
    // Copy resets IndexID, so it is put back before the comparison. RangeList is also set by hand,
    // so the comparison does not show whether Copy carries it.
    EXPECT_EQ(copy->IndexID, 0);
    copy->IndexID = e.IndexID;
    copy->RangeList = e.RangeList;
    EXPECT_TRUE(zn::FieldList::Of<EModelEvents>().Equal(copy.get(), &e));
}

TEST_F(SkillTables, AMasteryGroupsItsSkillsAndListsItsPassiveSkills) {
    WriteTable("SkillMastery",
               "ID,RoleName,MasteryNum,Location,SkillID,ChoosablePassivity,AttachPassivity,DoubleJump\n"
               "1,Hero,2,1,11*12#13##,4||5,6#7,True\n");
    auto m = LBase::Get<ESkillMastery>(1);
    EXPECT_EQ(m->MasteryNum, 2);
    EXPECT_TRUE(m->DoubleJump);
    // "#" parts the groups and "*" the skills within one, and the empty groups left by the
    // trailing "##" are dropped. The passive lists below use "|" and "#" as separators.
    EXPECT_EQ(m->SkillGroups(), (std::vector<std::vector<int>>{{11, 12}, {13}}));
    EXPECT_EQ(m->ChoosablePassivityIDs(), (std::vector<int>{4, 5}));
    EXPECT_EQ(m->AttachPassivityIDs(), (std::vector<int>{6, 7}));
}
