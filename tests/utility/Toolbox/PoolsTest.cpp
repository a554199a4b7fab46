/*
 * Runs the object pool manager through its public calls and checks which objects come out, under
 * which parent, at which pose and in which order. A posed source object becomes a pool's inactive
 * template, numbered copies wait parked under the manager's root, spawning hands them out and
 * despawning brings them back. Each test builds its own manager. Where objects are destroyed, a
 * Runtime::Frame has to pass before a Ref to them is expected to be empty, so the checks on
 * lifetimes come after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/LogWatch.h"
#include "utility/ObjectPoolManager.h"

using namespace zn;

namespace {

// Lists direct children only, in child order, so a comparison checks order as well as membership.
std::vector<std::string> NamesUnder(const SceneObject& root) {
    std::vector<std::string> names;
    for (const SceneObject* c : root.Children()) names.push_back(c->Name());
    return names;
}

// A source object posed away from the origin, so that placing by the template's pose shows.
SceneObject& Source(const char* name) {
    SceneObject& s = SceneObject::Create(name);
    s.SetLocalPosition({1, 2, 3});
    s.SetLocalEuler({0, 90, 0});
    s.SetLocalScale({2, 2, 2});
    return s;
}

}  // namespace

TEST(ObjectPools, InstancesAreNumberedGrowOneAtATimeAndComeBackLastParkedFirst) {
    test::LogWatch watch;
    ObjectPoolManager pools;
    pools.AddPool("EffectPool", 2, Source("Hit"));
    SceneObject* root = pools.GetManager();
    ASSERT_NE(root, nullptr);
    // The source itself becomes the template under its plain name, and the two parked copies are
    // numbered from 1.
    EXPECT_EQ(NamesUnder(*root), (std::vector<std::string>{"Hit", "Hit_1", "Hit_2"}));
    EXPECT_FALSE(pools.GetTemplate("Hit")->ActiveSelf());

    SceneObject* a = pools.SpawnObject("Hit", nullptr);
    SceneObject* b = pools.SpawnObject("Hit", nullptr);
    SceneObject* c = pools.SpawnObject("Hit", nullptr);
    // Hit_1 was parked before Hit_2, so Hit_2 comes out first. The third spawn finds nothing
    // parked and makes one more, Hit_3.
    EXPECT_EQ(a->Name(), "Hit_2");
    EXPECT_EQ(b->Name(), "Hit_1");
    EXPECT_EQ(c->Name(), "Hit_3");
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_EQ(pools.ListAllNotDespawnObject().size(), 3u);

    EXPECT_TRUE(pools.DespawnObject(b));
    EXPECT_EQ(b->Parent(), root);
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_TRUE(NearlyEqual(b->Position(), ObjectPool::kParkingPosition));
    EXPECT_TRUE(pools.IsInPool(b));
    // The returned Hit_1 is the one parked instance, so the next spawn gives back the same object.
    // The one after that has to grow the pool, and the numbering goes on at 4 although fewer
    // instances are parked.
    EXPECT_EQ(pools.SpawnObject("Hit", nullptr), b);
    EXPECT_EQ(pools.SpawnObject("Hit", nullptr)->Name(), "Hit_4");
}

TEST(ObjectPools, OnlyHandedOutInstancesAreTakenBack) {
    test::LogWatch watch;
    ObjectPoolManager pools;
    pools.AddPool("EffectPool", 1, Source("Hit"));
    // Its name fits the pool's numbering, so a check by name alone would wrongly take it in.
    SceneObject& stranger = SceneObject::Create("Hit_9");
    SceneObject* parked = pools.GetManager()->FindChild("Hit_1");
    EXPECT_FALSE(pools.DespawnObject(pools.GetTemplate("Hit")));
    EXPECT_FALSE(pools.DespawnObject(parked));
    EXPECT_FALSE(pools.DespawnObject(&stranger));
    EXPECT_FALSE(pools.IsInPool(&stranger));
    // A refused object is left where it was and is not moved under the pool's root.
    EXPECT_EQ(stranger.Parent(), nullptr);
    SceneObject* out = pools.SpawnObject("Hit", nullptr);
    EXPECT_TRUE(pools.DespawnObject(out));
    // Parking one instance twice would let two later spawns hand out the same object.
    EXPECT_FALSE(pools.DespawnObject(out));
}

TEST(ObjectPools, SpawnPlacesUnderTheParentAtTheTemplatesLocalPoseAndRunsTheInitAction) {
    test::LogWatch watch;
    ObjectPoolManager pools;
    int inits = 0;
    pools.AddPool("EffectPool", 1, Source("Hit"), [&](SceneObject& o) {
        ++inits;
        EXPECT_FALSE(o.ActiveSelf());  // the manager activates it afterwards
    });
    SceneObject& parent = SceneObject::Create("Hand");
    // Moving and turning the parent makes local and world pose differ, so a spawn that set the
    // template's pose in world space would fail the local checks below.
    parent.SetPosition({10, 0, 0});
    parent.SetLocalEuler({0, 0, 45});
    SceneObject* hit = pools.SpawnObject("Hit", &parent);
    EXPECT_EQ(hit->Parent(), &parent);
    EXPECT_TRUE(NearlyEqual(hit->LocalPosition(), {1, 2, 3}));
    EXPECT_TRUE(NearlyEqual(hit->LocalEuler(), {0, 90, 0}));
    EXPECT_TRUE(NearlyEqual(hit->LocalScale(), {2, 2, 2}));
    EXPECT_TRUE(hit->ActiveSelf());

    // This form leaves the instance inactive and under the pool's root, so the caller has to place
    // and activate it.
    SceneObject* loose = pools.SpawnObjectNotInit("Hit");
    EXPECT_EQ(loose->Parent(), pools.GetManager());
    EXPECT_FALSE(loose->ActiveSelf());
    // The count stands at 2 after one spawn of each form.
    EXPECT_EQ(inits, 2);
}

TEST(ObjectPools, DespawnAllGoesOnPastADestroyedInstance) {
    test::LogWatch watch;
    ObjectPoolManager pools;
    pools.AddPool("EffectPool", 3, Source("Hit"));
    std::vector<SceneObject*> out;
    for (int i = 0; i < 3; ++i) out.push_back(pools.SpawnObject("Hit", nullptr));
    // The Ref can tell when the object is gone, which the raw pointer in out[0] cannot. That
    // pointer must not be followed once the frame has run.
    Ref<SceneObject> gone(out[0]);
    SceneObject::Destroy(*out[0]);
    // Runs between Destroy and the next frame. Stopping at the first, destroyed instance would
    // leave the other two handed out.
    pools.DespawnAll();
    EXPECT_TRUE(pools.ListAllNotDespawnObject().empty());
    EXPECT_FALSE(out[1]->ActiveSelf());
    EXPECT_FALSE(out[2]->ActiveSelf());
    EXPECT_TRUE(pools.IsInPool(out[1]) && pools.IsInPool(out[2]));
    // Only the two live instances were parked.
    ASSERT_EQ(pools.Pools.size(), 1u);
    EXPECT_EQ(pools.Pools[0].second->NotActiveObjectStack.size(), 2u);
    Runtime::Frame();
    EXPECT_FALSE(gone);
    // The destroyed one was never parked, so spawning never hands it out.
    for (int i = 0; i < 3; ++i) {
        // Two of the spawns empty the stack and the third has to make a new instance, so both ways
        // are tried for a dead object.
        SceneObject* again = pools.SpawnObject("Hit", nullptr);
        EXPECT_NE(again, nullptr);
        EXPECT_TRUE(Ref<SceneObject>(again));
    }
}

TEST(ObjectPools, LoadingPoolsDeletesTheUnlistedKeepsTheListedAndAddsTheNew) {
    test::LogWatch watch;
    ObjectPoolManager pools;
    pools.AddPool("AreaPool", 1, Source("A"));
    pools.AddPool("AreaPool", 1, Source("C"));
    // One instance of each pool is out during the load, which shows what happens to handed-out
    // objects of a kept pool and of a deleted one.
    Ref<SceneObject> aOut = pools.SpawnObject("A", nullptr);
    Ref<SceneObject> cOut = pools.SpawnObject("C", nullptr);
    Ref<SceneObject> cTemplate = pools.GetTemplate("C");

    SceneObject& holder = SceneObject::Create("Contents");
    SceneObject::Create("A", &holder);
    SceneObject::Create("B", &holder);
    SceneObject::Create("B", &holder);  // a second source of a name adds nothing
    pools.LoadPools("AreaPool", 2, &holder);
    // A null holder does not count as an empty list: the pools for A and B are still there
    // afterwards.
    pools.LoadPools("AreaPool", 2, nullptr);
    Runtime::Frame();

    // Deleting a pool takes its handed-out instance with it as well as its template, unlike
    // DeleteManager, which spares an instance placed elsewhere.
    EXPECT_FALSE(cOut);
    EXPECT_FALSE(cTemplate);
    EXPECT_TRUE(aOut);
    EXPECT_EQ(pools.ListAllNotDespawnObject(), std::vector<Ref<SceneObject>>{aOut});
    ASSERT_EQ(pools.Pools.size(), 2u);
    EXPECT_EQ(pools.Pools[0].first, "A");
    EXPECT_EQ(pools.Pools[1].first, "B");
    // A's one instance is out, and the new count of 2 does not top up a pool that is kept.
    EXPECT_EQ(pools.FindPool("A")->NotActiveObjectStack.size(), 0u);  // not refilled
    EXPECT_EQ(pools.FindPool("B")->NotActiveObjectStack.size(), 2u);
    // The instance of A that is out was spawned without a parent, so it is not among the root's
    // children.
    EXPECT_EQ(NamesUnder(*pools.GetManager()), (std::vector<std::string>{"A", "B", "B_1", "B_2"}));
}

TEST(ObjectPools, MissingPoolsAnswerNullAndTwoOfTheFormsSaySo) {
    test::LogWatch watch;
    std::vector<std::string> info;
    // The sink writes to a local vector by reference, so it has to be removed before that vector
    // goes out of scope.
    const int sink = Log::AddSink([&](LogLevel, std::string_view line) { info.emplace_back(line); });
    ObjectPoolManager pools;
    EXPECT_EQ(pools.SpawnObject("Nope", nullptr), nullptr);
    // Checked before the other calls, because SpawnObject answers null silently while the next two
    // calls log one line each.
    EXPECT_TRUE(info.empty());
    EXPECT_EQ(pools.SpawnObjectNotInit("Nope"), nullptr);
    EXPECT_EQ(pools.GetTemplate("Nope"), nullptr);
    EXPECT_FALSE(pools.IsInPool(nullptr));
    Log::RemoveSink(sink);
    EXPECT_EQ(info, (std::vector<std::string>{"对象缓存池: Nope不存在！", "对象缓存池: Nope不存在！"}));
}

TEST(ObjectPools, TheRootIsFoundOrMadeToOutliveSceneLoadsAndDeletingItSparesWhatIsHandedOut) {
    test::LogWatch watch;
    SceneObject& existing = SceneObject::Create("SoundPool");
    ObjectPoolManager found;
    // An object of that name already in the scene is taken as the root instead of a second one
    // being made.
    EXPECT_EQ(&found.CreateOrGetPoolManager("SoundPool"), &existing);

    ObjectPoolManager pools;
    pools.AddPool("EffectPool", 2, Source("Hit"));
    EXPECT_TRUE(pools.GetManager()->KeptOnLoad());
    Ref<SceneObject> root = pools.GetManager();
    SceneObject& elsewhere = SceneObject::Create("World");
    // Placed under another object, this instance is outside the root's subtree when the root is
    // deleted, while Hit_1 is still inside it.
    Ref<SceneObject> out = pools.SpawnObject("Hit", &elsewhere);
    Ref<SceneObject> parked = root->FindChild("Hit_1");
    ASSERT_TRUE(parked);
    pools.DeleteManager();
    Runtime::Frame();
    EXPECT_TRUE(pools.Pools.empty());
    EXPECT_FALSE(root);
    EXPECT_FALSE(parked);
    EXPECT_TRUE(out);
    // The instance lives on, but no pool knows it any more.
    EXPECT_FALSE(pools.IsInPool(out.Get()));
}

// A root placed under a scene's object goes with that scene, templates and all: the pools then answer nothing, as
// missing pools do, and loading the resources again makes them anew.
TEST(ObjectPools, PoolsWhoseTemplateWentWithTheirSceneAreMadeAnew) {
    test::LogWatch watch;
    ObjectPoolManager pools;
    SceneObject& sceneHolder = SceneObject::Create("GateObjects");
    // Has to come before AddPool and Destroy, so that the root with its template is under the
    // holder when the holder goes.
    pools.CreateOrGetPoolManager("AudioPool").SetParent(&sceneHolder);
    pools.AddPool("AudioPool", 1, Source("Click"));
    ASSERT_NE(pools.SpawnObject("Click", nullptr), nullptr);
    SceneObject::Destroy(sceneHolder);
    Runtime::Frame();

    EXPECT_EQ(pools.SpawnObject("Click", nullptr), nullptr);
    EXPECT_EQ(pools.SpawnObjectNotInit("Click"), nullptr);
    EXPECT_EQ(pools.GetTemplate("Click"), nullptr);
    // The same name is added again although a pool of that name was made before. An entry whose
    // template is gone must not block the new one.
    pools.AddPool("AudioPool", 1, Source("Click"));
    SceneObject* again = pools.SpawnObject("Click", nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->ActiveSelf());
}
