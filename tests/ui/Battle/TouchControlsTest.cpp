#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "Model/DAL/OtherStatusManager.h"
#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/Logic/input/TouchManager.h"
#include "engine/core/Paths.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UiRect.h"
#include "platform/PlatformSdk.h"
#include "ui/RegisterUi.h"
#include "ui/UiRootFixture.h"
#include "ui/controls/Control_TouchImageButton.h"
#include "ui/pages/Control_TouchOperating.h"

using namespace zn;
using Model::Entity::InputCode;
using Model::Entity::KeyPressType;
using Model::Logic::TouchManager;

namespace {

// The pad's touch area in the lower left with its base and arrow, and the ten buttons on the right.
class TouchControls : public uitest::UiRootTest {
protected:
    void SetUp() override {
        UiRootTest::SetUp();
        ::RegisterUiComponents();
        SceneObject& pad = Place(SceneObject::Create("TouchOperating", rootObject), {500, 500}, {900, 900});
        pad.AddComponent<Image>().SetAlpha(0);
        touch = &pad.AddComponent<Control_TouchOperating>();
        pad.AddComponent<Control_DirectionTouch>();
        SceneObject& signal = SceneObject::Create("Signal", &pad);
        touch->Signal = signal.AddComponent<Image>();
        UiRect::Of(signal).SetSizeDelta({200, 200});
        SceneObject& arrow = SceneObject::Create("RightSignal", &pad);
        arrow.AddComponent<Image>().catchesPointer = false;
        touch->RightSignal = UiRect::Of(arrow);
        arrow.SetActive(false);

        Ref<SceneObject>* buttons[] = {&touch->Attack1, &touch->Attack2, &touch->Jump, &touch->Sprint, &touch->AddLife,
                                       &touch->OpenUI,  &touch->OpenMap, &touch->FWQ1, &touch->FWQ2};
        float x = 1100;
        for (Ref<SceneObject>* b : buttons) {
            SceneObject& o = Place(SceneObject::Create("Button", rootObject), {x, 150}, {70, 70});
            o.AddComponent<Image>();
            *b = o;
            x += 80;
        }
        SceneObject& pick = Place(SceneObject::Create("PickUp", rootObject), {1500, 400}, {100, 100});
        touch->PickUp = pick.AddComponent<Image>();
        pick.AddComponent<Control_TouchImageButton>();
        Start();
    }

