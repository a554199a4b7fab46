// The world map in the shipped game: the teleport stones of the creek wake when Kessra steps on them, and at
// either the map opens in its teleport mode on the other, draws the line to it and takes her there. From the
// battle page the map opens to look: one finger pans it inside the gate, two fingers zoom it between 20 and 120,
// and get away takes her back to the rest point. The label at the top names the block she is in.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"
#include "support/TestWindow.h"
#include "ui/AppUI.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/pages/Page_MaxMap.h"
#include "ui/pages/PropInfoBoxWindow.h"
#include "world/DoorObj.h"
#include "world/GateController.h"

using Model::DAL::StatusManager;
using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

namespace {

class WorldMap : public ::testing::Test {
protected:
    void SetUp() override {
        log.Expect("Materials/");
        ASSERT_TRUE(zn::test::OpenShotWindowWhenAsked());
        ASSERT_TRUE(zn::test::LoadShippedMainScene(0));
        ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek"));
        StatusManager::Instance().GStatus->GameModel = Model::Entity::GameModelType::Story;
        StatusManager::Instance().GStatus->ID = "SaveGameStatus_WorldMap";
        // A new game greets her with the card of her first equipment; the interaction key puts it away.
        if (AppUI::PropInfoBoxWindow()->Owner().ActiveInHierarchy()) zn::test::Tap(zn::Key::R, 5);
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        zn::Runtime::Quit();
    }

    static zn::SceneObject& Heroine() { return *LPlayerStatus::GetCurrentPlayer(); }
    static void Put(float x) {
        Heroine().SetPosition({x, 0.1f, 0});
        zn::Runtime::Frames(30);
    }
    static Page_MaxMap* Map() {
        auto* page = AppUI::Instance->GetPage<Page_MaxMap>();
        return page && page->Owner().ActiveInHierarchy() ? page : nullptr;
    }
    static zn::Camera& MapCamera() { return *Map()->MaxMapCamera; }
    static int Step(const char* name) {
        zn::SceneObject* obj = zn::Scene::Find(name);
        const DoorObj* door = obj ? obj->GetComponent<DoorObj>() : nullptr;
        return door ? door->CurrentStep : -100;
    }
    static std::string MiniMapText() {
        auto* label = AppUI::Instance->Owner().GetComponentInChildren<Control_MiniMap>();
        return label && label->TextMapName ? label->TextMapName->text : "";
    }
    static zn::Vec2 ScreenMiddle() {
        const zn::IVec2 size = zn::Window::Size();
        return {size.x / 2.f, size.y / 2.f};
    }
    // Two fingers move apart (or together) by `step` pixels a frame for `frames` frames.
    static void Pinch(float step, int frames) {
        const zn::Vec2 c = ScreenMiddle();
        float half = 100;
        zn::Input::InjectTouchDown(1, {c.x - half, c.y});
        zn::Input::InjectTouchDown(2, {c.x + half, c.y});
        zn::Runtime::Frame();
        for (int i = 0; i < frames; ++i) {
            half += step;
            zn::Input::InjectTouchMove(1, {c.x - half, c.y});
            zn::Input::InjectTouchMove(2, {c.x + half, c.y});
            zn::Runtime::Frame();
        }
        zn::Input::InjectTouchUp(1, {c.x - half, c.y});
        zn::Input::InjectTouchUp(2, {c.x + half, c.y});
        zn::Runtime::Frames(2);
    }
    static void Shot(const char* name) { zn::test::KeepShot(name); }

