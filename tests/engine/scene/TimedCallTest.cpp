/*
 * Checks that a component's operations can be run by name, either later through timed calls or at
 * once through messages. Running frames moves the clock, and the probe's value, captured counters
 * and the shared journal show which calls ran. The journal lives as long as the program, so a test
 * that compares it whole has to clear it first.
 */
#include "SceneTestKit.h"
#include "engine/core/Time.h"

using namespace zn;
using namespace zn::test;

namespace {
int Count(const std::string& entry) { return static_cast<int>(std::count(Journal().begin(), Journal().end(), entry)); }
}  // namespace

TEST(TimedCalls, RunInScaledTimeOnInactiveObjectsAndDieWithTheComponent) {
    LogWatch watch;
    RegisterTestComponents();
    auto& o = SceneObject::Create("t");
    auto& p = o.AddComponent<Probe>();
    p.Invoke("Ping", 0.1f);
    p.InvokeRepeating("Bump", 0.05f, 0.05f);
    o.SetActive(false);
    // Switching off both object and component must not stop the clock. Ping is due at 0.1 s, so
    // five frames of 1/60 s are too few and the sixth runs it.
    p.SetEnabled(false);
    Runtime::Frames(5);
    EXPECT_EQ(Count("t:ping"), 0);
    Runtime::Frame();
    EXPECT_EQ(Count("t:ping"), 1);
    EXPECT_FALSE(p.IsInvoking("Ping"));
    EXPECT_TRUE(p.IsInvoking("Bump"));
    Time::SetScale(0);
    Runtime::Frames(30);
    Time::SetScale(1);
    Runtime::Frames(6);
    EXPECT_EQ(p.value, 4);  // at 0.05, 0.1, 0.15 and 0.2 of scaled time; none while it stood still
    Ref<Probe> ref = &p;
    o.SetActive(true);
    SceneObject::Destroy(p);
    Runtime::Frames(10);
    EXPECT_FALSE(ref);
}

TEST(TimedCalls, CallbacksAndCancelling) {
    LogWatch watch;
    RegisterTestComponents();
    auto& p = SceneObject::Create("t").AddComponent<Probe>();
    int once = 0, repeated = 0;
    p.CallLater("once", 0, [&] { ++once; });
    p.CallLater(
        "tick", 0, [&] { ++repeated; }, 1.f / 60);
    p.InvokeRepeating("Ping", 0, 0.5f);
    // Due at once and then every frame: the first frame also runs the call that fell due at its start.
    Runtime::Frames(3);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 4);
    // Cancelling by name leaves other calls queued: the repeating Ping still makes IsInvoking
    // without a name true.
    p.CancelInvoke("tick");
    EXPECT_FALSE(p.IsInvoking("tick"));
    EXPECT_TRUE(p.IsInvoking());
    Runtime::Frames(3);
    EXPECT_EQ(repeated, 4);
    p.CancelInvoke();
    EXPECT_FALSE(p.IsInvoking());
    // A call may cancel itself, and unknown operations are refused at once.
    p.CallLater(
        "self", 0,
        [&] {
            p.CancelInvoke("self");
            ++once;
        },
        0.01f);
    Runtime::Frames(3);
    EXPECT_EQ(once, 2);
    EXPECT_THROW(p.Invoke("NoSuchOperation", 1), Error);
}

TEST(Messages, ReachEveryComponentThatTakesThemAndDescendants) {
    LogWatch watch;
    RegisterTestComponents();
    auto& a = SceneObject::Create("a");
    auto& b = SceneObject::Create("b", &a);
    b.SetActive(false);
    auto& pa = a.AddComponent<Probe>();
    a.AddComponent<Holder>();
    auto& pb = b.AddComponent<Probe>();
    // Adding the components has already written lines such as "a:create", which would break the
    // exact comparison below.
    Journal().clear();
    EXPECT_TRUE(a.SendMessage("Ping"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a:ping", "a:holder ping"}));
    EXPECT_FALSE(a.SendMessage("Nothing"));
    EXPECT_TRUE(a.BroadcastMessage("Add", 3));
    EXPECT_EQ(pa.value, 3);
    EXPECT_EQ(pb.value, 3);
    // The float argument is converted for Add's int parameter: 3 + 2 = 5.
    EXPECT_TRUE(pa.CallOperation("Add", 2.f));
    EXPECT_EQ(pa.value, 5);
    EXPECT_FALSE(pa.CallOperation("Missing"));
}
