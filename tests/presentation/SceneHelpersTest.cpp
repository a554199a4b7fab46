// The small components that scenes place on objects: turning props, the authoring aids, the kept holder, the
// start-up clean-up, the version label, the device log, the start scene's loader and the bookkeeping ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/input/TouchManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "presentation/SceneHelpers.h"
#include "presentation/StartSceneHelpers.h"
#include "support/ContentFolder.h"
#include "support/LogWatch.h"

using namespace zn;
using Model::Entity::MoveType;

namespace {

// Information lines written while it lives.
class InfoLines {
public:
    // The sink keeps a pointer to this object, so the object must not be copied or moved while
    // registered, and the destructor takes the sink out before the lines are freed.
    InfoLines() {
        sink_ = Log::AddSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Info) lines.emplace_back(text);
        });
    }
    ~InfoLines() { Log::RemoveSink(sink_); }
    // Compares whole lines, so a line that merely contains the text does not count.
    bool Has(std::string_view line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    // The handle from AddSink, needed to remove the same sink again.
    int sink_;
};

}  // namespace

TEST(SceneHelpers, AutoRotateTurnsAboutItsOwnXAndYAxesInScaledTime) {
    SceneObject& prop = SceneObject::Create("Prop");
    // A starting roll makes the object's own axes differ from its parent's, so the order of the
    // rotations matters in the check below.
    prop.SetLocalEuler({0, 0, 20});
    prop.AddComponent<AutoRotate>().m_Speed = 60;
    Runtime::Frame();
    // A speed of 60 over a frame of 1/60 s is one degree about each axis. The small turn stands on
    // the right of the product, which applies it in the object's own frame.
    const Quat expected = FromEuler({0, 0, 20}) * FromEuler({1, 1, 0});
    EXPECT_LT(Angle(prop.LocalRotation(), expected), 1e-3f);
    // Stopped time stops it.
    Time::SetScale(0);
    const Quat stopped = prop.LocalRotation();
    Runtime::Frames(5);
    EXPECT_LT(Angle(prop.LocalRotation(), stopped), 1e-4f);
}

TEST(SceneHelpers, CarculateDirHandsTheUnitDirectionFromItsParentToTheParentsResult) {
    SceneObject& parent = SceneObject::Create("Parent");
    // The parent is away from the origin so that a direction taken from the world position (4, 5,
    // 0) would not pass as the local one.
    parent.SetPosition({1, 1, 0});
    auto& result = parent.AddComponent<CarculateDirResult>();
    SceneObject& child = SceneObject::Create("Child", &parent);
    child.SetLocalPosition({3, 4, 0});
    auto& dir = child.AddComponent<CarculateDir>();
    Runtime::Frame();
    // The offset (3, 4, 0) has length 5, which gives (0.6, 0.8, 0).
    EXPECT_TRUE(NearlyEqual(dir.m_DirResult, {0.6f, 0.8f, 0}));
    EXPECT_TRUE(NearlyEqual(result.Result, {0.6f, 0.8f, 0}));

    // At the parent's own place it reads zero; a parent without a result holder is fine.
    child.SetLocalPosition({0, 0, 0});
    Runtime::Frame();
    // A zero offset has no direction; the result is a zero vector rather than a division by zero,
    // and the parent's old value is overwritten too.
    EXPECT_TRUE(NearlyEqual(dir.m_DirResult, {0, 0, 0}));
    EXPECT_TRUE(NearlyEqual(result.Result, {0, 0, 0}));
    // The parent Bare has no CarculateDirResult, yet the direction must still be worked out on the
    // component itself.
    SceneObject& lone = SceneObject::Create("Lone", &SceneObject::Create("Bare"));
    lone.SetLocalPosition({0, -2, 0});
    auto& loneDir = lone.AddComponent<CarculateDir>();
    Runtime::Frame();
    EXPECT_TRUE(NearlyEqual(loneDir.m_DirResult, {0, -1, 0}));
}

