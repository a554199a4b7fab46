/*
 * Feeds events to the input state and checks what it reports after the next Runtime::Frame. Most
 * tests inject engine events directly, while the last three push SDL controller events, so that
 * the translation to numbered buttons and axes is covered as well. The pattern is the same in
 * both: queue the events, run one frame, then read. Down and up flags, typed text and wheel
 * movement last for that one frame; held keys and axis values stay until something changes them.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Check.h"
#include "engine/input/Input.h"
#include "engine/input/InputPrivate.h"
#include "engine/scene/Runtime.h"
#include "support/LogWatch.h"

using namespace zn;

TEST(Input, KeyPressedAndReleasedWithinOneFrameReadsDownAndUp) {
    test::LogWatch log;
    Input::InjectKey(Key::Space, true);
    Input::InjectKey(Key::Space, false);
    Runtime::Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    // The key is already up again, yet it reads as held for this frame, so code that looks only at
    // GetKey still notices the tap.
    EXPECT_TRUE(Input::GetKey(Key::Space));
    Runtime::Frame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    EXPECT_FALSE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
    EXPECT_TRUE(log.Unexpected().empty());
}

TEST(Input, HeldKeyIsDownOnlyInItsFirstFrame) {
    Input::InjectKey(Key::P, true);
    Runtime::Frame();
    // The name and the enum value reach the same key.
    EXPECT_TRUE(Input::GetKeyDown("P"));
    EXPECT_TRUE(Input::AnyKeyDown());
    Runtime::Frame();
    EXPECT_FALSE(Input::GetKeyDown(Key::P));
    EXPECT_TRUE(Input::GetKey(Key::P));
    // AnyKeyDown reports new presses, not held keys, so it goes false while P is still down.
    EXPECT_FALSE(Input::AnyKeyDown());
    // A repeated press while held changes nothing.
    Input::InjectKey(Key::P, true);
    Runtime::Frame();
    EXPECT_FALSE(Input::GetKeyDown(Key::P));
    Input::InjectKey(Key::P, false);
    Runtime::Frame();
    EXPECT_TRUE(Input::GetKeyUp(Key::P));
    EXPECT_FALSE(Input::GetKey(Key::P));
}

TEST(Input, KeyNamesReadBothWays) {
    const struct {
        const char* name;
        Key key;
    } cases[] = {{"Space", Key::Space},
                 {"Escape", Key::Escape},
                 {"F1", Key::F1},
                 {"P", Key::P},
                 {"Return", Key::Return},
                 {"KeypadEnter", Key::KeypadEnter},
                 {"A", Key::A},
                 {"Z", Key::Z},
                 {"Alpha0", Key::Alpha0},
                 {"Alpha9", Key::Alpha9},
                 {"Keypad7", Key::Keypad7},
                 {"UpArrow", Key::UpArrow},
                 {"LeftShift", Key::LeftShift},
                 {"LeftControl", Key::LeftControl},
                 {"Tab", Key::Tab},
                 {"JoystickButton12", Key::JoystickButton12}};
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(Input::KeyFromName(name), key) << name;
        // The table is checked in both directions, so the text for a key must be exactly the name
        // that reads back as that key.
        EXPECT_EQ(EnumName(key), name);
    }
    EXPECT_THROW(Input::KeyFromName("space"), Error);  // names are exact
    // An unknown name throws instead of reading as a key that is not pressed, so a misspelt
    // binding cannot go unnoticed.
    EXPECT_THROW(Input::GetKey("NoSuchKey"), Error);
}

TEST(Input, FocusLossReleasesKeysButtonsAndTouches) {
    Input::InjectPadAdded(7, "Pad");
    Input::InjectKey(Key::A, true);
    Input::InjectPadButton(7, 3, true);
    Input::InjectPadAxis(7, PadAxis::AxisX, 0.9f);
    Input::InjectMouseButton(0, true, {10, 10});
    Input::InjectTouchDown(1, {100, 100});
    Runtime::Frame();
    ASSERT_TRUE(Input::GetKey(Key::A));
    ASSERT_TRUE(Input::GetKey(Key::JoystickButton3));
    // The held mouse button counts as a touch beside the one finger, hence two.
    ASSERT_EQ(Input::TouchCount(), 2);

    // No release is injected for anything held here: losing focus must by itself let go of the
    // key, the pad button, the axis, the mouse and the finger.
    Input::InjectFocusLost();
    Runtime::Frame();
    EXPECT_TRUE(Input::GetKeyUp(Key::A));
    EXPECT_FALSE(Input::GetKey(Key::A));
    EXPECT_TRUE(Input::GetKeyUp(Key::JoystickButton3));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetAxis(PadAxis::AxisX), 0.f);
    // Ended touches stay listed for one last frame so that their end can be seen. Their phase is
    // Cancelled rather than Released, which lets a reader tell an interruption from a finger
    // lifted on purpose.
    ASSERT_EQ(Input::TouchCount(), 2);
    for (const Touch& t : Input::Touches()) {
        EXPECT_TRUE(t.releasedThisFrame);
        EXPECT_EQ(t.phase, TouchPhase::Cancelled);
    }
    Runtime::Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Input, PadsComeAndGoWithTheirButtonsAndAxes) {
    Input::InjectPadAdded(1, "First");
    Input::InjectPadAdded(2, "Second");
    // Both pads feed the same JoystickButton0, so the key's state has to combine them.
    Input::InjectPadButton(1, 0, true);
    Input::InjectPadButton(2, 0, true);
    Input::InjectPadAxis(1, PadAxis::Axis3, -0.3f);
    Input::InjectPadAxis(2, PadAxis::Axis3, -0.85f);
    Runtime::Frame();
    EXPECT_EQ(Input::PadNames(), (std::vector<std::string>{"First", "Second"}));
    EXPECT_TRUE(Input::GetKeyDown("JoystickButton0"));
    // Strength is the distance from zero with the sign kept: 0.85 beats 0.3, although -0.85 is the
    // smaller number.
    EXPECT_FLOAT_EQ(Input::GetAxis("Axis3"), -0.85f);  // the strongest pad wins

    // The first pad lets go: the button stays held by the second.
    Input::InjectPadButton(1, 0, false);
    Runtime::Frame();
    EXPECT_TRUE(Input::GetKey(Key::JoystickButton0));
    EXPECT_FALSE(Input::GetKeyUp(Key::JoystickButton0));

    // Unplugging the second releases what it held.
    Input::InjectPadRemoved(2);
    Runtime::Frame();
    EXPECT_EQ(Input::PadNames(), (std::vector<std::string>{"First"}));
    EXPECT_TRUE(Input::GetKeyUp(Key::JoystickButton0));
    // The first pad has sent nothing new, so its earlier -0.3 must have been kept while the
    // stronger pad hid it.
    EXPECT_FLOAT_EQ(Input::GetAxis(PadAxis::Axis3), -0.3f);
    EXPECT_THROW(Input::GetAxis("Axis99"), Error);

    // Events for a pad that is gone change nothing.
    Input::InjectPadButton(2, 5, true);
    Runtime::Frame();
    EXPECT_FALSE(Input::GetKey(Key::JoystickButton5));
}

TEST(Input, MouseIsTouchZeroAndFingersKeepTheirIds) {
    Input::InjectMouseButton(0, true, {5, 6});
    Input::InjectTouchDown(3, {50, 60});
    Runtime::Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::FindTouch(0)->phase, TouchPhase::Pressed);
    EXPECT_EQ(Input::FindTouch(3)->position, Vec2(50, 60));

    Input::InjectMouseMove({15, 6});
    Runtime::Frame();
    EXPECT_EQ(Input::FindTouch(0)->phase, TouchPhase::Moved);
    // The delta is the way covered since the previous frame: (15, 6) minus (5, 6).
    EXPECT_EQ(Input::FindTouch(0)->delta, Vec2(10, 0));
    // A finger without an event this frame turns from Pressed to Held.
    EXPECT_EQ(Input::FindTouch(3)->phase, TouchPhase::Held);

    Input::InjectMouseButton(0, false, {15, 6});
    Input::InjectTouchUp(3, {52, 60});
    Runtime::Frame();
    EXPECT_EQ(Input::FindTouch(0)->phase, TouchPhase::Released);
    // The release brings a position of its own, so the last frame still reports movement: 52 - 50
    // = 2.
    EXPECT_EQ(Input::FindTouch(3)->delta, Vec2(2, 0));
    Runtime::Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    // The pointer's position outlives the touch that the button made.
    EXPECT_EQ(Input::MousePosition(), Vec2(15, 6));
}

TEST(Input, TapShorterThanAFrameIsStillPressAndRelease) {
    Input::InjectTouchDown(2, {1, 1});
    Input::InjectTouchUp(2, {1, 1});
    Runtime::Frame();
    // Both events fall into one frame, so there must be a single touch carrying both flags, not
    // one entry for the press and another for the release.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_TRUE(Input::Touches()[0].pressedThisFrame);
    EXPECT_TRUE(Input::Touches()[0].releasedThisFrame);
}

TEST(Input, TextAndWheelLastOneFrame) {
    Input::InjectText("ab");
    Input::InjectText("日本");
    Input::InjectWheel({0, 1});
    Input::InjectWheel({0, 2});
    Runtime::Frame();
    // Pieces that arrive within one frame are appended in order, and the wheel steps are added up:
    // 1 + 2 = 3.
    EXPECT_EQ(Input::TextInput(), "ab日本");
    EXPECT_EQ(Input::MouseWheel(), Vec2(0, 3));
    Runtime::Frame();
    EXPECT_EQ(Input::TextInput(), "");
    EXPECT_EQ(Input::MouseWheel(), Vec2(0));
}

// The system's pad events keep the pads' own signs on the sticks: up is negative, as the bindings of the pad
// layouts read it.
namespace {

// Puts a controller button event on SDL's own queue, where the engine's frame picks it up.
// SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a negative
// number on error. A failed ASSERT leaves only this helper, not the test that called it.
void PushPadButton(int pad, Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = button;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// The same for an axis. The value is SDL's raw 16-bit number: sticks span -32768 to 32767,
// triggers 0 to 32767.
void PushPadAxis(int pad, Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = axis;
    e.caxis.value = value;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

}  // namespace

TEST(Input, TheSticksReadUpAsNegative) {
    // SDL's event queue must be running before anything can be pushed onto it.
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    constexpr int kPad = 7;
    Input::InjectPadAdded(kPad, "pad");
    // Takes in the pad one frame ahead, so that it is known when its SDL events arrive.
    Runtime::Frame();
    PushPadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // the left stick pushed up
    PushPadAxis(kPad, SDL_CONTROLLER_AXIS_RIGHTY, 32767);  // the right stick pulled down
    PushPadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, 32767);   // and right
    Runtime::Frame();
    // Both ends of the raw range must come out as exactly one. Dividing -32768 by 32767 would give
    // about -1.00003, which this check would reject.
    EXPECT_FLOAT_EQ(Input::GetAxis(PadAxis::AxisY), -1);
    EXPECT_FLOAT_EQ(Input::GetAxis(PadAxis::Axis5), 1);
    EXPECT_FLOAT_EQ(Input::GetAxis(PadAxis::AxisX), 1);
    SDL_Quit();
}

// A "Wireless Controller" is numbered as its own driver does, which is what the bindings of its layout name;
// any other pad the common way.
TEST(Input, AWirelessControllerIsNumberedAsItsOwnDriverDoes) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    constexpr int kPad = 8;
    // The numbering is picked from the pad's name by this separate call, made before the pad sends
    // any event.
    input::NumberPadControls(kPad, "Wireless Controller");
    Input::InjectPadAdded(kPad, "Wireless Controller");
    Runtime::Frame();
    PushPadButton(kPad, SDL_CONTROLLER_BUTTON_X, true);     // the west face button
    PushPadButton(kPad, SDL_CONTROLLER_BUTTON_BACK, true);  // share
    PushPadAxis(kPad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    PushPadAxis(kPad, SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    PushPadAxis(kPad, SDL_CONTROLLER_AXIS_RIGHTY, -32768);
    PushPadButton(kPad, SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    PushPadButton(kPad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    Runtime::Frame();
    EXPECT_TRUE(Input::GetKey(Key::JoystickButton0));
    // Number 2 is what this same button gets in the common numbering, so it has to stay up here.
    EXPECT_FALSE(Input::GetKey(Key::JoystickButton2));
    EXPECT_TRUE(Input::GetKey(Key::JoystickButton8));
    EXPECT_TRUE(Input::GetKey(Key::JoystickButton6)) << "the left trigger is a button too";
    EXPECT_FLOAT_EQ(Input::GetAxis(PadAxis::Axis4), 1);
    EXPECT_FLOAT_EQ(Input::GetAxis(PadAxis::Axis3), 1) << "the right stick across";
    EXPECT_FLOAT_EQ(Input::GetAxis(PadAxis::Axis6), -1) << "the right stick up";
    // Two direction buttons are turned into axis values here. Up is positive, the opposite of the
    // sticks, where up is negative.
    EXPECT_FLOAT_EQ(Input::GetAxis(PadAxis::Axis8), 1) << "the direction pad up";
    EXPECT_FLOAT_EQ(Input::GetAxis(PadAxis::Axis7), -1) << "the direction pad left";
    EXPECT_FALSE(Input::GetKey(Key::JoystickButton11)) << "its direction pad is no button";
    PushPadAxis(kPad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    PushPadButton(kPad, SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    Runtime::Frame();
    // Letting go of the trigger must also release the button derived from it, not only bring its
    // axis back.
    EXPECT_TRUE(Input::GetKeyUp(Key::JoystickButton6));
    EXPECT_FLOAT_EQ(Input::GetAxis(PadAxis::Axis8), 0);
    SDL_Quit();
}

// Repeats presses from the test before under another name, and the numbers move: the west button
// is 2 instead of 0, the right stick's vertical axis is 5 instead of 6, and the direction pad's
// vertical axis is 7 instead of 8.
TEST(Input, AnyOtherPadIsNumberedTheCommonWay) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    constexpr int kPad = 9;
    input::NumberPadControls(kPad, "Xbox Controller");
    Input::InjectPadAdded(kPad, "Xbox Controller");
    Runtime::Frame();
    PushPadButton(kPad, SDL_CONTROLLER_BUTTON_X, true);
    PushPadAxis(kPad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    PushPadAxis(kPad, SDL_CONTROLLER_AXIS_RIGHTY, -32768);
    PushPadButton(kPad, SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    Runtime::Frame();
    EXPECT_TRUE(Input::GetKey(Key::JoystickButton2));
    EXPECT_TRUE(Input::GetKey(Key::JoystickButton11)) << "the direction pad's up is a button too";
    EXPECT_FALSE(Input::GetKey(Key::JoystickButton6));
    // The two triggers share one axis, so the left one fully pulled reads -1 rather than 1.
    EXPECT_FLOAT_EQ(Input::GetAxis(PadAxis::Axis3), -1) << "both triggers, the left one pulled";
    EXPECT_FLOAT_EQ(Input::GetAxis(PadAxis::Axis5), -1) << "the right stick up";
    EXPECT_FLOAT_EQ(Input::GetAxis(PadAxis::Axis7), 1) << "the direction pad up";
    SDL_Quit();
}
