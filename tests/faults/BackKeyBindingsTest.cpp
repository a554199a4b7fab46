// The back key may also be bound to the key that opens a page from play (the key settings offer it). One press
// then opens the page; the next press closes it, and the page stays closed: the press that closed it does not open
// it again a frame later.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Model/DAL/OtherStatusManager.h"
#include "Model/Entity/InputCode.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/Logic/gate/LGame.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "support/PlayFixture.h"

namespace zn::test {
namespace {

using Model::Entity::InputCode;

class BackKeyBindings : public PlayFixture {};

void BindToTheBackKey(InputCode code) {
    auto& status = *Model::DAL::OtherStatusManager::Instance().OtherStatus;
    status.Plan0Mapping.Set(code, "Escape");
    status.KeyCodeList.clear();
    status.SetHandlePlan(0);
}

TEST_F(BackKeyBindings, ThePressThatClosesTheMapDoesNotOpenItAgain) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    Runtime::Frames(30);
    BindToTheBackKey(InputCode::MiniMap);
    Tap(Key::Escape, 10);
    ASSERT_EQ(TopPage(), "Page_MaxMap");
    Tap(Key::Escape, 30);
    EXPECT_EQ(TopPage(), "Page_BattleUI");
    EXPECT_FALSE(Model::Logic::LGame::IsUIOpen);
    // And the next press opens it again, as the binding asks.
    Tap(Key::Escape, 10);
    EXPECT_EQ(TopPage(), "Page_MaxMap");
}

}  // namespace
}  // namespace zn::test
