// Adding statuses: who may receive them, refreshing and layers, the chance roll, linked statuses, the add-time
// bonus, level-up counters and passive skills.
#include <gtest/gtest.h>

#include "Model/Entity/EventRecords.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Status/StatusFixture.h"
#include "npc/CharPartCtr.h"

namespace zn::test {
namespace {

// Each test first loads its templates, functions and trigger events through Statuses, then adds
// statuses from a caster to a receiver and reads the receiver's records. A record returned by
// GetStatus is the live one, so tests change its remaining time or counters in place to make the
// effect of the next add visible.
class AddingStatuses : public StatusFixture {
protected:
    // A lastTime of 0 keeps the duration in the template; any other value used here replaces it.
    static void Add(const Obj& from, const Obj& to, int id, float lastTime = 0) {
        Status::AddStatusToChar(from, to, id, 0, 0, lastTime, 0);
    }
    // Answers 0 when the status isn't held, so absence can be compared like a layer count.
    static int Layers(const Obj& o, int id) {
        const auto res = Status::GetStatus(o, id);
        return res ? res->m_AddBufferCount : 0;
    }
};

// 1 a debuff, 2 a buff, 3 the key against invincibility, 4 a freeze, 5 a sleep, 163 the heroine's, 210 none
// for bosses, 6 an overlying one of two layers with a trigger event at layer 1, 7 a locked refresh.
constexpr const char* kTemplates =
    "1,Slow,10,false,,0,0,0,false,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n"
    "2,Haste,10,false,,0,0,0,true,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n"
    "3,Pierce,10,false,,0,0,0,true,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n"
    "4,Freeze,10,false,,0,0,0,false,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n"
    "5,Doze,10,false,,0,0,0,false,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n"
    "6,Rage,10,true,,0,0,0,true,100,None,2,0,false,Bottom,0,false,0,false,0,,100\n"
    "7,Ward,10,false,,0,4,0,true,100,None,1,0,false,Bottom,0,true,0,false,5,,100\n"
    "163,Blessing,10,false,,0,0,0,true,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n"
    "210,Curse,10,false,,0,0,0,false,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n";
// The third cell is the id of the status that gets the function, so the second row makes status 3
// the piercing one. Statuses 2 and 7 have no function and test the adding rules alone.
constexpr const char* kFunctions =
    "1,1,1,Decelerate,\n2,1,3,InvalidInvincible,\n3,1,4,Frozen,\n4,1,5,Sleep,\n5,1,6,Decelerate,\n";
constexpr const char* kEvents = "1,1,StatusTrigger,6,ChangeHP,Nobody\n";

TEST_F(AddingStatuses, WhoReceivesWhat) {
    ZN_NEEDS_FACING_TEST();
    Statuses(kTemplates, kFunctions, kEvents);
    const Obj hero = &Player();
    const Obj slime = &Monster();
    const Obj golem = &Character("Golem", kBossRole);
    auto& stone = SceneObject::Create("Stone");  // not on a character layer
    stone.AddComponent<CharInstanceModel>();
    auto& arm = SceneObject::Create("GolemArm");
    arm.SetLayer(12);
    // The arm keeps no statuses of its own in this test: what is added to it has to land on the
    // golem it belongs to.
    arm.AddComponent<CharPartCtr>().CharObj = golem;

    // The receiver and the character whose records are checked are separate fields because they
    // differ for the golem's arm. Status 210 is refused by the golem but taken by the slime, and
    // 163 is refused by the slime but taken by the heroine, so the receiver decides and not the
    // status alone.
    const struct {
        Obj to;
        int id;
        Obj holderOf;
        bool lands;
    } cases[] = {
        {slime, 1, slime, true},    {&stone, 1, &stone, false}, {golem, 4, golem, false},   {golem, 5, golem, false},
        {golem, 210, golem, false}, {slime, 210, slime, true},  {slime, 163, slime, false}, {hero, 163, hero, true},
        {&arm, 1, golem, true},     {golem, 99, golem, false},
    };
    for (const auto& c : cases) {
        Add(hero, c.to, c.id);
        EXPECT_EQ(Status::GetStatus(c.holderOf, c.id) != nullptr, c.lands) << c.to->Name() << " " << c.id;
    }
    // An unknown id is reported once and adds nothing; it doesn't stop the test with an exception.
    EXPECT_EQ(InfoLinesWith("Invalid CharState ID: 99"), 1);
    EXPECT_TRUE(Records(&stone).empty());
}

TEST_F(AddingStatuses, AnInvincibleCharacterRefusesDebuffsUnlessTheCasterPierces) {
    ZN_NEEDS_FACING_TEST();
    Statuses(kTemplates, kFunctions, kEvents);
    const Obj caster = &Monster("Caster");
    const Obj piercer = &Monster("Piercer");
    // The piercing status is held by the caster, not by the target. The later add from this
    // monster succeeds where the same debuff from the plain caster was refused.
    Add(piercer, piercer, 3);
    const Obj target = &Monster("Target");
    GiveBuilt(target, Kind::Invincible, 5);
    // Status 2 is a buff, so invincibility lets it through; status 1 is a debuff and is refused.
    Add(caster, target, 2);
    Add(caster, target, 1);
    EXPECT_NE(Status::GetStatus(target, 2), nullptr);
    EXPECT_EQ(Status::GetStatus(target, 1), nullptr);
    Add(piercer, target, 1);
    EXPECT_NE(Status::GetStatus(target, 1), nullptr);
    // A character dying through its death skill takes no debuff either.
    const Obj dying = &Monster("Dying");
    // Naming a death skill is enough to mark the character as dying; its health isn't touched
    // here.
    dying->GetComponent<CharCtr>()->m_CharStatesParams->m_DeadSkill = "Dead2";
    Add(caster, dying, 1);
    Add(caster, dying, 2);
    // Of the two adds just the buff is left, hence one record.
    EXPECT_EQ(Records(dying).size(), 1u);
}

TEST_F(AddingStatuses, RefreshingStacksLayersUpToTheLimitAndRunsTheLayerTrigger) {
    ZN_NEEDS_FACING_TEST();
    Statuses(kTemplates, kFunctions, kEvents);
    const Obj o = &Monster();
    Add(o, o, 6);
    const auto res = Status::GetStatus(o, 6);
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->LastTriggerLayer, 1);
    // Lowered from 10 so that the refresh has something to restore.
    res->m_CurLastTime = 3;
    std::vector<int> layers, triggered;
    for (int i = 0; i < 2; ++i) {
        // A layer number no trigger can have. If the next add didn't run the trigger search, -5
        // would still be there afterwards, and this also covers the second round, in which the
        // layer count no longer grows.
        res->LastTriggerLayer = -5;
        Add(o, o, 6);
        layers.push_back(res->m_AddBufferCount);
        triggered.push_back(res->LastTriggerLayer);
    }
    // The first add made one layer, the next makes two, and the one after stays at the template's
    // limit of two.
    EXPECT_EQ(layers, (std::vector<int>{2, 2}));
    // Two layers have no trigger events of their own; the nearest lower count that has some ran.
    EXPECT_EQ(triggered, (std::vector<int>{1, 1}));
    EXPECT_EQ(res->m_CurLastTime, 10);
    EXPECT_EQ(Records(o).size(), 1u);
}

TEST_F(AddingStatuses, ARefreshLockKeepsTheRecordAsItIs) {
    ZN_NEEDS_FACING_TEST();
    Statuses(kTemplates, kFunctions, kEvents);
    const Obj o = &Monster();
    Add(o, o, 7);
    const auto res = Status::GetStatus(o, 7);
    ASSERT_NE(res, nullptr);
    // The template gives a count of 4, so a value of 1 shows whether a refresh reset it.
    res->m_CurLastCount = 1;
    // The waits add up: after 3 s the lock of 5 s still holds, and after another 2.5 s, 5.5 s in
    // all, it has run out. The times assume 60 frames a second.
    for (const auto& [after, refreshed] : {std::pair{3.f, false}, std::pair{2.5f, true}}) {
        for (int i = 0; i < static_cast<int>(after * 60); ++i) Frames(1);
        // The remaining time goes on falling while the lock holds, so a refused refresh is
        // compared with the value just before the add and not with the full 10.
        const float before = res->m_CurLastTime;
        Add(o, o, 7);
        EXPECT_EQ(res->m_CurLastTime == 10, refreshed) << after;
        EXPECT_EQ(res->m_CurLastCount, refreshed ? 4 : 1);
        if (!refreshed) {
            EXPECT_EQ(res->m_CurLastTime, before);
        }
    }
    EXPECT_EQ(Records(o).size(), 1u);
}

TEST_F(AddingStatuses, TheAddChanceAndTheDuration) {
    ZN_NEEDS_FACING_TEST();
    Statuses(
        "1,Sure,10,false,,0,0,0,true,100,None,1,0,false,Bottom,0,false,0,false,0,,99\n"
        "2,Never,10,false,,0,0,0,true,100,None,1,0,false,Bottom,0,false,0,false,0,,0\n"
        "3,Even,10,false,,0,0,0,true,100,None,1,0,false,Bottom,0,false,0,false,0,,50\n");
    int landed[3] = {0, 0, 0};
    for (int i = 0; i < 200; ++i) {
        // A new monster each round, because a second add to the same one would refresh the record
        // and no longer show whether the roll succeeded.
        const Obj o = &Monster("M" + std::to_string(i));
        for (int id = 1; id <= 3; ++id) {
            Add(o, o, id);
            landed[id - 1] += Status::GetStatus(o, id) != nullptr;
        }
    }
    // The last template cell is the chance. 99 has to land in every round, so it counts as
    // certain, and 0 has to fail in every round.
    EXPECT_EQ(landed[0], 200);
    EXPECT_EQ(landed[1], 0);
    // An even chance over 200 rounds averages 100 with a standard deviation of about 7, so these
    // bounds lie some four deviations away and a correct roll very rarely fails them.
    EXPECT_GT(landed[2], 70);
    EXPECT_LT(landed[2], 130);

    const Obj o = &Monster("Timed");
    Add(o, o, 1, 0);
    EXPECT_EQ(Status::GetStatus(o, 1)->m_CurLastTime, 10);
    const Obj p = &Monster("Short");
    Add(p, p, 1, 2.5f);
    EXPECT_EQ(Status::GetStatus(p, 1)->m_CurLastTime, 2.5f);
}

TEST_F(AddingStatuses, ALinkedStatusNeedsItsRelativeAndTakesItsLayers) {
    ZN_NEEDS_FACING_TEST();
    // 2 takes its layers from 1 (at most 3); 3 takes its time from 1; 4 hides along with a hide status.
    Statuses(
        "1,Base,7,true,,0,0,0,true,100,None,9,0,false,Bottom,0,false,0,false,0,,100\n"
        "2,Layered,10,true,,0,0,0,true,100,None,3,1,false,Bottom,0,false,0,false,0,,100\n"
        "3,Timed,10,false,,0,0,0,true,100,None,1,0,false,Bottom,0,false,1,false,0,,100\n"
        "4,Shade,10,false,,0,0,0,true,100,None,1,0,false,Bottom,0,false,0,true,0,,100\n");
    const Obj o = &Monster();
    // None of the three can be added while the status it depends on is absent, so the order of the
    // adds matters.
    for (int id : {2, 3, 4}) Add(o, o, id);
    EXPECT_TRUE(Records(o).empty());
    for (int i = 0; i < 4; ++i) Add(o, o, 1);
    EXPECT_EQ(Layers(o, 1), 4);
    // Set apart from both templates, 7 for the base and 10 for the linked status, so that 6 can
    // come just from the time the base has left.
    Status::GetStatus(o, 1)->m_CurLastTime = 6;
    Add(o, o, 2);
    Add(o, o, 3);
    // The base has four layers, but the linked status stops at its own limit of three.
    EXPECT_EQ(Layers(o, 2), 3);
    EXPECT_EQ(Status::GetStatus(o, 3)->m_CurLastTime, 6);
    // The Hide status is built with 4.5 s, and status 4 takes that time in place of its template's
    // 10.
    GiveBuilt(o, Kind::Hide, 4.5f);
    Add(o, o, 4);
    EXPECT_EQ(Status::GetStatus(o, 4)->m_CurLastTime, 4.5f);
}

TEST_F(AddingStatuses, FreshIdsPassTheTemplatesAndTheHoldersRecords) {
    Statuses(
        "900,Top,10,false,,0,0,0,true,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n"
        "12,Low,10,false,,0,0,0,true,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n");
    const Obj o = &Monster();
    // The highest template id counts, wherever its row stands: 900 gives 901 although 12 comes
    // last.
    EXPECT_EQ(Status::GetNewStatusID(o), 901);
    GiveBuilt(o, Kind::Invincible, 1);
    // A second built status of the same kind becomes a record of its own. The two take 901 and
    // 902, so the next free id is 903, beyond anything in the table.
    GiveBuilt(o, Kind::Invincible, 1);
    EXPECT_EQ(Records(o)[1]->MoldeID, 902);
    EXPECT_EQ(Status::GetNewStatusID(o), 903);
}

TEST_F(AddingStatuses, TheBestAddTimeRowOfAKindLengthensEachStatusOnce) {
    ZN_NEEDS_FACING_TEST();
    // 1 lengthens Decelerate statuses by 2 s + 50 % and by 1 s + 20 %; 3 only the Fear of status 4, by 100 %.
    Statuses(
        "1,Patience,60,false,,0,0,0,true,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n"
        "2,Slow,10,false,,0,0,0,false,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n"
        "3,Focus,60,false,,0,0,0,true,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n"
        "4,Mark,10,false,,0,0,0,false,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n",
        "1,1,1,AddStatusTime,Decelerate,1,0.2,\n2,2,1,AddStatusTime,Decelerate,2,0.5,\n"
        "3,1,2,Decelerate,\n4,1,3,AddStatusTime,Fear,0,1,4\n5,1,4,Fear,\n");
    const Obj o = &Monster();
    Add(o, o, 1);
    Add(o, o, 2);
    // The rows would give 1 + 10 + 2 = 13 and 2 + 10 + 5 = 17. The better one alone applies; the
    // two are not added together.
    EXPECT_EQ(Status::GetStatus(o, 2)->m_CurLastTime, 2 + 1.5f * 10);
    // Once given, never again: a refresh starts from the template and keeps its mark.
    Add(o, o, 2);
    EXPECT_EQ(Status::GetStatus(o, 2)->m_CurLastTime, 10);
    Add(o, o, 3);
    Add(o, o, 4);
    // The last cell limits that row to status 4. Its rate of 1 doubles the 10 s and adds no fixed
    // seconds.
    EXPECT_EQ(Status::GetStatus(o, 4)->m_CurLastTime, 20);
}

TEST_F(AddingStatuses, ALevelUpCounterStatusAddsOneLayerPerTwoLevels) {
    ZN_NEEDS_FACING_TEST();
    Statuses(
        "1,Veteran,60,false,,0,0,0,true,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n"
        "2,Might,60,true,,0,0,0,true,100,None,9,0,false,Bottom,0,false,0,false,0,,100\n",
        "1,1,1,LevelUpTrigger,2\n2,1,2,Decelerate,\n");
    const Obj o = &Character("Zirireve_Player", kPlayerRole, 5);
    Add(o, o, 1);
    // Level 5 holds two full pairs of levels; the odd level is dropped.
    EXPECT_EQ(Role(o).LevelUpCount, 2);
    EXPECT_EQ(Layers(o, 2), 2);
    EXPECT_EQ(Status::GetStatus(o, 1)->m_ExtrasStatusID, 2);
    // Already held: only the missing layers are added.
    Role(o).Level = 6;
    // Called directly with the status already held, as no new add takes place. Level 6 asks for
    // three layers and two exist, so one is added; adding all three again would give five.
    Status::RoleStatusAdd(o, Kind::LevelUpTrigger, Status::GetStatus(o, 1));
    EXPECT_EQ(Layers(o, 2), 3);
}

TEST_F(AddingStatuses, PassiveSkillStatusesAreAlwaysNewAndClearedByTheirSkill) {
    ZN_NEEDS_FACING_TEST();
    Statuses(kTemplates, kFunctions, kEvents);
    // The empty item in "2||6" is passed over, so skill 31 brings two statuses and not three.
    WriteTable("PassiveSkills", "ID,Name,CharStatusIDs\n31,Guard,2||6\n32,Rage,1\n");
    const Obj o = &Monster();
    Status::AddStatusForPassiveSkill(o, 31, 0);
    Status::AddStatusForPassiveSkill(o, 31, 0);
    Status::AddStatusForPassiveSkill(o, 32, 0);
    // Skill 31 run twice gives four records and skill 32 one more. Added in the ordinary way,
    // statuses 2 and 6 would have refreshed their existing records.
    ASSERT_EQ(Records(o).size(), 5u);
    EXPECT_EQ(Records(o)[0]->PassiveSkillID, 31);
    Status::ClearCharStatusAboutPassiveSkill(o, {31});
    // The cleared records are counted after a frame has run, which also gives the remaining record
    // a chance to count down.
    Frames(1);
    ASSERT_EQ(Records(o).size(), 1u);
    EXPECT_EQ(Records(o)[0]->MoldeID, 1);
    // Passive records never count down.
    EXPECT_EQ(Records(o)[0]->m_CurLastTime, 10);
}

TEST_F(AddingStatuses, AnAddTimeRowNamingNoKindIsLeftOut) {
    ZN_NEEDS_FACING_TEST();
    // Announced before the tables are loaded, so the warning is expected whenever it is logged.
    log.Expect("names no status function");
    Statuses(
        "1,Patience,60,false,,0,0,0,true,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n"
        "2,Slow,10,false,,0,0,0,false,100,None,1,0,false,Bottom,0,false,0,false,0,,100\n",
        "1,1,1,AddStatusTime,Frost,5,1,\n2,2,1,AddStatusTime,Decelerate,2,0.5,\n3,1,2,Decelerate,\n");
    const Obj o = &Monster();
    Add(o, o, 1);
    // "Frost" is no status function. Its row is dropped with a warning, and the other row gives 2
    // + 10 + 5 = 17.
    EXPECT_NO_THROW(Add(o, o, 2));
    const auto slow = Status::GetStatus(o, 2);
    ASSERT_TRUE(slow);
    EXPECT_EQ(slow->m_CurLastTime, 2 + 1.5f * 10);  // the good row still lengthens it
    EXPECT_TRUE(log.Saw("names no status function"));
}

TEST_F(AddingStatuses, AStackingAttackBuffAddsATenthOfTheBaseAttackPerLayer) {
    ZN_NEEDS_FACING_TEST();
    Statuses("8,Fury,30,true,,0,0,0,true,100,None,5,0,false,Bottom,0,false,0,false,0,,100\n");
    WriteTable("StatusAttributeScale", "ID,OwnerID,AttackPerent\n1,8,0.1\n");
    const Obj o = &Monster();
    auto& role = Role(o);
    // The attributes have to be calculated before the first add, because the check on the next
    // line and the layers both start from the base attack.
    role.FightAttribute = Model::Logic::LPlayerStatus::RecalculateRoleAttribute(Holder(o).RoleStatus, &Holder(o), 0);
    ASSERT_EQ(role.FightAttribute->Attack, 50);  // the slime's base attack
    std::vector<int> attack;
    for (int i = 0; i < 3; ++i) {
        Add(o, o, 8);
        attack.push_back(role.FightAttribute->Attack);
    }
    EXPECT_EQ(Layers(o, 8), 3);
    // Each layer adds 0.1 * 50 = 5, taken from the base attack. Were the tenth taken from the
    // current value, the second layer would already reach 60.5.
    EXPECT_EQ(attack, (std::vector<int>{55, 60, 65}));
}

// A bought status lands on the heroine as its own caster and its price is taken whatever the purse holds; an id
// without a status row costs nothing.
TEST_F(AddingStatuses, ABoughtStatusCostsItsPriceWhateverThePurseHolds) {
    Statuses(kTemplates, kFunctions, kEvents);
    const Obj hero = &Player();
    // The event is given no character, so the role is entered in the global list just as for the
    // scripted skill events.
    Model::DAL::StatusManager::Instance().GStatus->RoleStatusList.push_back(Holder(hero).RoleStatus);
    Role(hero).Gold = 10;
    // The parameters are the status id and then the price.
    const auto buy = [](std::vector<std::string> params) {
        auto e = std::make_shared<Model::Logic::OneEvent>();
        e->Name = Model::Entity::GameEventType::BuyBuffer;
        e->Params = std::move(params);
        Model::Logic::EventManager::ExcuteEvent(e);
    };
    buy({"99", "30"});
    EXPECT_DOUBLE_EQ(Role(hero).Gold, 10);
    buy({"2", "30"});
    // 10 - 30 = -20: the gold may go below zero, and the status is still given.
    EXPECT_DOUBLE_EQ(Role(hero).Gold, -20);
    const auto bought = Status::GetStatus(hero, 2);
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->StatusCaster.Get(), hero.Get());
}

}  // namespace
}  // namespace zn::test
