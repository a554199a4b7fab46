#pragma once
// Keys, gamepads, the mouse, touches and typed text, as seen by the game during one frame.
//
// Every event of a frame, from the system or injected by a test, is applied in order when the frame's input phase
// begins, so a key pressed and released within one frame reads both down and up in that frame. Touches use
// window pixels with the origin at the bottom left; the mouse's left button counts as touch 0, fingers as 1 and up.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace zn {

// Key names as bindings store them. Pad buttons are keys too, so that a binding can name either.
// clang-format off
#define ZN_KEY(X) \
    X(None, 0) \
    X(Backspace, 8) \
    X(Tab, 9) \
    X(Clear, 12) \
    X(Return, 13) \
    X(Pause, 19) \
    X(Escape, 27) \
    X(Space, 32) \
    X(Quote, 39) \
    X(Comma, 44) \
    X(Minus, 45) \
    X(Period, 46) \
    X(Slash, 47) \
    X(Alpha0, 48) \
    X(Alpha1, 49) \
    X(Alpha2, 50) \
    X(Alpha3, 51) \
    X(Alpha4, 52) \
    X(Alpha5, 53) \
    X(Alpha6, 54) \
    X(Alpha7, 55) \
    X(Alpha8, 56) \
    X(Alpha9, 57) \
    X(Semicolon, 59) \
    X(Equals, 61) \
    X(LeftBracket, 91) \
    X(Backslash, 92) \
    X(RightBracket, 93) \
    X(BackQuote, 96) \
    X(A, 97) \
    X(B, 98) \
    X(C, 99) \
    X(D, 100) \
    X(E, 101) \
    X(F, 102) \
    X(G, 103) \
    X(H, 104) \
    X(I, 105) \
    X(J, 106) \
    X(K, 107) \
    X(L, 108) \
    X(M, 109) \
    X(N, 110) \
    X(O, 111) \
    X(P, 112) \
    X(Q, 113) \
    X(R, 114) \
    X(S, 115) \
    X(T, 116) \
    X(U, 117) \
    X(V, 118) \
    X(W, 119) \
    X(X, 120) \
    X(Y, 121) \
    X(Z, 122) \
    X(Delete, 127) \
    X(Keypad0, 1000) \
    X(Keypad1, 1001) \
    X(Keypad2, 1002) \
    X(Keypad3, 1003) \
    X(Keypad4, 1004) \
    X(Keypad5, 1005) \
    X(Keypad6, 1006) \
    X(Keypad7, 1007) \
    X(Keypad8, 1008) \
    X(Keypad9, 1009) \
    X(KeypadPeriod, 1010) \
    X(KeypadDivide, 1011) \
    X(KeypadMultiply, 1012) \
    X(KeypadMinus, 1013) \
    X(KeypadPlus, 1014) \
    X(KeypadEnter, 1015) \
    X(KeypadEquals, 1016) \
    X(UpArrow, 1017) \
    X(DownArrow, 1018) \
    X(RightArrow, 1019) \
    X(LeftArrow, 1020) \
    X(Insert, 1021) \
    X(Home, 1022) \
    X(End, 1023) \
    X(PageUp, 1024) \
    X(PageDown, 1025) \
    X(F1, 1026) \
    X(F2, 1027) \
    X(F3, 1028) \
    X(F4, 1029) \
    X(F5, 1030) \
    X(F6, 1031) \
    X(F7, 1032) \
    X(F8, 1033) \
    X(F9, 1034) \
    X(F10, 1035) \
    X(F11, 1036) \
    X(F12, 1037) \
    X(Numlock, 1038) \
    X(CapsLock, 1039) \
    X(ScrollLock, 1040) \
    X(RightShift, 1041) \
    X(LeftShift, 1042) \
    X(RightControl, 1043) \
    X(LeftControl, 1044) \
    X(RightAlt, 1045) \
    X(LeftAlt, 1046) \
    X(Menu, 1047) \
    X(Mouse0, 1048) \
    X(Mouse1, 1049) \
    X(Mouse2, 1050) \
    X(JoystickButton0, 1051) \
    X(JoystickButton1, 1052) \
    X(JoystickButton2, 1053) \
    X(JoystickButton3, 1054) \
    X(JoystickButton4, 1055) \
    X(JoystickButton5, 1056) \
    X(JoystickButton6, 1057) \
    X(JoystickButton7, 1058) \
    X(JoystickButton8, 1059) \
    X(JoystickButton9, 1060) \
    X(JoystickButton10, 1061) \
    X(JoystickButton11, 1062) \
    X(JoystickButton12, 1063) \
    X(JoystickButton13, 1064) \
    X(JoystickButton14, 1065) \
    X(JoystickButton15, 1066) \
    X(JoystickButton16, 1067) \
    X(JoystickButton17, 1068) \
    X(JoystickButton18, 1069) \
    X(JoystickButton19, 1070)
