/*
 * Checks tweens by stepping the runtime through chosen amounts of time and comparing the driven
 * values with results worked out by hand. Linear easing is used for most halfway checks, so a
 * value there is simply the start plus the elapsed share of the distance. Tweens read their start
 * only when they begin, and many expected numbers depend on that, above all inside sequences.
 * Completion, killing, failing callbacks and destroyed targets are checked through callback logs
 * and the count of active tweens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Check.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "support/LogWatch.h"

using namespace zn;

namespace {

// A float that tweens drive through a getter and a setter.
struct Value {
    // Both lambdas hold this, so a Value has to stay alive and in place for as long as its tween
    // can still run.
    float v = 0;
    Tween To(float to, float duration) {
        return Tween::To([this] { return v; }, [this](float x) { v = x; }, to, duration).SetEase(Ease::Linear);
    }
};

// Runs one frame of the given length, so a large step can cross several loops or sequence steps at
// once.
void Step(double seconds) { Runtime::Frame(seconds); }

}  // namespace

TEST(Tween, ReadsItsStartWhenItStartsAndNothingRunsWhenMade) {
    auto& o = SceneObject::Create("o");
    int started = 0, updated = 0;
    Tween t = Tween::Move(o, {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    t.OnStart([&] { ++started; }).OnUpdate([&] { ++updated; });
    EXPECT_EQ(started + updated, 0);
    EXPECT_EQ(o.Position(), Vec3(0));
    Step(0.25);
    o.SetPosition({4, 0, 0});  // during the delay: this is where it starts from
    EXPECT_EQ(started, 0);
    Step(0.25);
    // The delay used up the first 0.5 s. Half of the one-second move from 4 to 10 gives 4 + 6 *
    // 0.5 = 7; a start read when the tween was made would give 5.
    Step(0.5);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(NearlyEqual(o.Position(), {7, 0, 0}));
    Step(0.5);
    EXPECT_TRUE(NearlyEqual(o.Position(), {10, 0, 0}));
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
}

TEST(Tween, RunsInUnscaledTimeByDefault) {
    Value a, b, c;
    a.To(1, 1);
    b.To(1, 1).SetUpdate(false);
    // The default is taken up when a tween is made: a keeps unscaled time, while c, made after
    // this line, follows the scale just as b does by its own setting.
    Tween::SetDefaultUnscaled(false);
    c.To(1, 1);
    EXPECT_FALSE(Tween::DefaultUnscaled());
    Time::SetScale(0);
    Step(0.5);
    EXPECT_FLOAT_EQ(a.v, 0.5f);
    EXPECT_EQ(b.v, 0.f);
    EXPECT_EQ(c.v, 0.f);
    Time::SetScale(1);
    Step(0.5);
    EXPECT_FLOAT_EQ(a.v, 1.f);
    EXPECT_FLOAT_EQ(b.v, 0.5f);
    EXPECT_FLOAT_EQ(c.v, 0.5f);
}

TEST(Tween, LoopsRestartGoBackOrGoOn) {
    // After 1.25 s the second loop is a quarter done. Restart shows 0.25, Yoyo comes back to 1 -
    // 0.25 = 0.75, and Incremental goes on from 1 to 1.25. Yoyo ends at the start after an even
    // number of loops and at the target after an odd one.
    const struct {
        LoopType type;
        int count;
        float at1_25, end;
    } cases[] = {
        {LoopType::Restart, 2, 0.25f, 1.f},
        {LoopType::Yoyo, 2, 0.75f, 0.f},
        {LoopType::Yoyo, 3, 0.75f, 1.f},
        {LoopType::Incremental, 2, 1.25f, 2.f},
    };
    for (const auto& [type, count, at1_25, end] : cases) {
        Value v;
        int completed = 0;
        Tween t = v.To(1, 1).SetLoops(count, type).OnComplete([&] { ++completed; });
        Step(1.25);
        EXPECT_FLOAT_EQ(v.v, at1_25) << EnumName(type) << count;
        // Goes far past the end to show that the value stops exactly there and OnComplete runs
        // once.
        Step(5);
        EXPECT_FLOAT_EQ(v.v, end) << EnumName(type) << count;
        EXPECT_EQ(completed, 1);
    }
    Value endless;
    Tween e = endless.To(1, 1).SetLoops(-1, LoopType::Yoyo);
    // Crosses 101 whole loops in a single frame and stops halfway through the next, where the
    // value is 0.5 in either direction.
    Step(101.5);
    EXPECT_FLOAT_EQ(endless.v, 0.5f);
    EXPECT_TRUE(e.IsPlaying());
    EXPECT_TRUE(std::isinf(e.FullDuration()));
}

TEST(Tween, SequencesRunInOrderAndStepsReadTheirStartWhenReached) {
    auto& o = SceneObject::Create("o");
    std::vector<std::string> log;
    Tween s = Tween::Sequence();
    // On the timeline the first move takes 0 to 1, the scale 0 to 2, the second move 2 to 3 and
    // the interval 3 to 3.5, where the callback falls. InsertCallback places its call by time, so
    // "at zero" is logged first although it is added last.
    s.Append(Tween::MoveX(o, 5, 1).SetEase(Ease::Linear).OnComplete([&] { log.push_back("first"); }))
        .Join(Tween::Scale(o, 3.f, 2).SetEase(Ease::Linear))
        .Append(Tween::MoveX(o, 5, 1).SetRelative().SetEase(Ease::Linear).OnStart([&] { log.push_back("second"); }))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("callback"); })
        .InsertCallback(0, [&] { log.push_back("at zero"); })
        .OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(s.Duration(), 3.5f);  // the join runs 2 s from 0; the second move starts after it, at 2
    Step(0.5);
    EXPECT_NEAR(o.Position().x, 2.5f, 1e-5f);
    // The scale is a quarter through its two seconds: 1 + (3 - 1) * 0.25 = 1.5.
    EXPECT_NEAR(o.LocalScale().x, 1.5f, 1e-5f);
    Step(2);
    EXPECT_NEAR(o.Position().x, 7.5f, 1e-5f);  // the relative step started from 5
    Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"at zero", "first", "second", "callback", "done"}));
    EXPECT_NEAR(o.Position().x, 10.f, 1e-5f);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST(Tween, SequenceLoopsRewindTheirSteps) {
    Value v;
    int calls = 0;
    Tween s = Tween::Sequence();
    // The second step is made while v is 0 but starts from 1, where the first leaves it, so at 1.5
    // s the value is 1 + 2 * 0.5 = 2. The callback between them runs once per loop.
    s.Append(v.To(1, 1)).AppendCallback([&] { ++calls; }).Append(v.To(3, 1)).SetLoops(2, LoopType::Restart);
    Step(1.5);
    EXPECT_FLOAT_EQ(v.v, 2.f);
    Step(1);
    EXPECT_FLOAT_EQ(v.v, 0.5f);  // the second loop starts from the first step's start again
    Step(5);
    EXPECT_FLOAT_EQ(v.v, 3.f);
    EXPECT_EQ(calls, 2);

    Value y;
    Tween::Sequence().Append(y.To(1, 1)).Append(y.To(2, 1)).SetLoops(2, LoopType::Yoyo);
    Step(2.5);
    EXPECT_FLOAT_EQ(y.v, 1.5f);  // half a second back from the end
    Step(5);
    EXPECT_FLOAT_EQ(y.v, 0.f);
}

TEST(Tween, ASequenceInsideASequenceRunsInItsPlace) {
    Value v;
    std::vector<std::string> log;
    Tween inner = Tween::Sequence();
    inner.AppendCallback([&] { log.push_back("inner start"); }).Append(v.To(2, 1)).AppendCallback([&] {
        log.push_back("inner end");
    });
    Tween outer = Tween::Sequence();
    // The inner sequence fills seconds 1 to 2 of the outer one. At 1.5 s it is halfway from 1 to
    // 2, and at 2.5 s the last step is halfway from 2 back to 0.
    outer.Append(v.To(1, 1)).Append(inner).Append(v.To(0, 1).OnStart([&] { log.push_back("last"); }));
    EXPECT_FLOAT_EQ(outer.Duration(), 3.f);
    Step(1.5);
    EXPECT_FLOAT_EQ(v.v, 1.5f);
    Step(1);
    EXPECT_FLOAT_EQ(v.v, 1.f);
    EXPECT_EQ(log, (std::vector<std::string>{"inner start", "inner end", "last"}));
    inner.Kill();  // a step of a sequence belongs to it: killing the step alone does nothing
    Step(1);
    EXPECT_FLOAT_EQ(v.v, 0.f);
    EXPECT_FALSE(outer.IsActive());
}

TEST(Tween, CompleteAndKillByTargetOrAll) {
    auto& o = SceneObject::Create("o");
    auto& p = SceneObject::Create("p");
    std::vector<std::string> log;
    Tween::MoveX(o, 3, 1).OnComplete([&] { log.push_back("o move"); });
    Tween::Scale(o, 2.f, 1).SetDelay(5).OnStart([&] { log.push_back("o scale start"); });
    Tween::MoveX(p, 3, 1).OnComplete([&] { log.push_back("p move"); });
    Step(0.25);
    // Both tweens of o count, including the scale still waiting out its delay. Completing that one
    // runs its OnStart before it jumps to the end.
    EXPECT_EQ(Tween::CompleteTarget(&o), 2);
    EXPECT_FLOAT_EQ(o.Position().x, 3);
    EXPECT_FLOAT_EQ(o.LocalScale().x, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"o move", "o scale start"}));
    const float pAt = p.Position().x;
    // Killing leaves p where it stands and skips OnComplete, so the log keeps its two lines.
    EXPECT_EQ(Tween::KillTarget(&p), 1);
    Step(1);
    EXPECT_EQ(p.Position().x, pAt);
    EXPECT_EQ(log.size(), 2u);

    // Complete-all leaves endless tweens and the tweens its callbacks add.
    Value endless, once, added;
    Tween forever = endless.To(1, 1).SetLoops(-1);
    once.To(1, 1).OnComplete([&] { added.To(1, 1); });
    // An endless tween has no end to jump to, so only once is counted. The tween its callback adds
    // stays at its start, and together with forever makes the two still active.
    EXPECT_EQ(Tween::CompleteAll(), 1);
    EXPECT_EQ(once.v, 1.f);
    EXPECT_EQ(added.v, 0.f);
    EXPECT_TRUE(forever.IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 2);
    EXPECT_EQ(Tween::KillAll(), 2);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST(Tween, FromRelativePauseAndEaseNames) {
    test::LogWatch logs;
    logs.Expect("no ease named Wobbly");
    auto& o = SceneObject::Create("o");
    o.SetPosition({1, 0, 0});
    Tween::MoveX(o, 3, 1).From().SetEase("Linear");
    Step(0.5);
    EXPECT_NEAR(o.Position().x, 2.f, 1e-5f);  // from 3 back to where it stood when it started
    Value v;
    v.v = 10;
    // The unknown ease name is set twice but logged once. The relative target is 10 + 2 = 12, and
    // the paused half second does not count, so half a second after Play the value is 11.
    Tween t = v.To(2, 1).SetRelative().SetEase("Wobbly").SetEase("Wobbly");
    t.Pause();
    Step(0.5);
    EXPECT_EQ(v.v, 10.f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Step(0.5);
    EXPECT_FLOAT_EQ(v.v, 11.f);
    EXPECT_EQ(logs.Lines().size(), 1u);

    auto& r = SceneObject::Create("r");
    Tween::Rotate(r, {0, 0, 90}, 1).SetEase(Ease::Linear);
    Tween::LocalRotate(SceneObject::Create("spin"), {0, 0, 720}, 1).SetRelative().SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_NEAR(r.Euler().z, 45.f, 1e-3f);
}

TEST(Tween, GoesOnForInactiveTargetsAndDiesWithDestroyedOnes) {
    auto& o = SceneObject::Create("o");
    auto& gone = SceneObject::Create("gone");
    const Ref<Object> goneRef = &gone;
    bool completed = false;
    Tween a = Tween::MoveY(o, 2, 1).SetEase(Ease::Linear);
    Tween b = Tween::MoveY(gone, 2, 1).OnComplete([&] { completed = true; });
    Value v;
    // This tween drives a plain Value; SetTarget alone ties its life to the object.
    Tween c = v.To(1, 1).SetTarget(&gone);
    o.SetActive(false);
    Step(0.5);
    EXPECT_NEAR(o.Position().y, 1.f, 1e-5f);
    SceneObject::Destroy(gone);
    Step(0.25);
    // By now 1.75 s have passed, more than either tween needed, so the missing completion shows
    // that they died instead of finishing.
    Step(1);
    EXPECT_FALSE(b.IsActive());
    EXPECT_FALSE(c.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tween::ActiveCount(), 0);
    EXPECT_EQ(Tween::CompleteTarget(goneRef), 0);
}

TEST(Tween, CallbacksMayDestroyTheirObjectItsParentOrTheScene) {
    auto& parent = SceneObject::Create("parent");
    auto& child = SceneObject::Create("child", &parent);
    auto& other = SceneObject::Create("other");
    Tween::MoveX(child, 5, 1).OnUpdate([&] { SceneObject::DestroyNow(child); });
    Tween::MoveX(child, 5, 1).SetDelay(0.5f).OnStart([&] { SceneObject::DestroyNow(parent); });
    Tween s = Tween::Sequence();
    // Clearing the scene from inside a running sequence takes away the target of its own next step
    // and of the five-second move below. The 240 frames cover only 4 s, so that move cannot have
    // ended by itself.
    s.Append(Tween::MoveX(other, 1, 1)).AppendCallback([] { Scene::Clear(); }).Append(Tween::MoveX(other, 2, 1));
    Tween::MoveY(other, 1, 5);
    for (int i = 0; i < 240; ++i) Runtime::Frame();
    EXPECT_EQ(Tween::ActiveCount(), 0);
    EXPECT_EQ(Runtime::CaughtErrors(), 0);
}

TEST(Tween, AThrowingSetterEndsOnlyItsOwnTween) {
    test::LogWatch logs;
    logs.Expect("tween failed");
    Value ok;
    ok.To(1, 1);
    Tween::To([] { return 0.f; }, [](float) { throw Error("broken"); }, 1, 1);
    Step(0.5);
    // A second step would log a second line if the failed tween were still running.
    Step(0.5);
    EXPECT_FLOAT_EQ(ok.v, 1.f);
    EXPECT_EQ(logs.Lines().size(), 1u);
    // An empty getter is refused when the tween is made, not at its first frame.
    EXPECT_THROW(Tween::To(
                     std::function<float()>{}, [](float) {}, 1, 1),
                 Error);
}

TEST(Ease, EndsAreExactAndShapesAreRight) {
    // Walks the enum's own member list, so a newly added ease is checked as well. The comparison
    // is exact because a finished tween must land on its target without rounding error.
    for (const auto& m : InfoOf<Ease>().Members()) {
        Ease e = static_cast<Ease>(m.value);
        EXPECT_EQ(EaseValue(e, 0), 0.f) << m.name;
        EXPECT_EQ(EaseValue(e, 1), 1.f) << m.name;
    }
    // The out shapes mirror the in shapes: OutCubic at 0.5 is 1 - 0.5 * 0.5 * 0.5 = 0.875, and
    // OutBack passes 1 by as much as InBack dips below 0.
    const struct {
        Ease ease;
        float t, value;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InSine, 0.5f, 0.29289f},     {Ease::OutSine, 0.5f, 0.70711f},   {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const auto& [ease, t, value] : cases) EXPECT_NEAR(EaseValue(ease, t), value, 1e-4f) << EnumName(ease);
    float lowest = 1;
    for (float t = 0; t < 1; t += 0.01f) lowest = std::min(lowest, EaseValue(Ease::InElastic, t));
    EXPECT_LT(lowest, -0.01f);  // elastic swings past its start
}
