/*
 * Runs coroutines as routines of a component and checks when they resume, how they end and where
 * their errors go. StartRoutine runs a body at once up to its first wait; Runtime::Frame() resumes
 * it when the awaited condition holds. The bodies write to the log of their Steps component, which
 * shows how far each has come. A routine ends by finishing, by an uncaught error, through its
 * handle or with its object's activity.
 */
#include "SceneTestKit.h"
#include "engine/core/Time.h"

using namespace zn;
using namespace zn::test;

namespace {

struct Steps : Component {
    std::vector<std::string> log;
    std::function<Routine(Steps&)> body;
};

// Has one entry after each kind of wait. The coroutine keeps only a reference to the component, so
// s must live for as long as the routine can resume.
Routine Waits(Steps& s) {
    s.log.push_back("start");
    co_await WaitFrame();
    s.log.push_back("frame");
    co_await WaitSeconds(0.1f);
    s.log.push_back("scaled");
    co_await WaitUnscaledSeconds(0.1f);
    s.log.push_back("unscaled");
}

Routine Inner(Steps& s, bool fail) {
    s.log.push_back("inner start");
    co_await WaitFrame();
    // Thrown after the wait, so the error is raised while a frame resumes the routine and must
    // travel through co_await to reach Outer's catch.
    if (fail) throw Error("inner broke");
    s.log.push_back("inner end");
}

Routine Outer(Steps& s, bool fail) {
    try {
        co_await Inner(s, fail);
    } catch (const Error& e) {
        s.log.push_back(std::string("caught ") + e.what());
    }
    s.log.push_back("outer end");
}

// Completes when the test sets done, so the test chooses the frame in which the waiting routine
// goes on.
struct Request : AsyncRequest {
    bool done = false;
    bool IsDone() const override { return done; }
};

Steps& MakeSteps(const char* name = "r") { return SceneObject::Create(name).AddComponent<Steps>(); }

}  // namespace

TEST(Routines, RunAtOnceThenResumeInLaterFramesAfterEachWait) {
    LogWatch watch;
    auto& s = MakeSteps();
    auto h = s.StartRoutine(Waits(s));
    EXPECT_EQ(s.log, (std::vector<std::string>{"start"}));
    EXPECT_TRUE(h.IsRunning());
    Runtime::Frame();
    EXPECT_EQ(s.log.back(), "frame");
    // Scaled time stands still at scale 0; the unscaled wait that follows does not.
    Time::SetScale(0);
    Runtime::Frames(20);
    EXPECT_EQ(s.log.back(), "frame");
    Time::SetScale(1);
    // Six frames of a sixtieth of a second make up the 0.1 s wait; the twenty frames at scale 0
    // added nothing to it.
    Runtime::Frames(6);
    EXPECT_EQ(s.log.back(), "scaled");
    Time::SetScale(0);
    Runtime::Frames(6);
    EXPECT_EQ(s.log.back(), "unscaled");
    EXPECT_FALSE(h.IsRunning());
}

TEST(Routines, WaitForConditionsAndRequests) {
    LogWatch watch;
    auto& s = MakeSteps();
    bool open = false;
    auto req = std::make_shared<Request>();
    // Everything comes in as a parameter, because parameters are kept in the coroutine. Captures
    // would live in the lambda object, which is gone after this statement while the routine still
    // waits.
    s.StartRoutine([](Steps& st, bool& flag, std::shared_ptr<Request> r) -> Routine {
        co_await WaitUntil([&flag] { return flag; });
        st.log.push_back("condition");
        co_await WaitFor(r);
        st.log.push_back("request");
    }(s, open, req));
    Runtime::Frames(3);
    EXPECT_TRUE(s.log.empty());
    open = true;
    Runtime::Frame();
    // The routine has moved on to the request within the same frame and now waits there, since
    // done is still false.
    EXPECT_EQ(s.log, (std::vector<std::string>{"condition"}));
    req->done = true;
    Runtime::Frame();
    EXPECT_EQ(s.log.back(), "request");
}

