/*
 * Loads status templates, status function and event rows and passive skills from small tables, and
 * checks how they convert, copy and decide. Copying comes in two forms: a template fills a record
 * the caller supplies and leaves its id alone, while function and event rows return a new record
 * with id and owner cleared. In both cases the caller has to set the identity afterwards. The
 * layer, chance and timing rules are checked on records made in code, with a seeded random source
 * for the draws.
 */
#include <gtest/gtest.h>

#include "Model/Entity/StatusRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/TableFixture.h"
#include "engine/core/Random.h"

using Model::Logic::LBase;
using namespace Model::Entity;

namespace {

class StatusTables : public zn::test::TableFixture {};

}  // namespace

TEST_F(StatusTables, AStatusTemplateReadsItsColumnsAndCopiesIntoAnother) {
    WriteTable("CharStatusModel",
               "ID,Name,Icon,LastTime,IsOverlying,deltTime,LastCount,isBuff,isJudgeFoward,MaxTriggerLayer,"
               "EffectPlayPosition,BoneName,AddSuccessScale\n"
               "7,Burn,burn,3.5,True,0.5,-1,False,Backward,0,BoneNode,Head,99\n");
    auto row = LBase::Get<ECharStatusModel>(7);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->LastTime, 3.5f);
    EXPECT_TRUE(row->IsOverlying);
    EXPECT_EQ(row->deltTime, 0.5f);
    EXPECT_EQ(row->isJudgeFoward, DirectionType::Backward);
    EXPECT_EQ(row->EffectPlayPosition, EffectPlayPositionType::BoneNode);
    EXPECT_EQ(row->BoneName, "Head");

    // The engine's way of adding a status: a new record, the template copied in, the id set, the time replaced.
    auto running = std::make_shared<ECharStatusModel>();
    running->ID = 0;
    // Copy returns the very pointer it was given, not a new object, and the id stays 0 until the
    // caller sets it.
    EXPECT_EQ(row->Copy(running), running);
    EXPECT_EQ(running->ID, 0);
    running->ID = row->ID;
    running->LastTime = 10;
    EXPECT_EQ(running->Name, "Burn");
    EXPECT_EQ(running->AddSuccessScale, 99);
    EXPECT_EQ(running->isJudgeFoward, DirectionType::Backward);
    EXPECT_EQ(row->LastTime, 3.5f);  // the cached row is untouched
}

TEST_F(StatusTables, LayerAndChanceRulesOfAStatus) {
    // The limit never falls below one layer: 0 and -3 both give 1, while 4 stays 4.
    const struct { int maxLayer, limit; } layers[] = {{0, 1}, {-3, 1}, {1, 1}, {4, 4}};
    for (const auto& c : layers) {
        ECharStatusModel s;
        s.MaxTriggerLayer = c.maxLayer;
        EXPECT_EQ(s.LayerLimit(), c.limit) << c.maxLayer;
    }

    // A fixed seed makes the draws repeatable, so the bounds on the count below cannot fail by
    // chance from run to run.
    zn::Random::Seed(5);
    ECharStatusModel always, never;
    always.AddSuccessScale = 99;
    never.AddSuccessScale = 0;
    // Zero means different things to the two draws: an addition scale of 0 never succeeds, while
    // an attribute scale of 0 still succeeds on a draw of 0.
    never.SuccessScale = 0;
    int neverCounts = 0;
    for (int i = 0; i < 500; ++i) {
        EXPECT_TRUE(always.DrawAddition());
        EXPECT_FALSE(never.DrawAddition());
        neverCounts += never.DrawAttributeCounts();
    }
    // A success scale of 0 still counts when the draw is 0: about one time in a hundred.
    EXPECT_GT(neverCounts, 0);
    // 500 draws at about one in a hundred give around 5 hits, so 20 leaves ample room.
    EXPECT_LT(neverCounts, 20);
    EXPECT_TRUE(never.AttributeCounts(0));
    EXPECT_FALSE(never.AttributeCounts(1));

    // A count of 0 runs down without the flag, a count of 3 only with it, and -1 does not run down
    // even with the flag set.
    const struct {
        int lastCount;
        bool countDown, runs;
    } timing[] = {{0, false, true}, {-1, true, false}, {3, false, false}, {3, true, true}};
    for (const auto& c : timing) {
        ECharStatusModel s;
        s.LastCount = c.lastCount;
        s.IsCountDown = c.countDown;
        EXPECT_EQ(s.TimeRunsDown(), c.runs) << c.lastCount << " " << c.countDown;
    }
}

TEST_F(StatusTables, FunctionAndEventRowsCopyWithoutTheirOwner) {
    WriteTable("StatusFuncEvent", "ID,Index,OwnerID,EventName,Paramet1,Paramet20\n4,2,7,Frozen,1.5,end\n");
    // An occasion that names no owner kind is loaded as written; it never runs.
    WriteTable("StatusEvent", "ID,IndexID,Type,OwnerID,EventName,Paramet2\n5,3,Nothing,7,WarpGate,x\n");
    auto func = LBase::Get<EStatusFuncEvent>(4);
    EXPECT_EQ(func->EventName, StatusFuncType::Frozen);
    const auto params = func->GetAllParamet();
    ASSERT_EQ(params.size(), 20u);
    EXPECT_EQ(params.front(), "1.5");
    EXPECT_EQ(params.back(), "end");
    const auto funcCopy = func->Copy();
    // The copy belongs to nobody until it is given an id and an owner; its Index, kind and
    // parameters are kept.
    EXPECT_EQ(funcCopy->ID, 0);
    EXPECT_EQ(funcCopy->OwnerID, 0);
    EXPECT_EQ(funcCopy->Index, 2);
    EXPECT_EQ(funcCopy->EventName, StatusFuncType::Frozen);
    EXPECT_EQ(funcCopy->GetAllParamet(), params);

    auto event = LBase::Get<EStatusEvent>(5);
    ASSERT_TRUE(event);
    // Type is compared as text, so a word that names no owner kind survives loading and copying
    // unchanged, while EventName is converted to an enumeration.
    EXPECT_EQ(event->Type, "Nothing");
    EXPECT_EQ(event->EventName, GameEventType::WarpGate);
    const auto eventCopy = event->Copy();
    EXPECT_EQ(eventCopy->ID, 0);
    EXPECT_EQ(eventCopy->OwnerID, 0);
    EXPECT_EQ(eventCopy->IndexID, 3);
    EXPECT_EQ(eventCopy->Type, "Nothing");
    EXPECT_EQ(eventCopy->GetAllParamet()[1], "x");

    // Made in code, a function row starts at the zero kind.
    EXPECT_EQ(EStatusFuncEvent().EventName, StatusFuncType::None);
}

TEST_F(StatusTables, APassiveSkillListsItsStatusesWithoutEmptyPieces) {
    // "3||5" holds an empty piece between the bars, which is dropped rather than read as id 0; row
    // 2's blank cell gives an empty list.
    WriteTable("PassiveSkills", "ID,Description,CharStatusIDs,IsNoShowUI\n1,ps_desc,3||5,True\n2,,,\n");
    EXPECT_EQ(LBase::Get<EPassiveSkills>(1)->CharStatusIDList(), (std::vector<int>{3, 5}));
    EXPECT_TRUE(LBase::Get<EPassiveSkills>(2)->CharStatusIDList().empty());
}
