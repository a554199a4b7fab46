// Life, energy and status events run from rows: heals with the reply bonus, damage, bosses that scripts never
// finish, status damage by layers and its keep-alive rules, energy bounds and clearing statuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/EventRecords.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/StatusHandlers/StatusHandlerFixture.h"
#include "characters/CharHPLock.h"
#include "characters/CharacterComponents.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"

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
