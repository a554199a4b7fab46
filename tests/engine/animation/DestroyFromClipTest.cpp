/*
 * Runs two animated siblings under one parent and lets a clip event or a state hook destroy an
 * object, the parent or the whole scene in the middle of a frame. For each case a controller is
 * built with the hook's deed written into its text, while the event's deed is set on a component.
 * Twenty frames then run, and the test checks that the objects are gone, the scene is empty and
 * the runtime has caught no errors.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateHook.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/LogWatch.h"

using namespace zn;

namespace {

// Travels as a plain number through the hook's field in the controller text, so None is 0 and Self
// is 3.
enum Wreck { None, WholeScene, Parent, Self };

// A clip event handler that destroys something and then touches its own object.
struct ClipWrecker : Component {
    int wreck = None;
    int calls = 0;
    // Reads the owner's name after the destruction on purpose: the object has to stay readable
    // until its handler returns, even if the handler destroyed it.
    void Hit(int) {
        if (wreck == WholeScene) Scene::Clear();
        if (wreck == Parent) SceneObject::DestroyNow(*Owner().Parent());
        if (wreck == Self) SceneObject::DestroyNow(Owner());
        calls += static_cast<int>(Owner().Name().size());
    }
};

struct HookWrecker : StateHook {
    int Wreck = None;
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("Wreck", &HookWrecker::Wreck);
    }
    // Both siblings share the controller, so each carries this hook, and whichever runs first
    // takes the other down as well.
    void OnStateUpdate(Animator& a, const AnimatorStateInfo&) override {
        if (Wreck == Parent) SceneObject::DestroyNow(*a.Owner().Parent());
        if (Wreck == WholeScene) Scene::Clear();
    }
};

// Splices the number into the JSON text. The clip is just 0.1 s long and loops, so its event at
// 0.05 s comes up within a few frames.
std::shared_ptr<AnimatorController> Controller(int hookWreck) {
    return AnimatorController::FromText(R"({"states": [{"name": "Idle", "hooks": [{"type": "HookWrecker", "fields":
        {"Wreck": )" + std::to_string(hookWreck) +
                                            R"(}}]}],
        "clips": {"Idle": {"length": 0.1, "loop": true,
            "curves": [{"path": "Arm", "property": "position.y", "keys": [[0, 0], [0.1, 2]]}],
            "events": [{"time": 0.05, "operation": "Hit", "arg": 1}]}}})",
                                        "test");
}

}  // namespace

// Clip events and state hooks may tear down their object, its parent or the scene while animators still run.
TEST(AnimatorDestruction, ClipEventsAndHooksMayDestroyTheirParentOrTheScene) {
    test::LogWatch watch;
    ComponentType::Register<ClipWrecker>("ClipWrecker").Operation("Hit", &ClipWrecker::Hit);
    StateHook::Register<HookWrecker>("HookWrecker");
    const struct {
        int eventWreck, hookWreck;
    } cases[] = {{WholeScene, None}, {Parent, None}, {Self, None}, {None, Parent}, {None, WholeScene}};
    for (auto [eventWreck, hookWreck] : cases) {
        auto controller = Controller(hookWreck);
        auto& parent = SceneObject::Create("parent");
        for (const char* name : {"hero", "second"}) {
            auto& hero = SceneObject::Create(name, &parent);
            SceneObject::Create("Arm", &hero);
            // Only the first sibling destroys through its event; the second is there as a live
            // animator that may vanish while the frame is still running.
            hero.AddComponent<ClipWrecker>().wreck = std::string(name) == "hero" ? eventWreck : None;
            hero.AddComponent<Animator>().SetController(controller);
        }
        Ref<SceneObject> p = &parent;
        // Twenty frames are about a third of a second, roughly three rounds of the clip, so both
        // the event and the hook get their turn.
        Runtime::Frames(20);
        // With Self just the one sibling goes, so the parent survives and is destroyed by hand
        // below.
        if (eventWreck != Self) {
            EXPECT_FALSE(p) << eventWreck << " " << hookWreck;
        }
        if (p) SceneObject::DestroyNow(*p);
        Runtime::Frame();
        EXPECT_TRUE(Scene::Roots().empty());
    }
    EXPECT_EQ(Runtime::CaughtErrors(), 0);
}
