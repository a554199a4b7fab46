/*
 * Injects raw key, pad and focus events and checks that the bindings in the settings record turn
 * them into the same down, held and up states that a touch control gives. An event is injected
 * first and takes effect in the next zn::Runtime::Frame, after which the code can be read. The
 * last test follows a held key further, into the selection of a menu.
 */
#include "Model/DAL/OtherStatusManager.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/Logic/input/InputManager.h"
#include "Model/Logic/input/TouchManager.h"
#include "engine/core/Time.h"
#include "ui/UiRootFixture.h"
#include "ui/controls/Control_ListViewItem.h"
#include "ui/controls/Control_PressToMove.h"

using Model::Entity::InputCode;
using Model::Entity::KeyPressType;
using Model::InstanceModel::InputItem;
using Model::InstanceModel::InputItemList;
using Model::InstanceModel::InputType;
using Model::InstanceModel::KeyMapping;
using Model::Logic::InputManager;
using uitest::UiRootTest;

namespace {

// The pad events must carry the same id that InjectPadAdded announced.
constexpr int kPad = 7;

// Only a key is resolved to a KeyCode here; buttons and axes are told apart by their name. Invert
// selects the negative side of an axis.
std::shared_ptr<InputItem> Binding(InputType type, InputCode code, const std::string& name, bool invert = false) {
    auto item = std::make_shared<InputItem>();
    item->Type = type;
    item->Code = code;
    item->Name = name;
    item->Invert = invert;
    if (type == InputType::Key) item->KeyCode = zn::Input::KeyFromName(name);
    return item;
}

// The bindings of a keyboard-and-pad plan, as the settings record holds them.
class KeyFeedTest : public UiRootTest {
protected:
    void SetUp() override {
        UiRootTest::SetUp();
        log.Expect("Sound::PlayUISoundClip");
        log.Expect("LPlayerStatus::GetCurrentPlayerStatus");
        Start();
        auto status = std::make_shared<Model::InstanceModel::IMOtherStatus>();
        // Gives one code several sources. Right and Left share AxisX, and only the inverted flag
        // on Left separates the two directions.
        auto map = [&](InputCode code, std::vector<std::shared_ptr<InputItem>> items) {
            status->KeyCodeList.push_back(
                std::make_shared<KeyMapping>(code, std::make_shared<InputItemList>(std::move(items))));
        };
        map(InputCode::Right, {Binding(InputType::Key, InputCode::Right, "RightArrow"),
                               Binding(InputType::Axis, InputCode::Right, "AxisX")});
        map(InputCode::Left, {Binding(InputType::Key, InputCode::Left, "LeftArrow"),
                              Binding(InputType::Axis, InputCode::Left, "AxisX", true)});
        map(InputCode::UIEnter, {Binding(InputType::Key, InputCode::UIEnter, "Return"),
                                 Binding(InputType::Button, InputCode::UIEnter, "JoystickButton0")});
        Model::DAL::OtherStatusManager::Instance().OtherStatus = status;
        zn::Input::InjectPadAdded(kPad, "pad");
        // Lets the new pad be taken in before a test sends anything from it.
        zn::Runtime::Frame();
    }
    // Down, Press and Up answers, as the readers of the next frame see them.
    static std::string Reads(InputCode code) {
        std::string s;
        s += InputManager::HaveInput(code, KeyPressType::Down, false) ? "D" : "-";
        s += InputManager::HaveInput(code, KeyPressType::Press, false) ? "P" : "-";
        s += InputManager::HaveInput(code, KeyPressType::Up, false) ? "U" : "-";
        return s;
    }
    // Runs the frame before each reading, so the first entry already shows events injected just
    // before the call. Three frames of a held key give "DP- -P- -P-".
    static std::string Trace(InputCode code, int frames) {
        std::string t;
        for (int i = 0; i < frames; ++i) {
            zn::Runtime::Frame();
            t += (i ? " " : "") + Reads(code);
        }
        return t;
    }
};

}  // namespace

TEST_F(KeyFeedTest, AKeyDrivesItsCodeLikeATouchControl) {
    zn::Input::InjectKey(zn::Key::RightArrow, true);
    EXPECT_EQ(Trace(InputCode::Right, 3), "DP- -P- -P-");
    zn::Input::InjectKey(zn::Key::RightArrow, false);
    EXPECT_EQ(Trace(InputCode::Right, 2), "--U ---");
}

