/*
 * Writes scene and template files into a content folder, loads them and checks the resulting
 * objects. The fixture registers the component types and writes a crate template and two scenes;
 * tests add further files before loading. Overrides and references must be in place before the
 * first callback, so components record in Journal() what they could see on waking. Loads that fail
 * must leave the current scene as it was.
 */
#include "SceneTestKit.h"

using namespace zn;
using namespace zn::test;

namespace {

// A crate whose holder points at the probe on its own floor, by a path inside the template.
const char* kCrate = R"(
// Shared by every level.
{
    "name": "Crate",
    "tag": "Prop",
    "components": [
        {"component": "Holder", "probe": {"ref": "Art/Floor"}, "label": "crate",},
    ],
    "children": [
        {"name": "Art", "children": [
            {"name": "Floor", "position": [0, 1, 0], "components": [{"component": "Probe", "value": 1}]},
        ]},
    ],
}
)";

// Crate A changes the floor's probe value from 1 to 7, switches the floor off and gains a child;
// the second crate has no name of its own and stays "Crate". Watcher refers back into Crate A,
// while Later refers ahead to an object that comes after it in the file. The comment and the
// trailing commas are part of the accepted format.
const char* kLevel = R"({
    /* Two crates, one changed, and references across the file, also forward. */
    "objects": [
        {"name": "Level", "children": [
            {"template": "Prefabs/Crate", "name": "Crate A", "position": [5, 0, 0],
             "overrides": {
                 "Art/Floor": {"Probe": {"value": 7}, "active": false},
                 "": {"Holder": {"label": "a"}, "children": [{"name": "Extra"}]},
             }},
            {"template": "Prefabs/Crate"},
            {"name": "Watcher", "components": [{"component": "RefCheck", "probe": {"ref": "Level/Crate A/Art/Floor"}}]},
        ]},
        {"name": "Later", "components": [{"component": "RefCheck", "probe": {"ref": "Other/Deep"}}]},
        {"name": "Other", "layer": 3, "rotation": [0, 90, 0], "children": [
            {"name": "Deep", "components": [{"component": "Probe", "enabled": false, "value": 2}]},
        ]},
    ],
})";

struct SceneFiles : ::testing::Test {
    // Runs before each test, so the types are known and the files exist before anything is loaded.
    void SetUp() override {
        RegisterTestComponents();
        content.Write("Prefabs/Crate.object", kCrate);
        // Scenes are loaded by file name without folder or extension: LoadNow("Test Level") reads
        // this file.
        content.Write("Scenes/Test Level.scene", kLevel);
        content.Write("Scenes/Good.scene", R"({"objects": [{"name": "Keeper"}]})");
    }
    ContentFolder content;
};

// Gives the journal's size for an entry that is missing, so a presence check compares the result
// with Journal().size().
size_t IndexOf(const std::string& entry) {
    auto& j = Journal();
    return static_cast<size_t>(std::find(j.begin(), j.end(), entry) - j.begin());
}

}  // namespace

TEST_F(SceneFiles, BuildTheWholeSceneWithTemplatesOverridesAndReferencesBeforeAnyCallback) {
    LogWatch watch;
    Journal().clear();
    // Must stop the test on failure, because the lines below use the loaded objects through
    // pointers.
    ASSERT_TRUE(Scene::LoadNow("Test Level"));
    EXPECT_EQ(Scene::CurrentName(), "Test Level");
    SceneObject* a = Scene::Find("Crate A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Path(), "Level/Crate A");
    EXPECT_EQ(a->Position(), Vec3(5, 0, 0));
    EXPECT_EQ(a->Tag(), "Prop");
    // The override switched the floor off, so Scene::Find would pass over it; the path search
    // still reaches it.
    SceneObject* floor = a->FindChild("Art/Floor");
    ASSERT_NE(floor, nullptr);
    EXPECT_FALSE(floor->ActiveSelf());
    auto* holder = a->GetComponent<Holder>();
    EXPECT_EQ(holder->label, "a");
    EXPECT_EQ(holder->probe.Get(), floor->GetComponent<Probe>());  // the instance's own floor, not the template's
    EXPECT_EQ(holder->probe->value, 7);
    EXPECT_NE(a->FindChild("Extra"), nullptr);
    // The second crate keeps the template's values; the template itself is never found.
    SceneObject* b = Scene::Find("Crate");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetComponent<Holder>()->probe->value, 1);
    EXPECT_EQ(Scene::FindAllWithTag("Prop").size(), 2u);
    SceneObject* other = Scene::Find("Other");
    EXPECT_EQ(other->Layer(), 3);
    EXPECT_LT(glm::distance(other->LocalEuler(), Vec3(0, 90, 0)), 1e-3f);
    EXPECT_FALSE(other->FindChild("Deep")->GetComponent<Probe>()->Enabled());
    // References were resolved and fields set before the first OnCreate, forward ones too.
    EXPECT_LT(IndexOf("Watcher:sees 7"), Journal().size());
    // Needs both the forward reference and Deep's value 2. That Deep's probe is disabled does not
    // keep the reference from finding it.
    EXPECT_LT(IndexOf("Later:sees 2"), Journal().size());
    Runtime::Frame();
    // firstFirst starts at the journal's size, which means "none seen". The final check therefore
    // fails if no first-frame entry turned up, a case the order check alone would let pass.
    size_t lastCreate = 0, firstFirst = Journal().size();
    for (size_t i = 0; i < Journal().size(); ++i) {
        if (Journal()[i].ends_with(":create")) lastCreate = i;
        if (Journal()[i].find(":first") != std::string::npos) firstFirst = std::min(firstFirst, i);
    }
    EXPECT_LT(lastCreate, firstFirst);
    EXPECT_LT(firstFirst, Journal().size());
}

