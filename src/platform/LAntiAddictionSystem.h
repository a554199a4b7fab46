#pragma once
// The China edition's play-time limits for guests and minors. The logged-in user's answer from the service, two
// play-time counters with the dates they began, and the rules; the counters are kept in the plain JSON file
// "PlayerPrefs/AntiAddiction.prefs" of the writable folder.
//
// A guest has 3600 s of play in a window of days that begins on the day of first play and begins again on the
// 16th day after; a minor has 3600 s a day between 08:00 and 22:00 local time. A window or a day begins again
// only when a check or the login notice runs on a later date.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Fields.h"
#include "engine/scene/Component.h"

class LoginBackData;
class AntiAddictionGuestTipsWindow;
class AntiAddictionMinorTipsWindow;

// The counters. The two dates are stored as their ticks only.
class AntiAddictionState {
public:
    zn::DateTime UnderageBeginDateTime;  // the day that the minor's counter belongs to
    int64_t UnderageBeginDateTimeTick = 0;
    float UnderageGameTime = 0;         // seconds played on that day
    bool UnderageOneHourTips = false;   // the one-hour notice was given for that day
    zn::DateTime VisitorBeginDateTime;  // the first day of the guest's window
    int64_t VisitorBeginDateTimeTick = 0;
    float VisitorGameTime = 0;  // seconds played in the guest's window

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using T = AntiAddictionState;
        f("UnderageBeginDateTimeTick", &T::UnderageBeginDateTimeTick)("UnderageGameTime", &T::UnderageGameTime);
        f("UnderageOneHourTips", &T::UnderageOneHourTips)("VisitorBeginDateTimeTick", &T::VisitorBeginDateTimeTick);
        f("VisitorGameTime", &T::VisitorGameTime);
    }
};

class AntiAddictionObj;

class LAntiAddictionSystem {
public:
    // The folder of the state file, followed by "/": the engine's user folder at first use.
    static inline std::string WriteAblePath;
    // The current user's login answer: set by a China-edition login, cleared when the service logs the user out.
    static inline std::shared_ptr<LoginBackData> LoginState;
    // The counters; none until Load.
    static inline std::shared_ptr<AntiAddictionState> State;
    // A notice window is open; the windows set and clear it.
    static inline bool InShowTipsWindows = false;

    static constexpr float GuestLimitTime = 3600;
    static constexpr float UnderageLimitTime = 3600;
    static constexpr float UnderageOneHourTime = 3600;
    static constexpr const char* kStateFile = "PlayerPrefs/AntiAddiction.prefs";

    // Reads the state file; a missing one gives new counters, and so does an unreadable one, which is logged.
    static void Load();
    // Writes the state file; nothing while nobody is logged in.
    static void Save();

    static bool HaveLoginState() { return LoginState != nullptr; }
    static std::shared_ptr<LoginBackData> GetLoginState() { return LoginState; }
    static void SetLoginState(std::shared_ptr<LoginBackData> state) { LoginState = std::move(state); }

    // Adds the frame's game time to both counters.
    static void UpdateTime();
    // The notice shown once after the login.
    static void LoginCheckTips(AntiAddictionObj& obj);
    // Whether the guest may go on playing; always for others.
    static bool VisitorCheck();
    // Whether a minor may go on playing; when not, `time` is the remaining seconds to show and `age` the age.
    // Guests, adults and users of unknown age pass.
    static bool UnderageCheck(int& age, int& time);
    // Not a guest, and a known age above 17.
    static bool IsZC();

    // The login answer's age as a whole number; none when it is empty or no number.
    static std::optional<int> AgeOf(const LoginBackData& login);
    static bool IsGuest(const LoginBackData& login);
    // The file's full path.
    static std::string StatePath();

private:
    static AntiAddictionState& Counters();
    static void RestartVisitorWindowWhenOver();
};

// Runs the limits every frame in the China edition and opens the notices.
class AntiAddictionObj : public zn::Component {
public:
    zn::Ref<AntiAddictionGuestTipsWindow> GuestTips;
    zn::Ref<AntiAddictionMinorTipsWindow> MinorTips;
    // The login notice was handled.
    bool IsLoginChecked = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("GuestTips", &AntiAddictionObj::GuestTips)("MinorTips", &AntiAddictionObj::MinorTips);
        f("IsLoginChecked", &AntiAddictionObj::IsLoginChecked);
    }

    void OnFrame() override;
};