TEST(SceneHelpers, CarculateFrameCountCountsTheFramesToCrossTheObjectsWidth) {
    const struct {
        float width, power;
        MoveType type;
        float frames;
    } cases[] = {
        {1, 2400, MoveType::Run, 11.525f},
        {1, 2400, MoveType::Walk, 38.417f},
        {2, 2400, MoveType::None, 23.05f},
        {3, 4610, MoveType::Run, 18.0f},
    };
    // The count grows with the width and shrinks with the power. At power 2400, running takes
    // 11.525 frames per unit of width and None counts like running: 2 * 11.525 = 23.05. With width
    // 3 and power 4610 it is 3 * 11.525 * 2400 / 4610 = 18.
    for (const auto& c : cases) {
        SceneObject& gap = SceneObject::Create("Gap");
        // The width is read from the object's scale along x.
        gap.SetLocalScale({c.width, 1, 1});
        auto& count = gap.AddComponent<CarculateFrameCount>();
        count.MovePower = c.power;
        count.MoveType = c.type;
        Runtime::Frame();
        EXPECT_NEAR(count.NeedFrameCount, c.frames, 0.01f) << c.width << " " << c.power;
    }
}

TEST(SceneHelpers, SharedGameCtrKeepsItsObjectThroughSceneLoads) {
    test::ContentFolder content;
    content.Write("Scenes/Next.scene", R"({"objects": [{"name": "Fresh"}]})");
    SceneObject& holder = SceneObject::Create("Holder");
    holder.AddComponent<SharedGameCtr>();
    SceneObject& other = SceneObject::Create("Other");
    // Adding the component is not enough; the object is marked as kept during its first frame.
    EXPECT_FALSE(holder.KeptOnLoad());
    Runtime::Frame();
    EXPECT_TRUE(holder.KeptOnLoad());
    // These references turn false once their object is destroyed, so they can be tested after the
    // load, when a plain C++ reference to Other would dangle.
    Ref<SceneObject> kept = &holder, gone = &other;
    ASSERT_TRUE(Scene::LoadNow("Next"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(gone);
    EXPECT_NE(Scene::Find("Fresh"), nullptr);
}

TEST(SceneHelpers, StartDeleteObjectsDestroysTheListedPathsUnderItsRootAndSkipsMissingOnes) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& a = SceneObject::Create("A", &root);
    SceneObject& b = SceneObject::Create("B", &root);
    SceneObject& c = SceneObject::Create("C", &b);
    SceneObject& keep = SceneObject::Create("Keep", &root);
    SceneObject& holder = SceneObject::Create("Holder", &keep);
    // The component sits under Root/Keep, but its paths are resolved from Root: "A" is a child of
    // Root, not of Keep. Of "B/C" just the last part is destroyed, and "Keep/Nothing" leaves Keep
    // alone.
    holder.AddComponent<StartDeleteObjects>().ObjList = {"A", "Missing", "B/C", "Keep/Nothing"};
    Ref<SceneObject> ra = &a, rb = &b, rc = &c, rk = &keep;
    Runtime::Frame();
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rc);
    EXPECT_TRUE(rb);
    EXPECT_TRUE(rk);
    EXPECT_EQ(b.ChildCount(), 0);
}

TEST(SceneHelpers, GameVersionNumberShowsTheBuildsVersion) {
    Model::Logic::LConfig::Version = "1.0";
    SceneObject& label = SceneObject::Create("Version");
    auto& text = label.AddComponent<TextLabel>();
    // The component writes into the label it is pointed at, so the reference is set before the
    // first frame.
    label.AddComponent<GameVersionNumber>().VersionNumber = &text;
    Runtime::Frame();
    // The text has two spaces before the bracket, and the number comes from LConfig::Version.
    EXPECT_EQ(text.text, "Version  (1.0)");
}

