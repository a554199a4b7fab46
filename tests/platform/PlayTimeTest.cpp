// The play-time limits for guests and minors: the state file, the guest's window of days, the minor's hours and
// daily hour, and who passes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PlatformKit.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "platform/LAntiAddictionSystem.h"
#include "platform/PlatformSdk.h"
#include "platform/TorvaneSdk.h"
#include "ui/PlayTime/AntiAddictionTipsWindows.h"

namespace {

using S = LAntiAddictionSystem;
using zn::test::LogWatch;
using zn::test::PlatformKit;

void LogIn(const std::string& age, bool guest = false) {
    auto login = std::make_shared<LoginBackData>();
    login->status = "1";
    login->age = age;
    login->isGuest = guest ? "1" : "0";
    S::SetLoginState(login);
}

void At(int year, int month, int day, int hour, int minute = 0) {
    zn::Clock::Set(zn::Clock::ToTicks({year, month, day, hour, minute}));
}

class PlayTime : public ::testing::Test {
protected:
    void SetUp() override {
        S::WriteAblePath = kit.User().string() + "/";
        S::LoginState = nullptr;
        S::Load();
    }
    void TearDown() override { zn::Clock::UseWallClock(); }
    AntiAddictionState& State() { return *S::State; }

    PlatformKit kit{4};
};

TEST_F(PlayTime, TheStateFileHoldsTheFiveCountersInOrderAndReadsBack) {
    EXPECT_FALSE(zn::Files::Exists(S::StatePath()));
    S::Save();  // nobody logged in: nothing is written
    EXPECT_FALSE(zn::Files::Exists(S::StatePath()));

    LogIn("30");
    S::Save();
    EXPECT_EQ(zn::Files::ReadText(S::StatePath()),
              R"({"UnderageBeginDateTimeTick":0,"UnderageGameTime":0,"UnderageOneHourTips":false,)"
              R"("VisitorBeginDateTimeTick":0,"VisitorGameTime":0})");

    State().VisitorBeginDateTime = {2026, 12, 30};
    State().VisitorGameTime = 1234.5f;
    State().UnderageBeginDateTime = {2026, 12, 29};
    State().UnderageGameTime = 60.25f;
    State().UnderageOneHourTips = true;
    S::Save();
    S::State = nullptr;
    S::Load();
    EXPECT_EQ(State().VisitorBeginDateTime, (zn::DateTime{2026, 12, 30}));
    EXPECT_EQ(State().UnderageBeginDateTime, (zn::DateTime{2026, 12, 29}));
    EXPECT_EQ(State().VisitorGameTime, 1234.5f);
    EXPECT_EQ(State().UnderageGameTime, 60.25f);
    EXPECT_TRUE(State().UnderageOneHourTips);
}

TEST_F(PlayTime, AnUnreadableStateFileStartsFromNewCounters) {
    LogWatch log;
    for (const char* text : {"not json", R"({"VisitorGameTime":"many"})", R"({"VisitorBeginDateTimeTick":-5})"}) {
        zn::Files::WriteSafely(S::StatePath(), text);
        S::Load();
        ASSERT_TRUE(S::State) << text;
        EXPECT_EQ(State().VisitorGameTime, 0) << text;
        EXPECT_EQ(State().VisitorBeginDateTimeTick, 0) << text;
    }
}

TEST_F(PlayTime, AGuestHasAnHourInAWindowThatBeginsAgainOnTheSixteenthDay) {
    LogIn("", true);
    At(2026, 12, 30, 10);
    State().VisitorBeginDateTime = {2026, 12, 15};  // fifteen days ago: the window holds
    State().VisitorGameTime = 3599.9f;
    EXPECT_TRUE(S::VisitorCheck());
    State().VisitorGameTime = 3600.f;
    EXPECT_TRUE(S::VisitorCheck());
    State().VisitorGameTime = 3600.1f;
    EXPECT_FALSE(S::VisitorCheck());
    State().VisitorBeginDateTime = {2026, 12, 14};  // sixteen days ago: it begins again today
    EXPECT_TRUE(S::VisitorCheck());
    EXPECT_EQ(State().VisitorGameTime, 0);
    EXPECT_EQ(State().VisitorBeginDateTime, (zn::DateTime{2026, 12, 30}));
    // A guest is never stopped by the minors' rules, and is no adult.
    int age = -1, time = -1;
    At(2026, 12, 30, 23);
    EXPECT_TRUE(S::UnderageCheck(age, time));
    EXPECT_FALSE(S::IsZC());
}

TEST_F(PlayTime, AMinorPlaysAnHourADayBetweenEightAndTen) {
    LogIn("12");
    int age = 0, time = -1;
    struct Hour {
        int hour, minute;
        bool passes;
    };
    for (const Hour h :
         {Hour{7, 59, false}, Hour{8, 0, true}, Hour{21, 59, true}, Hour{22, 0, false}, Hour{0, 0, false}}) {
        At(2026, 12, 30, h.hour, h.minute);
        time = -1;
        EXPECT_EQ(S::UnderageCheck(age, time), h.passes) << h.hour << ":" << h.minute;
        if (!h.passes) {
            EXPECT_EQ(time, 0);
        }
        EXPECT_EQ(age, 12);
    }

    // The first check above the hour shows what is left (0 or less) once; later checks show 0.
    At(2026, 12, 30, 15);
    State().UnderageGameTime = 3600.7f;
    EXPECT_FALSE(S::UnderageCheck(age, time));
    EXPECT_EQ(time, 0);
    EXPECT_TRUE(State().UnderageOneHourTips);
    State().UnderageGameTime = 3602.5f;
    EXPECT_FALSE(S::UnderageCheck(age, time));
    EXPECT_EQ(time, 0);
    State().UnderageOneHourTips = false;
    EXPECT_FALSE(S::UnderageCheck(age, time));
    EXPECT_EQ(time, -2);

    // The next day the counter and the mark begin again.
    At(2026, 12, 31, 9);
    EXPECT_TRUE(S::UnderageCheck(age, time));
    EXPECT_EQ(State().UnderageGameTime, 0);
    EXPECT_FALSE(State().UnderageOneHourTips);
    EXPECT_EQ(State().UnderageBeginDateTime, (zn::DateTime{2026, 12, 31}));
}

// An empty age was admitted as an adult at the login; it is not read as a number here.
TEST_F(PlayTime, AdultsAndPlayersOfUnknownAgePassEveryCheck) {
    At(2026, 12, 30, 23);
    struct Case {
        const char* age;
        bool adult;
    };
    for (const Case c : {Case{"", false}, Case{"18", true}, Case{"40", true}, Case{"abc", false}}) {
        LogIn(c.age);
        State().UnderageGameTime = 5000;
        int age = -1, time = -1;
        EXPECT_TRUE(S::UnderageCheck(age, time)) << c.age;
        EXPECT_EQ(age, -1) << c.age;
        EXPECT_TRUE(S::VisitorCheck()) << c.age;
        EXPECT_EQ(S::IsZC(), c.adult) << c.age;
    }
    S::LoginState = nullptr;  // nobody logged in is never limited
    int age = 0, time = 0;
    EXPECT_TRUE(S::UnderageCheck(age, time));
    EXPECT_TRUE(S::VisitorCheck());
}

}  // namespace

