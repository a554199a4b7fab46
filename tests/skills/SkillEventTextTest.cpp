// The skill event record: its one-line text form, the record a model-event row gives, and the typed getters.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Model/Entity/SkillRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/TableFixture.h"
#include "engine/core/Check.h"
#include "skills/CharActionCallBacks.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"

namespace {

using Model::Entity::EModelEvents;
using Params = std::vector<std::string>;

// Both helpers give the same kind of record by two routes: Parse from the one-line text, FromRow
// from the tables a test has written. WriteTable and InfoLinesWith, used throughout, are not
// declared here and come in through the fixture's base.
class SkillEventText : public zn::test::TableFixture {
protected:
    // The result is null for a refused text, while a number that cannot be read leaves as a
    // zn::Error, so a test has to check the pointer before it looks inside.
    static SkillEventsAct::EventPtr Parse(const std::string& text) { return SkillEventsAct::EventParamsAnalysis(text); }

    // The record of model-event row `id` as the skill `skillID` names it.
    static SkillEventAnalysisInfo FromRow(int id, int skillID = 7) {
        // The lookup result is dereferenced at once, so the test must have written row `id` to
        // ModelEvents before it calls this.
        return SkillEventAnalysisInfo(skillID, *Model::Logic::LBase::Get<EModelEvents>(id));
    }
};

TEST_F(SkillEventText, ReadsKindParametersAndIdWithoutArea) {
    // The first piece is the kind, "!" parts the parameters and ":" leads the id, so this text
    // gives HPChange, the list 1 and 2, and id 5.
    const auto info = Parse("HPChange!1!2:5");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->EventName, "HPChange");
    EXPECT_EQ(info->EventParams, (Params{"1", "2"}));
    EXPECT_EQ(info->EventID, 5);
    EXPECT_FALSE(info->BaseOnArea);
    EXPECT_FALSE(info->AreaParams);
    EXPECT_FALSE(info->EventType);

    // Pieces are kept as they stand, empty ones included.
    EXPECT_EQ(Parse("HPChange!!3")->EventParams, (Params{"", "3"}));
    // A kind with nothing behind it gives an empty list, not a list of one empty piece; only a "!"
    // opens a piece, as the doubled one above does.
    EXPECT_EQ(Parse("SkillCooldown")->EventParams, Params{});
}

TEST_F(SkillEventText, AnAreaPartKeepsTheDefaultsOfTheSettingsItLeavesOut) {
    // What stands before "@" describes the area: name, life, effect count, interval and
    // scene-break value, in that order. These five are the whole required part, so every later
    // setting shows its default here. With no ":" in the text the id stays 0.
    const auto info = Parse("Area1!0.5!3!0.1!0@HPChange!1");
    ASSERT_TRUE(info && info->AreaParams);
    const AreaParamsInfo& a = *info->AreaParams;
    EXPECT_TRUE(info->BaseOnArea);
    EXPECT_EQ(info->EventID, 0);
    EXPECT_EQ(a.m_AreaName, "Area1");
    EXPECT_FLOAT_EQ(a.m_LifeTime, 0.5f);
    EXPECT_EQ(a.m_LimitEffCount, 3);
    EXPECT_FLOAT_EQ(a.m_EffInterval, 0.1f);
    EXPECT_EQ(a.m_SceneBreakParam, 0);
    // Three defaults are not zero or false: this limit, which is as high as an int goes, and the
    // two flags below.
    EXPECT_EQ(a.m_TriggerCountLimit, INT_MAX);
    EXPECT_TRUE(a.m_IsNeedRayJudge);
    EXPECT_TRUE(a.m_IsContainsSelfByFriendly);
    EXPECT_FALSE(a.m_IsDestroyParent || a.m_IsFriendlyEvent || a.m_IsKnockDownEvent || a.m_IsOneObjTriggerOnce ||
                 a.m_UnscaledTime);
    EXPECT_FALSE(a.m_ParentNode);
    EXPECT_EQ(info->EventParams, Params{"1"});
}