    zn::test::UserFolder user;
    zn::test::LogWatch log;
};

TEST_F(WorldMap, AtAWokenTeleportStoneTheMapTakesHerToTheOther) {
    EXPECT_EQ(Step("WarpDoor_CreekWest"), 0);
    Put(19.2f);
    // The gate wakes its far objects once the camera has come to her.
    EXPECT_TRUE(zn::test::RunUntil([] { return Step("WarpDoor_CreekLedges") == 1; }, 600))
        << "the stone on the ledges wakes";
    // With one stone awake there is nowhere to go.
    zn::test::Tap(zn::Key::R, 5);
    EXPECT_EQ(Map(), nullptr);
    Put(-6);
    EXPECT_TRUE(zn::test::RunUntil([] { return Step("WarpDoor_CreekWest") == 1; }, 600));
    zn::Runtime::Frames(30);

    zn::test::Tap(zn::Key::R, 5);
    ASSERT_NE(Map(), nullptr) << "the stone's tip opens the map, not " << zn::test::TopPage();
    EXPECT_TRUE(Map()->CanTransmit);
    ASSERT_TRUE(Map()->sourcePoint && Map()->targetPoint);
    EXPECT_EQ(Map()->sourcePoint->Name(), "TransmissionPoint_CreekWest") << "she stands at the west stone";
    EXPECT_EQ(Map()->targetPoint->Name(), "TransmissionPoint_CreekLedges") << "the first choice lies to the right";
    ASSERT_TRUE(Map()->lineRenderer);
    EXPECT_EQ(Map()->lineRenderer->PositionCount(), 2);
    EXPECT_FLOAT_EQ(Map()->lineRenderer->GetPosition(1).x, Map()->targetPoint->Position().x);
    EXPECT_TRUE(Model::Logic::LGame::IsStop);
    Shot("map-0-teleport.png");

    // Up tries the left first, where nothing lies: the choice stays.
    zn::test::TapObject(Map()->BtnUpTranPoint->Owner());
    EXPECT_EQ(Map()->targetPoint->Name(), "TransmissionPoint_CreekLedges");
    zn::test::TapObject(Map()->BtnTran->Owner());
    zn::Runtime::Frames(2);
    EXPECT_EQ(Map(), nullptr) << "travelling closes the map";
    EXPECT_FALSE(Page_MaxMap::IsShow);
    ASSERT_TRUE(zn::test::RunUntil([] { return std::abs(Heroine().Position().x - 19.2f) < 1; }, 600))
        << "she arrives at the stone on the ledges, not at " << Heroine().Position().x;
    zn::Runtime::Frames(30);
    EXPECT_FALSE(Model::Logic::LGame::IsStop);
}

TEST_F(WorldMap, FromTheBattlePageItPansAndZoomsInsideTheGateAndGetsHerAway) {
    Put(-2.5f);  // the rest point lights: get away leads to it
    ASSERT_TRUE(zn::test::RunUntil([] { return Step("rest__1000011") == 1; }, 600));
    Put(30);
    ASSERT_TRUE(zn::test::RunUntil([] { return MiniMapText().find("The Clefts") != std::string::npos; }, 120))
        << "the label names the block: " << MiniMapText();
    zn::test::Tap(zn::Key::Tab, 5);
    ASSERT_NE(Map(), nullptr) << "Tab opens the map";
    EXPECT_FALSE(Map()->CanTransmit);
    EXPECT_FALSE(Map()->BtnTran->Owner().ActiveSelf());
    EXPECT_TRUE(Map()->BtnGetAway->Owner().ActiveSelf());
    EXPECT_FALSE(Map()->BtnGetAwayDisable->Owner().ActiveSelf()) << "the creek lets her get away";
    EXPECT_NEAR(MapCamera().Owner().Position().x, Heroine().Position().x, 1e-3f) << "centred on her";
    Shot("map-1-view.png");

    // Two fingers apart zoom in one step a frame down to 20, together out up to 120.
    Pinch(6, 60);
    EXPECT_FLOAT_EQ(MapCamera().orthographicSize, 20);
    Pinch(-0.5f, 120);
    EXPECT_FLOAT_EQ(MapCamera().orthographicSize, 120);
    const zn::Rect area = LMapStatus::GateObjController->GetMapArea();
    const float h = MapCamera().orthographicSize, a = MapCamera().Aspect();
    EXPECT_FLOAT_EQ(MapCamera().Owner().Position().y, area.y + area.height - h) << "too tall a view sits high";
    EXPECT_FLOAT_EQ(MapCamera().Owner().Position().x, area.x + area.width - a * h) << "too wide a view sits right";
    Pinch(6, 110);
    const float zoomed = MapCamera().orthographicSize;
    ASSERT_FLOAT_EQ(zoomed, 20);

    // One finger drags the map: the view goes the other way, and never past the gate's edge.
    const float before = MapCamera().Owner().Position().x;
    const zn::Vec2 c = ScreenMiddle();
    zn::Input::InjectTouchDown(1, c);
    zn::Runtime::Frame();
    for (int i = 1; i <= 5; ++i) {
        zn::Input::InjectTouchMove(1, {c.x + 10 * i, c.y});
        zn::Runtime::Frame();
    }
    zn::Input::InjectTouchUp(1, {c.x + 50, c.y});
    zn::Runtime::Frames(2);
    EXPECT_LT(MapCamera().Owner().Position().x, before) << "dragging right shows what lies left";
    for (int i = 0; i < 200; ++i) {
        zn::Input::InjectKey(zn::Key::J, true);
        zn::Runtime::Frame();
    }
    zn::Input::InjectKey(zn::Key::J, false);
    zn::Runtime::Frames(2);
    const float westEdge = area.x + MapCamera().Aspect() * zoomed;
    EXPECT_FLOAT_EQ(MapCamera().Owner().Position().x, westEdge) << "the map key pans to the west edge and stops";
    // A finger dragging on against the edge: no drawn frame shows what lies past it.
    zn::Input::InjectTouchDown(1, c);
    zn::Runtime::Frame();
    for (int i = 1; i <= 5; ++i) {
        zn::Input::InjectTouchMove(1, {c.x + 20 * i, c.y});
        zn::Runtime::Frame();
        EXPECT_FLOAT_EQ(MapCamera().Owner().Position().x, westEdge) << "frame " << i << " of the drag";
    }
    zn::Input::InjectTouchUp(1, {c.x + 100, c.y});
    zn::Runtime::Frames(2);

    // Get away asks, then takes her to the lit rest point.
    zn::test::TapObject(Map()->BtnGetAway->Owner());
    ASSERT_TRUE(DialogBoxWindow::IsShow);
    auto* box = AppUI::Instance->GetWindow<DialogBoxWindow>();
    zn::test::TapObject(box->BtnSubmit->Owner());
    zn::Runtime::Frames(2);
    EXPECT_EQ(Map(), nullptr);
    ASSERT_TRUE(zn::test::RunUntil([] { return std::abs(Heroine().Position().x - -2.5f) < 1; }, 600))
        << "she is at the rest point, not at " << Heroine().Position().x;
    EXPECT_TRUE(zn::test::RunUntil([] { return MiniMapText().find("West Bank") != std::string::npos; }, 120));
}

}  // namespace