// The per-frame check counts game time only while no notice is open, saves about once a second while a guest or a
// minor plays, and leaves an adult's counters to the save at quit.
TEST_F(PlayTime, TheSceneCheckCountsAndSavesForGuestsAndMinorsOnly) {
    At(2026, 12, 30, 10);
    auto& limits = zn::SceneObject::Create("AntiAddictionObj").AddComponent<AntiAddictionObj>();
    limits.IsLoginChecked = true;  // the login notice was handled

    LogIn("18");
    zn::Runtime::Frames(130);
    EXPECT_NEAR(State().VisitorGameTime, 130 / 60.f, 1e-3);
    EXPECT_FALSE(zn::Files::Exists(S::StatePath()));  // no save while an adult plays
    S::Save();                                        // but at quit
    EXPECT_TRUE(zn::Files::Exists(S::StatePath()));
    zn::Files::Delete(S::StatePath());

    LogIn("", true);
    State().VisitorBeginDateTime = {2026, 12, 30};  // today's window
    S::InShowTipsWindows = true;
    const float before = State().VisitorGameTime;
    zn::Runtime::Frames(70);
    EXPECT_EQ(State().VisitorGameTime, before);  // a notice is open
    EXPECT_FALSE(zn::Files::Exists(S::StatePath()));
    S::InShowTipsWindows = false;
    zn::Runtime::Frames(61);
    EXPECT_TRUE(zn::Files::Exists(S::StatePath()));
    EXPECT_GT(State().VisitorGameTime, before);

    // Another edition counts nothing.
    PlatformSdk::PlatformType = Model::Entity::PlatformType::steam;
    const float steam = State().VisitorGameTime;
    zn::Runtime::Frames(10);
    EXPECT_EQ(State().VisitorGameTime, steam);
}
