/*
 * Counts play time for guests and minors, keeps it in a JSON file between runs and has a notice
 * shown once a limit is passed. OnFrame drives it all: the first frame with a login gives the
 * login notice, and later frames add the frame's time, run the guest and minor checks and save now
 * and then. Both counters grow whoever is playing; the login answer decides which of them a check
 * looks at. The counters and the login are static and shared, and Load replaces the whole counter
 * object.
 */
#include "platform/LAntiAddictionSystem.h"

#include <charconv>
#include <exception>

#include <fmt/ranges.h>

#include "Model/Logic/gate/LGame.h"
#include "engine/core/Check.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Records.h"
#include "engine/core/Time.h"
#include "platform/PlatformSdk.h"
#include "platform/TorvaneSdk.h"
#include "ui/PlayTime/AntiAddictionTipsWindows.h"
#include "utility/Utility.h"

namespace {

// The date alone, at midnight.
zn::DateTime DateOf(const zn::DateTime& d) { return {d.year, d.month, d.day}; }
zn::DateTime Today() { return DateOf(zn::Clock::FromTicks(zn::Clock::Now())); }
// Both dates are cut to midnight first, so this counts calendar days, not spans of 24 hours: 23:50
// to 00:10 the next day gives 1. A clock set back gives a negative number, which restarts no
// counter.
int64_t DaysBetween(const zn::DateTime& later, const zn::DateTime& earlier) {
    return (zn::Clock::ToTicks(DateOf(later)) - zn::Clock::ToTicks(DateOf(earlier))) / zn::Clock::kTicksPerDay;
}
int LocalHour() { return zn::Clock::FromTicks(zn::Clock::Now()).hour; }

// The seconds left of a limit, 0 once it is used up.
int LeftOf(float limit, float played) {
    // Both values are cut to whole seconds before the subtraction: a limit of 3600 with 10.7
    // played leaves 3590.
    return played > limit ? 0 : static_cast<int>(limit) - static_cast<int>(played);
}

}  // namespace

// The folder is asked for only while WriteAblePath is empty, so a value set earlier stays in
// force.
std::string LAntiAddictionSystem::StatePath() {
    if (WriteAblePath.empty()) WriteAblePath = Utility::GeWriteAblePath();
    return WriteAblePath + kStateFile;
}

// Makes empty counters if Load has not run, so callers need no null check. Don't keep the
// reference across a Load, which puts another object in State.
AntiAddictionState& LAntiAddictionSystem::Counters() {
    if (!State) State = std::make_shared<AntiAddictionState>();
    return *State;
}

void LAntiAddictionSystem::Load() {
    const std::string path = StatePath();
    auto state = std::make_shared<AntiAddictionState>();
    try {
        if (zn::Files::Exists(path)) {
            const std::string text = zn::Files::ReadText(path);  // an unreadable file fails with the reason
            std::vector<std::string> errors;
            // Parse errors take the same way out as a failed read: the catch below.
            if (!zn::FromJsonText(*state, text, &errors)) zn::Fail("{}", fmt::join(errors, "; "));
            // Only the ticks are in the file, so the dates that the checks compare are rebuilt
            // from them here.
            state->UnderageBeginDateTime = zn::Clock::FromTicks(state->UnderageBeginDateTimeTick);
            state->VisitorBeginDateTime = zn::Clock::FromTicks(state->VisitorBeginDateTimeTick);
        }
    } catch (const std::exception& e) {
        // There is no stack to show here; the reason names the fault.
        if (Model::Logic::LGame::ShowLogInfo) zn::Log::Info("Read AntiAddiction Error:{} ", e.what());
        // A fresh object drops whatever was read before the failure.
        state = std::make_shared<AntiAddictionState>();
    }
    State = std::move(state);
}

void LAntiAddictionSystem::Save() {
    if (!LoginState) return;
    AntiAddictionState& s = Counters();
    // The dates are the working values, so the ticks must be refreshed just before writing or the
    // file would keep old days.
    s.UnderageBeginDateTimeTick = zn::Clock::ToTicks(s.UnderageBeginDateTime);
    s.VisitorBeginDateTimeTick = zn::Clock::ToTicks(s.VisitorBeginDateTime);
    try {
        zn::Files::WriteSafely(StatePath(), zn::ToJsonText(s));
    } catch (const std::exception& e) {
        // A failed write is only logged; the counters in memory go on and a later save tries
        // again.
        zn::Log::Error("the play time could not be saved: {}", e.what());
    }
}

// The whole text must be one number: "17" gives 17, while "17a" stops before the end and gives
// none, as does a number too large for int.
std::optional<int> LAntiAddictionSystem::AgeOf(const LoginBackData& login) {
    const std::string& text = login.age;
    int age = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, age);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return age;
}