TEST_F(SceneFiles, LoadedTemplatesStayOutsideTheScene) {
    LogWatch watch;
    Journal().clear();
    // Loading the template as an asset builds the objects without placing them in the scene.
    auto crate = Assets::Load<SceneObject>("Prefabs/Crate");
    ASSERT_TRUE(crate);
    EXPECT_TRUE(crate->IsTemplate());
    EXPECT_TRUE(crate->FindChild("Art/Floor")->IsTemplate());
    EXPECT_EQ(crate->GetComponent<Holder>()->probe.Get(), crate->FindChild("Art/Floor")->GetComponent<Probe>());
    // The default search, which skips inactive children in a scene, does find components inside a
    // template.
    EXPECT_EQ(crate->GetComponentInChildren<Probe>(), crate->FindChild("Art/Floor")->GetComponent<Probe>());
    EXPECT_EQ(Scene::Find("Crate"), nullptr);
    EXPECT_EQ(Scene::FindComponent<Probe>(), nullptr);
    EXPECT_TRUE(Scene::Roots().empty());
    // Gives callbacks two frames in which to show up; a template must cause none.
    Runtime::Frames(2);
    EXPECT_TRUE(Journal().empty());
    // Backslashes are accepted in an address, and loading it again gives the same object, not a
    // second one.
    EXPECT_EQ(Assets::Load<SceneObject>("Prefabs\\Crate"), crate);
}

TEST_F(SceneFiles, TemplatesPlaceOtherTemplatesAndReferencesFollowEveryCopy) {
    LogWatch watch;
    // Places the crate twice, with different changes, and refers into the upper copy by a path
    // that starts inside the stack.
    content.Write("Prefabs/Stack.object", R"({
        "children": [
            {"template": "Prefabs/Crate", "name": "Bottom", "overrides": {"": {"Holder": {"enabled": false}}}},
            {"template": "Prefabs/Crate", "name": "Top", "position": [0, 2, 0],
             "overrides": {"Art/Floor": {"Probe": {"value": 5}}}},
        ],
        "components": [{"component": "RefCheck", "probe": {"ref": "Top/Art/Floor"}}],
    })");
    // Left's override reaches through the stack into the lower crate, two templates deep. Right
    // takes all values as the stack leaves them, which shows that Left's change stays with Left.
    content.Write("Scenes/Stacks.scene", R"({"objects": [
        {"template": "Prefabs/Stack", "name": "Left", "overrides": {"Bottom/Art/Floor": {"Probe": {"value": 8}}}},
        {"template": "Prefabs/Stack", "name": "Right", "position": [4, 0, 0]},
    ]})");
    Journal().clear();
    ASSERT_TRUE(Scene::LoadNow("Stacks"));
    SceneObject* left = Scene::Find("Left");
    SceneObject* right = Scene::Find("Right");
    ASSERT_TRUE(left && right);
    // Each stack must point to the floor of its own upper crate, so references are mapped anew for
    // every copy.
    EXPECT_EQ(left->GetComponent<RefCheck>()->probe.Get(), left->FindChild("Top/Art/Floor")->GetComponent<Probe>());
    EXPECT_EQ(right->GetComponent<RefCheck>()->probe.Get(), right->FindChild("Top/Art/Floor")->GetComponent<Probe>());
    // The scene's 8 wins over the crate's 1, while the stack's own change, the disabled Holder,
    // stays in force beside it.
    EXPECT_EQ(left->FindChild("Bottom")->GetComponent<Holder>()->probe->value, 8);
    EXPECT_FALSE(left->FindChild("Bottom")->GetComponent<Holder>()->Enabled());
    EXPECT_TRUE(left->FindChild("Top")->GetComponent<Holder>()->Enabled());
    EXPECT_EQ(right->FindChild("Bottom")->GetComponent<Holder>()->probe->value, 1);
    // The 5 comes from the stack's override, not from the crate, which says 1.
    EXPECT_EQ(right->FindChild("Top")->GetComponent<Holder>()->probe->value, 5);
    // Offsets add up along the parents: Right gives x 4, Top gives y 2 and Floor gives y 1, so the
    // result is (4, 3, 0).
    EXPECT_EQ(right->FindChild("Top/Art/Floor")->Position(), Vec3(4, 3, 0));
    EXPECT_LT(IndexOf("Left:sees 5"), Journal().size());
    // Two stacks of two crates each.
    EXPECT_EQ(Scene::FindAllWithTag("Prop").size(), 4u);
}

