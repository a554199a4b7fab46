/*
 * Steps animators through a small controller written as JSON text and checks the state they are
 * in, the order of hook calls, the posed objects and the clip events fired. The fixture hangs an
 * animator on top of a three-level object tree; a test requests states or sets parameters, moves
 * time on by Update, Evaluate or whole frames, and reads the result. The step that enters a state
 * does not advance it, so many tests spend one Evaluate before they count time. Hooks write to one
 * shared log, and events land in a component beside the animator.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Check.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "support/LogWatch.h"

using namespace zn;

namespace {

// Hooks of different states and animators append here, so the order of entries is the order of the
// calls across them.
std::vector<std::string> g_log;

// Writes "enter:<tag>", "update:<tag>" and "exit:<tag>" and counts its own entries.
struct Recorder : StateHook {
    // Filled from the "fields" object of a hook in the controller text, which lets two hooks of
    // one type in the same state be told apart, as "run" and "run2" are.
    std::string Tag;
    // Counts per instance, which is how a test tells an animator's own hook from the prototype
    // held by the controller.
    int Entries = 0;
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        // The quoted names are the keys that controller text may use under "fields"; renaming one
        // breaks the texts that set it.
        f("Tag", &Recorder::Tag)("Entries", &Recorder::Entries);
    }
    void OnStateEnter(Animator&, const AnimatorStateInfo&) override {
        ++Entries;
        g_log.push_back("enter:" + Tag);
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&) override { g_log.push_back("update:" + Tag); }
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { g_log.push_back("exit:" + Tag); }
};

// Takes clip events.
struct Receiver : Component {
    // Keeps the arguments in arrival order, so a test can check both how often events fired and in
    // which sequence.
    std::vector<int> steps;
    void Step(int n) { steps.push_back(n); }
};

// Target of the curve property "Tinter.Tint.g", which names a component type, a field and one
// channel of it.
struct Tinter : Component {
    Color Tint;
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("Tint", &Tinter::Tint);
    }
};

// The order of the states matters: the first is entered by default, and one test finds Run by its
// index 1. A state without a "clip" key takes the clip of its own name, null gives it none, and
// Combo2 borrows the Attack clip. The comment, the trailing commas and the lower-case "less" are
// also input that the reader has to accept.
constexpr const char* kController = R"({
  // Idle runs on speed, anything attacks on a hit, Attack returns to Idle at its end.
  "parameters": [
    {"name": "Speed", "type": "Float"},
    {"name": "Hit", "type": "Trigger"},
    {"name": "Grounded", "type": "Bool", "default": true},
    {"name": "Combo", "type": "Int", "default": 1},
  ],
  "states": [
    {"name": "Idle", "hooks": [{"type": "Recorder", "fields": {"Tag": "idle"}}]},
    {"name": "Run", "speed": 2,
     "hooks": [{"type": "Recorder", "fields": {"Tag": "run"}}, {"type": "Recorder", "fields": {"Tag": "run2"}}]},
    {"name": "Attack", "hooks": [{"type": "Recorder", "fields": {"Tag": "attack"}}]},
    {"name": "Fall", "clip": null},
    {"name": "Combo2", "clip": "Attack"},
  ],
  "transitions": [
    {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]},
    {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}]},
    {"from": "*", "to": "Attack", "conditions": [{"parameter": "Hit"}]},
    {"from": "Attack", "to": "Combo2", "exitTime": 0.5, "conditions": [{"parameter": "Combo", "mode": "Equals", "threshold": 2}]},
    {"from": "Attack", "to": "Idle", "exitTime": 1},
    {"from": "*", "to": "Fall", "conditions": [{"parameter": "Grounded", "mode": "False"}]},
  ],
  "clips": {
    "Idle": {"length": 1, "loop": true,
             "curves": [{"path": "Arm", "property": "position.y", "keys": [[0, 0], [1, 2]]}],
             "events": [{"time": 0.5, "operation": "Step", "arg": 1}, {"time": 1, "operation": "Step", "arg": 2}]},
    "Run": {"length": 0.5, "loop": true,
            "curves": [{"path": "Arm/Hand", "property": "active", "keys": [[0, 1], [0.25, 0]]},
                       {"path": "Arm/Hand", "property": "rotation.z", "keys": [[0, 0], [0.5, 90]]}]},
    "Attack": {"length": 0.5,
               "curves": [{"path": "Arm", "property": "Tinter.Tint.g", "keys": [[0, 1], [0.5, 0]]},
                          {"property": "scale.x", "keys": [[0, 1], [0.5, 3]]}]},
  },
})";

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Types are registered before the text is read, because FromText looks hook types up by
        // name and throws on one it does not know.
        StateHook::Register<Recorder>("Recorder");
        // The operation name here must match the "operation" of the clip events, or they would not
        // find Step.
        ComponentType::Register<Receiver>("Receiver").Operation("Step", &Receiver::Step);
        ComponentType::Register<Tinter>("Tinter");
        controller = AnimatorController::FromText(kController, "test");
        root = &SceneObject::Create("Hero");
        // Object names form the curve paths, counted from the animator's object: "Arm" is this
        // child and "Arm/Hand" the one below it.
        arm = &SceneObject::Create("Arm", root);
        hand = &SceneObject::Create("Hand", arm);
        tinter = &arm->AddComponent<Tinter>();
        receiver = &root->AddComponent<Receiver>();
        animator = &root->AddComponent<Animator>();
        animator->SetController(controller);
    }
    // Turns the hash in the state info back into a name for readable failures. It gives "?" when
    // no state of the controller has that hash.
    std::string Current() const {
        for (auto& s : controller->States())
            if (animator->GetCurrentStateInfo().nameHash == s.hash) return s.name;
        return "?";
    }
    std::shared_ptr<AnimatorController> controller;
    SceneObject *root, *arm, *hand;
    Tinter* tinter;
    Receiver* receiver;
    Animator* animator;
    test::LogWatch logs;
};

}  // namespace

// The three hashes have their top bit set, so they come out negative as int: 0xe40c292c for "a" is
// 3826002220 unsigned and -468965076 signed.
TEST(AnimatorHash, IsThirtyTwoBitFnv1aReadAsSigned) {
    const struct {
        const char* text;
        uint32_t hash;
    } cases[] = {{"", 0x811c9dc5u}, {"a", 0xe40c292cu}, {"foobar", 0xbf9cf968u}};
    for (const auto& [text, hash] : cases) EXPECT_EQ(Animator::StringToHash(text), static_cast<int>(hash)) << text;
}

// Play only files a request, so the state info still says Idle until the next Evaluate. The second
// request replaces the first, which is why the log holds no entry for Run.
TEST_F(AnimatorTest, PlayShowsAtTheNextEvaluationAndTheLastRequestWins) {
    animator->Evaluate();
    EXPECT_EQ(Current(), "Idle");
    animator->Play("Run");
    animator->Play("Attack");
    EXPECT_EQ(Current(), "Idle");
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle"));
    animator->Evaluate();
    EXPECT_EQ(Current(), "Attack");
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter:idle", "exit:idle", "enter:attack"}));
}

// The first Update enters Idle at 0, the second brings it to 0.25. Play without a time leaves the
// running state alone, so the third reaches 0.5 rather than starting over. Play with a time leaves
// and enters the state again, as the last two log entries show.
TEST_F(AnimatorTest, PlayingTheCurrentStateRestartsOnlyWithATime) {
    animator->Update(0.25f);
    animator->Update(0.25f);
    animator->Play("Idle");
    animator->Update(0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.5f);
    animator->Play("Idle", 0.8f);
    // The 0.1 s of this update is not added to the requested 0.8, because an update that enters a
    // state does not also advance it.
    animator->Update(0.1f);
    EXPECT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.8f);  // exactly the time asked for
    // The Arm curve climbs from 0 to 2 over the one second clip, so 0.8 gives 1.6.
    EXPECT_FLOAT_EQ(arm->LocalPosition().y, 1.6f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter:idle", "update:idle", "update:idle", "exit:idle", "enter:idle"}));
}

TEST_F(AnimatorTest, NormalizedTimeGrowsPastOneAndLengthFollowsSpeed) {
    animator->Play("Attack");
    animator->Evaluate();
    // Each step is half of the 0.5 s clip, so three steps pass its end. Combo is still at its
    // default 1, which keeps the earlier exit to Combo2 closed.
    for (int i = 0; i < 3; ++i) animator->Update(0.25f);
    // Attack does not loop and nothing leaves it before time passes its exit: Idle follows once 1 is reached.
    EXPECT_EQ(Current(), "Idle");
    animator->Play("Run");
    animator->Evaluate();
    AnimatorStateInfo run = animator->GetCurrentStateInfo();
    EXPECT_FLOAT_EQ(run.length, 0.25f);  // a 0.5 s clip at speed 2
    EXPECT_TRUE(run.loop);
    // The animator's speed 0.5 and the state's speed 2 cancel out, so 0.1 s of time is 0.1 s of
    // the 0.5 s clip, or 0.2 in normalized time. Five steps give 1.0 and the later 0.25 s adds
    // 0.5. The value runs on to 1.5 because normalized time is not wrapped for a looping clip.
    animator->Speed = 0.5f;
    animator->SetFloat("Speed", 1);  // keeps it running
    for (int i = 0; i < 5; ++i) animator->Update(0.1f);
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 1.0f, 1e-5f);
    animator->Update(0.25f);
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 1.5f, 1e-5f);

    animator->Play("Fall");  // no clip: length 0, over at once
    animator->Evaluate();
    EXPECT_EQ(animator->GetCurrentStateInfo().length, 0.f);
}

TEST_F(AnimatorTest, AMissingStateIsHarmlessAndLoggedOnce) {
    // The message is announced before the calls that cause it.
    logs.Expect("has no state Nowhere in test");
    animator->Evaluate();
    animator->Play("Nowhere");
    animator->Evaluate();
    animator->Play("Nowhere");
    // A failed request must also leave the current state running, so one more timed step follows
    // before the state is checked.
    animator->Update(0.1f);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_FALSE(animator->HasState(Animator::StringToHash("Nowhere")));
    int lines = 0;
    // Adds one for each line that holds the message; two failed Play calls must still give a sum
    // of 1.
    for (auto& l : logs.Lines()) lines += l.find("has no state") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(AnimatorTest, TransitionsFollowConditionsTriggersAndExitTime) {
    animator->Evaluate();
    animator->SetFloat("Nothing", 5);  // unknown parameters are ignored
    // Had this value been taken, 5 would exceed the 0.1 threshold and the next update would move
    // to Run. Staying in Idle shows that it was dropped.
    animator->SetInt("Speed", 5);      // so is a parameter of another type
    animator->Update(0.1f);
    EXPECT_EQ(Current(), "Idle");
    // Parameters can be set by hash as well as by name; the same value as a float now opens the
    // way to Run.
    animator->SetFloat(Animator::StringToHash("Speed"), 1);
    animator->Update(0.1f);
    EXPECT_EQ(Current(), "Run");
    animator->SetTrigger("Hit");
    // A trigger that has been set reads as true until a transition uses it.
    EXPECT_TRUE(animator->GetBool("Hit"));
    animator->Update(0.1f);
    EXPECT_EQ(Current(), "Attack");
    EXPECT_FALSE(animator->GetBool("Hit"));  // used up by the transition
    animator->SetInt("Combo", 2);
    // The earlier 0.1 s update that entered Attack counts for nothing, so this is 0.2 s of a 0.5 s
    // clip. The next 0.1 s makes 0.6, past the exit time of 0.5, and with Combo at 2 the
    // transition is taken.
    animator->Update(0.2f);  // 0.4 of the clip: before the combo's exit time
    EXPECT_EQ(Current(), "Attack");
    animator->Update(0.1f);
    EXPECT_EQ(Current(), "Combo2");
    // Grounded starts as true in the controller text, which is what held the any-state transition
    // to Fall back until now.
    animator->SetBool("Grounded", false);
    animator->Update(0.1f);
    EXPECT_EQ(Current(), "Fall");
    animator->Update(0.1f);  // the any-state transition does not restart the state it leads to
    // Combo2 and Fall carry no hooks, so leaving Attack remains the last thing logged.
    EXPECT_EQ(g_log.back(), "exit:attack");
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "enter:attack"), 1);
}

// Two animators share one controller here. Each must get its own copies of the state hooks, made
// from the prototypes in the controller, or their counts and fields would mix.
TEST_F(AnimatorTest, HooksAreKeptPerAnimatorAndStateAndExitPrecedesEnter) {
    auto& other = SceneObject::Create("Other");
    auto& second = other.AddComponent<Animator>();
    second.SetController(controller);
    // Enters Run three times on the same animator. The count of 3 further down shows that its hook
    // instances survive leaving the state and are not made anew on each entry.
    for (int i = 0; i < 3; ++i) {
        animator->Play("Run");
        animator->Evaluate();
        animator->Play("Idle");
        animator->Evaluate();
    }
    second.Play("Run");
    second.Evaluate();
    // Index of Run in the "states" list of the controller text; it must follow any change of order
    // there.
    const int run = 1;
    auto& mine = animator->HooksOf(run);
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_EQ(static_cast<Recorder&>(*mine[0]).Tag, "run");
    EXPECT_EQ(static_cast<Recorder&>(*mine[1]).Tag, "run2");
    EXPECT_EQ(static_cast<Recorder&>(*mine[0]).Entries, 3);
    EXPECT_EQ(static_cast<Recorder&>(*second.HooksOf(run)[0]).Entries, 1);
    EXPECT_EQ(static_cast<Recorder&>(*controller->States()[run].hooks[0]).Entries, 0);  // the prototype is untouched
    std::vector<std::string> first(g_log.begin(), g_log.begin() + 6);
    // A play before the first evaluation goes straight to its state: the default one is never entered.
    EXPECT_EQ(first, (std::vector<std::string>{"enter:run", "enter:run2", "exit:run", "exit:run2", "enter:idle",
                                               "exit:idle"}));
}

TEST_F(AnimatorTest, ClipKeysPoseChildrenFieldsAndActivity) {
    // Enters Idle at time 0 without moving it, so the next 0.25 s is counted in full and puts the
    // Arm at 0.25 * 2 = 0.5.
    animator->Update(0);
    animator->Update(0.25f);
    EXPECT_FLOAT_EQ(arm->LocalPosition().y, 0.5f);
    animator->Play("Run");
    // Without this, Speed would lie under 0.1 and the next timed update would take Run back to
    // Idle.
    animator->SetFloat("Speed", 1);
    animator->Evaluate();
    EXPECT_TRUE(hand->ActiveSelf());
    animator->Update(0.15f);  // 0.3 s into the clip at speed 2
    EXPECT_FALSE(hand->ActiveSelf());
    // 0.3 s of the 0.5 s turn to 90 degrees is 54. The activity curve switched the hand off at its
    // 0.25 s key, yet its rotation is still posed.
    EXPECT_NEAR(hand->LocalEuler().z, 54.f, 1e-3f);
    animator->Play("Attack");
    animator->Evaluate();
    // Half of the Attack clip: the green channel falls from 1 to 0.5 and the scale grows from 1 to
    // 2. The scale curve has no path, so it acts on the animator's own object.
    animator->Update(0.25f);
    EXPECT_FLOAT_EQ(tinter->Tint.g, 0.5f);
    // Red has no curve and must keep its value when green of the same field is written.
    EXPECT_FLOAT_EQ(tinter->Tint.r, 1.f);
    EXPECT_FLOAT_EQ(root->LocalScale().x, 2.f);
}

TEST_F(AnimatorTest, EventsFireOncePerCrossingIncludingTheEndOnWrap) {
    animator->Evaluate();
    // The steps cross 0.5, 1, 1.5 and 2 s. The fourth runs from 0.9 to 1.2, so the event at the
    // clip's end has to fire although the time has already wrapped.
    for (int i = 0; i < 7; ++i) animator->Update(0.3f);  // 2.1 s of a 1 s looping clip
    EXPECT_EQ(receiver->steps, (std::vector<int>{1, 2, 1, 2}));
    // A step of no length crosses nothing, so no event may fire a second time.
    animator->Update(0);
    EXPECT_EQ(receiver->steps.size(), 4u);
    animator->Play("Idle", 0.5f);  // an event at the very start time fires on entry
    animator->Evaluate();
    EXPECT_EQ(receiver->steps.size(), 5u);
}

TEST_F(AnimatorTest, FramesEvaluateInScaledTimeUnlessUnscaled) {
    // This frame only enters the default state; the 0.25 s of the next one is the first to count.
    Runtime::Frame();
    Runtime::Frame(0.25);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.25f);
    // A scale of 0 stops the animator while frames go on. Once UnscaledTime is set, the same frame
    // length moves it from 0.25 to 0.5 under that scale.
    Time::SetScale(0);
    Runtime::Frame(0.25);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.25f);
    animator->UnscaledTime = true;
    Runtime::Frame(0.25);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.5f);
    // A disabled animator and an inactive object are tried one after the other, and neither frame
    // may add to the 0.5.
    animator->SetEnabled(false);
    Runtime::Frame(0.25);
    animator->SetEnabled(true);
    root->SetActive(false);
    Runtime::Frame(0.25);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.5f);
}

namespace {
// Destroys the animated object from inside a hook, or plays another state.
struct Wrecker : StateHook {
    // Picks the deed on entry: state A leaves it false and asks for B, state B sets it to true and
    // destroys the object.
    bool Destroy = false;
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("Destroy", &Wrecker::Destroy);
    }
    void OnStateEnter(Animator& a, const AnimatorStateInfo&) override {
        if (Destroy)
            SceneObject::DestroyNow(a.Owner());
        else
            a.Play("B");
    }
};
}  // namespace

TEST(AnimatorHooks, AHookMayPlayOrDestroyItsObject) {
    StateHook::Register<Wrecker>("Wrecker");
    auto controller = AnimatorController::FromText(R"({"states": [
        {"name": "A", "clip": null, "hooks": [{"type": "Wrecker"}]},
        {"name": "B", "clip": null, "hooks": [{"type": "Wrecker", "fields": {"Destroy": true}}]}]})",
                                                   "wrecks");
    auto& o = SceneObject::Create("o");
    auto& a = o.AddComponent<Animator>();
    a.SetController(controller);
    // A handle that turns false once its animator is destroyed, which can be asked when the plain
    // reference may no longer be used.
    Ref<Animator> ref = &a;
    Runtime::Frame();
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("A"));  // B was asked for inside the entry: it waits a frame
    // B is entered now and its hook destroys the object in the middle of the animator's own
    // evaluation. The frame after that runs with the animator gone.
    Runtime::Frame();
    EXPECT_FALSE(ref);
    Runtime::Frame();
}

TEST(ClipPlayer, ScrubsByHandAndPlaysWithEvents) {
    // This test does not use the fixture, so it registers the receiver itself.
    ComponentType::Register<Receiver>("Receiver").Operation("Step", &Receiver::Step);
    auto clip = AnimationClip::FromText(R"({"length": 2, "curves": [
        {"path": "Bone", "property": "position.x", "keys": [[0, 0], [2, 4]]},
        {"path": "Bone", "property": "position.z", "keys": [[0, 1], [1, 3]], "interpolation": "step"}],
        "events": [{"time": 1, "operation": "Step", "arg": 7}]})",
                                        "scrub");
    auto& o = SceneObject::Create("o");
    auto& bone = SceneObject::Create("Bone", &o);
    auto& rec = o.AddComponent<Receiver>();
    auto& player = o.AddComponent<ClipPlayer>();
    player.SetClip(clip);
    player.SetTime(1.5f);
    player.Sample();
    // At 1.5 s the x curve, 0 to 4 over 2 s, stands at 3. The step curve holds the 3 of its key at
    // 1 s. Sample only poses: the event at 1 s lies behind that time but has not fired.
    EXPECT_TRUE(NearlyEqual(bone.LocalPosition(), {3, 0, 3}));
    EXPECT_TRUE(rec.steps.empty());
    player.SetTime(0);
    player.Play();
    for (int i = 0; i < 90; ++i) Runtime::Frame();  // 1.5 s
    EXPECT_NEAR(bone.LocalPosition().x, 3.f, 1e-3f);
    EXPECT_EQ(rec.steps, std::vector<int>{7});
    // The 60 frames bring the total to 2.5 s, past the 2 s clip. It does not loop, so the player
    // stops and the bone stays on the last key.
    for (int i = 0; i < 60; ++i) Runtime::Frame();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FLOAT_EQ(bone.LocalPosition().x, 4.f);
}

TEST(AnimatorFiles, ClipsMayComeFromElsewhereAndFaultsAreNamed) {
    int asked = 0;
    // Called for a clip address that the controller's own text does not define. Counting the calls
    // shows that one state asks once.
    auto source = [&](std::string_view address) -> std::shared_ptr<AnimationClip> {
        ++asked;
        if (address != "Shared/Wave") return nullptr;
        return std::make_shared<AnimationClip>("Wave", 2.f, true);
    };
    auto c = AnimatorController::FromText(R"({"states": [{"name": "Wave", "clip": "Shared/Wave"}]})", "x", source);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(c->States()[0].ClipLength(), 2.f);
    EXPECT_TRUE(c->States()[0].loop);

    // Each fault is a piece of the expected message, so the wording around it may change. A row
    // without one must load.
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {R"({"states": []})", "needs a state"},
        {R"({"states": [{"name": "A"}]})", "no clip A"},
        {R"({"states": [{"name": "A", "clip": null}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
         "no state B"},
        {R"({"states": [{"name": "A", "clip": null, "hooks": [{"type": "Nope"}]}]})", "no state hook type Nope"},
        {R"({"parameters": [{"name": "F", "type": "Float"}], "states": [{"name": "A", "clip": null}],
            "transitions": [{"from": "*", "to": "A", "conditions": [{"parameter": "F", "mode": "Equals"}]}]})",
         "compared by greater or less"},
        {R"({"states": [{"name": "A", "clip": null}], "transitions": [{"from": "A", "to": "A"}]})",
         "needs a condition or an exit time"},
        {R"({"states": [{"name": "A"}], "clips": {"A": {"length": 1, "curves": [{"property": "size", "keys": [[0, 1]]}]}}})",
         "unknown curve property"},
        {R"({"states": [{"name": "A"}], "clips": {"A": {"length": 1, "events": [{"time": 2, "operation": "X"}]}}})",
         "outside the clip"},
        {R"({"states": [{"name": "A", "clip": null}], "speed": 2})", "unknown key \"speed\""},
        {R"({"states": [{"name": "A", "clip": null}],})", ""},  // trailing commas and comments are fine
        {"{\"states\": [", "controller bad"},
    };
    for (const auto& [text, fault] : cases) {
        if (!*fault) {
            EXPECT_NO_THROW(AnimatorController::FromText(text, "bad"));
            continue;
        }
        try {
            AnimatorController::FromText(text, "bad");
            // Reached only if nothing was thrown. It records a failure without leaving the loop,
            // so the remaining rows still run.
            ADD_FAILURE() << "no fault in " << text;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(fault), std::string::npos) << e.what();
        }
    }
}

namespace {
// Exists to claim a hook name that already belongs to another type.
struct OtherRecorder : StateHook {};

// Hands out one controller for one address, as the scene loader's reader does through the assets.
struct ControllerReader : FieldReader {
    std::shared_ptr<AnimatorController> controller;
    // The result is a pointer to void, so the requested type has to be checked together with the
    // address before the controller is handed out.
    std::shared_ptr<void> LoadAsset(std::string_view address, const std::type_info& type) override {
        if (address == "Hero/Hero" && type == typeid(AnimatorController)) return controller;
        return nullptr;
    }
};
}  // namespace

TEST_F(AnimatorTest, DeclaredFieldsNameTheControllerByAddressAndHookNamesAreUnique) {
    ControllerReader reader;
    // The second argument is the controller's address, the text that ToJson writes back for the
    // field below.
    reader.controller = AnimatorController::FromText(R"({"states": [{"name": "Wave", "clip": null}]})", "Hero/Hero");
    auto& o = SceneObject::Create("o");
    auto& a = o.AddComponent<Animator>();
    const FieldList& fields = a.Type().Fields();
    ASSERT_TRUE(fields.FromJson(&a, Json::Parse(R"({"Controller": "Hero/Hero", "Speed": 2})"), reader));
    EXPECT_EQ(a.Controller, reader.controller);
    EXPECT_EQ(fields.ToJson(&a)["Controller"].AsString(), "Hero/Hero");
    // An address the reader cannot resolve makes FromJson return false, yet the animator still
    // enters Wave afterwards.
    EXPECT_FALSE(fields.FromJson(&a, Json::Parse(R"({"Controller": "Nobody"})"), reader));
    a.Evaluate();
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Wave"));
    EXPECT_EQ(a.CurrentClip(), nullptr);

    animator->Evaluate();
    ASSERT_NE(animator->CurrentClip(), nullptr);
    EXPECT_EQ(animator->CurrentClip()->Name(), "Idle");

    StateHook::Register<Recorder>("Recorder");  // again: harmless
    // Registering the same type twice is accepted, but a second type under a taken name throws,
    // since controller text could no longer tell which one is meant.
    EXPECT_THROW(StateHook::Register<OtherRecorder>("Recorder"), Error);
}
