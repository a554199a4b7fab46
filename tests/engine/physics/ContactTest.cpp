/*
 * Checks which objects hear about contacts and triggers, in what order the enter, stay and exit
 * reports come, and how ignored pairs, layers and changes at run time affect them. Most scenes
 * start from a Drop, a body whose collider sits on a child object, so that reports for the
 * collider's object can be told from reports for the body's object. ContactRecorder components
 * gather the reports while frames run, and the tests then compare kinds, counts and partner names.
 * Recorders are often cleared once things are at rest, so that only what follows a change is
 * counted.
 */
#include "PhysicsFixture.h"

using namespace zn;
using namespace zn::test;

namespace {

// A body named Root whose only collider sits on a child named Child, dropped onto a floor.
struct Drop {
    // Members are built in this order, so declaring a Drop already fills the scene: floor, then
    // root, then in the constructor the body and its child. The references point at scene objects
    // and must not be used once those are destroyed or the scene is cleared.
    SceneObject& floor = MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 2});
    SceneObject& root = SceneObject::Create("Root");
    SceneObject* child = nullptr;
    // The floor's top is at y 0 and the child is a unit box, so the root comes to rest at 0.5. The
    // default height leaves a short fall of 0.1.
    Drop(float height = 0.6f) {
        root.SetPosition({0, height, 0});
        root.AddComponent<Rigidbody>().Constraints = RigidbodyConstraints::FreezeRotation;
        child = &MakeBox("Child", {0, 0, 0}, {1, 1, 1}, false, &root);
    }
};

}  // namespace

TEST(Contacts, ReachBothObjectsAndNameTheOtherCollidersOwnObject) {
    LogWatch log;
    Drop d;
    auto& floorLog = d.floor.AddComponent<ContactRecorder>();
    auto& childLog = d.child->AddComponent<ContactRecorder>();
    auto& rootLog = d.root.AddComponent<ContactRecorder>();
    Runtime::Frames(30);
    ASSERT_FALSE(floorLog.reports.empty());
    EXPECT_EQ(floorLog.reports.front().kind, "enter");
    EXPECT_EQ(childLog.reports.front().kind, "enter");
    for (auto& r : floorLog.reports) EXPECT_EQ(r.other, "Child");
    for (auto& r : childLog.reports) EXPECT_EQ(r.other, "Floor");
    EXPECT_TRUE(rootLog.reports.empty()) << "the body's object hears only of its own colliders";
    // At rest: a stay in every step, the normal pointing from the floor up into the child.
    EXPECT_EQ(childLog.reports.back().kind, "stay");
    // The last report carries the current frame number, which shows that stays are still arriving
    // and did not stop some frames ago.
    EXPECT_EQ(childLog.reports.back().frame, Time::FrameCount());
    const Contact& c = childLog.contacts.back();
    EXPECT_NEAR(c.normal.y, 1, 1e-3);
    EXPECT_EQ(c.collider.Get(), d.child->GetComponent<BoxCollider>());
    EXPECT_EQ(c.otherCollider.Get(), d.floor.GetComponent<BoxCollider>());
    // Each side gets the normal pointing towards itself, so the floor sees the opposite sign of
    // what the child sees.
    EXPECT_NEAR(floorLog.contacts.back().normal.y, -1, 1e-3);
    EXPECT_EQ(floorLog.Count("stay"), childLog.Count("stay"));
}

