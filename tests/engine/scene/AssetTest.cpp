/*
 * Checks how asset addresses are normalised or refused, how loads are shared and fail, when an
 * async load reads done, and when unheld assets leave the cache. Loaders registered inside a test
 * count their own calls, so a second read of a file shows as a number. Files are written through
 * the ContentFolder before the load that needs them, and a LogWatch is told which lines to expect
 * before the call that logs them. Scenes and async requests move on only when the test runs
 * frames.
 */
#include <map>
#include <memory>
#include "SceneTestKit.h"

using namespace zn;
using namespace zn::test;

TEST(Assets, AddressRules) {
    const struct {
        const char* address;
        const char* normal;  // null: refused
    } cases[] = {
        {"Prefabs/Props/PropsModel", "Prefabs/Props/PropsModel"},
        {"csv\\Config", "csv/Config"},
        {"a/./b", "a/b"},
        {"Scenes/Gate One", "Scenes/Gate One"},
        {"/etc/passwd", nullptr},
        {"\\root", nullptr},
        {"C:\\Windows", nullptr},
        {"a/../b", nullptr},
        {"..", nullptr},
        {"a//b", nullptr},
        {"a/", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        LogWatch watch;
        // Set for every row, though accepted addresses log nothing; the line count at the end of
        // the loop tells the two apart, 0 against 1.
        watch.Expect("bad asset address");
        std::string out;
        EXPECT_EQ(Assets::Normalize(c.address, out), c.normal != nullptr) << c.address;
        if (c.normal) {
            EXPECT_EQ(out, c.normal);
        }
        EXPECT_EQ(watch.Lines().size(), c.normal ? 0u : 1u) << c.address;
    }
    std::string out;
    LogWatch watch;
    watch.Expect("NUL");
    // The explicit length keeps the NUL in view: built from the bare literal, the view would end
    // at "a", a different address.
    EXPECT_FALSE(Assets::Normalize(std::string_view("a\0b", 3), out));
}

TEST(Assets, CachedPerTypeAndAddressMissingOnesLogOnceAndGiveNothing) {
    ContentFolder content;
    int reads = 0;
    // Throwing is how a loader refuses its bytes: Load then gives null and logs the message. The
    // counter is captured by reference, so it has to outlive each load made through this loader.
    Assets::RegisterLoader<std::string>({".txt"}, [&reads](const AssetFile& f) {
        ++reads;
        std::string text(f.bytes.begin(), f.bytes.end());
        if (text == "bad") throw Error("cannot use this text");
        return std::make_shared<std::string>(text);
    });
    content.Write("Texts/Hello.txt", "hi");
    content.Write("Texts/Bad.txt", "bad");
    LogWatch watch;
    watch.Expect("asset at address \"Texts/Nope\"");
    watch.Expect("cannot use this text");
    watch.Expect("\"..\"");
    auto a = Assets::Load<std::string>("Texts/Hello");
    ASSERT_TRUE(a);
    EXPECT_EQ(*a, "hi");
    // The backslash becomes a slash before the cache lookup, so both spellings share one entry and
    // the pointers match.
    EXPECT_EQ(Assets::Load<std::string>("Texts\\Hello"), a);
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(Assets::Exists<std::string>("Texts/Hello"));
    EXPECT_FALSE(Assets::Exists<std::string>("Texts/Nope"));
    // The same address of another type is another asset.
    EXPECT_FALSE(Assets::Exists<SceneObject>("Texts/Hello"));
    const struct {
        const char* address;
        const char* line;
    } failures[] = {{"Texts/Nope", "Texts/Nope"}, {"Texts/Bad", "cannot use this text"}, {"../Texts/Hello", ".."}};
    for (const auto& f : failures) {
        // Taken afresh for each row, so that each failed load must add exactly one line of its
        // own.
        size_t before = watch.Lines().size();
        EXPECT_EQ(Assets::Load<std::string>(f.address), nullptr);
        ASSERT_EQ(watch.Lines().size(), before + 1) << f.address;
        EXPECT_NE(watch.Lines().back().find(f.line), std::string::npos) << watch.Lines().back();
    }
    Assets::ClearCache();
    // The old string is still held here, so its memory cannot be reused and a different pointer
    // proves a new object.
    EXPECT_NE(Assets::Load<std::string>("Texts/Hello"), a);
}

TEST(Assets, AsyncLoadsReadDoneFromTheNextFrame) {
    LogWatch watch;
    RegisterTestComponents();
    ContentFolder content;
    content.Write("Prefabs/Box.object", R"({"components": [{"component": "Probe", "value": 2}]})");
    auto request = Assets::LoadAsync<SceneObject>("Prefabs/Box");
    EXPECT_FALSE(request->IsDone());
    Runtime::Frame();
    EXPECT_TRUE(request->IsDone());
    // The file gives no name, so the object takes the last part of its address, "Box".
    auto box = Assets::Load<SceneObject>("Prefabs/Box");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Name(), "Box");
    EXPECT_EQ(box->GetComponent<Probe>()->value, 2);
}