bool LAntiAddictionSystem::IsGuest(const LoginBackData& login) { return login.isGuest == "1"; }

bool LAntiAddictionSystem::IsZC() {
    if (!LoginState || IsGuest(*LoginState)) return false;
    const auto age = AgeOf(*LoginState);
    return age && *age > 17;
}

void LAntiAddictionSystem::UpdateTime() {
    AntiAddictionState& s = Counters();
    const float dt = zn::Time::Delta();
    s.VisitorGameTime += dt;
    s.UnderageGameTime += dt;
}

void LAntiAddictionSystem::RestartVisitorWindowWhenOver() {
    AntiAddictionState& s = Counters();
    const zn::DateTime today = Today();
    // A window begun on the 1st still holds on the 16th (15 days) and restarts on the 17th (16
    // days).
    if (DaysBetween(today, s.VisitorBeginDateTime) > 15) {
        s.VisitorBeginDateTime = today;
        s.VisitorGameTime = 0;
    }
}

void LAntiAddictionSystem::LoginCheckTips(AntiAddictionObj& obj) {
    if (!LoginState) return;
    AntiAddictionState& s = Counters();
    if (IsGuest(*LoginState)) {
        // Restarting first lets a guest who returns after the window see the full 3600 s.
        RestartVisitorWindowWhenOver();
        zn::Deref(obj.GuestTips.Get(), "guest notice").Show(LeftOf(GuestLimitTime, s.VisitorGameTime));
        return;
    }
    const auto age = AgeOf(*LoginState);
    if (!age || *age > 17) return;
    auto& minor = zn::Deref(obj.MinorTips.Get(), "minor notice");
    const int hour = LocalHour();
    if (hour >= 8 && hour <= 21) {
        const zn::DateTime today = Today();
        if (DaysBetween(today, s.UnderageBeginDateTime) > 0) {
            s.UnderageBeginDateTime = today;
            s.UnderageGameTime = 0;
        }
        minor.Show(LeftOf(UnderageLimitTime, s.UnderageGameTime), *age);
    } else {
        minor.ShowNoLogin(*age);
    }
}

bool LAntiAddictionSystem::VisitorCheck() {
    if (!LoginState || !IsGuest(*LoginState)) return true;
    RestartVisitorWindowWhenOver();
    // Exactly 3600 s still passes.
    return Counters().VisitorGameTime <= GuestLimitTime;
}

// A user whose age the service does not give was admitted as an adult at the login, and passes here too.
bool LAntiAddictionSystem::UnderageCheck(int& age, int& time) {
    if (!LoginState || IsGuest(*LoginState)) return true;
    const auto known = AgeOf(*LoginState);
    if (!known || *known > 17) return true;
    age = *known;
    const int hour = LocalHour();
    // This comes before the day's restart, so a refusal at 07:59 or 22:00 leaves the counter
    // untouched.
    if (hour < 8 || hour >= 22) {
        time = 0;
        return false;
    }
    AntiAddictionState& s = Counters();
    const zn::DateTime today = Today();
    if (DaysBetween(today, s.UnderageBeginDateTime) > 0) {
        s.UnderageBeginDateTime = today;
        s.UnderageGameTime = 0;
        s.UnderageOneHourTips = false;
    }
    if (!s.UnderageOneHourTips && s.UnderageGameTime > UnderageOneHourTime) {
        time = static_cast<int>(UnderageLimitTime) - static_cast<int>(s.UnderageGameTime);
        // Raised before returning, so this branch refuses once until a new day clears the flag.
        s.UnderageOneHourTips = true;
        return false;
    }
    if (s.UnderageGameTime > UnderageLimitTime) {
        time = 0;
        return false;
    }
    return true;
}

void AntiAddictionObj::OnFrame() {
    using S = LAntiAddictionSystem;
    // Runs ahead of the early returns, so due keys are released even while a notice is open.
    AntiAddictionTipsWindowBase::ReleaseKeysWhenDue();
    if (PlatformSdk::PlatformType != Model::Entity::PlatformType::torvane || !S::LoginState || S::InShowTipsWindows)
        return;
    if (!IsLoginChecked) {
        IsLoginChecked = true;
        S::LoginCheckTips(*this);
        return;
    }
    // Reached only with no notice open, so time spent reading one is not counted.
    S::UpdateTime();
    if (!S::VisitorCheck()) zn::Deref(GuestTips.Get(), "guest notice").Show(0);
    int age = 0;
    int time = 0;
    if (!S::UnderageCheck(age, time)) zn::Deref(MinorTips.Get(), "minor notice").Show(time, age);
    if (zn::Time::FrameCount() % 60 == 0 && !S::IsZC()) S::Save();
}