TEST(Contacts, ExitWhenTheBodiesPartButNotWhenAColliderGoesAway) {
    LogWatch log;
    const struct {
        const char* how;
        std::function<void(SceneObject&)> act;
        // Whether the act ends in an exit report. Only parting does; a collider that is disabled,
        // destroyed or switched off leaves its partner without one.
        bool exit;
    } cases[] = {
        {"moved away",
         [](SceneObject& o) {
             o.Translate({0, 5, 0});
         },
         true},
        {"collider disabled", [](SceneObject& o) { o.GetComponent<BoxCollider>()->SetEnabled(false); }, false},
        {"collider destroyed", [](SceneObject& o) { SceneObject::DestroyNow(*o.GetComponent<BoxCollider>()); }, false},
        {"object deactivated", [](SceneObject& o) { o.SetActive(false); }, false},
        {"object destroyed", [](SceneObject& o) { SceneObject::DestroyNow(o); }, false},
    };
    for (auto& c : cases) {
        Drop d;
        auto& floorLog = d.floor.AddComponent<ContactRecorder>();
        auto& triggerLog = MakeBox("Trigger", {3, 5, 0}, {1, 1, 1}, true).AddComponent<ContactRecorder>();
        // The sensor has a body without gravity, so it stays inside the trigger, and the pair sits
        // at x 3, clear of the dropped child. Each act is thus tried on a solid contact and on a
        // trigger pair in one round.
        SceneObject& sensor = MakeBox("Sensor", {3, 5.2f, 0}, {0.5f, 0.5f, 0.5f}, true);
        sensor.AddComponent<Rigidbody>().UseGravity = false;
        Runtime::Frames(20);
        ASSERT_EQ(floorLog.reports.back().kind, "stay") << c.how;
        ASSERT_EQ(triggerLog.reports.back().kind, "trigger stay") << c.how;
        floorLog.reports.clear();
        triggerLog.reports.clear();
        // After these two calls the child and the sensor may no longer exist, so only the
        // recorders on the floor and the trigger are read from here on.
        c.act(*d.child);
        c.act(sensor);
        Runtime::Frames(3);
        const auto expected = c.exit ? std::vector<std::string>{"exit"} : std::vector<std::string>{};
        EXPECT_EQ(floorLog.Kinds(), expected) << c.how;
        EXPECT_EQ(triggerLog.Kinds(), c.exit ? std::vector<std::string>{"trigger exit"} : expected) << c.how;
        Scene::Clear();
    }
}

TEST(Contacts, CollidersOfOneBodyDoNotReportEachOther) {
    LogWatch log;
    SceneObject& root = SceneObject::Create("Root");
    root.AddComponent<Rigidbody>().UseGravity = false;
    auto& a = MakeBox("A", {0, 0, 0}, {1, 1, 1}, false, &root).AddComponent<ContactRecorder>();
    auto& b = MakeBox("B", {0.2f, 0, 0}, {1, 1, 1}, true, &root).AddComponent<ContactRecorder>();
    // Hangs below B, not directly below the root, so the body that a collider belongs to has to be
    // found through more than one level of parents. All three boxes overlap.
    SceneObject& grandchild = MakeBox("C", {0, 0.2f, 0}, {1, 1, 1}, false, b.OwnerRef().Get());
    auto& c = grandchild.AddComponent<ContactRecorder>();
    Runtime::Frames(10);
    EXPECT_TRUE(a.reports.empty());
    EXPECT_TRUE(b.reports.empty());
    EXPECT_TRUE(c.reports.empty());
}

TEST(Contacts, TwoTriggersWithoutBodiesReportEnterStayAndExit) {
    LogWatch log;
    auto& a = MakeBox("A", {0, 0, 0}, {1, 1, 1}, true).AddComponent<ContactRecorder>();
    SceneObject& bo = MakeBox("B", {0.5f, 0, 0}, {1, 1, 1}, true);
    auto& b = bo.AddComponent<ContactRecorder>();
    // Four frames give one enter and three stays. After the move the first frame gives the exit
    // and the second adds nothing.
    Runtime::Frames(4);
    bo.SetPosition({5, 0, 0});
    Runtime::Frames(2);
    const std::vector<std::string> expected = {"trigger enter", "trigger stay", "trigger stay", "trigger stay",
                                               "trigger exit"};
    EXPECT_EQ(a.Kinds(), expected);
    EXPECT_EQ(b.Kinds(), expected);
    EXPECT_EQ(a.reports.front().other, "B");
    // A static trigger and a static solid do not meet: nothing moves there.
    auto& wall = MakeBox("Wall", {0, 0, 0}, {1, 1, 1}).AddComponent<ContactRecorder>();
    Runtime::Frames(2);
    EXPECT_TRUE(wall.reports.empty());
}