TEST_F(SceneFiles, EveryBadInputGivesOneErrorWithFileAndPlaceAndKeepsTheScene) {
    // The shortest cycle: a template that places itself. P and Q below form one across two files.
    content.Write("Prefabs/Loop.object", R"({"children": [{"template": "Prefabs/Loop"}]})");
    content.Write("Prefabs/P.object", R"({"children": [{"name": "q", "template": "Prefabs/Q"}]})");
    content.Write("Prefabs/Q.object", R"({"children": [{"name": "p", "template": "Prefabs/P"}]})");
    content.Write("Prefabs/Broken.object", "{\n  \"name\": \"x\",\n  \"layer\": oops\n}");
    // Pairs a faulty scene with the texts its error must contain: the file, the place and the
    // cause. Where the fault lies inside a template, both the scene and the template file must be
    // named.
    const struct {
        const char* scene;
        std::vector<std::string> parts;
    } cases[] = {
        {"{\"objects\": [\n  {\"name\": \"A\" ]}", {"Bad.scene", "line 2 column"}},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"component": "Nope"}]}]}]})",
         {"Bad.scene", "object \"A/B\"", "unknown component \"Nope\""}},
        {R"({"objects": [{"name": "A", "components": [{"component": "Probe", "valu": 1}]}]})",
         {"Bad.scene", "object \"A\", component Probe", "no field \"valu\""}},
        {R"({"objects": [{"name": "A", "components": [{"component": "Probe", "value": "ten"}]}]})",
         {"Bad.scene", "object \"A\", component Probe", "value"}},
        {R"({"objects": [{"name": "A", "components": [{"component": "RefCheck", "probe": {"ref": "A/Gone"}}]}]})",
         {"Bad.scene", "object \"A\", component RefCheck", "reference to nothing: \"A/Gone\""}},
        {R"({"objects": [{"name": "A", "positon": [0, 0, 0]}]})", {"Bad.scene", "object \"A\"", "unknown key"}},
        {R"({"objects": [{"name": "A", "template": "Prefabs/Missing"}]})",
         {"Bad.scene", "object \"A\"", "no SceneObject asset at address \"Prefabs/Missing\""}},
        {R"({"objects": [{"name": "A", "template": "../Secrets"}]})", {"Bad.scene", "object \"A\"", "\"..\""}},
        {R"({"objects": [{"template": "Prefabs/Crate", "overrides": {"Art/Roof": {"active": false}}}]})",
         {"Bad.scene", "object \"Crate\"", "no child \"Art/Roof\""}},
        {R"({"objects": [{"template": "Prefabs/Crate", "overrides": {"Art": {"Probe": {"value": 1}}}}]})",
         {"Bad.scene", "object \"Crate/Art\"", "does not have"}},
        {R"({"objects": [{"name": "L", "template": "Prefabs/Loop"}]})",
         {"Bad.scene", "Loop.object", "includes itself (Prefabs/Loop > Prefabs/Loop)"}},
        {R"({"objects": [{"name": "L", "template": "Prefabs/P"}]})",
         {"Bad.scene", "Q.object", "object \"Q/p\"", "includes itself (Prefabs/P > Prefabs/Q > Prefabs/P)"}},
        {R"({"objects": [{"name": "L", "template": "Prefabs/Broken"}]})",
         {"Bad.scene", "Broken.object", "line 3 column"}},
    };
    // Provides the scene that each failing load below has to leave untouched.
    ASSERT_TRUE(Scene::LoadNow("Good"));
    for (const auto& c : cases) {
        // Overwrites the same file for each case, which works because every load reads it afresh.
        content.Write("Scenes/Bad.scene", c.scene);
        // A new watch for each case, so the line count below covers this load alone.
        LogWatch watch;
        watch.Expect("Bad");
        EXPECT_FALSE(Scene::LoadNow("Bad")) << c.scene;
        // Stops here if there is no line, since the next check reads Lines()[0].
        ASSERT_EQ(watch.Lines().size(), 1u) << c.scene;
        for (const auto& part : c.parts) EXPECT_NE(watch.Lines()[0].find(part), std::string::npos) << watch.Lines()[0];
        EXPECT_EQ(Scene::CurrentName(), "Good");
        EXPECT_EQ(Scene::Roots().size(), 1u);
        EXPECT_NE(Scene::Find("Keeper"), nullptr);
        Runtime::Frame();
    }
}

