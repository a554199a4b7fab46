// Scripted rows in the first gate: gold given with its notice, the old creek gate refused without its key with
// the key hint, and opened with it, which uses the key up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "support/PlayFixture.h"
#include "ui/AppUI.h"
#include "ui/Windows/HintBoxWindow.h"
#include "ui/Windows/NotificationBoxWindow.h"
#include "world/DoorObj.h"
#include "world/GateController.h"

namespace {

using Model::Entity::GameEventType;
using Model::Logic::LPlayerStatus;

// The test gives the key by this number but spends it through the name Key_Rusty, so both must
// mean the same prop.
constexpr int kRustyKey = 600;

class KeyAndGoldPlay : public zn::test::PlayFixture {
protected:
    // Sums Num over each matching entry, so a key split over two entries of 1 counts as 2, and no
    // entry at all gives 0.
    static int Keys() {
        int n = 0;
        for (const auto& p : LPlayerStatus::GetCurrentPlayerStatus()->PropsList)
            n += p->PropID == kRustyKey ? p->Num : 0;
        return n;
    }
};

TEST_F(KeyAndGoldPlay, GoldComesWithItsNoticeAndTheCreekGateWantsItsKey) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    zn::Runtime::Frames(30);
    auto& record = *LPlayerStatus::GetCurrentPlayerStatus();
    // Read before the event, so the check is on the gain of 50 and not on what a new game starts
    // with.
    const double gold = record.Gold;
    RunEvent(GameEventType::GetGold, {"50"});
    EXPECT_DOUBLE_EQ(record.Gold, gold + 50);
    auto* bottom = AppUI::Instance->GetWindow<NotificationBoxWindow>("BottomNotificationBox");
    ASSERT_NE(bottom, nullptr);
    EXPECT_TRUE(bottom->Owner().ActiveSelf());
    // Only this part of the notice has to match; a failure prints the whole text.
    EXPECT_NE(bottom->LbMsg->text.find("+50##"), std::string::npos) << bottom->LbMsg->text;
    zn::Runtime::Frames(10);
    Shot("gold-notice");

    zn::SceneObject* gateObj = Model::Logic::LMapStatus::GateObjController->FindObj("Door_CreekGate").Get();
    ASSERT_NE(gateObj, nullptr);
    DoorObj& door = *gateObj->GetComponent<DoorObj>();
    const int closed = door.CurrentStep;
    // The refusal below means something only if she holds no key yet.
    ASSERT_EQ(Keys(), 0);
    RunEvent(GameEventType::UseKey, {"Key_Rusty", "Door_CreekGate", "1"});
    auto* hint = AppUI::Instance->GetWindow<HintBoxWindow>();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->Owner().ActiveSelf());
    EXPECT_EQ(hint->LbMsg->text, "You need the right key.");
    // The refused try must leave the door at the step it had before.
    EXPECT_EQ(door.CurrentStep, closed);
    zn::Runtime::Frames(10);
    Shot("key-refused");

    RunEvent(GameEventType::GetProps, {std::to_string(kRustyKey), "1"});
    ASSERT_EQ(Keys(), 1);
    // The arguments are those of the refused try, so the key she now holds makes the difference.
    RunEvent(GameEventType::UseKey, {"Key_Rusty", "Door_CreekGate", "1"});
    EXPECT_EQ(door.CurrentStep, 1);
    EXPECT_EQ(Keys(), 0);
    // The checks are done by now; these frames only let the picture show the gate after its
    // change.
    zn::Runtime::Frames(60);
    Shot("creek-gate-open");
}

}  // namespace