// A trigger meets the shapes that reach into it, not their bounds: a turned box or a ball whose bounds overlap the
// trigger's corner touches it only once the shape itself does, and of a body's colliders only those inside count.
TEST(Contacts, TriggersMeetShapesNotTheirBounds) {
    LogWatch log;
    const struct {
        const char* shape;
        // The trigger's corner is 0.707 from its centre along the diagonal, and both shapes reach
        // 0.5 back towards it. At 0.8 the near side is at 0.8 * 1.414 - 0.5 = 0.63 and goes in; at
        // 0.9 it is at 0.77 and stays out, though the bounds still overlap.
        float diagonal;  // the partner's centre sits this far along both axes from the trigger's centre
        bool meets;
    } cases[] = {{"turned box", 0.8f, true}, {"turned box", 0.9f, false}, {"ball", 0.8f, true}, {"ball", 0.9f, false}};
    std::vector<ContactRecorder*> logs;
    float x = 0;
    for (const auto& c : cases) {
        logs.push_back(&MakeBox("Trigger", {x, 0, 0}, {1, 1, 1}, true).AddComponent<ContactRecorder>());
        SceneObject& partner = SceneObject::Create("Partner");
        partner.SetPosition({x + c.diagonal, c.diagonal, 0});
        // Kinematic bodies stay where they are put, so the carefully chosen distances do not
        // change while the frames run.
        partner.AddComponent<Rigidbody>().IsKinematic = true;
        // The field is a plain character pointer, so comparing it directly with a literal would
        // compare addresses and not text.
        if (c.shape == std::string("ball")) {
            partner.AddComponent<SphereCollider>().Radius = 0.5f;
        } else {
            partner.SetEuler({0, 0, 45});
            partner.AddComponent<BoxCollider>().Size = {1, 1, 1};
        }
        // Each case gets its own place 10 units further on, so all of them can share one scene
        // without touching each other.
        x += 10;
    }
    // A body with two colliders, of which only the one on the child reaches into the trigger.
    auto& bodyLog = MakeBox("Trigger", {x, 0, 0}, {1, 1, 1}, true).AddComponent<ContactRecorder>();
    SceneObject& body = MakeBox("Far", {x + 3, 0, 0}, {1, 1, 1});
    body.AddComponent<Rigidbody>().IsKinematic = true;
    // Its world x is x + 3 - 2.6 = x + 0.4, inside the trigger that ends at x + 0.5, while the
    // parent's own box starts only at x + 2.5.
    MakeBox("Near", {-2.6f, 0, 0}, {1, 1, 1}, false, &body);
    Runtime::Frames(2);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(!logs[i]->reports.empty(), cases[i].meets) << cases[i].shape << " at " << cases[i].diagonal;
        if (cases[i].meets) {
            EXPECT_EQ(logs[i]->Kinds().front(), "trigger enter");
        }
    }
    ASSERT_FALSE(bodyLog.reports.empty());
    for (const Report& r : bodyLog.reports) EXPECT_EQ(r.other, "Near");
}

TEST(Contacts, IgnoredPairsNeitherCollideNorReport) {
    LogWatch log;
    // Dropped from 3, the child starts inside the zone, which spans y 0 to 4. Both pairs must
    // therefore be ignored before the first frame, or an enter would be recorded.
    Drop d(3);
    auto* floorBox = d.floor.GetComponent<BoxCollider>();
    auto* childBox = d.child->GetComponent<BoxCollider>();
    SceneObject& zone = MakeBox("Zone", {0, 2, 0}, {4, 4, 2}, true);
    auto& zoneLog = zone.AddComponent<ContactRecorder>();
    Physics::IgnoreCollision(*floorBox, *childBox);
    Physics::IgnoreCollision(*childBox, *zone.GetComponent<BoxCollider>());
    EXPECT_TRUE(Physics::IsIgnoringCollision(*zone.GetComponent<BoxCollider>(), *childBox)) << "symmetric";
    Runtime::Frames(60);
    EXPECT_LT(d.root.Position().y, -1) << "fell through the floor";
    EXPECT_TRUE(zoneLog.reports.empty()) << "trigger reports are muted too";

    // Switching the floor's object off and on forgets its ignored pairs.
    d.root.SetPosition({0, 0.6f, 0});
    d.root.GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
    d.floor.SetActive(false);
    d.floor.SetActive(true);
    EXPECT_FALSE(Physics::IsIgnoringCollision(*floorBox, *childBox));
    // Only pairs that include the floor are forgotten. The pair of child and zone had neither side
    // switched off, so it stays ignored.
    EXPECT_TRUE(Physics::IsIgnoringCollision(*zone.GetComponent<BoxCollider>(), *childBox));
    Runtime::Frames(30);
    EXPECT_NEAR(d.root.Position().y, 0.5f, 0.02f);
    // Un-ignoring brings the trigger reports back.
    Physics::IgnoreCollision(*childBox, *zone.GetComponent<BoxCollider>(), false);
    Runtime::Frames(2);
    // Nothing was recorded while the pair was ignored, so the list starts with a fresh enter
    // although the child had been inside the zone all along.
    EXPECT_EQ(zoneLog.Kinds(), (std::vector<std::string>{"trigger enter", "trigger stay"}));
}

