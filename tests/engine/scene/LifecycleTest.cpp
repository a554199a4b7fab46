/*
 * Follows one component from creation to deferred destruction and compares its callbacks, which
 * Recorder appends to a vector owned by the test, with the expected sequence.
 */
#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

using namespace zn;

namespace {

struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    void OnCreate() override { Add("create"); }
    void OnEnable() override { Add("enable"); }
    void OnFirstFrame() override { Add("first"); }
    void OnFrame() override { Add("frame"); }
    void OnDisable() override { Add("disable"); }
    void OnDestroy() override { Add("destroy"); }
    void Add(const char* s) {
        if (log) log->push_back(s);
    }
};

}  // namespace

TEST(Lifecycle, CallbacksRunInOrderAndDestructionIsDeferred) {
    std::vector<std::string> log;
    auto& o = SceneObject::Create("a");
    // Delays OnCreate until log is set; otherwise it would run inside AddComponent and Add would
    // drop the entry.
    o.SetActive(false);
    auto& r = o.AddComponent<Recorder>();
    r.log = &log;
    EXPECT_TRUE(log.empty());
    o.SetActive(true);
    Runtime::Frame();
    Ref<Recorder> ref = &r;
    SceneObject::Destroy(o);
    EXPECT_TRUE(ref);
    // The doomed object still gets its OnFrame here, hence the second "frame" before "disable".
    Runtime::Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(log, (std::vector<std::string>{"create", "enable", "first", "frame", "frame", "disable", "destroy"}));
}