// clang-format on

ZN_ENUM(Key, int, ZN_KEY)

// Gamepad axes by the names bindings use: the left stick is AxisX/AxisY (right positive, up negative, as pads
// report them), Axis3 the triggers (right positive, left negative), Axis4/Axis5 the right stick (the same signs),
// Axis6/Axis7 the direction pad (right and up positive), Axis9/Axis10 the two triggers alone.
#define ZN_PAD_AXIS(X) \
    X(AxisX, 0)        \
    X(AxisY, 1) X(Axis3, 2) X(Axis4, 3) X(Axis5, 4) X(Axis6, 5) X(Axis7, 6) X(Axis8, 7) X(Axis9, 8) X(Axis10, 9)
ZN_ENUM(PadAxis, int, ZN_PAD_AXIS)

#define ZN_TOUCH_PHASE(X) X(Pressed, 0) X(Moved, 1) X(Held, 2) X(Released, 3) X(Cancelled, 4)
ZN_ENUM(TouchPhase, int, ZN_TOUCH_PHASE)

struct Touch {
    int id = 0;  // 0 is the mouse
    Vec2 position{0};
    Vec2 delta{0};  // movement this frame
    TouchPhase phase = TouchPhase::Pressed;
    // Both can hold in one frame: a tap shorter than a frame is still a press and a release.
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

class Input {
public:
    static constexpr int kPadButtonCount = 20;
    static constexpr int kPadAxisCount = 10;

    // ---- Keys (pad buttons included, from any pad) ----
    static bool GetKey(Key key);      // held now, or pressed at some point of this frame
    static bool GetKeyDown(Key key);  // went down this frame
    static bool GetKeyUp(Key key);    // went up this frame
    // By name ("Space", "JoystickButton3"); an unknown name throws.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool AnyKeyDown();
    static Key KeyFromName(std::string_view name);  // throws on an unknown name

    // ---- Gamepads ----
    // Names of the connected pads in connection order; empty entries are pads without a name.
    static std::vector<std::string> PadNames();
    // -1..1, the strongest reading over all pads; 0 without pads.
    static float GetAxis(PadAxis axis);
    static float GetAxis(std::string_view name);  // throws on an unknown name

    // ---- Mouse and touches ----
    static Vec2 MousePosition();
    static bool MousePresent();              // the mouse has moved or clicked since start
    static bool GetMouseButton(int button);  // 0 left, 1 right, 2 middle
    static Vec2 MouseWheel();                // this frame; y positive away from the user
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    static const Touch* FindTouch(int id);

    // ---- Text ----
    // UTF-8 typed this frame, in order.
    static const std::string& TextInput();
    // Asks the system for text events (and an on-screen keyboard where there is one).
    static void SetTextInputActive(bool active);
    static bool TextInputActive();

    // ---- Events, applied at the start of the next input phase; tests inject them headless ----
    static void InjectKey(Key key, bool down);
    static void InjectText(std::string utf8);
    static void InjectMouseMove(Vec2 position);
    static void InjectMouseButton(int button, bool down, Vec2 position);
    static void InjectWheel(Vec2 delta);
    // A finger: down, move and up by its id (1 and up; 0 is the mouse).
    static void InjectTouchDown(int id, Vec2 position);
    static void InjectTouchMove(int id, Vec2 position);
    static void InjectTouchUp(int id, Vec2 position);
    // Pads are known by a device id of the caller's choosing.
    static void InjectPadAdded(int device, std::string name);
    static void InjectPadRemoved(int device);
    static void InjectPadButton(int device, int button, bool down);
    static void InjectPadAxis(int device, PadAxis axis, float value);
    // The window lost the focus: every key, button and touch is released.
    static void InjectFocusLost();

    // The frame's input phase: ends the last frame's edges and applies the queued events. The runtime calls it.
    static void BeginFrame();
};

}  // namespace zn