TEST(Contacts, LayerPairsFilterContactsAlsoAfterALayerChange) {
    LogWatch log;
    Physics::SetLayerCollision(3, 5, false);
    // Asked with the layers swapped, to show that the setting holds for the pair in either order.
    EXPECT_FALSE(Physics::GetLayerCollision(5, 3));
    EXPECT_TRUE(Physics::GetLayerCollision(3, 4));
    Drop d;
    d.floor.SetLayer(3);
    d.child->SetLayer(5);
    Runtime::Frames(30);
    EXPECT_LT(d.root.Position().y, 0) << "layers 3 and 5 do not meet";
    d.root.SetPosition({0, 0.6f, 0});
    d.root.GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
    // Layer 4 still meets layer 3, so the same body now lands. The new layer has to count for a
    // collider that has already been through steps with the old one.
    d.child->SetLayer(4);
    Runtime::Frames(30);
    EXPECT_NEAR(d.root.Position().y, 0.5f, 0.02f);
}

// Pairs that touch already follow an ignore or a layer switched off from the next step on: a body with one collider
// falls through its floor and a trigger goes silent, and in a body of two colliders only the one concerned lets go.
TEST(Contacts, TouchingPairsFollowIgnoresAndLayersAtOnce) {
    LogWatch log;
    Drop d;
    auto* floorBox = d.floor.GetComponent<BoxCollider>();
    auto* childBox = d.child->GetComponent<BoxCollider>();
    SceneObject& zone = MakeBox("Zone", {0, 0.5f, 0}, {4, 2, 2}, true);
    auto& zoneLog = zone.AddComponent<ContactRecorder>();
    Runtime::Frames(30);
    ASSERT_NEAR(d.root.Position().y, 0.5f, 0.02f);
    ASSERT_GT(zoneLog.Count("trigger stay"), 0);
    Physics::IgnoreCollision(*childBox, *zone.GetComponent<BoxCollider>());
    zoneLog.reports.clear();
    Runtime::Frames(3);
    EXPECT_TRUE(zoneLog.reports.empty()) << "an ignored trigger goes silent";

    Physics::SetLayerCollision(3, 5, false);
    d.floor.SetLayer(3);
    // Both layers change while the boxes touch, but 3 and 4 still meet, so the body must go on
    // resting. Only switching that pair off lets it fall.
    d.child->SetLayer(4);
    Runtime::Frames(10);
    ASSERT_NEAR(d.root.Position().y, 0.5f, 0.02f);
    Physics::SetLayerCollision(3, 4, false);
    Runtime::Frames(20);
    EXPECT_LT(d.root.Position().y, 0.3f) << "a layer pair switched off lets go";

    Drop e(0.6f);
    // Root and floor move to x 6 before any frame runs. This floor then covers x 1 to 11 and
    // cannot catch the first body, which falls at x 0.
    e.root.SetPosition({6, 0.6f, 0});
    e.floor.SetPosition({6, -0.5f, 0});
    // Its underside is level with the child's, so both colliders carry the body. Ignoring this one
    // must leave the other's contact in place.
    SceneObject& other = MakeBox("Other", {0.3f, 0, 0}, {0.4f, 1, 1}, false, &e.root);
    auto& otherLog = other.AddComponent<ContactRecorder>();
    Runtime::Frames(30);
    ASSERT_NEAR(e.root.Position().y, 0.5f, 0.02f);
    Physics::IgnoreCollision(*e.floor.GetComponent<BoxCollider>(), *other.GetComponent<BoxCollider>());
    otherLog.reports.clear();
    Runtime::Frames(10);
    EXPECT_EQ(otherLog.Count("stay"), 0) << "the ignored collider lets go";
    EXPECT_NEAR(e.root.Position().y, 0.5f, 0.02f) << "the other one still holds the body";
    // The first floor and child are kept apart by their layers alone, and the query answers only
    // for ignored pairs, so it says false although the two do not collide.
    EXPECT_FALSE(Physics::IsIgnoringCollision(*floorBox, *childBox));
}

