/*
 * Destroys objects at once, deferred and from inside callbacks, and checks what the callbacks hear
 * and in what order. Probe components write entries such as "o:enable" to the shared Journal(), so
 * tests that compare it clear it first. DestroyNow acts during the call, while Destroy waits for
 * Runtime::Frame() to carry it out. Ref handles turn false once their target is gone, which makes
 * them fit to ask after a destruction.
 */
#include "SceneTestKit.h"

using namespace zn;
using namespace zn::test;

TEST(Lifecycle, FieldsSetAfterAddingAreSeenByTheFirstFrame) {
    LogWatch watch;
    Journal().clear();
    auto& o = SceneObject::Create("o");
    auto& p = o.AddComponent<Probe>();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"o:create", "o:enable"}));
    // OnCreate and OnEnable have already run inside AddComponent, so the first frame is the
    // earliest callback to see 7; its entry becomes "o:first7".
    p.value = 7;
    Runtime::Frame();
    EXPECT_EQ(Journal().back(), "o:first7");
    // Deactivation repeats OnDisable and OnEnable; OnFirstFrame never runs twice, OnDisable precedes OnDestroy.
    o.SetActive(false);
    o.SetActive(true);
    Runtime::Frame();
    SceneObject::Destroy(o);
    Runtime::Frame();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"o:create", "o:enable", "o:first7", "o:disable", "o:enable",
                                                   "o:disable", "o:destroy"}));
}

// Destroys, from inside a callback, the object itself, its parent or the whole scene, at once or deferred.
TEST(Destruction, IsSafeFromInsideAnyCallbackOfTheVictim) {
    LogWatch watch;
    enum What { SelfNow, SelfLater, ParentNow, Scene };
    const char* callbacks[] = {"create", "enable", "first0", "disable", "destroy"};
    for (What what : {SelfNow, SelfLater, ParentNow, Scene})
        for (const char* when : callbacks) {
            auto& parent = SceneObject::Create("parent");
            auto& child = SceneObject::Create("child", &parent);
            // Keeps OnCreate and OnEnable waiting until the hook is set. On an active object both
            // would run inside AddComponent, and the "create" and "enable" rounds would never fire
            // the hook.
            child.SetActive(false);
            auto& p = child.AddComponent<Probe>();
            auto& sibling = child.AddComponent<Probe>();
            Ref<Probe> sib = &sibling;
            Ref<SceneObject> rp = &parent;
            p.hook = [what, when](Probe& self, const char* now) {
                if (std::string(now) != when) return;
                SceneObject& me = self.Owner();
                if (what == SelfNow) SceneObject::DestroyNow(me);
                if (what == SelfLater) SceneObject::Destroy(me);
                if (what == ParentNow) SceneObject::DestroyNow(*me.Parent());
                // Qualified because the enumerator Scene hides the class of that name here.
                if (what == Scene) zn::Scene::Clear();
                self.value += 1;  // still safe to touch
            };
            child.SetActive(true);
            Runtime::Frames(2);
            // In the "disable" and "destroy" rounds nothing has been destroyed yet; this call sets
            // off the hook in the middle of a destruction. It also removes the parent that the
            // self-destroying rounds leave behind.
            if (rp) SceneObject::Destroy(*rp);
            Runtime::Frame();
            EXPECT_FALSE(sib) << what << " " << when;
            EXPECT_TRUE(zn::Scene::Roots().empty()) << what << " " << when;
        }
}

TEST(Destruction, AtOnceTakesTheChildrenAndDestroyRunsCodeThatCreatesObjects) {
    LogWatch watch;
    Journal().clear();
    auto& a = SceneObject::Create("a");
    auto& b = SceneObject::Create("b", &a);
    b.AddComponent<Probe>().hook = [](Probe&, const char* now) {
        if (std::string(now) == "destroy") SceneObject::Create("spawned");
    };
    // Added after b's probe, which is why b's create and enable come first in the journal.
    a.AddComponent<Probe>();
    Ref<SceneObject> rb = &b;
    SceneObject::DestroyNow(a);
    EXPECT_FALSE(rb);
    EXPECT_NE(zn::Scene::Find("spawned"), nullptr);
    // The whole subtree hears OnDisable before any OnDestroy.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"b:create", "b:enable", "a:create", "a:enable", "a:disable",
                                                   "b:disable", "b:destroy", "a:destroy"}));
}

namespace {
struct Thrower : Component {
    int frames = 0;
    void OnFrame() override {
        // Counts before throwing, so frames includes the calls that fail.
        ++frames;
        throw Error("bad frame");
    }
};
}  // namespace

TEST(Lifecycle, AFailingCallbackIsLoggedAndCountedAndTheFrameGoesOn) {
    LogWatch watch;
    watch.Expect("bad frame");
    auto& a = SceneObject::Create("a").AddComponent<Thrower>();
    auto& b = SceneObject::Create("b").AddComponent<Thrower>();
    Runtime::Frames(2);
    EXPECT_EQ(a.frames, 2);
    EXPECT_EQ(b.frames, 2);
    // Two components failing in each of two frames make 4.
    EXPECT_EQ(Runtime::CaughtErrors(), 4);
    EXPECT_TRUE(watch.Saw("Thrower on b failed: bad frame"));
}
