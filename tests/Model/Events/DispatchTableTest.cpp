#include <gtest/gtest.h>

#include "Model/Entity/GameEventType.h"
#include "Model/Logic/events/EventManager.h"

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