TEST(Routines, NestedRoutinesRunInsideTheCallerAndPassTheirErrorsUp) {
    LogWatch watch;
    for (bool fail : {false, true}) {
        auto& s = MakeSteps();
        s.StartRoutine(Outer(s, fail));
        // Inner has already started inside StartRoutine; awaiting a routine costs no frame of its
        // own.
        EXPECT_EQ(s.log, (std::vector<std::string>{"inner start"}));
        // One frame finishes both: Inner resumes and ends, and Outer goes on at once.
        Runtime::Frame();
        if (fail)
            EXPECT_EQ(s.log, (std::vector<std::string>{"inner start", "caught inner broke", "outer end"}));
        else
            EXPECT_EQ(s.log, (std::vector<std::string>{"inner start", "inner end", "outer end"}));
    }
    // An error caught by the calling routine does not count as a failure of the runtime.
    EXPECT_EQ(Runtime::CaughtErrors(), 0);
}

TEST(Routines, AnErrorIsLoggedCountedAndEndsOnlyThatRoutine) {
    LogWatch watch;
    watch.Expect("routine failed: boom");
    auto& s = MakeSteps();
    auto bad = s.StartRoutine([](Steps& st) -> Routine {
        co_await WaitFrame();
        throw Error("boom");
    }(s));
    auto good = s.StartRoutine([](Steps& st) -> Routine {
        for (;;) {
            co_await WaitFrame();
            st.log.push_back("tick");
        }
    }(s));
    Runtime::Frames(2);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(good.IsRunning());
    // One tick per frame: the other routine's failure in the first frame did not disturb this one.
    EXPECT_EQ(s.log.size(), 2u);
    EXPECT_EQ(Runtime::CaughtErrors(), 1);
    EXPECT_TRUE(watch.Saw("boom"));
}

TEST(Routines, DieOnDeactivationAndStopByHandle) {
    LogWatch watch;
    auto forever = [](Steps& st) -> Routine {
        for (;;) {
            co_await WaitFrame();
            st.log.push_back("tick");
        }
    };
    auto& a = MakeSteps("a");
    auto& b = MakeSteps("b");
    b.SetEnabled(false);  // a disabled component's routines also end with the object's activity
    auto ha = a.StartRoutine(forever(a));
    // A disabled component can still start a routine; an inactive object cannot, as the last check
    // shows.
    auto hb = b.StartRoutine(forever(b));
    auto ha2 = a.StartRoutine(forever(a));
    Runtime::Frame();
    a.StopRoutine(ha2);
    EXPECT_FALSE(ha2.IsRunning());
    b.Owner().SetActive(false);
    EXPECT_FALSE(hb.IsRunning());
    // Stopping ha2 and deactivating b leave this routine alone, although ha2 ran on the same
    // component.
    EXPECT_TRUE(ha.IsRunning());
    SceneObject::Destroy(a.Owner());
    Runtime::Frame();
    EXPECT_FALSE(ha.IsRunning());
    EXPECT_THROW(b.StartRoutine(forever(b)), Error);  // inactive objects start none
}

TEST(Routines, MayDestroyTheirObjectTheirParentOrTheWholeScene) {
    LogWatch watch;
    enum What { Self, SelfLater, Parent, Everything, InCondition };
    for (What what : {Self, SelfLater, Parent, Everything, InCondition}) {
        auto& parent = SceneObject::Create("parent");
        auto& child = SceneObject::Create("child", &parent);
        auto& s = child.AddComponent<Steps>();
        Ref<SceneObject> p = &parent;
        auto h = s.StartRoutine([](Steps& st, What w) -> Routine {
            if (w == InCondition) {
                int asked = 0;
                co_await WaitUntil([&st, &asked] {
                    // Destroys the owner while the routine is being asked for its condition, not
                    // while its body runs.
                    if (++asked == 2) SceneObject::DestroyNow(st.Owner());
                    return asked >= 2;
                });
            }
            co_await WaitFrame();
            SceneObject& me = st.Owner();
            if (w == Self) SceneObject::DestroyNow(me);
            if (w == SelfLater) SceneObject::Destroy(me);
            if (w == Parent) SceneObject::DestroyNow(*me.Parent());
            if (w == Everything) Scene::Clear();
            st.log.push_back("after");  // the memory lives until the frame ends
            co_await WaitFrame();
            st.log.push_back("never");
        }(s, what));
        Runtime::Frames(3);
        EXPECT_FALSE(h.IsRunning());
        // Three of the cases destroy just the child and leave the parent, which is removed below
        // so that the next round starts clean. The other two take the parent as well.
        EXPECT_EQ(what == Self || what == SelfLater || what == InCondition, static_cast<bool>(p));
        if (p) SceneObject::DestroyNow(*p);
        Runtime::Frame();
    }
}
