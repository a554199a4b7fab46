/*
 * Checks what SceneObject::Clone carries over, when the copy's components wake, and how a template
 * asset turns into a live object. Test components write to the Journal as they run, so clearing it
 * just before a step leaves only that step's lines, in order. The sources are built in code or
 * loaded from a prefab file, and each copy is compared with its source right after the call,
 * before any frame has run.
 */
#include "SceneTestKit.h"

using namespace zn;
using namespace zn::test;

TEST(Clone, CopiesTheSubtreeWithDeclaredFieldsAndRemapsInnerReferences) {
    LogWatch watch;
    RegisterTestComponents();
    auto& outside = SceneObject::Create("outside");
    auto& root = SceneObject::Create("root");
    root.SetTag("Crate");
    root.SetLayer(5);
    root.SetLocalPosition({1, 2, 3});
    auto& art = SceneObject::Create("art", &root);
    art.SetActive(false);
    art.SetLocalScale({2, 2, 2});
    auto& p = art.AddComponent<Probe>();
    p.value = 9;
    // One reference leaves the cloned subtree and the holder's below stays inside it, so both
    // outcomes of remapping are covered.
    p.target = &outside;
    p.hook = [](Probe&, const char*) {};
    auto& h = root.AddComponent<Holder>();
    h.probe = &p;
    h.label = "lid";
    h.SetEnabled(false);

    SceneObject& copy = SceneObject::Clone(root);
    EXPECT_EQ(copy.Name(), "root(Clone)");
    EXPECT_EQ(copy.Tag(), "Crate");
    EXPECT_EQ(copy.Layer(), 5);
    EXPECT_EQ(copy.LocalPosition(), Vec3(1, 2, 3));
    SceneObject* copyArt = copy.FindChild("art");
    ASSERT_NE(copyArt, nullptr);
    EXPECT_EQ(copyArt->Name(), "art");
    EXPECT_FALSE(copyArt->ActiveSelf());
    EXPECT_EQ(copyArt->LocalScale(), Vec3(2, 2, 2));
    auto* cp = copyArt->GetComponent<Probe>();
    auto* ch = copy.GetComponent<Holder>();
    ASSERT_TRUE(cp && ch);
    EXPECT_EQ(cp->value, 9);
    EXPECT_EQ(cp->target.Get(), &outside);  // outside the subtree: unchanged
    EXPECT_EQ(ch->probe.Get(), cp);         // inside: the copy
    EXPECT_EQ(ch->label, "lid");
    EXPECT_FALSE(ch->Enabled());
    EXPECT_FALSE(cp->hook);  // run-time state is not copied
    // The copy carries the tag too, yet the lookup of a single object still gives the original.
    EXPECT_EQ(Scene::FindWithTag("Crate"), &root);
    EXPECT_EQ(Scene::FindAllWithTag("Crate").size(), 2u);
    // Under a new parent the local pose is kept, or the world pose on request.
    auto& holderObject = SceneObject::Create("holder");
    holderObject.SetLocalPosition({10, 0, 0});
    // Local (1, 2, 3) under a parent at (10, 0, 0) lands at (11, 2, 3) in the world; with the flag
    // below the copy stays at (1, 2, 3).
    EXPECT_EQ(SceneObject::Clone(root, &holderObject).Position(), Vec3(11, 2, 3));
    EXPECT_EQ(SceneObject::Clone(root, &holderObject, true).Position(), Vec3(1, 2, 3));
}

TEST(Clone, WakesOnlyOnceTheWholeCopyExistsWithItsFields) {
    LogWatch watch;
    RegisterTestComponents();
    auto& root = SceneObject::Create("root");
    // Asleep before its components are added, so the setup wakes nothing.
    root.SetActive(false);
    auto& check = root.AddComponent<RefCheck>();
    auto& child = SceneObject::Create("child", &root);
    auto& p = child.AddComponent<Probe>();
    p.value = 4;
    check.probe = &p;
    Journal().clear();
    SceneObject& a = SceneObject::Clone(root);  // inactive source: the copy sleeps too
    EXPECT_TRUE(Journal().empty());
    // Both must be active before the next clone: an inactive source or parent would keep the new
    // copy asleep. The lines these two calls cause are cleared below.
    a.SetActive(true);
    root.SetActive(true);
    Journal().clear();
    SceneObject::Clone(root, Vec3(5, 0, 0), Quat(1, 0, 0, 0), &a);
    // The root's component wakes before the child's, yet already reads 4 through its remapped
    // reference. Waking each object as it was copied would leave that reference without its
    // target.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"root(Clone):sees 4", "child:create", "child:enable"}));
    // Child 0 is the copied "child"; the new clone is appended after it.
    EXPECT_EQ(a.Child(1).Position(), Vec3(5, 0, 0));
}

TEST(Clone, OfATemplateGivesALiveObjectAndTheTemplateStaysOutside) {
    LogWatch watch;
    RegisterTestComponents();
    ContentFolder content;
    content.Write("Prefabs/Props/Barrel.object",
                  R"({"name": "Barrel", "components": [{"component": "Probe", "value": 3}]})");
    auto tmpl = Assets::Load<SceneObject>("Prefabs/Props/Barrel");
    ASSERT_TRUE(tmpl);
    EXPECT_TRUE(tmpl->IsTemplate());
    EXPECT_EQ(Scene::Find("Barrel"), nullptr);
    Journal().clear();
    SceneObject& live = SceneObject::Clone(*tmpl);
    EXPECT_FALSE(live.IsTemplate());
    EXPECT_EQ(Scene::Find("Barrel(Clone)"), &live);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Barrel(Clone):create", "Barrel(Clone):enable"}));
    Runtime::Frame();
    // Create and enable run within Clone itself, while this line waits for the first frame; its 3
    // is the value from the file.
    EXPECT_EQ(Journal().back(), "Barrel(Clone):first3");
    // The template is still held and has a Probe of its own, so a count of one shows that scene
    // searches pass it by.
    EXPECT_EQ(Scene::FindComponents<Probe>().size(), 1u);
}
