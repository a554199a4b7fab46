// The items lying west of the start of the first gate, taken with the interaction key alone: a tap takes the ore,
// a hold sells the other for a fifth of its price, the blade on sale shows a price she cannot pay in red and stays
// when she taps it, and crystal gold flies to her once she can draw it in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Model/InstanceModel/IMObjectBase.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerPropsStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/input/Input.h"
#include "engine/render/Renderers.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"
#include "support/TestWindow.h"
#include "ui/AppUI.h"
#include "ui/Windows/HintBoxWindow.h"
#include "ui/pages/PropInfoBoxWindow.h"

namespace {

using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

constexpr int kOre = 700;

class PickUpPlay : public ::testing::Test {
protected:
    void SetUp() override {
        zn::Window::RequestResolution(1280, 720, false);
        log.Expect("Materials/");
        zn::test::ExpectUnbuiltOfAGateRun(log);
        if (std::getenv("ZN_SHOT_DIR")) {
            ASSERT_TRUE(zn::test::OpenTestWindow(1280, 720));
        }
        ASSERT_TRUE(zn::test::LoadShippedMainScene(0));
        ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek"));
        player = LPlayerStatus::GetCurrentPlayer();
        role = LPlayerStatus::GetCurrentPlayerStatus();
        ASSERT_TRUE(player && role);
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        zn::Runtime::Quit();
    }
    // Walks left until the item card shows the item.
    bool WalkTo(const char* item) {
        zn::SceneObject* target = zn::Scene::Find(item);
        if (!target) return false;
        zn::Input::InjectKey(zn::Key::A, true);
        const bool reached = zn::test::RunUntil(
            [target] {
                const PropInfoBoxWindow* box = AppUI::PropInfoBoxWindow();
                return box && box->TargetObj.Get() == target;
            },
            600);
        zn::Input::InjectKey(zn::Key::A, false);
        zn::Runtime::Frames(20);
        const PropInfoBoxWindow* box = AppUI::PropInfoBoxWindow();
        return reached && box && box->TargetObj.Get() == target;
    }
    static void Shot(const char* name) {
        const char* dir = std::getenv("ZN_SHOT_DIR");
        if (!dir) return;
        zn::Runtime::Frames(1, true);
        zn::Window::SaveScreenshot(std::string(dir) + "/" + name);
    }
    static bool Taken(const char* name) {
        const auto s =
            LMapStatus::FindObjectStatus<Model::InstanceModel::IMObjectBase>(std::string("props_") + name, "");
        return s && s->IsTrigger;
    }

    zn::test::UserFolder user;
    zn::test::LogWatch log;
    zn::Ref<zn::SceneObject> player;
    std::shared_ptr<Model::InstanceModel::IMRole> role;
};

TEST_F(PickUpPlay, ATapTakesAHoldSellsForAFifthAndAPriceSheCannotPayIsRed) {
    const int ores = Model::Logic::LPlayerPropsStatus::GetPropNum(kOre);
    ASSERT_TRUE(WalkTo("Ore_Take"));
    Shot("pickup_card.png");
    zn::test::Tap(zn::Key::R, 5);
    EXPECT_EQ(zn::Scene::Find("Ore_Take"), nullptr);
    EXPECT_EQ(Model::Logic::LPlayerPropsStatus::GetPropNum(kOre), ores + 1);
    EXPECT_TRUE(Taken("Ore_Take"));

    ASSERT_TRUE(WalkTo("Ore_Sell"));
    const double gold = role->Gold;
    zn::Input::InjectKey(zn::Key::R, true);
    zn::Runtime::Frames(40);
    Shot("pickup_hold.png");
    zn::Runtime::Frames(50);
    zn::Input::InjectKey(zn::Key::R, false);
    zn::Runtime::Frames(2);
    EXPECT_EQ(zn::Scene::Find("Ore_Sell"), nullptr);
    EXPECT_DOUBLE_EQ(role->Gold, gold + 2) << "a fifth of 10";
    EXPECT_EQ(Model::Logic::LPlayerPropsStatus::GetPropNum(kOre), ores + 1) << "sold, not taken";
    EXPECT_TRUE(Taken("Ore_Sell"));

    ASSERT_TRUE(WalkTo("Blade_OnSale"));
    Shot("pickup_price.png");
    const zn::SceneObject* price = zn::Scene::Find("Blade_OnSale")->FindChild("StoreUI/DiamonText");
    ASSERT_NE(price, nullptr);
    const auto* label = price->GetComponent<zn::TextLabel>();
    EXPECT_EQ(label->text, "500");
    EXPECT_FLOAT_EQ(label->color.r, 1);
    EXPECT_FLOAT_EQ(label->color.g, 0);
    zn::test::Tap(zn::Key::R, 5);
    EXPECT_NE(zn::Scene::Find("Blade_OnSale"), nullptr) << "she cannot pay it";
    EXPECT_TRUE(AppUI::Instance->GetWindow<HintBoxWindow>()->Owner().ActiveSelf());
    EXPECT_FALSE(Taken("Blade_OnSale"));
    role->Gold = 600;
    zn::Runtime::Frames(2);
    EXPECT_FLOAT_EQ(label->color.r, 0.5294118f) << "blue once she can";
}

TEST_F(PickUpPlay, CrystalGoldFliesToHerOnceSheCanDrawItIn) {
    zn::SceneObject* gold = zn::Scene::Find("Gold_West_1");
    ASSERT_NE(gold, nullptr);
    const float lying = gold->Position().x;
    zn::Input::InjectKey(zn::Key::A, true);
    zn::test::RunUntil([this] { return player->Position().x < -6.5f; }, 600);
    zn::Input::InjectKey(zn::Key::A, false);
    zn::Runtime::Frames(60);
    ASSERT_NE(zn::Scene::Find("Gold_West_1"), nullptr);
    EXPECT_NEAR(gold->Position().x, lying, 0.05f) << "without the enhancement it stays";

    const double before = role->Gold;
    role->CanAbsorbGold = true;
    zn::Runtime::Frames(8);
    EXPECT_GT(gold->Position().x, lying + 0.1f) << "on its way";
    Shot("pickup_gold.png");
    EXPECT_TRUE(zn::test::RunUntil([] { return zn::Scene::Find("Gold_West_1") == nullptr; }, 240));
    EXPECT_GT(role->Gold, before);
}

}  // namespace