TEST(SceneHelpers, GameControllerScriptLogsTheFifteenDeviceLinesWhileInformationIsOn) {
    // The order counts, since each logged line is compared with the label at the same index.
    const std::vector<std::string> labels = {"设备模型",
                                             "设备名称",
                                             "设备类型（PC电脑，掌上型）",
                                             "系统内存大小MB",
                                             "操作系统",
                                             "设备唯一标识符",
                                             "显卡ID",
                                             "显卡名称",
                                             "显卡类型",
                                             "显卡供应商",
                                             "显卡供应唯一ID",
                                             "显卡版本号",
                                             "显存大小MB",
                                             "显卡是否支持多线程渲染",
                                             "支持的渲染目标数量"};
    {
        InfoLines info;
        auto& script = SceneObject::Create("Device").AddComponent<GameControllerScript>();
        Runtime::Frame();
        // The info field keeps just the heading; the device details go to the log.
        EXPECT_EQ(script.info, "设备与系统信息:\n");
        // Stops the test on a wrong count, because the loop below indexes lines by label.
        ASSERT_EQ(info.lines.size(), labels.size());
        for (size_t i = 0; i < labels.size(); ++i)
            EXPECT_TRUE(info.lines[i].starts_with(labels[i] + ":")) << info.lines[i];
        EXPECT_TRUE(info.Has("系统内存大小MB:" + std::to_string(Device::SystemMemoryMB())));
        EXPECT_TRUE(info.Has("显卡名称:" + Device::GraphicsDeviceName()));
        EXPECT_TRUE(info.Has("显卡是否支持多线程渲染:False"));

        // Two parts are joined with a colon and logged. One part or three log nothing, so the
        // total rises from 15 to 16.
        script.GetMessage({"a", "b"});
        script.GetMessage({"only"});
        script.GetMessage({"x", "y", "z"});
        EXPECT_TRUE(info.Has("a:b"));
        EXPECT_EQ(info.lines.size(), labels.size() + 1);
    }
    InfoLines quiet;
    // With information off no line is logged, but the info field still receives its heading.
    Model::Logic::LGame::ShowLogInfo = false;
    auto& script = SceneObject::Create("Quiet").AddComponent<GameControllerScript>();
    Runtime::Frame();
    EXPECT_TRUE(quiet.lines.empty());
    EXPECT_EQ(script.info, "设备与系统信息:\n");
}

TEST(SceneHelpers, GoFindsItsHolderAndTheFirstEnterPressClearsCango) {
    InfoLines info;
    // No object named StartSceneUIMgr exists yet, so the search fails with a note and the
    // reference stays empty.
    auto& lonely = SceneObject::Create("Lonely").AddComponent<GO>();
    Runtime::Frame();
    EXPECT_TRUE(info.Has("No DataObj For Button CallBacks"));
    EXPECT_FALSE(lonely.m_DataObj);
    // Removes the first component so that the later frames and presses concern just the second
    // one.
    SceneObject::Destroy(lonely.Owner());

    SceneObject& holder = SceneObject::Create("StartSceneUIMgr");
    auto& go = SceneObject::Create("Go").AddComponent<GO>();
    // Several frames without a press leave cango set, so it is not cleared by time passing.
    Runtime::Frames(3);
    EXPECT_EQ(go.m_DataObj.Get(), &holder);
    EXPECT_TRUE(go.cango);
    // While the game is stopped a press is not seen.
    Model::Logic::LGame::IsStop = true;
    Model::Logic::TouchManager::SetTouch(Model::Entity::InputCode::UIEnter, Model::Entity::KeyPressType::Down);
    Runtime::Frame();
    EXPECT_TRUE(go.cango);
    Model::Logic::LGame::IsStop = false;
    // The press is set anew, now with the game running, and a single frame is enough to clear
    // cango.
    Model::Logic::TouchManager::SetTouch(Model::Entity::InputCode::UIEnter, Model::Entity::KeyPressType::Down);
    Runtime::Frame();
    EXPECT_FALSE(go.cango);
}