TEST_F(SceneFiles, LoadReplacesTheSceneAtTheFrameEndAndKeptRootsSurvive) {
    LogWatch watch;
    watch.Expect("no scene \"Nowhere\"");
    ASSERT_TRUE(Scene::LoadNow("Good"));
    auto& kept = SceneObject::Create("Kept");
    SceneObject::Create("KeptChild", &kept);
    kept.KeepOnLoad();
    // A Ref, not a plain pointer, because the object is destroyed by the load and is asked about
    // afterwards.
    Ref<SceneObject> keeper = Scene::Find("Keeper");
    // Creates an object while the old scene is being torn down; it must not slip into the new one,
    // which is checked below.
    keeper->AddComponent<Probe>().hook = [](Probe&, const char* what) {
        if (std::string(what) == "destroy") SceneObject::Create("made while unloading");
    };
    auto request = Scene::Load("Test Level");
    EXPECT_FALSE(request->IsDone());
    EXPECT_TRUE(keeper);
    // Leaves only the entries of the scene change, so the order check cannot pick up earlier ones.
    Journal().clear();
    Runtime::Frame();
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(keeper);
    // The old scene is gone before the new one wakes.
    EXPECT_LT(IndexOf("Keeper:destroy"), IndexOf("Watcher:sees 7"));
    // The order check alone would also pass with Watcher's entry missing, since IndexOf would then
    // give the journal's size.
    EXPECT_LT(IndexOf("Watcher:sees 7"), Journal().size());
    EXPECT_EQ(Scene::CurrentName(), "Test Level");
    // The same address: the kept root itself survives and is not rebuilt as a copy.
    EXPECT_EQ(Scene::Find("Kept"), &kept);
    EXPECT_NE(kept.FindChild("KeptChild"), nullptr);
    EXPECT_EQ(Scene::Find("made while unloading"), nullptr);
    EXPECT_NE(Scene::Find("Crate A"), nullptr);
    // An unknown name logs once and changes nothing.
    auto none = Scene::Load("Nowhere");
    // A failed request counts as done at once, so code that waits for it does not wait forever.
    EXPECT_TRUE(none->IsDone());
    EXPECT_EQ(watch.Lines().size(), 1u);
    Runtime::Frame();
    EXPECT_EQ(Scene::CurrentName(), "Test Level");
    EXPECT_TRUE(Scene::Exists("Good"));
    EXPECT_FALSE(Scene::Exists("Nowhere"));
}

TEST_F(SceneFiles, ReferencesWriteBackAsPaths) {
    LogWatch watch;
    ASSERT_TRUE(Scene::LoadNow("Test Level"));
    auto* holder = Scene::Find("Crate A")->GetComponent<Holder>();
    Json j = holder->Type().Fields().ToJson(holder);
    // The template wrote this reference as "Art/Floor"; in the scene it is written as the full
    // path from the root object.
    EXPECT_EQ(j["probe"]["ref"].AsString(), "Level/Crate A/Art/Floor");
    // The path leads to an object, so the component's name is needed to say which part of it is
    // meant.
    EXPECT_EQ(j["probe"]["component"].AsString(), "Probe");
}
