/*
 * Loads objects and scenes by address from a content folder written by the test, and checks the
 * answers for present, missing and refused addresses. An address is the path inside that folder
 * without the file extension, and scenes are named without their folder too. Failures come back as
 * null or an empty handle plus a log line, which the test announces to its LogWatch by a fragment
 * of the text. Scene changes take effect in Runtime::Frame, so checks stand on both sides of it.
 */
#include <gtest/gtest.h>

#include "Scratch.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/LogWatch.h"
#include "utility/AddressHelper.h"
#include "utility/ZkrvResource.h"

using namespace zn;

TEST(LoadingByAddress, LoadAllGivesOneEntryPerAddressInOrderWithNullForTheMissing) {
    toolbox::ContentFolder content;
    content.Write("Prefabs/Area/Slash.object", R"({"name": "Slash"})");
    content.Write("Prefabs/Area/Stab.object", R"({"name": "Stab"})");
    test::LogWatch watch;
    watch.Expect("Prefabs/Area/Nope");
    // The third address uses backslashes and must still find the file that was written with
    // forward slashes.
    auto all = ZkrvResource::LoadAll({"Prefabs/Area/Slash", "Prefabs/Area/Nope", "Prefabs\\Area\\Stab"});
    ASSERT_EQ(all.size(), 3u);
    ASSERT_TRUE(all[0] && all[2]);
    EXPECT_EQ(all[1], nullptr);
    EXPECT_TRUE(all[0]->IsTemplate());
    // Loaded once, kept for the run.
    EXPECT_EQ(ZkrvResource::Load<SceneObject>("Prefabs/Area/Slash"), all[0]);
    // Loaded above with backslashes and asked for here with slashes, it gives the same object, so
    // both spellings lead to one kept entry.
    EXPECT_EQ(ZkrvResource::Load("Prefabs/Area/Stab"), all[2]);
    // The one line is for the missing address; loading the others again logs nothing.
    EXPECT_EQ(watch.Lines().size(), 1u);
}

TEST(LoadingByAddress, AbsoluteAddressesAndClimbingOutAreRefused) {
    toolbox::ContentFolder content;
    content.Write("Prefabs/Box.object", "{}");
    content.Write("Scenes/main.scene", R"({"objects": [{"name": "Title"}]})");
    test::LogWatch watch;
    watch.Expect("..");
    watch.Expect("address");
    watch.Expect("no scene");
    // Names a file that exists inside the content folder, so the refusal comes from the address
    // being absolute and not from a missing file.
    const std::string inside = (content.Dir() / "Prefabs/Box").string();
    // The second address would end up inside the folder again, yet it is refused for containing a
    // climb at all.
    for (const std::string& bad :
         {inside, std::string("Prefabs/../Prefabs/Box"), std::string("../Box"), std::string("\\Prefabs\\Box")}) {
        const size_t before = watch.Lines().size();
        EXPECT_EQ(ZkrvResource::Load(bad), nullptr) << bad;
        // Exactly one new line for each refused address, so none fails silently or reports twice.
        EXPECT_EQ(watch.Lines().size(), before + 1) << bad;
    }
    // A scene is loaded first so that the refused requests have something to leave untouched.
    ASSERT_TRUE(Scene::LoadNow("main"));
    ZkrvResource::LoadSceneAsync("../Scenes/main");
    ZkrvResource::LoadSceneAsync("/etc/main");
    Runtime::Frame();
    EXPECT_EQ(Scene::CurrentName(), "main");
    EXPECT_NE(Scene::Find("Title"), nullptr);
}

TEST(LoadingByAddress, SceneLoadsReturnAtOnceAndSwitchWhenTheFrameEnds) {
    toolbox::ContentFolder content;
    content.Write("Scenes/logo.scene", R"({"objects": [{"name": "Logo"}]})");
    content.Write("Scenes/main.scene", R"({"objects": [{"name": "Title"}]})");
    test::LogWatch watch;
    ASSERT_TRUE(Scene::LoadNow("logo"));
    auto request = ZkrvResource::LoadSceneAsync("main");
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(Scene::CurrentName(), "logo");
    // The plain form also waits for the end of the frame: its empty answer is no error, and logo
    // is still the current scene after it.
    EXPECT_EQ(ZkrvResource::LoadScene("main"), "");
    EXPECT_NE(Scene::Find("Logo"), nullptr);
    Runtime::Frame();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(Scene::CurrentName(), "main");
    EXPECT_NE(Scene::Find("Title"), nullptr);
    EXPECT_EQ(Scene::Find("Logo"), nullptr);

    watch.Expect("no scene");
    auto unknown = ZkrvResource::LoadSceneAsync("Nowhere");
    Runtime::Frame();
    // A request for an unknown scene finishes too, so code waiting on it does not hang. IsDone
    // therefore does not tell success; the current scene's name does.
    EXPECT_TRUE(unknown->IsDone());
    EXPECT_EQ(Scene::CurrentName(), "main");
}

TEST(LoadingByAddress, TheWrappersCopyTemplatesAndReportFailureAsAnEmptyHandle) {
    toolbox::ContentFolder content;
    content.Write("Prefabs/Box.object", R"({"name": "Box"})");
    test::LogWatch watch;
    watch.Expect("Prefabs/Nope");
    SceneObject& parent = SceneObject::Create("Shelf");
    SceneObject* box = AddressHelper::Instantiate("Prefabs/Box", &parent);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Parent(), &parent);
    // The copy is an ordinary object, while the loaded asset it was made from remains a template.
    EXPECT_FALSE(box->IsTemplate());
    EXPECT_EQ(AddressHelper::Instantiate("Prefabs/Nope"), nullptr);
    auto asset = AddressHelper::LoadAsset<SceneObject>("Prefabs/Box");
    EXPECT_TRUE(asset);
    AddressHelper::Release(asset);
    // Release empties the handle it is given, so the caller's variable cannot be used by mistake
    // afterwards.
    EXPECT_FALSE(asset);
    EXPECT_TRUE(AddressHelper::ReleaseInstance(box));
    // False means that nothing was released, here because the instance had already been given
    // back.
    EXPECT_FALSE(AddressHelper::ReleaseInstance(box));
    EXPECT_FALSE(AddressHelper::ReleaseInstance(nullptr));
}