// The table keeps one state per code, so writing both events in one frame would lose the press.
// The release is put off to the following frame instead.
TEST_F(KeyFeedTest, APressAndReleaseWithinOneFrameIsNotLost) {
    zn::Input::InjectKey(zn::Key::Return, true);
    zn::Input::InjectKey(zn::Key::Return, false);
    EXPECT_EQ(Trace(InputCode::UIEnter, 3), "DP- --U ---");
    // Two taps in two frames: both are seen, one after the other.
    zn::Input::InjectKey(zn::Key::Return, true);
    zn::Input::InjectKey(zn::Key::Return, false);
    zn::Runtime::Frame();
    zn::Input::InjectKey(zn::Key::Return, true);
    zn::Input::InjectKey(zn::Key::Return, false);
    // No frame has run since the second tap, so this still shows the first. Over the five frames
    // the readings are press, release, press, release, nothing: the second press waits until the
    // first release has been seen.
    EXPECT_EQ(Reads(InputCode::UIEnter), "DP-");
    EXPECT_EQ(Trace(InputCode::UIEnter, 4), "--U DP- --U ---");
}

TEST_F(KeyFeedTest, PadButtonsAndAxisDirectionsFeedTheSameCodes) {
    zn::Input::InjectPadAxis(kPad, zn::PadAxis::AxisX, -0.8f);
    EXPECT_EQ(Trace(InputCode::Left, 2), "DP- -P-");
    // At -0.8 only the inverted binding answers; the plain one on the same axis must stay silent.
    EXPECT_EQ(Reads(InputCode::Right), "---");
    zn::Input::InjectPadAxis(kPad, zn::PadAxis::AxisX, 0.3f);  // within the dead zone
    EXPECT_EQ(Trace(InputCode::Left, 1), "--U");
    EXPECT_EQ(Reads(InputCode::Right), "---");
    zn::Input::InjectPadButton(kPad, 0, true);
    EXPECT_EQ(Trace(InputCode::UIEnter, 1), "DP-");
}

TEST_F(KeyFeedTest, LosingTheFocusReleasesEveryHeldCode) {
    zn::Input::InjectKey(zn::Key::RightArrow, true);
    zn::Input::InjectPadButton(kPad, 0, true);
    zn::Runtime::Frames(3);
    // No release event was injected for the key or the button, so both Ups come from the loss of
    // focus itself.
    zn::Input::InjectFocusLost();
    zn::Runtime::Frame();
    EXPECT_EQ(Reads(InputCode::Right), "--U");
    EXPECT_EQ(Reads(InputCode::UIEnter), "--U");
    // Without a settings record nothing is bound, and nothing stays held.
    zn::Input::InjectKey(zn::Key::LeftArrow, true);
    zn::Runtime::Frame();
    EXPECT_EQ(Reads(InputCode::Left), "DP-");
    // The arrow is still down, but with its binding gone the code must be released, or it would
    // stay held with nothing left to end it.
    Model::DAL::OtherStatusManager::Instance().OtherStatus.reset();
    zn::Runtime::Frame();
    EXPECT_EQ(Reads(InputCode::Left), "--U");
}

TEST_F(KeyFeedTest, AHeldKeyMovesTheFocusThenRepeatsAtAThirdOfASecondThenEveryEighth) {
    zn::SceneObject& menu = zn::SceneObject::Create("Menu", rootObject);
    zn::SceneObject& items = zn::SceneObject::Create("Items", &menu);
    // Eight items leave room to spare: five moves from item0 end on item5, so it is not the end of
    // the row that stops them.
    for (int i = 0; i < 8; ++i)
        zn::SceneObject::Create("item" + std::to_string(i), &items).SetLocalPosition({100.f * i, 0, 0});
    auto& nav = menu.AddComponent<Control_PressToMove>();
    nav.ContentObj = &items;
    nav.SetFocus(true);
    zn::Runtime::Frame();
    std::vector<int> moves;
    // Set after the first frame, so that a selection made on gaining focus is not counted as a
    // move.
    nav.OnSelectedChanged = [&](zn::SceneObject&, zn::SceneObject*) {
        moves.push_back(static_cast<int>(zn::Time::FrameCount()));
    };
    zn::Input::InjectKey(zn::Key::RightArrow, true);
    // The number of the first frame that sees the key; the recorded frames are later made relative
    // to it.
    const int pressed = static_cast<int>(zn::Time::FrameCount()) + 1;
    zn::Runtime::Frames(45);
    zn::Input::InjectKey(zn::Key::RightArrow, false);
    // The next repeat would fall at 52, within these frames, so a repeat that outlived the release
    // would show up as an extra move.
    zn::Runtime::Frames(30);
    for (int& f : moves) f -= pressed;
    // The key is read at the end of the frame it went down in; the menu moves in the next one.
    EXPECT_EQ(moves, (std::vector<int>{1, 20, 28, 36, 44}));
    EXPECT_EQ(nav.GetSelectedItem()->Name(), "item5");
}
