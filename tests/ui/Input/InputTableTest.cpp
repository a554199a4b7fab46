/*
 * Writes touch states into TouchManager and checks what InputManager::HaveInput then answers. A
 * written Down turns into a held state by itself at the next frame, and an Up is cleared after
 * one, so the tests depend on where zn::Runtime::Frame stands between a write and a read.
 * HaveInput also filters: a state may be stored and still not be reported.
 */
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/input/InputManager.h"
#include "Model/Logic/input/TouchManager.h"
#include "ui/UiRootFixture.h"

using Model::Entity::InputCode;
using Model::Entity::KeyPressType;
using Model::Logic::InputManager;
using Model::Logic::TouchManager;
using uitest::UiRootTest;

namespace {

class InputTableTest : public UiRootTest {
protected:
    void SetUp() override {
        UiRootTest::SetUp();
        log.Expect("LPlayerStatus::GetCurrentPlayerStatus");
        Start();
    }
    // Down, Press and Up answers for a code, as a reader asks them.
    static std::string Reads(InputCode code) {
        std::string s;
        s += InputManager::HaveInput(code, KeyPressType::Down, false) ? "D" : "-";
        s += InputManager::HaveInput(code, KeyPressType::Press, false) ? "P" : "-";
        s += InputManager::HaveInput(code, KeyPressType::Up, false) ? "U" : "-";
        return s;
    }
};

}  // namespace

TEST_F(InputTableTest, APressIsDownForItsFrameThenHeldUntilTheReleaseWhichLastsOneFrame) {
    EXPECT_EQ(TouchManager::GetTouch(InputCode::Jump), KeyPressType::None);
    EXPECT_EQ(Reads(InputCode::Jump), "---");
    TouchManager::SetTouch(InputCode::Jump, KeyPressType::Down);
    EXPECT_EQ(Reads(InputCode::Jump), "DP-");
    zn::Runtime::Frame();
    EXPECT_EQ(Reads(InputCode::Jump), "-P-");
    EXPECT_EQ(InputManager::HaveInput(InputCode::Jump, KeyPressType::None, false), true);  // reads like Press
    zn::Runtime::Frame();
    // Two frames after the press the state is still held; only this Up ends it.
    TouchManager::SetTouch(InputCode::Jump, KeyPressType::Up);
    EXPECT_EQ(Reads(InputCode::Jump), "--U");
    zn::Runtime::Frame();
    EXPECT_EQ(Reads(InputCode::Jump), "---");
    EXPECT_EQ(TouchManager::GetTouch(InputCode::Jump), KeyPressType::None);
}

// The table holds one state per code, so the Up replaces the Down and no reader ever sees the
// press.
TEST_F(InputTableTest, TheLaterOfTwoWritesInOneFrameWins) {
    TouchManager::SetTouch(InputCode::Dodge, KeyPressType::Down);
    TouchManager::SetTouch(InputCode::Dodge, KeyPressType::Up);
    EXPECT_EQ(Reads(InputCode::Dodge), "--U");
}

TEST_F(InputTableTest, NothingReadsDuringAGateChangeAndAttacksNeedAWeapon) {
    for (InputCode code : {InputCode::Attack1, InputCode::Attack2, InputCode::Skill1})
        TouchManager::SetTouch(code, KeyPressType::Down);
    EXPECT_EQ(Reads(InputCode::Attack1), "---");  // no player, so no weapon
    EXPECT_EQ(Reads(InputCode::Attack2), "---");
    EXPECT_EQ(Reads(InputCode::Skill1), "DP-");
    // The Down is still stored from above, so the empty answer comes from the gate change alone.
    Model::Logic::LMapStatus::InGateChange = true;
    EXPECT_EQ(Reads(InputCode::Skill1), "---");
}