TEST(Contacts, CollidersChangeAtRunTime) {
    LogWatch log;
    Drop d;
    auto& childLog = d.child->AddComponent<ContactRecorder>();
    Runtime::Frames(20);
    // Grown: the body rises to stand on its larger box.
    d.child->GetComponent<BoxCollider>()->Size = {1, 2, 1};
    Runtime::Frames(30);
    // A box 2 high has half a height of 1, so the root has to rise from 0.5 to 1 to stand on the
    // floor.
    EXPECT_NEAR(d.root.Position().y, 1, 0.03f);
    // The floor becomes a trigger: the body falls in and hears a trigger enter.
    d.floor.GetComponent<BoxCollider>()->IsTrigger = true;
    Runtime::Frames(2);
    // Turning a solid collider into a trigger ends the solid contact with an exit and opens a
    // trigger contact with an enter, once each.
    EXPECT_EQ(childLog.Count("exit"), 1);
    EXPECT_EQ(childLog.Count("trigger enter"), 1);
    EXPECT_LT(d.root.Position().y, 1);
    // A collider added under the body joins it.
    SceneObject& foot = MakeBox("Foot", {2, -0.9f, 0}, {0.5f, 0.5f, 0.5f}, false, &d.root);
    // Checked before any frame runs: the new collider belongs to the body above it as soon as it
    // has been created.
    EXPECT_EQ(foot.GetComponent<BoxCollider>()->AttachedRigidbody(), d.root.GetComponent<Rigidbody>());
    Runtime::Frame();
    EXPECT_EQ(d.floor.GetComponent<BoxCollider>()->AttachedRigidbody(), nullptr);
}

TEST(Contacts, HandlersMayDestroyTheirObjectItsParentOrTheScene) {
    LogWatch log;
    struct Wrecker : Component {
        // May destroy the component that is calling it, so each handler runs it last and uses no
        // member afterwards.
        std::function<void(Wrecker&)> act;
        int calls = 0;
        void OnContactEnter(const Contact&) override {
            ++calls;
            act(*this);
        }
        void OnContactStay(const Contact&) override { act(*this); }
        void OnTriggerEnter(const Contact&) override { act(*this); }
    };
    const struct {
        const char* what;
        std::function<void(Wrecker&)> act;
    } cases[] = {
        {"itself at once", [](Wrecker& w) { SceneObject::DestroyNow(w.Owner()); }},
        {"itself later", [](Wrecker& w) { SceneObject::Destroy(w.Owner()); }},
        {"its parent at once", [](Wrecker& w) { SceneObject::DestroyNow(*w.Owner().Parent()); }},
        {"the other object", [](Wrecker& w) { SceneObject::DestroyNow(*Scene::Find("Floor")); }},
        {"the scene", [](Wrecker&) { Scene::Clear(); }},
        {"deactivates itself", [](Wrecker& w) { w.Owner().SetActive(false); }},
        {"adds a collider",
         [](Wrecker& w) {
             MakeBox("Extra", {0, 0, 0}, {1, 1, 1}, true, &w.Owner());
         }},
    };
    for (auto& c : cases) {
        Drop d;
        // The zone surrounds the child from the start, so the Wrecker can already act on a trigger
        // enter before the child has reached the floor.
        MakeBox("Zone", {0, 0, 0}, {3, 3, 3}, true);
        auto& w = d.child->AddComponent<Wrecker>();
        // Puts a second listener on the same object, which may still have reports due when the
        // Wrecker has just removed or switched off that object.
        d.child->AddComponent<ContactRecorder>();
        w.act = c.act;
        Runtime::Frames(20);
        Scene::Clear();
        // One more frame on the empty scene, so that anything still held over from the destroyed
        // objects would show up here.
        Runtime::Frame();
    }
    EXPECT_EQ(Runtime::CaughtErrors(), 0);
}

TEST(Contacts, ReachDisabledComponentsButNotAnObjectSwitchedOffEarlierInTheStep) {
    LogWatch log;
    // The first object's handler switches the second off; the second hears nothing more in that step.
    struct SwitchOff : Component {
        // The handler checks this reference before use, as the object it names could be gone by
        // then.
        Ref<SceneObject> victim;
        void OnTriggerEnter(const Contact&) override {
            if (victim) victim->SetActive(false);
        }
    };
    SceneObject& first = MakeBox("First", {0, 0, 0}, {1, 1, 1}, true);
    SceneObject& second = MakeBox("Second", {0.6f, 0, 0}, {1, 1, 1}, true);
    // Third ends at x 0 and Second starts at 0.1, so the two never touch and First is the only
    // partner Third can report.
    SceneObject& third = MakeBox("Third", {-0.5f, 0, 0}, {1, 1, 1}, true);
    first.AddComponent<SwitchOff>().victim = &second;
    auto& secondLog = second.AddComponent<ContactRecorder>();
    auto& thirdLog = third.AddComponent<ContactRecorder>();
    thirdLog.SetEnabled(false);
    Runtime::Frame();
    EXPECT_TRUE(secondLog.reports.empty());
    EXPECT_FALSE(second.ActiveInHierarchy());
    EXPECT_EQ(thirdLog.Kinds(), (std::vector<std::string>{"trigger enter"})) << "disabled, still told";
    EXPECT_EQ(thirdLog.reports.front().other, "First");
}
