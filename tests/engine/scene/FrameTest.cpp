// The frame's order, its physics steps and what a subtree looks like to the callbacks that wake it.
#include <cmath>
#include <limits>

#include "SceneTestKit.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace zn::test {
namespace {

// Writes each phase to the journal and, in its first OnFrame, starts a timer, a routine and a
// tween, so the entries also show where the frame runs those.
struct OrderProbe : Component {
    bool started = false;
    void OnFirstFrame() override { Journal().push_back("first"); }
    void OnStep() override { Journal().push_back("step"); }
    void OnFrame() override {
        Journal().push_back("frame");
        // Without this guard every frame would start another set and the journal would no longer
        // match.
        if (started) return;
        started = true;
        // With no delay the timer fires in the same frame, right after the OnFrame phase.
        CallLater("timed", 0, [] { Journal().push_back("timed"); });
        StartRoutine(AfterAFrame());
        // Still running in the second frame, where it writes again.
        Tween::To([] { return 0.f; }, [](float) { Journal().push_back("tween"); }, 1, 10);
    }
    void OnLateFrame() override { Journal().push_back("late"); }
    // Reaches its wait during StartRoutine, so its entry appears in the second frame, between
    // "frame" and "tween".
    static Routine AfterAFrame() {
        co_await WaitFrame();
        Journal().push_back("routine");
    }
};

int Count(const std::string& what) {
    int n = 0;
    for (auto& j : Journal()) n += j == what;
    return n;
}

// Writes what its OnCreate could see of the scene it woke up in.
struct Looker : Component {
    std::string look;
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        // Declaring the field lets a scene file set it and Clone carry it over; the last test
        // needs both.
        f("look", &Looker::look);
    }
    void OnCreate() override {
        SceneObject* seen = Scene::Find(look);
        Journal().push_back(Owner().Name() + (seen && seen->ActiveInHierarchy() ? " sees " : " misses ") + look);
        // The default search skips inactive children, so this entry also proves that the subtree
        // below is already active.
        if (Owner().GetComponentInChildren<Probe>()) Journal().push_back(Owner().Name() + " finds a probe below");
    }
};

}  // namespace

TEST(Frame, RunsItsPhasesInOrder) {
    LogWatch watch;
    SceneObject::Create("o").AddComponent<OrderProbe>();
    Journal().clear();
    Runtime::Frame();
    Runtime::Frame();
    const std::vector<std::string> expected = {"first", "step",  "frame",   "timed", "tween", "late",
                                               "step",  "frame", "routine", "tween", "late"};
    EXPECT_EQ(Journal(), expected);
}

TEST(Frame, CatchesUpBoundedStepsAndStopsThemAtTimeScaleZero) {
    LogWatch watch;
    watch.Expect("refused");
    SceneObject::Create("o").AddComponent<OrderProbe>();
    Runtime::Frame();
    Journal().clear();
    // A whole second in one frame reaches the bound on steps.
    Runtime::Frame(1.0);
    EXPECT_EQ(Count("step"), Runtime::kMaxStepsPerFrame);

    // Refused, so the step stays at kFrame. Catching up in steps of zero length would make no
    // progress.
    Time::SetStep(0);
    EXPECT_EQ(Time::Step(), Time::kFrame);
    // A step now lasts two frames, so four frames hold two steps.
    Time::SetStep(1.f / 30);
    Journal().clear();
    Runtime::Frames(4);
    EXPECT_EQ(Count("step"), 2);

    // Scale 0 stops the steps, while OnFrame, the frame count and unscaled time go on.
    Time::SetScale(0);
    const int64_t frames = Time::FrameCount();
    const double unscaled = Time::UnscaledNow();
    Journal().clear();
    Runtime::Frames(3);
    EXPECT_EQ(Count("step"), 0);
    EXPECT_EQ(Count("frame"), 3);
    EXPECT_EQ(Time::FrameCount() - frames, 3);
    EXPECT_GT(Time::UnscaledNow(), unscaled);

    // A scale past a hundred, or not a number, is refused and the clock keeps its own.
    for (const float wild : {1e20f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        // The scale is still 0 from above, so any accepted value would show.
        Time::SetScale(wild);
        EXPECT_EQ(Time::Scale(), 0.f) << wild;
    }
    Time::SetScale(Time::kMaxScale);
    EXPECT_EQ(Time::Scale(), Time::kMaxScale);
    Time::SetScale(1);
}

// Every object a load, a copy or an activation wakes is active and findable before the first OnCreate runs.
TEST(Frame, AWakingSubtreeStandsWholeBeforeItsCallbacks) {
    LogWatch watch;
    RegisterTestComponents();
    // The scene file names the component, so its type must be registered before the load.
    ComponentType::Register<Looker>("Looker");
    ContentFolder content;
    content.Write("Scenes/S.scene", R"({"objects": [
        {"name": "A", "components": [{"component": "Looker", "look": "B"}],
         "children": [{"name": "Kid", "components": [{"component": "Probe"}]}]},
        {"name": "B", "components": [{"component": "Looker", "look": "Kid"}]}
    ]})");
    Journal().clear();
    ASSERT_TRUE(Scene::LoadNow("S"));
    EXPECT_EQ(Journal()[0], "A sees B");
    EXPECT_EQ(Journal()[1], "A finds a probe below");

    auto& p = SceneObject::Create("P");
    p.SetActive(false);
    SceneObject::Create("Low", &p).AddComponent<Probe>();
    // P is inactive, so OnCreate has not run yet and look can still be set after adding the
    // component.
    p.AddComponent<Looker>().look = "Low";
    Journal().clear();
    p.SetActive(true);
    EXPECT_EQ(Journal()[0], "P sees Low");
    EXPECT_EQ(Journal()[1], "P finds a probe below");

    p.SetActive(false);
    Journal().clear();
    // The copy of an inactive object starts inactive and wakes here. P itself stays inactive, so
    // the "Low" that is found can only be the clone's own child.
    SceneObject::Clone(p).SetActive(true);
    EXPECT_EQ(Journal()[0], "P(Clone) sees Low");
}

}  // namespace zn::test
