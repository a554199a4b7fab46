// Life, energy and status events run from rows: heals with the reply bonus, damage, bosses that scripts never
// finish, status damage by layers and its keep-alive rules, energy bounds and clearing statuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/EventRecords.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/status/Status.h"
#include "Model/StatusHandlers/StatusHandlerFixture.h"
#include "characters/CharHPLock.h"
#include "characters/CharacterComponents.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "npc/AIContorller.h"
#include "support/LogWatch.h"

using Model::Entity::EGateGameEvent;
using Model::Entity::GameEventType;
using Model::Logic::EventManager;
using Model::Logic::OneEvent;

namespace zn::test {
namespace {

class LifeEvents : public StatusHandlerFixture {
protected:
    void SetUp() override {
        StatusHandlerFixture::SetUp();
        // A death runs its later steps by name.
        zn::RegisterEngineComponents();
        RegisterCharacterComponents();
    }
    void TearDown() override {
        Runtime::Quit();
        StatusHandlerFixture::TearDown();
    }

    // One row of the type with these parameters, as a table gives it (twenty cells), raised by `sender`.
    static void Run(GameEventType type, const std::vector<std::string>& params, SceneObject* sender = nullptr) {
        auto row = std::make_shared<EGateGameEvent>();
        row->EventName = type;
        std::string* cells[] = {&row->Paramet1, &row->Paramet2, &row->Paramet3, &row->Paramet4, &row->Paramet5};
        for (size_t i = 0; i < params.size(); ++i) *cells[i] = params[i];
        EventManager::ExcuteAllEvent(std::vector{row}, Ref<SceneObject>(sender));
    }
    // The same as a status's event: its owner status and the extra objects a status run passes.
    static void RunForStatus(GameEventType type, std::vector<std::string> params, SceneObject& sender, int status) {
        auto e = std::make_shared<OneEvent>();
        e->Name = type;
        e->Params = std::move(params);
        e->Sender = sender;
        e->MasterID = status;
        EventManager::ExcuteEvent(e);
    }
};

TEST_F(LifeEvents, ChangeHPHealsWithTheBonusHurtsByWholePointsAndNeverFinishesABoss) {
    const struct {
        const char* who;
        int life, limit;
        float bonus;
        std::vector<std::string> params;  // after the name
        int expected;
        bool dead, dying;
    } cases[] = {
        {"Slime", 100, 300, 0.2f, {"100", "0", "false"}, 220, false, false},  // 100 plus a fifth
        {"Slime", 290, 300, 0.2f, {"100", "0", "false"}, 300, false, false},  // only up to the limit
        {"Slime", 100, 300, 0, {"-30.7", "0", "false"}, 70, false, false},    // whole points only
        {"Slime", 100, 300, 0, {"0", "0.5", "false"}, 250, false, false},     // a share of the limit
        {"Slime", 100, 300, 0, {"-500", "", "true"}, 0, true, true},          // a monster dies
        {"Golem", 100, 300, 0, {"-500", "", "true"}, 0, false, false},        // a boss is neither flagged nor dies
        {"Slime", 100, 300, 0, {"-20", "", ""}, 80, false, false},            // empty cells read 0 and false
    };
    for (const auto& c : cases) {
        SceneObject& target = MakeCharacter(c.who, 0, c.life, c.limit);
        if (c.bonus > 0) Give(target, 1, Kind::ReplyPropAddPercent, {{std::to_string(c.bonus)}});
        std::vector<std::string> params{c.who};
        params.insert(params.end(), c.params.begin(), c.params.end());
        Run(GameEventType::ChangeHP, params);
        EXPECT_EQ(Role(target).CurHP, c.expected) << c.who << " " << c.params[0];
        EXPECT_EQ(Role(target).IsDead, c.dead) << c.who << " " << c.params[0];
        EXPECT_EQ(target.GetComponent<CharCtr>()->IsInDeading, c.dying) << c.who << " " << c.params[0];
        SceneObject::DestroyNow(target);
    }
    // An invincible character is not touched; a missing one is only reported.
    SceneObject& guarded = MakeCharacter("Slime", 0, 100, 300);
    Give(guarded, 2, Kind::Invincible, {{}});
    Run(GameEventType::ChangeHP, {"Slime", "-50"});
    EXPECT_EQ(Role(guarded).CurHP, 100);
    Run(GameEventType::ChangeHP, {"Nobody", "-50"});
    EXPECT_EQ(InfoLinesWith("ChangeHP Can not find Obj Nobody"), 1);
}

TEST_F(LifeEvents, StatusDamageCountsLayersAndHonoursTheKeepAliveRules) {
    SceneObject& slime = MakeCharacter("Slime", 0, 100, 100);
    auto burn = Give(slime, 30, Kind::Frozen, {{}}, 3);
    burn->InitDamage = 20;
    // (10 + 0.5 x 20) x 3 layers.
    RunForStatus(GameEventType::StatusHpChange, {"10", "0.5", "false"}, slime, 30);
    EXPECT_EQ(Role(slime).CurHP, 40);
    // Kept at 1 life: a lethal burn leaves it standing.
    RunForStatus(GameEventType::StatusHpChange, {"100", "0", "false", "true", "1"}, slime, 30);
    EXPECT_EQ(Role(slime).CurHP, 1);
    EXPECT_FALSE(slime.GetComponent<CharCtr>()->IsInDeading);
    // A status heal gets no reply bonus.
    Give(slime, 31, Kind::ReplyPropAddPercent, {{"0.5"}});
    RunForStatus(GameEventType::StatusHpChange, {"10", "0", "true"}, slime, 30);
    EXPECT_EQ(Role(slime).CurHP, 31);
    // Dead offset swallows a lethal change; in the death skill every hurt takes exactly one point.
    Give(slime, 32, Kind::DeadOffset, {{}});
    RunForStatus(GameEventType::StatusHpChange, {"1000", "0", "false"}, slime, 30);
    EXPECT_EQ(Role(slime).CurHP, 31);
    State(slime).m_IsInDeadSkill = true;
    RunForStatus(GameEventType::StatusHpChange, {"5", "0", "false"}, slime, 30);
    EXPECT_EQ(Role(slime).CurHP, 30);
    // A status that is not there fails the event and changes nothing.
    log.Expect("执行游戏事件出错");
    RunForStatus(GameEventType::StatusHpChange, {"5", "0", "false"}, slime, 99);
    EXPECT_EQ(Role(slime).CurHP, 30);
}

// Amounts far beyond any life, times the layers, count as the most there is instead of wrapping round.
TEST_F(LifeEvents, StatusAmountsBeyondAnyLifeCountAsTheMostThereIs) {
    const struct {
        std::vector<std::string> params;
        int expected;
    } cases[] = {
        {{"1000000000", "0", "true"}, 100},   // a huge heal fills life
        {{"1000000000", "0", "false"}, 0},    // a huge hurt is lethal
        {{"-2147483648", "0", "false"}, 50},  // a negative hurt does nothing
        {{"-2147483648", "0", "true"}, 0},    // a negative heal takes all there is
    };
    for (const auto& c : cases) {
        SceneObject& slime = MakeCharacter("Slime", 0, 50, 100);
        Give(slime, 30, Kind::Frozen, {{}}, 3);
        RunForStatus(GameEventType::StatusHpChange, c.params, slime, 30);
        EXPECT_EQ(Role(slime).CurHP, c.expected) << c.params[0] << " " << c.params[2];
        SceneObject::DestroyNow(slime);
    }
}

// A lethal status hurt on a monster with life steps left runs those steps and leaves it at 1 life, alive.
TEST_F(LifeEvents, ALethalStatusHurtRunsTheLifeStepsLeftAndKeepsTheMonsterStanding) {
    SceneObject& slime = MakeCharacter("Slime", 0, 60, 100);
    SceneObject& witness = MakeCharacter("Witness");
    auto& ai = slime.AddComponent<AIContorller>();
    ai.LimitHP = 0.5f;
    auto step = std::make_shared<EGateGameEvent>();
    step->EventName = GameEventType::LockCharHP;
    step->Paramet1 = "Witness";
    ai.HPStepEvents.push_back(step);
    Give(slime, 30, Kind::Frozen, {{}});
    RunForStatus(GameEventType::StatusHpChange, {"500", "0", "false"}, slime, 30);
    EXPECT_EQ(Role(slime).CurHP, 1);
    EXPECT_FALSE(slime.GetComponent<CharCtr>()->IsInDeading);
    EXPECT_TRUE(witness.GetComponent<CharHPLock>()) << "the life step's events ran";
    EXPECT_TRUE(ai.HPStepEvents.empty());
    // With the steps spent the next lethal hurt kills.
    RunForStatus(GameEventType::StatusHpChange, {"500", "0", "false"}, slime, 30);
    EXPECT_EQ(Role(slime).CurHP, 0);
    EXPECT_TRUE(slime.GetComponent<CharCtr>()->IsInDeading);
}

TEST_F(LifeEvents, EnergyStaysWithinItsLimitAndClearStatusEndsOnlyDebuffs) {
    SceneObject& player = MakePlayer();
    Role(player).FightAttribute->EnergyLimit = 100;
    Role(player).CurMP = 50;
    const struct {
        std::vector<std::string> params;
        double expected;
    } energy[] = {{{"30", "0"}, 80}, {{"0", "0.5"}, 100}, {{"-1000"}, 0}, {{"", "", "", ""}, 0}};
    for (const auto& c : energy) {
        Run(GameEventType::SelfChangeMP, c.params, &player);
        EXPECT_DOUBLE_EQ(Role(player).CurMP, c.expected) << c.params[0];
    }

    auto poison = Give(player, 40, Kind::Frozen, {{}});
    auto shield = Give(player, 41, Kind::Invincible, {{}});
    shield->resModel->isBuff = true;
    Run(GameEventType::ClearStatus, {""});
    EXPECT_EQ(poison->m_CurLastTime, 0);
    EXPECT_GT(shield->m_CurLastTime, 0);
}

// A status row's own time unless the event gives one; the heroine takes it when no object raised the event; an
// endless status keeps the first endless one it adds as its own.
TEST_F(LifeEvents, AddedStatusesTakeTheirTimeAndAnEndlessOwnerKeepsTheFirstEndlessOne) {
    WriteTable("CharStatusModel",
               "ID,Name,LastTime,SuccessScale,AddSuccessScale,isBuff\n50,Tick,8,100,100,false\n"
               "51,Aura,200000,100,100,true\n52,Glow,300000,100,100,true\n");
    const struct {
        std::vector<std::string> params;
        float time;
    } times[] = {{{"50", ""}, 8}, {{"50", "3"}, 3}, {{"50", "x"}, 8}};
    for (const auto& c : times) {
        SceneObject& slime = MakeCharacter("Slime");
        Run(GameEventType::AddStatus, c.params, &slime);
        const auto added = Status::GetStatus(Ref<SceneObject>(&slime), 50);
        ASSERT_TRUE(added) << c.params[1];
        EXPECT_FLOAT_EQ(added->m_CurLastTime, c.time) << c.params[1];
        SceneObject::DestroyNow(slime);
    }
    SceneObject& player = MakePlayer();
    Run(GameEventType::AddStatus, {"50"});
    EXPECT_TRUE(Status::GetStatus(Ref<SceneObject>(&player), 50));

    SceneObject& slime = MakeCharacter("Slime");
    auto endless = Give(slime, 30, Kind::Frozen, {{}});
    auto passing = Give(slime, 31, Kind::Frozen, {{}});
    RunForStatus(GameEventType::AddStatus, {"50"}, slime, 30);  // not endless: not kept
    EXPECT_EQ(endless->m_ExtrasStatusID, 0);
    RunForStatus(GameEventType::AddStatus, {"51"}, slime, 30);
    RunForStatus(GameEventType::AddStatus, {"52"}, slime, 30);  // the first stays
    EXPECT_EQ(endless->m_ExtrasStatusID, 51);
    EXPECT_EQ(passing->m_ExtrasStatusID, 0);
    EXPECT_TRUE(Status::GetStatus(Ref<SceneObject>(&slime), 52));
}

TEST_F(LifeEvents, DebuffsEndAllTogetherOrByTheirKindAndAnUnknownKindFails) {
    SceneObject& slime = MakeCharacter("Slime");
    auto frozen = Give(slime, 40, Kind::Frozen, {{}});
    auto slowed = Give(slime, 41, Kind::Decelerate, {{}});
    Run(GameEventType::ClearDebufferStatus, {"false", "Frozen"}, &slime);
    EXPECT_EQ(frozen->m_CurLastTime, 0);
    EXPECT_GT(slowed->m_CurLastTime, 0);
    log.Expect("执行游戏事件出错");
    Run(GameEventType::ClearDebufferStatus, {"false", "frozen"}, &slime);  // kinds are case-sensitive
    EXPECT_GT(slowed->m_CurLastTime, 0);
    Run(GameEventType::ClearDebufferStatus, {"false", ""}, &slime);
    EXPECT_GT(slowed->m_CurLastTime, 0);
    Run(GameEventType::ClearDebufferStatus, {"true", ""}, &slime);
    EXPECT_EQ(slowed->m_CurLastTime, 0);
}

// The character of a status's own life change comes with the event; the energy of a status without a skill turns
// into life while she carries the turning status, and an item's energy does so too.
TEST_F(LifeEvents, OwnLifeChangesTakeTheirCharacterAndEnergyTurnsIntoLifeWhereAStatusSaysSo) {
    SceneObject& slime = MakeCharacter("Slime", 0, 100, 300);
    auto e = std::make_shared<OneEvent>();
    e->Name = GameEventType::SelfChangeHP;
    e->Params = {"-50", "0.1", ""};  // 30 of its 300 back: 20 lost
    e->OtherPars.emplace_back(Ref<SceneObject>(&slime));
    EventManager::ExcuteEvent(e);
    EXPECT_EQ(Role(slime).CurHP, 80);

    SceneObject& player = MakePlayer();
    Role(player).FightAttribute->EnergyLimit = 100;
    Role(player).CurHP = 40;
    Role(player).CurMP = 10;
    Give(player, 60, Kind::ERChangeIntoLR, {{"15"}});
    auto plain = Give(player, 61, Kind::Frozen, {{}});
    RunForStatus(GameEventType::SelfChangeMP, {"30"}, player, 61);
    EXPECT_DOUBLE_EQ(Role(player).CurMP, 10);
    const int afterStatus = Role(player).CurHP;
    EXPECT_GT(afterStatus, 40);
    // A status cast by a skill gives energy.
    plain->CasterSkillID = 9;
    RunForStatus(GameEventType::SelfChangeMP, {"30"}, player, 61);
    EXPECT_DOUBLE_EQ(Role(player).CurMP, 40);
    EXPECT_EQ(Role(player).CurHP, afterStatus);
    // An item's energy turns too, whatever status it names.
    auto item = std::make_shared<OneEvent>();
    item->Name = GameEventType::SelfChangeMP;
    item->Params = {"30"};
    item->Sender = player;
    item->MasterID = 700;
    item->isPropEvent = true;
    EventManager::ExcuteEvent(item);
    EXPECT_DOUBLE_EQ(Role(player).CurMP, 40);
    EXPECT_GT(Role(player).CurHP, afterStatus);
}

// A change timed on a character that has gone since (killed, or left with its gate) has no one to change: it
// neither fails nor touches anyone else.
TEST_F(LifeEvents, AnOwnLifeChangeWhoseCharacterHasGoneChangesNothing) {
    zn::test::LogWatch log;
    SceneObject& slime = MakeCharacter("Slime", 0, 100, 300);
    SceneObject& player = MakePlayer();
    Role(player).CurHP = 40;
    auto e = std::make_shared<OneEvent>();
    e->Name = GameEventType::SelfChangeHP;
    e->Params = {"-50", "0.1", ""};
    e->OtherPars.emplace_back(Ref<SceneObject>(&slime));
    e->Sender = player;
    SceneObject::Destroy(slime);
    Runtime::Frame();
    EventManager::ExcuteEvent(e);
    EXPECT_EQ(Role(player).CurHP, 40);
    EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
}

// A record without its limits, as a damaged save may give one, fails each life and energy event instead of the game.
TEST_F(LifeEvents, ARecordWithoutItsLimitsFailsTheEventAndNotTheGame) {
    SceneObject& slime = MakeCharacter("Slime", 0, 40, 100);
    Give(slime, 30, Kind::Frozen, {{}});
    Role(slime).FightAttribute = nullptr;
    log.Expect("执行游戏事件出错");
    Run(GameEventType::ChangeHP, {"Slime", "-5", "0.5"});
    Run(GameEventType::SelfChangeMP, {"5", "0.5"}, &slime);
    RunForStatus(GameEventType::StatusHpChange, {"5", "0", "false"}, slime, 30);
    EXPECT_EQ(Role(slime).CurHP, 40);
    EXPECT_TRUE(log.Saw("fight attributes"));
}

TEST_F(LifeEvents, ScriptedDeathsAndTheLifeLock) {
    SceneObject& slime = MakeCharacter("Slime", 0, 100, 100);
    Run(GameEventType::LockCharHP, {"Slime"});
    Run(GameEventType::LockCharHP, {"Slime"});
    EXPECT_EQ(slime.GetComponents<CharHPLock>().size(), 1u);
    EXPECT_EQ(InfoLinesWith("没找到角色对象"), 0);
    Run(GameEventType::LockCharHP, {"Nobody"});
    EXPECT_EQ(InfoLinesWith("没找到角色对象Nobody"), 1);

    Run(GameEventType::CharDead, {"Slime"});
    EXPECT_EQ(Role(slime).CurHP, 0);
    EXPECT_TRUE(Role(slime).IsDead);
    EXPECT_TRUE(slime.GetComponent<CharCtr>()->IsInDeading);

    SceneObject& other = MakeCharacter("Slime2", 0, 100, 100);
    auto e = std::make_shared<OneEvent>();
    e->Name = GameEventType::TriggerCharDead;
    e->OtherPars.emplace_back(Ref<CharCtr>(other.GetComponent<CharCtr>()));
    EventManager::ExcuteEvent(e);
    EXPECT_EQ(Role(other).CurHP, 0);
    EXPECT_FALSE(Role(other).IsDead);
    EXPECT_TRUE(other.GetComponent<CharCtr>()->IsInDeading);
}

}  // namespace
}  // namespace zn::test
