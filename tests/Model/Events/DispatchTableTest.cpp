#include <gtest/gtest.h>

#include "Model/Entity/GameEventType.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/events/OneEvent.h"
#include "support/LogWatch.h"

using Model::Entity::GameEventType;
using Model::Logic::EventManager;

// Every event type has its entry, and only ChoosableRewards is registered without a handler: a row of any type
// must reach a handler or the logged failure, never a silent gap.
TEST(DispatchTable, RegistersEveryEventTypeWithOneHandlerlessEntry) {
    const auto& pool = EventManager::_EventPool();
    const auto& members = ZnEnumInfo(GameEventType{}).Members();
    ASSERT_EQ(members.size(), 155u);
    EXPECT_EQ(pool.size(), members.size());
    for (const auto& m : members) {
        const auto type = static_cast<GameEventType>(m.value);
        const auto it = pool.find(type);
        ASSERT_NE(it, pool.end()) << m.name;
        EXPECT_EQ(it->second == nullptr, type == GameEventType::ChoosableRewards) << m.name;
    }
}

TEST(DispatchTable, ChecksOnlyDeductionProps) {
    const auto& checks = EventManager::_EventCheckPool();
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks.begin()->first, GameEventType::DeductionProps);
    EXPECT_NE(checks.begin()->second, nullptr);
}

// The types whose handlers have no effect run without a word, with any parameters and no sender.
TEST(DispatchTable, TheHandlersWithoutEffectRunSilently) {
    zn::test::LogWatch log;
    for (int type : {38,  43,  54,  71,  82,  92,  95,  96,  99,  102, 103, 104, 105,
                     106, 107, 110, 114, 115, 117, 118, 122, 127, 128, 129, 130, 146}) {
        auto e = std::make_shared<Model::Logic::OneEvent>();
        e->Name = static_cast<GameEventType>(type);
        e->Params.assign(20, "");
        EventManager::ExcuteEvent(e);
        EXPECT_TRUE(log.Lines().empty()) << type;
    }
}
