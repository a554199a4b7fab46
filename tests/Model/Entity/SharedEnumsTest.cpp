/*
 * Pins the shared enumerations through the engine's name lookup: how many members each large one
 * has, the numbers of selected members, and how text is parsed back into a value.
 */
#include <gtest/gtest.h>

#include "Model/Entity/CampType.h"
#include "Model/Entity/CompareType.h"
#include "Model/Entity/GameEventType.h"
#include "Model/Entity/GateModelType.h"
#include "Model/Entity/GateObjectType.h"
#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Entity/ModelType.h"
#include "Model/Entity/NPCActionType.h"
#include "Model/Entity/ParmaEventType.h"
#include "Model/Entity/PlatformType.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/Entity/SystemParams.h"

using namespace Model::Entity;

// Rows name these kinds by member name, so the names and their numbers are part of the data format.
TEST(SharedEnums, NamesAndNumbersReadBothWays) {
    EXPECT_EQ(zn::EnumName(StatusFuncType::Total), "Total");
    // Despite its name, Total is an ordinary member and not a count: its number is 118 while the
    // enumeration has 149 members.
    EXPECT_EQ(static_cast<int>(StatusFuncType::Total), 118);
    // The counts catch a member added or dropped anywhere in these enumerations, which the single
    // numbers below would miss. They say nothing of the highest number: GateObjectType has 27
    // members, yet NPC is 225.
    EXPECT_EQ(zn::InfoOf<StatusFuncType>().Members().size(), 149u);
    EXPECT_EQ(zn::InfoOf<GameEventType>().Members().size(), 155u);
    EXPECT_EQ(zn::InfoOf<ParmaEventType>().Members().size(), 107u);
    EXPECT_EQ(zn::InfoOf<GateObjectType>().Members().size(), 27u);
    EXPECT_EQ(zn::InfoOf<SystemParams>().Members().size(), 23u);
    EXPECT_EQ(zn::InfoOf<InputCode>().Members().size(), 30u);

    GateObjectType kind{};
    ASSERT_TRUE(zn::ParseEnum("NPC", kind));
    EXPECT_EQ(static_cast<int>(kind), 225);
    InputCode code{};
    // Text made of digits is read as the member's number, so "28" gives the member whose name is
    // Dodge.
    ASSERT_TRUE(zn::ParseEnum("28", code));
    EXPECT_EQ(zn::EnumName(code), "Dodge");
    EXPECT_EQ(zn::EnumName(KeyPressType::None), "None");
    EXPECT_EQ(static_cast<int>(CampType::NonStandPoint), 10);
    EXPECT_EQ(static_cast<int>(GateModelType::GateObjDeath), 18);
    EXPECT_EQ(static_cast<int>(ModelType::Gate), 19);
    EXPECT_EQ(static_cast<int>(PlatformType::brimlow), 5);
    EXPECT_EQ(static_cast<int>(CompareType::NotBeContained), 10);
    EXPECT_EQ(static_cast<int>(NPCActionType::Stand), 1);
    EXPECT_EQ(static_cast<int>(ParmaEventType::HPChange), 3);
    GameEventType e{};
    EXPECT_FALSE(zn::ParseEnum("warpgate", e));
    // Letter case counts unless the third argument is true; the same text that failed above now
    // finds WarpGate.
    ASSERT_TRUE(zn::ParseEnum("warpgate", e, true));
    EXPECT_EQ(e, GameEventType::WarpGate);
}
