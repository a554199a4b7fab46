#include "SceneTestKit.h"

using namespace zn;
using namespace zn::test;

TEST(Lifecycle, FieldsSetAfterAddingAreSeenByTheFirstFrame) {
    LogWatch watch;
    Journal().clear();
    auto& o = SceneObject::Create("o");
    auto& p = o.AddComponent<Probe>();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"o:create", "o:enable"}));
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
                if (what == Scene) zn::Scene::Clear();
                self.value += 1;  // still safe to touch
            };
            child.SetActive(true);
            Runtime::Frames(2);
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
    EXPECT_EQ(Runtime::CaughtErrors(), 4);
    EXPECT_TRUE(watch.Saw("Thrower on b failed: bad frame"));
}

namespace zn::test {
namespace {

// Destroys its object, its parent or the whole scene from one of the per-frame places, then touches itself.
struct Wrecker : Component {
    enum What { SelfNow, SelfLater, ParentNow, WholeScene };
    enum When { Step, Frame, Late, TimedCall, Message };
    int what = SelfNow;
    int when = Frame;
    void Go() {
        SceneObject& me = Owner();
        if (what == SelfNow) SceneObject::DestroyNow(me);
        if (what == SelfLater) SceneObject::Destroy(me);
        if (what == ParentNow) SceneObject::DestroyNow(*me.Parent());
        if (what == WholeScene) Scene::Clear();
        Journal().push_back(Owner().Name());  // the memory lives until the frame ends
    }
    void OnFirstFrame() override {
        if (when == TimedCall) CallLater("go", 0.01f, [this] { Go(); });
    }
    void OnStep() override {
        if (when == Step) Go();
    }
    void OnFrame() override {
        if (when == Frame) Go();
        if (when == Message) Owner().SendMessage("Go");
    }
    void OnLateFrame() override {
        if (when == Late) Go();
    }
};

}  // namespace

TEST(Destruction, IsSafeFromEveryPerFramePlace) {
    LogWatch watch;
    ComponentType::Register<Wrecker>("Wrecker").Operation("Go", &Wrecker::Go);
    for (int what = Wrecker::SelfNow; what <= Wrecker::WholeScene; ++what)
        for (int when = Wrecker::Step; when <= Wrecker::Message; ++when) {
            auto& parent = SceneObject::Create("parent");
            auto& child = SceneObject::Create("child", &parent);
            for (int i = 0; i < 2; ++i) {  // the second one runs after the first has destroyed them both
                auto& w = child.AddComponent<Wrecker>();
                w.what = what;
                w.when = when;
            }
            Ref<SceneObject> p = &parent;
            Runtime::Frames(3);
            if (what != Wrecker::SelfNow && what != Wrecker::SelfLater) {
                EXPECT_FALSE(p) << what << " " << when;
            }
            if (p) SceneObject::DestroyNow(*p);
            Runtime::Frame();
            EXPECT_TRUE(Scene::Roots().empty()) << what << " " << when;
        }
    EXPECT_EQ(Runtime::CaughtErrors(), 0);
}

}  // namespace zn::test