// What nobody holds goes from the cache once two scenes have come in without a load asking for it: the asset that
// one scene alone used, and what only that asset held. What the next scene asks for again stays, and so does
// whatever somebody still holds.
TEST(Assets, WhatNoSceneAsksForAndNobodyHoldsGoesTwoScenesLater) {
    ContentFolder content;
    RegisterTestComponents();
    std::map<std::string, int> reads;
    // Local to this test, it hides the Holder component that the test kit brings in.
    struct Holder {
        std::shared_ptr<std::string> inner;
    };
    Assets::RegisterLoader<std::string>({".txt"}, [&reads](const AssetFile& f) {
        ++reads[f.address];
        return std::make_shared<std::string>(f.bytes.begin(), f.bytes.end());
    });
    Assets::RegisterLoader<Holder>({".holder"}, [&reads](const AssetFile& f) {
        ++reads[f.address];
        // A load from within a loader: the inner text is asked for only while the box is being
        // read, and the box then keeps it alive.
        return std::make_shared<Holder>(Holder{Assets::Load<std::string>("Texts/Inner")});
    });
    for (const char* name : {"Held", "Once", "Again", "Inner"})
        content.Write(std::string("Texts/") + name + ".txt", name);
    content.Write("Things/Box.holder", "");
    content.Write("Scenes/One.scene", R"({"objects": [{"name": "A"}]})");
    content.Write("Scenes/Two.scene", R"({"objects": [{"name": "B"}]})");
    const auto enter = [](const char* scene) {
        Scene::Load(scene);
        Runtime::Frames(2);  // the scene comes in; the old one is freed at the frame's end
    };

    enter("One");
    // Only this result is kept; the loads below drop theirs at once, leaving the cache as their
    // holder.
    const auto held = Assets::Load<std::string>("Texts/Held");
    Assets::Load<std::string>("Texts/Once");
    Assets::Load<std::string>("Texts/Again");
    Assets::Load<Holder>("Things/Box");
    enter("Two");
    Assets::Load<std::string>("Texts/Again");  // the next scene asks again
    EXPECT_EQ(reads["Texts/Once"], 1) << "kept through the next scene";
    // The second scene to come in since Once and the box were asked for, but only the first since
    // Again was.
    enter("One");
    for (const char* address : {"Texts/Held", "Texts/Once", "Texts/Again", "Texts/Inner"})
        Assets::Load<std::string>(address);
    Assets::Load<Holder>("Things/Box");
    EXPECT_EQ(reads["Texts/Held"], 1) << "still held";
    EXPECT_EQ(reads["Texts/Again"], 1) << "asked for by the scene before";
    EXPECT_EQ(reads["Texts/Once"], 2) << "read again after it went";
    EXPECT_EQ(reads["Things/Box"], 2);
    // Two and not three: the loop above reads Inner anew, and the box's loader then finds it in
    // the cache.
    EXPECT_EQ(reads["Texts/Inner"], 2) << "only the box held it, and it went with the box";
}