TEST(SceneHelpers, GoLoadsTheNextSceneInTheBackgroundAndLetsItInOnceReady) {
    test::ContentFolder content;
    content.Write("Scenes/Next.scene", R"({"objects": [{"name": "Fresh"}]})");
    auto& go = SceneObject::Create("Go").AddComponent<GO>();
    go.SetLoadingPercentage(0.5f);
    // StartLoading is a routine that needs frames to advance. Once the new scene is in, the old
    // scene's objects are gone, so go must not be used after the loop.
    go.StartRoutine(go.StartLoading("Next"));
    Runtime::Frame();
    EXPECT_EQ(Scene::Find("Fresh"), nullptr) << "not in before it is ready";
    // Allows up to five more frames and stops as soon as the object appears, so the test does not
    // depend on the exact frame.
    for (int i = 0; i < 5 && !Scene::Find("Fresh"); ++i) Runtime::Frame();
    ASSERT_NE(Scene::Find("Fresh"), nullptr);
    EXPECT_EQ(Scene::CurrentName(), "Next");
}

TEST(SceneHelpers, ASceneLoadedInTheBackgroundWaitsForActivation) {
    test::ContentFolder content;
    content.Write("Scenes/Next.scene", R"({"objects": [{"name": "Fresh"}]})");
    // The false argument holds the scene back: loading goes on, but its objects do not enter until
    // allowSceneActivation is set.
    auto load = Scene::LoadAsync("Next", false);
    EXPECT_FLOAT_EQ(load->Progress(), 0);
    Runtime::Frames(5);
    // Progress waits at 0.9 however many frames run; the last tenth belongs to the activation,
    // which takes one frame after it is allowed.
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(Scene::Find("Fresh"), nullptr);
    load->allowSceneActivation = true;
    Runtime::Frame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1);
    EXPECT_NE(Scene::Find("Fresh"), nullptr);

    test::LogWatch log;
    log.Expect("no scene");
    // A missing scene still returns a load object, already done, so a caller that waits on it does
    // not hang.
    EXPECT_TRUE(Scene::LoadAsync("Nowhere")->IsDone());
    EXPECT_TRUE(log.Saw("no scene \"Nowhere\""));
}

TEST(SceneHelpers, ComponentBaseFollowsItsEnabledStateAndAllowNotesWhenItIsDrawn) {
    SceneObject& o = SceneObject::Create("Base");
    auto& base = o.AddComponent<ComponentBase>();
    base.UpdateMe();
    EXPECT_TRUE(base.IsEnable);
    // The flag follows at once, without a frame in between.
    base.SetEnabled(false);
    EXPECT_FALSE(base.IsEnable);
    o.SetActive(true);
    base.SetEnabled(true);
    EXPECT_TRUE(base.IsEnable);
    // Deactivating the owner clears the flag as well, though SetEnabled was last called with true.
    o.SetActive(false);
    EXPECT_FALSE(base.IsEnable);

    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    SceneObject& shown = SceneObject::Create("Shown");
    shown.AddComponent<MeshRenderer>();
    auto& allow = shown.AddComponent<Allow>();
    auto& hidden = SceneObject::Create("Hidden").AddComponent<Allow>();  // nothing to draw
    // Thirty frames are half a second, which puts the noted time clearly above the 0.4 checked
    // below and apart from the initial 0.
    Runtime::Frames(30);
    // Calls the notification directly, so no picture has to be rendered. It reaches the object
    // with a MeshRenderer and passes over the one without.
    render::NotifyWillRender(camera);
    EXPECT_FLOAT_EQ(allow.curtTime, static_cast<float>(Time::Now()));
    EXPECT_GT(allow.curtTime, 0.4f);
    EXPECT_FLOAT_EQ(hidden.curtTime, 0);
    // On a layer the camera does not show, it is not drawn.
    shown.SetLayer(5);
    // Every bit except that of layer 5, the layer the object was just moved to.
    camera.cullingMask = ~(1 << 5);
    Runtime::Frames(10);
    render::NotifyWillRender(camera);
    // Ten frames have passed and no new time was noted, so the stored value lags behind the clock.
    EXPECT_LT(allow.curtTime, static_cast<float>(Time::Now()));
    // Checks just that the component can be added to an object with nothing else on it.
    SceneObject::Create("Film").AddComponent<VideoPlayerController>();
}
