/*
 * Checks which objects and components the searches return, and in which order. Scene-wide finds
 * pass over whatever is inactive, by itself or through a parent. Searches that start at an object
 * follow a path through inactive children too, and include inactive components when asked. The
 * empty component types serve to tell a search by base type from one by derived type.
 */
#include "SceneTestKit.h"

using namespace zn;
using namespace zn::test;

namespace {
struct Base : Component {};
struct Derived : Base {};
struct Leaf final : Component {};
}  // namespace

TEST(Finds, SceneWideFindsSeeActiveObjectsOnlyOldestFirstKeptRootsIncluded) {
    LogWatch watch;
    // Shares its name and tag with the second object, so each result shows which one wins.
    auto& kept = SceneObject::Create("twin");
    kept.SetTag("T");
    kept.KeepOnLoad();
    kept.AddComponent<Derived>();
    auto& second = SceneObject::Create("twin");
    second.SetTag("T");
    second.AddComponent<Derived>();
    second.AddComponent<Leaf>();
    EXPECT_EQ(Scene::Find("twin"), &kept);
    EXPECT_EQ(Scene::FindWithTag("T"), &kept);
    EXPECT_EQ(Scene::FindComponent<Base>(), kept.GetComponent<Base>());
    kept.SetActive(false);
    EXPECT_EQ(Scene::Find("twin"), &second);
    EXPECT_EQ(Scene::FindAllWithTag("T"), std::vector<SceneObject*>{&second});
    EXPECT_EQ(Scene::FindComponent<Base>(), second.GetComponent<Base>());
    EXPECT_EQ(Scene::FindComponent<Leaf>(), second.GetComponent<Leaf>());
    kept.SetActive(true);
    EXPECT_EQ(Scene::FindComponents<Base>().size(), 2u);
    // Still in front after being switched off and on: the order follows age, not the latest
    // activation.
    EXPECT_EQ(Scene::FindComponents<Base>().front(), kept.GetComponent<Base>());
    // Renaming and retagging move an object in the index; inactive parents hide their children.
    second.SetName("single");
    second.SetTag("");
    EXPECT_EQ(Scene::Find("single"), &second);
    EXPECT_EQ(Scene::FindAllWithTag("T").size(), 1u);
    auto& child = SceneObject::Create("child", &second);
    second.SetActive(false);
    EXPECT_EQ(Scene::Find("child"), nullptr);
    // Takes effect in the next frame. The other "twin" has been renamed by now, so the name must
    // then lead nowhere.
    SceneObject::Destroy(kept);
    Runtime::Frame();
    EXPECT_EQ(Scene::Find("twin"), nullptr);
    EXPECT_EQ(second.FindChild("child"), &child);
}

TEST(Finds, ChildAndDescendantSearches) {
    LogWatch watch;
    auto& root = SceneObject::Create("root");
    auto& a = SceneObject::Create("a", &root);
    auto& b = SceneObject::Create("b", &a);
    // The slash belongs to the name. FindChild must find this direct child although no child "x"
    // exists.
    auto& slash = SceneObject::Create("x/y", &root);
    auto& c = SceneObject::Create("c", &root);
    // Makes b inactive through its parent, so the default component searches skip bDerived and
    // reach cDerived.
    a.SetActive(false);
    auto& rootBase = root.AddComponent<Base>();
    auto& bDerived = b.AddComponent<Derived>();
    auto& cDerived = c.AddComponent<Derived>();
    EXPECT_EQ(root.FindChild("a/b"), &b);  // through an inactive one
    EXPECT_EQ(root.FindChild("x/y"), &slash);
    EXPECT_EQ(root.FindChild("a/missing"), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Base>(), &rootBase);  // self first
    EXPECT_EQ(root.GetComponentInChildren<Derived>(), &cDerived);
    EXPECT_EQ(root.GetComponentInChildren<Derived>(true), &bDerived);  // depth first
    EXPECT_EQ(root.GetComponentsInChildren<Base>(true), (std::vector<Base*>{&rootBase, &bDerived, &cDerived}));
    EXPECT_EQ(root.GetComponentsInChildren<Base>(), (std::vector<Base*>{&rootBase, &cDerived}));
    // The upward search starts at the object itself, so b's own component comes before the one on
    // root.
    EXPECT_EQ(b.GetComponentInParent<Base>(), &bDerived);
    EXPECT_EQ(c.GetComponentInParent<Leaf>(), nullptr);
}

TEST(Components, AddedByRunTimeTypeWithAnothersDeclaredFields) {
    LogWatch watch;
    RegisterTestComponents();
    auto& o = SceneObject::Create("o");
    auto& p = o.AddComponent<Probe>();
    p.value = 5;
    // The second argument supplies the field values, so the new component starts with p's 5.
    auto& copy = static_cast<Probe&>(o.AddComponent(*ComponentType::Find("Probe"), &p));
    EXPECT_EQ(copy.value, 5);
    // A Probe cannot supply the fields of a Holder, so a source of another type throws.
    EXPECT_THROW(o.AddComponent(*ComponentType::Find("Holder"), &p), Error);
}