TEST_F(SkillEventText, OptionalAreaPiecesAreReadByPositionAndEmptyOnesKeepTheDefault) {
    // Counted from 0, piece 5 is empty and piece 6 is "5". The empty one keeps its place,
    // otherwise the 5 would be read as the destroy-parent flag.
    auto a = Parse("A!1!1!0.1!0!!5@HPChange")->AreaParams;
    EXPECT_FALSE(a->m_IsDestroyParent);
    EXPECT_EQ(a->m_TriggerCountLimit, 5);

    // All fourteen, as the missile runtime writes them, with pieces after the last ignored.
    a = Parse("B!2!4!0.2!3!True!6!true!TRUE!False!Weapon#Tip!false!True!True!extra@HPChange")->AreaParams;
    // From piece 5 on the order is destroy parent, trigger limit, friendly, knockdown, ray judge,
    // parent node, contains self, once per object, unscaled time. The flags are written in mixed
    // case on purpose: "True", "true" and "TRUE" all count as true.
    EXPECT_TRUE(a->m_IsDestroyParent);
    EXPECT_EQ(a->m_TriggerCountLimit, 6);
    EXPECT_TRUE(a->m_IsFriendlyEvent);
    EXPECT_TRUE(a->m_IsKnockDownEvent);
    EXPECT_FALSE(a->m_IsNeedRayJudge);
    EXPECT_EQ(a->m_ParentNode, "Weapon#Tip");
    EXPECT_FALSE(a->m_IsContainsSelfByFriendly);
    EXPECT_TRUE(a->m_IsOneObjTriggerOnce);
    EXPECT_TRUE(a->m_UnscaledTime);
    EXPECT_EQ(a->m_SceneBreakParam, 3);

    // The area flags read "1" as false and leave the default alone only for an empty piece.
    a = Parse("C!1!1!1!0!1!!1!1!0!!1@X")->AreaParams;
    // The first three flags would be false by default too. Ray judge, and contains-self below, are
    // the telling ones: they default to true, so the "0" and the "1" given for them were really
    // read, and read as false.
    EXPECT_FALSE(a->m_IsDestroyParent || a->m_IsFriendlyEvent || a->m_IsKnockDownEvent || a->m_IsNeedRayJudge);
    EXPECT_FALSE(a->m_IsContainsSelfByFriendly);
    EXPECT_FALSE(a->m_ParentNode);
}

TEST_F(SkillEventText, TextsWithTwoIdsOrTwoAreasAreRefusedWithALogLine) {
    // The first text has a second ":" and the second text has two area parts before its event.
    for (const char* text : {"HPChange!1:2:3", "A!1!1!1!0@B!1!1!1!0@HPChange"}) {
        EXPECT_FALSE(Parse(text)) << text;
        // The whole text is part of the searched line, so each case counts only its own message.
        EXPECT_EQ(InfoLinesWith(std::string("Invalid Event Params: ") + text), 1) << text;
    }
}

TEST_F(SkillEventText, BadNumbersAndShortAreasReachTheCaller) {
    // The whole-number fields are strict: the id here, then the effect count and the optional
    // trigger limit. The last throw has another cause, an area with three of its five required
    // pieces.
    EXPECT_THROW(Parse("HPChange!1:x"), zn::Error);
    EXPECT_THROW(Parse("A!1!many!0.1!0@HPChange"), zn::Error);
    EXPECT_THROW(Parse("A!1!1!0.1!0!!lots@HPChange"), zn::Error);
    EXPECT_THROW(Parse("A!1!1@HPChange"), zn::Error);
    // Life and interval read what they can.
    EXPECT_FLOAT_EQ(Parse("A!long!1!soon!0@HPChange")->AreaParams->m_LifeTime, 0);
}