    static SceneObject& Place(SceneObject& o, Vec2 position, Vec2 size) {
        UiRect& r = UiRect::Of(o);
        r.SetAnchors(Vec2(0), Vec2(0));
        r.SetAnchoredPosition(position);
        r.SetSizeDelta(size);
        return o;
    }
    static Vec2 Mid(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
    static Vec2 Centre(const SceneObject& o) { return Mid(UiRect::Find(o)->ScreenRect()); }
    // A window point at the pad's centre plus an offset in canvas units.
    Vec2 PadPoint(Vec2 offset) const {
        const Rect r = UiRect::Find(touch->Signal->Owner())->ScreenRect();
        return Mid(r) + offset * (r.width / 200.f);
    }
    Vec2 PadPointAt(float degrees, float distance = 100) const {
        const float rad = degrees * 3.14159265f / 180.f;
        return PadPoint({distance * std::cos(rad), distance * std::sin(rad)});
    }
    static KeyPressType State(InputCode code) { return TouchManager::GetTouch(code); }
    void ExpectHeld(InputCode held) {
        for (InputCode d : {InputCode::Right, InputCode::Up, InputCode::Left, InputCode::Down})
            if (d != held) {
                EXPECT_EQ(State(d), KeyPressType::Up) << static_cast<int>(d);
            }
    }

    Control_TouchOperating* touch = nullptr;
};

}  // namespace

TEST_F(TouchControls, EachSectorHoldsItsDirectionAndTurnsTheArrow) {
    struct Case {
        float degrees;
        InputCode held;
        float arrow;
    };
    // The upper edge of each sector belongs to it.
    const Case cases[] = {{0, InputCode::Right, 0},     {45, InputCode::Right, 0},   {46, InputCode::Up, 90},
                          {135, InputCode::Up, 90},     {180, InputCode::Left, 180}, {-135, InputCode::Left, 180},
                          {-134, InputCode::Down, 270}, {-45, InputCode::Down, 270}, {-44, InputCode::Right, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        // The pad reads the point as it converts it, so the check runs on the handler itself.
        PointerEvent e;
        e.position = PadPointAt(c.degrees);
        touch->InETCCheck(e);
        EXPECT_EQ(State(c.held), KeyPressType::Down);
        ExpectHeld(c.held);
        EXPECT_TRUE(touch->RightSignal->Owner().ActiveSelf());
        EXPECT_NEAR(touch->RightSignal->Owner().LocalEuler().z, c.arrow, 1e-3f);
        Runtime::Frames(2);
    }
    // Offsets on the exact diagonals pin each sector's edges.
    const std::pair<Vec2, InputCode> edges[] = {{{100, 100}, InputCode::Right}, {{-100, 100}, InputCode::Up},
                                                {{-100, 0}, InputCode::Left},   {{-100, -100}, InputCode::Left},
                                                {{100, -100}, InputCode::Down}, {{0, 100}, InputCode::Up}};
    for (const auto& [offset, held] : edges) {
        SCOPED_TRACE(testing::Message() << offset.x << "," << offset.y);
        PointerEvent e;
        e.position = PadPoint(offset);
        touch->InETCCheck(e);
        EXPECT_EQ(State(held), KeyPressType::Down);
        ExpectHeld(held);
        Runtime::Frames(2);
    }
    // A touch at the very centre holds Right.
    PointerEvent centre;
    centre.position = PadPoint({0, 0});
    touch->InETCCheck(centre);
    EXPECT_EQ(State(InputCode::Right), KeyPressType::Down);
}

TEST_F(TouchControls, APadTouchHoldsReleasesAndWorksBesideAButton) {
    Input::InjectTouchDown(1, PadPointAt(0));
    Runtime::Frame();
    EXPECT_TRUE(touch->CanInETCPointer);
    // The table aged the Down after the frame's work.
    EXPECT_EQ(State(InputCode::Right), KeyPressType::Press);
    EXPECT_FLOAT_EQ(touch->Signal->GetColor().a, 0.6f);

    // A second finger on Jump while the first holds Right.
    Input::InjectTouchDown(2, Centre(*touch->Jump));
    Runtime::Frame();
    EXPECT_EQ(State(InputCode::Jump), KeyPressType::Press);
    EXPECT_EQ(State(InputCode::Right), KeyPressType::Press);

    // Sliding into the upper sector: Up goes down and Right up in the same event.
    Input::InjectTouchMove(1, PadPointAt(90));
    Input::InjectTouchMove(1, PadPointAt(95));
    Runtime::Frame();
    EXPECT_EQ(State(InputCode::Up), KeyPressType::Press);
    EXPECT_EQ(State(InputCode::Right), KeyPressType::None);
    EXPECT_NEAR(touch->RightSignal->Owner().LocalEuler().z, 90, 1e-3f);

    Input::InjectTouchUp(2, Centre(*touch->Jump));
    Input::InjectTouchUp(1, PadPointAt(95));
    Runtime::Frame();
    EXPECT_EQ(State(InputCode::Jump), KeyPressType::None);
    EXPECT_EQ(State(InputCode::Up), KeyPressType::None);
    EXPECT_FALSE(touch->RightSignal->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(touch->Signal->GetColor().a, 0.5f);
}

TEST_F(TouchControls, OtherFingersNeverReleaseTheSteeringFingersDirection) {
    Input::InjectTouchDown(1, PadPointAt(0));
    Runtime::Frame();
    EXPECT_EQ(State(InputCode::Right), KeyPressType::Press);
    // Jump and attack with two more fingers, one after the other, then both lifted.
    Input::InjectTouchDown(2, Centre(*touch->Jump));
    Runtime::Frame();
    Input::InjectTouchDown(3, Centre(*touch->Attack1));
    Runtime::Frame();
    EXPECT_EQ(State(InputCode::Jump), KeyPressType::Press);
    EXPECT_EQ(State(InputCode::Attack1), KeyPressType::Press);
    EXPECT_EQ(State(InputCode::Right), KeyPressType::Press);
    Input::InjectTouchUp(2, Centre(*touch->Jump));
    Input::InjectTouchUp(3, Centre(*touch->Attack1));
    Runtime::Frame();
    EXPECT_EQ(State(InputCode::Jump), KeyPressType::None);
    EXPECT_EQ(State(InputCode::Attack1), KeyPressType::None);
    EXPECT_EQ(State(InputCode::Right), KeyPressType::Press);

    // A fourth finger lands in the pad's area beyond reach, drags there and lifts.
    Input::InjectTouchDown(4, PadPoint({-400, 400}));
    Runtime::Frame();
    EXPECT_EQ(State(InputCode::Right), KeyPressType::Press);
    EXPECT_TRUE(touch->CanInETCPointer);
    Input::InjectTouchMove(4, PadPoint({-390, 390}));
    Runtime::Frame();
    Input::InjectTouchUp(4, PadPoint({-390, 390}));
    Runtime::Frame();
    EXPECT_EQ(State(InputCode::Right), KeyPressType::Press);
    EXPECT_TRUE(touch->RightSignal->Owner().ActiveSelf());
    // A fifth within reach neither steers nor releases.
    Input::InjectTouchDown(5, PadPointAt(180));
    Runtime::Frame();
    Input::InjectTouchUp(5, PadPointAt(180));
    Runtime::Frame();
    EXPECT_EQ(State(InputCode::Right), KeyPressType::Press);
    EXPECT_EQ(State(InputCode::Left), KeyPressType::None);

    // The steering finger still steers, and its lift releases.
    Input::InjectTouchMove(1, PadPointAt(90));
    Runtime::Frame();
    EXPECT_EQ(State(InputCode::Up), KeyPressType::Press);
    Input::InjectTouchUp(1, PadPointAt(90));
    Runtime::Frame();
    EXPECT_EQ(State(InputCode::Up), KeyPressType::None);
    EXPECT_FALSE(touch->RightSignal->Owner().ActiveSelf());
    // Then any finger within reach steers again.
    Input::InjectTouchDown(6, PadPointAt(-90));
    Runtime::Frame();
    EXPECT_EQ(State(InputCode::Down), KeyPressType::Press);
}

TEST_F(TouchControls, AMoveRecordsItsDirectionDownAgainOnceThatAgedToPress) {
    Input::InjectTouchDown(1, PadPointAt(0));
    Runtime::Frame();
    EXPECT_EQ(State(InputCode::Right), KeyPressType::Press);
    // Kept as it plays: each move within the sector toggles the held state and records Up for the others.
    PointerEvent e;
    e.pointerId = 1;
    e.position = PadPointAt(10);
    touch->OnETCPointerMove(e);
    EXPECT_EQ(State(InputCode::Right), KeyPressType::Down);
    touch->OnETCPointerMove(e);
    EXPECT_EQ(State(InputCode::Right), KeyPressType::Press);
    ExpectHeld(InputCode::Right);
    // Another finger's move is not the steering finger's.
    e.pointerId = 2;
    touch->OnETCPointerMove(e);
    EXPECT_EQ(State(InputCode::Right), KeyPressType::Press);
}

TEST_F(TouchControls, ATouchBeyondReachLeavesThePadAlone) {
    Input::InjectTouchDown(1, PadPoint({301, 0}));
    Runtime::Frame();
    EXPECT_FALSE(touch->CanInETCPointer);
    Input::InjectTouchMove(1, PadPoint({50, 0}));
    Input::InjectTouchMove(1, PadPoint({60, 0}));
    Runtime::Frame();
    Input::InjectTouchUp(1, PadPoint({60, 0}));
    Runtime::Frame();
    for (InputCode d : {InputCode::Right, InputCode::Up, InputCode::Left, InputCode::Down})
        EXPECT_EQ(State(d), KeyPressType::None) << static_cast<int>(d);

    // Exactly 300 still engages it.
    PointerEvent e;
    e.position = PadPoint({0, 300});
    touch->OnETCPointerDown(e);
    EXPECT_TRUE(touch->CanInETCPointer);
    EXPECT_EQ(State(InputCode::Up), KeyPressType::Down);
}

TEST_F(TouchControls, LeavingTheAreaReleasesAllAndTheDragPicksAgain) {
    Input::InjectTouchDown(1, PadPointAt(180));
    Runtime::Frame();
    EXPECT_EQ(State(InputCode::Left), KeyPressType::Press);
    // The pointer leaves the pad's area (the toolkit's exit, forwarded by the area).
    PointerEvent out;
    out.pointerId = 1;
    out.position = PadPoint({-460, 0});
    touch->GetComponent<Control_DirectionTouch>()->OnPointerExit(out);
    for (InputCode d : {InputCode::Right, InputCode::Up, InputCode::Left, InputCode::Down})
        EXPECT_EQ(State(d), KeyPressType::Up) << static_cast<int>(d);
    EXPECT_FALSE(touch->RightSignal->Owner().ActiveSelf());
    EXPECT_TRUE(touch->CanInETCPointer);
    Runtime::Frame();
    // The same drag goes on and holds a direction again.
    Input::InjectTouchMove(1, PadPointAt(-90));
    Runtime::Frame();
    EXPECT_EQ(State(InputCode::Down), KeyPressType::Press);
    EXPECT_TRUE(touch->RightSignal->Owner().ActiveSelf());
}

TEST_F(TouchControls, EveryButtonRecordsItsCode) {
    const std::pair<Ref<SceneObject>, InputCode> buttons[] = {{touch->Attack1, InputCode::Attack1},
                                                              {touch->Attack2, InputCode::Attack2},
                                                              {touch->Jump, InputCode::Jump},
                                                              {touch->Sprint, InputCode::Dodge},
                                                              {touch->AddLife, InputCode::ShortcutUsed},
                                                              {touch->OpenUI, InputCode::UIOpen},
                                                              {touch->OpenMap, InputCode::MiniMap},
                                                              {touch->FWQ1, InputCode::Skill1},
                                                              {touch->FWQ2, InputCode::Skill2},
                                                              {touch->PickUp->Owner(), InputCode::GameInteraction}};
    touch->SetInteraction(std::make_shared<Sprite>());
    for (const auto& [button, code] : buttons) {
        SCOPED_TRACE(static_cast<int>(code));
        EXPECT_EQ(touch->CodeOf(*button), code);
        // A real touch on it records the code, and lifting the finger releases it.
        Input::InjectTouchDown(1, Centre(*button));
        Runtime::Frame();
        EXPECT_EQ(State(code), KeyPressType::Press);
        Input::InjectTouchUp(1, Centre(*button));
        EXPECT_EQ(State(code), KeyPressType::Press);
        Runtime::Frame();
        EXPECT_EQ(State(code), KeyPressType::None);
    }
    EXPECT_EQ(touch->CodeOf(*rootObject), InputCode::None);
    // The six round buttons hit only on solid parts of their pictures.
    EXPECT_EQ(touch->Jump->GetComponent<Image>()->alphaHitThreshold, 0.3f);
    EXPECT_EQ(touch->OpenMap->GetComponent<Image>()->alphaHitThreshold, 0.f);
}

TEST_F(TouchControls, ReleasingAButtonPutsItBackAtOnce) {
    Input::InjectTouchDown(1, Centre(*touch->FWQ2));
    Runtime::Frame();
    EXPECT_EQ(State(InputCode::Skill2), KeyPressType::Press);
    EXPECT_EQ(touch->FWQ2->GetComponent<Image>()->GetColor(), Color(1, 0.9372549f, 0.69411767f, 1));
    EXPECT_GT(touch->FWQ2->LocalScale().x, 1.f);
    Input::InjectTouchUp(1, Centre(*touch->FWQ2));
    Runtime::Frame();
    EXPECT_EQ(touch->FWQ2->LocalScale(), Vec3(1));
    EXPECT_EQ(touch->FWQ2->GetComponent<Image>()->GetColor(), Color::White());
    Runtime::Frames(20);
    EXPECT_EQ(touch->FWQ2->LocalScale(), Vec3(1));
}

TEST_F(TouchControls, HidingTheInteractButtonDropsAHeldInteraction) {
    auto icon = std::make_shared<Sprite>();
    touch->SetInteraction(icon);
    EXPECT_TRUE(touch->PickUp->Owner().ActiveSelf());
    EXPECT_EQ(touch->PickUp->sprite, icon);
    Input::InjectTouchDown(1, Centre(touch->PickUp->Owner()));
    Runtime::Frame();
    EXPECT_EQ(State(InputCode::GameInteraction), KeyPressType::Press);
    touch->SetInteraction(nullptr);
    EXPECT_FALSE(touch->PickUp->Owner().ActiveSelf());
    EXPECT_EQ(State(InputCode::GameInteraction), KeyPressType::None);
}

// A menu that hides the battle page while fingers hold a button and the pad: no lift reaches the hidden controls,
// so hiding them lets go, and nothing stays held for the play that follows the menu.
TEST_F(TouchControls, HidingTheControlsWhileFingersHoldThemLetsGo) {
    Input::InjectTouchDown(1, PadPointAt(0));
    Input::InjectTouchDown(2, Centre(*touch->Attack2));
    Runtime::Frame();
    ASSERT_EQ(State(InputCode::Right), KeyPressType::Press);
    ASSERT_EQ(State(InputCode::Attack2), KeyPressType::Press);
    // The interact button's hiding already dropped its hold; a bound key that takes the interaction up meanwhile
    // keeps it when the controls hide.
    touch->SetInteraction(std::make_shared<Sprite>());
    Input::InjectTouchDown(3, Centre(touch->PickUp->Owner()));
    Runtime::Frame();
    touch->SetInteraction(nullptr);
    TouchManager::SetTouch(InputCode::GameInteraction, KeyPressType::Press);

    touch->Owner().SetActive(false);
    EXPECT_EQ(State(InputCode::Attack2), KeyPressType::Up);
    for (InputCode d : {InputCode::Right, InputCode::Up, InputCode::Left, InputCode::Down})
        EXPECT_EQ(State(d), KeyPressType::Up) << static_cast<int>(d);
    EXPECT_EQ(State(InputCode::GameInteraction), KeyPressType::Press);
    EXPECT_EQ(touch->Attack2->LocalScale(), Vec3(1)) << "the button looks let go";
    EXPECT_FALSE(touch->RightSignal->Owner().ActiveSelf());
    EXPECT_FALSE(touch->CanInETCPointer);
    Runtime::Frame();
    EXPECT_EQ(State(InputCode::Attack2), KeyPressType::None);
    EXPECT_EQ(State(InputCode::Right), KeyPressType::None);

    // Shown again, the controls work as before: the next touch steers and presses afresh.
    touch->Owner().SetActive(true);
    Input::InjectTouchUp(1, PadPointAt(0));
    Runtime::Frame();
    Input::InjectTouchDown(4, PadPointAt(180));
    Runtime::Frame();
    EXPECT_EQ(State(InputCode::Left), KeyPressType::Press);
}

namespace {

// Reads an input code's state in each frame, as the player controller does.
class StateProbe : public Component {
public:
    InputCode code{};
    std::vector<int>* seen = nullptr;
    void OnFrame() override { seen->push_back(static_cast<int>(TouchManager::GetTouch(code))); }
};

// The default keyboard bindings, read into a folder of the test's own.
class KeysAndTouches : public TouchControls {
protected:
    void SetUp() override {
        user = std::filesystem::temp_directory_path() / ("zn-keystouch-" + std::to_string(::getpid()));
        std::filesystem::create_directories(user);
        Paths::SetUser(user);
        PlatformSdk::WriteAblePath = user.string() + "/";
        Model::DAL::OtherStatusManager::Instance().Read();
        Model::DAL::OtherStatusManager::Instance().OtherStatus->SetHandlePlan(0);
        TouchControls::SetUp();
    }
    void TearDown() override {
        TouchControls::TearDown();
        std::filesystem::remove_all(user);
    }
    static Key KeyOf(InputCode code) {
        for (const auto& mapping : Model::DAL::OtherStatusManager::Instance().OtherStatus->KeyCodeList)
            if (mapping->Code == code && mapping->InputList)
                for (const auto& item : *mapping->InputList)
                    if (item->Type == Model::InstanceModel::InputType::Key) return item->KeyCode;
        return Key::None;
    }
    // The states the player controller reads within each frame over a press of three frames and a release,
    // from the first frame that sees the press. A key reaches the table at the end of the frame that reads it,
    // a touch within its frame, so their traces start one frame apart.
    static std::string Trace(InputCode code, const std::function<void(bool)>& press) {
        std::vector<int> seen;
        auto& probe = SceneObject::Create("Probe").AddComponent<StateProbe>();
        probe.code = code;
        probe.seen = &seen;
        for (int i = 0; i < 8; ++i) {
            if (i == 0 || i == 3) press(i == 0);
            Runtime::Frame();
        }
        SceneObject::DestroyNow(probe.Owner());
        std::string t;
        size_t i = 0;
        while (i < seen.size() && seen[i] == static_cast<int>(KeyPressType::None)) ++i;
        for (size_t n = 0; i < seen.size() && n < 5; ++i, ++n) t += std::to_string(seen[i]) + " ";
        return t;
    }
    std::filesystem::path user;
};

}  // namespace

TEST_F(KeysAndTouches, AButtonAndItsKeyRecordTheSameCode) {
    touch->SetInteraction(std::make_shared<Sprite>());
    const std::pair<Ref<SceneObject>, InputCode> buttons[] = {{touch->Attack1, InputCode::Attack1},
                                                              {touch->Attack2, InputCode::Attack2},
                                                              {touch->Jump, InputCode::Jump},
                                                              {touch->Sprint, InputCode::Dodge},
                                                              {touch->AddLife, InputCode::ShortcutUsed},
                                                              {touch->OpenUI, InputCode::UIOpen},
                                                              {touch->OpenMap, InputCode::MiniMap},
                                                              {touch->FWQ1, InputCode::Skill1},
                                                              {touch->FWQ2, InputCode::Skill2},
                                                              {touch->PickUp->Owner(), InputCode::GameInteraction}};
    for (const auto& [button, code] : buttons) {
        SCOPED_TRACE(static_cast<int>(code));
        const Key key = KeyOf(code);
        ASSERT_NE(key, Key::None);
        const Vec2 at = Centre(*button);
        const std::string byTouch =
            Trace(code, [&](bool down) { down ? Input::InjectTouchDown(1, at) : Input::InjectTouchUp(1, at); });
        const std::string byKey = Trace(code, [&](bool down) { Input::InjectKey(key, down); });
        EXPECT_EQ(byKey, byTouch);
        EXPECT_NE(byTouch.find(std::to_string(static_cast<int>(KeyPressType::Press))), std::string::npos);
    }
    // The pad's four directions against their keys.
    const std::pair<float, InputCode> directions[] = {
        {0, InputCode::Right}, {90, InputCode::Up}, {180, InputCode::Left}, {-90, InputCode::Down}};
    for (const auto& [degrees, code] : directions) {
        SCOPED_TRACE(static_cast<int>(code));
        const Key key = KeyOf(code);
        ASSERT_NE(key, Key::None);
        const Vec2 at = PadPointAt(degrees);
        const std::string byTouch =
            Trace(code, [&](bool down) { down ? Input::InjectTouchDown(1, at) : Input::InjectTouchUp(1, at); });
        const std::string byKey = Trace(code, [&](bool down) { Input::InjectKey(key, down); });
        EXPECT_EQ(byKey, byTouch);
        EXPECT_NE(byTouch.find(std::to_string(static_cast<int>(KeyPressType::Press))), std::string::npos);
    }
}