TEST_F(SkillEventText, ARowKeepsItsModelsCountOfParametersWithoutTheEmptyTail) {
    // The models set how many parameters a row keeps. HPChange stands in the Status group only, so
    // the rows of that kind below find no model for themselves.
    WriteTable("ParametModel",
               "ID,Group,ModelName,Paramet1,Paramet2,Paramet3,Paramet4\n"
               "1,SkillEvent,Knockback,kind,force,distance,time\n"
               "2,SkillEvent,AddForce,x,y,z,power\n"
               "3,Status,HPChange,a,b,c,d\n");
    WriteTable("ModelEvents",
               "ID,IndexID,FunctionName,Paramet1,Paramet2,Paramet3,Paramet4,Paramet5,Paramet6,Paramet7,Paramet8,"
               "Paramet9,Paramet10,Paramet11,Paramet12,Paramet13,Paramet14,Paramet15,EventTimingLine\n"
               "101,4,SkillEvent,Knockback,3,,,9,,,,,,,,,,,12\n"
               "102,0,AddForce,1,2,3,4,5,6,,,,,,,,,,3\n"
               "103,0,SkillEvent,HPChange,a,b,c,d,e,f,g,h,i,j,k,l,m,n,1\n"
               "104,0,SkillEvent,HPChange,,x,,,,,,,,,,,,,1\n");

    const auto knock = FromRow(101);
    // Paramet1 is the kind, so the parameters start at Paramet2 with "3", "", "", "9". Three are
    // kept, which cuts off the 9, and then the two empty ones at the end go, leaving "3". Trimming
    // before cutting would give a different list.
    EXPECT_EQ(knock.EventParams, Params{"3"});
    EXPECT_EQ(knock.EventName, "Knockback");
    EXPECT_EQ(knock.EventType, "SkillEvent");
    EXPECT_EQ(knock.Index, 4);
    EXPECT_EQ(knock.EventFrameID, 12);
    EXPECT_EQ(knock.EventModelID, 101);
    // The skill's number goes above the row's, 700000 + 101 = 700101, so two skills that share a
    // row get different event ids as long as row ids stay below 100000.
    EXPECT_EQ(knock.EventID, 101 + 7 * 100000);
    EXPECT_EQ(knock.SkillID, 7);
    EXPECT_FALSE(knock.BaseOnArea || knock.IsGraspTheCast || knock.AreaParams);

    // A push names its kind in its first parameter and keeps it as parameter 0.
    const auto push = FromRow(102);
    // Here FunctionName itself is AddForce, so Paramet1 is both the name and parameter 0. Of the
    // six values written three are kept.
    EXPECT_EQ(push.EventName, "1");
    EXPECT_EQ(push.EventParams, (Params{"1", "2", "3"}));

    // Without a model of the "SkillEvent" group thirteen are kept; empty ones inside the list stay.
    EXPECT_EQ(FromRow(103).EventParams, (Params{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m"}));
    // Thirteen values are taken, "", "x" and eleven empty ones, and only the run of empty ones
    // after "x" is dropped. Dropping the first as well would move "x" to index 0.
    EXPECT_EQ(FromRow(104).EventParams, (Params{"", "x"}));
}

TEST_F(SkillEventText, AreaRowsCopyEveryAreaColumnEvenWhenItIsZeroOrFalse) {
    WriteTable("ParametModel", "ID,Group,ModelName,Paramet1,Paramet2\n");
    // RangeParam1 to RangeParam13 follow the order of the text form, but there is no column for
    // destroy parent, so RangeParam7 is already the friendly flag.
    WriteTable("ModelEvents",
               "ID,IndexID,FunctionName,Paramet1,Paramet2,RangeParam1,RangeParam2,RangeParam3,RangeParam4,"
               "RangeParam5,RangeParam6,RangeParam7,RangeParam8,RangeParam9,RangeParam10,RangeParam11,RangeParam12,"
               "RangeParam13,EventTimingLine\n"
               "201,0,SkillEventBaseOnArea,HPChange,1,Slash,0.3,2,0.1,1,0,True,True,False,Weapon,False,True,True,5\n"
               "202,0,GraspTheCast,HPChange,1,Slash,0.3,2,0.1,1,3,False,False,True,,True,False,False,5\n"
               "203,0,BossEventBaseOnPart,HPChange,1,Arm#Leg,1,1,1,0,4,False,False,True,,True,False,False,5\n");
    const auto area = FromRow(201);
    ASSERT_TRUE(area.AreaParams);
    const AreaParamsInfo& a = *area.AreaParams;
    EXPECT_TRUE(area.BaseOnArea);
    EXPECT_EQ(a.m_AreaName, "Slash");
    EXPECT_FLOAT_EQ(a.m_LifeTime, 0.3f);
    EXPECT_EQ(a.m_LimitEffCount, 2);
    EXPECT_FLOAT_EQ(a.m_EffInterval, 0.1f);
    EXPECT_EQ(a.m_SceneBreakParam, 1);
    // A 0 in the column is copied as 0; the INT_MAX default belongs to the text form, where a
    // piece can be left out.
    EXPECT_EQ(a.m_TriggerCountLimit, 0);
    EXPECT_TRUE(a.m_IsFriendlyEvent && a.m_IsKnockDownEvent && a.m_IsOneObjTriggerOnce && a.m_UnscaledTime);
    EXPECT_FALSE(a.m_IsNeedRayJudge || a.m_IsContainsSelfByFriendly || a.m_IsDestroyParent);
    EXPECT_EQ(a.m_ParentNode, "Weapon");

    const auto grab = FromRow(202);
    EXPECT_TRUE(grab.BaseOnArea && grab.IsGraspTheCast);
    // The row has its range columns filled, yet a grasp carries no area record, so code that sees
    // BaseOnArea must still check AreaParams.
    EXPECT_FALSE(grab.AreaParams);

    const auto part = FromRow(203);
    EXPECT_TRUE(part.BaseOnArea);
    // An empty column gives a parent node that is set and empty, whereas an empty piece in the
    // text form leaves it unset.
    EXPECT_EQ(part.AreaParams->m_ParentNode, "");
    EXPECT_EQ(part.EventType, "BossEventBaseOnPart");
}

TEST_F(SkillEventText, GettersConvertByTypeAndGiveTheNeutralValueBeyondTheList) {
    SkillEventAnalysisInfo info;
    EXPECT_EQ(info.EventName, "");
    info.EventName = "Knockback";
    info.EventParams = {"12", "0.25", " True ", "word", ""};
    EXPECT_EQ(info.GetEventParams<int>(0), 12);
    EXPECT_FLOAT_EQ(info.GetEventParams<float>(1), 0.25f);
    // Blanks around the word do not matter to the bool reading.
    EXPECT_TRUE(info.GetEventParams<bool>(2));
    EXPECT_EQ(info.GetEventParams<std::string>(3), "word");
    EXPECT_FLOAT_EQ(info.GetEventParams<float>(3), 0);
    EXPECT_FLOAT_EQ(info.GetEventParams<float>(4), 0);
    // The default is for a missing parameter only; index 0 exists, so 12 wins over 5.
    EXPECT_EQ(info.GetEventParams<int>(0, 5), 12);

    // The whole-number reading and the bool reading refuse what they cannot read, the empty text included.
    EXPECT_THROW(info.GetEventParams<int>(3), zn::Error);
    EXPECT_THROW(info.GetEventParams<int>(4), zn::Error);
    for (const char* text : {"1", "0", "", "yes"}) {
        info.EventParams = {text};
        EXPECT_THROW(info.GetEventParams<bool>(0), zn::Error) << text;
        // A default does not rescue a piece that is there but unreadable. Note that "1" and "0"
        // throw here, while an area flag takes "1" as false.
        EXPECT_THROW(info.GetEventParams<bool>(0, true), zn::Error) << text;
    }

    // Beyond the list: the one-argument form logs, the other gives its default silently.
    EXPECT_EQ(info.GetEventParams<int>(5), 0);
    EXPECT_EQ(InfoLinesWith("Invalid Event Params in Event:Knockback index:5"), 1);
    EXPECT_FALSE(info.GetEventParams<bool>(6));
    EXPECT_EQ(info.GetEventParams<std::string>(7), "");
    // One line each for the int, bool and string readings at 5, 6 and 7. The count must still be 3
    // after the readings with a default, which proves them silent.
    EXPECT_EQ(InfoLinesWith("Invalid Event Params in Event:"), 3);
    EXPECT_FLOAT_EQ(info.GetEventParams<float>(5, 1.5f), 1.5f);
    EXPECT_EQ(info.GetEventParams<std::string>(5, "d"), "d");
    EXPECT_TRUE(info.GetEventParams<bool>(5, true));
    EXPECT_EQ(InfoLinesWith("Invalid Event Params in Event:"), 3);

    info.EventParams = {"", "x"};
    // The second argument asks whether the parameter must also be non-empty. Index 0 is there but
    // empty, so it passes without that demand and fails with it.
    EXPECT_TRUE(info.HasParam(0, false));
    EXPECT_FALSE(info.HasParam(0, true));
    EXPECT_TRUE(info.HasParam(1, true));
    EXPECT_FALSE(info.HasParam(2, false));
    EXPECT_FALSE(info.HasParam(-1, false));
}

TEST_F(SkillEventText, AClipEventTextLosesItsTrailingId) {
    const struct {
        const char *text, *stripped;
    } cases[] = {{"3,5,0,100", "3,5,0,100"}, {"3,5,0,100:7", "3,5,0,100"}, {":7", ""}, {"a:b:c", ""}};
    for (const auto& [text, stripped] : cases)
        EXPECT_EQ(CharActionCallBacks::RemoveEventIDFromParamStr(text), stripped);
    // Both ":7" and "a:b:c" come back empty, but only the one with two colons is an error worth a
    // line.
    EXPECT_EQ(InfoLinesWith("Invalid Params in Event with params of a:b:c"), 1);
}

}  // namespace
