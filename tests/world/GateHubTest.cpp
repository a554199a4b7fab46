// The gate hub and the task listener: the radial blur's ramps, time-scale changes, the automatic save's
// conditions and the play time.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GateRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/TableFixture.h"
#include "characters/CharCtr.h"
#include "characters/PlayerController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/core/Worker.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "platform/PlatformSdk.h"
#include "presentation/CameraHelpers.h"
#include "world/SharedBattleCtr.h"
#include "world/TaskCtr.h"

using Model::DAL::StatusManager;
using Model::Logic::LGame;
using Model::Logic::LMapStatus;
using zn::SceneObject;

namespace {

// Each test starts with one hub alone on its own object. The tests drive it through its public
// calls and by running frames, then read its fields directly. A frame lasts 1/60 s here, so the
// frame counts below are times: 30 frames are 0.5 s.
class GateHubTest : public zn::test::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        hub = &SceneObject::Create("SharedBattleCtr").AddComponent<SharedBattleCtr>();
    }
    // Belongs to the scene object made in SetUp, so it must not be used once that object is
    // destroyed.
    SharedBattleCtr* hub = nullptr;
};

TEST_F(GateHubTest, TheGettersFindTheHubOnItsObject) {
    EXPECT_EQ(SharedBattleCtr::GetSharedGameObject(), &hub->Owner());
    EXPECT_EQ(SharedBattleCtr::GetSharedBattleCtr(), hub);
    EXPECT_EQ(SharedBattleCtr::GetSharedEffectMgr(), nullptr);
    // The hub pointer dangles from here on. Only the static getter is asked afterwards, and it
    // must answer null rather than a remembered hub.
    SceneObject::DestroyNow(hub->Owner());
    EXPECT_EQ(SharedBattleCtr::GetSharedBattleCtr(), nullptr);
}

TEST_F(GateHubTest, ARampOfNoLengthJumpsAndANormalOneRisesPerFrame) {
    auto& cameraObj = SceneObject::Create("Main Camera");
    auto& effect = cameraObj.AddComponent<RadialBlurEffect>();
    Model::Logic::LWeather::GateCameraObj = &cameraObj;
    struct Case {
        float changeTime;
        int framesToTop;
    };
    // A ramp time of 0 or -1 has to reach the top in its first frame, while 0.1 s at 1/60 s per
    // frame takes 6 frames. The finite check inside the loop would catch a strength divided by
    // such a ramp time.
    for (const Case& c : {Case{0, 1}, Case{-1, 1}, Case{0.1f, 6}}) {
        SCOPED_TRACE(c.changeTime);
        // The 2 ends up as the effect's sample distance, 1.25 as its sample strength and the last
        // two values as its centre offset. 0.05 is the hold in seconds.
        hub->RadialBlur(2, 1.25f, 0.05f, c.changeTime, 0.1f, -0.2f);
        int frames = 0;
        // Phase 1 is the rise. The limit of 100 makes a ramp that never ends fail the frame count
        // instead of hanging the test.
        while (hub->m_RadialBlurChangePhase == 1 && frames < 100) {
            zn::Runtime::Frame();
            ++frames;
            ASSERT_TRUE(std::isfinite(hub->m_CurRadialBlurStrench));
        }
        EXPECT_EQ(frames, c.framesToTop);
        EXPECT_FLOAT_EQ(hub->m_CurRadialBlurStrench, 2);
        EXPECT_FLOAT_EQ(effect.SampleDist, 2);
        EXPECT_FLOAT_EQ(effect.SampleStrength, 1.25f);
        EXPECT_EQ(effect.CenterOffset, zn::Vec2(0.1f, -0.2f));
        // Held for 0.05 s, then falling back to nothing.
        zn::Runtime::Frames(4);
        // Four frames are about 0.067 s, so the hold of 0.05 s is over. With a ramp of 0.1 s the
        // fall is still under way in phase 3; with no ramp length it is already finished.
        EXPECT_EQ(hub->m_RadialBlurChangePhase, c.changeTime > 0 ? 3 : 0);
        // Ten more frames, about 0.167 s, outlast the 0.1 s fall, so the next case starts from
        // phase 0.
        zn::Runtime::Frames(10);
        EXPECT_EQ(hub->m_RadialBlurChangePhase, 0);
        EXPECT_EQ(hub->m_CurRadialBlurStrench, 0);
        EXPECT_EQ(effect.SampleDist, 0);
    }
}

TEST_F(GateHubTest, TimeScaleChangesExpireAndAnExclusiveOneRefusesOthers) {
    auto& animated = SceneObject::Create("Animated").AddComponent<zn::Animator>();
    // The last argument makes a change exclusive. This one is not, so the next call may take its
    // place before its 0.1 s are over.
    hub->TimeScaleChange(0.5f, 0.1f, false, false);
    hub->TimeScaleChange(0.25f, 0.1f, false, true);  // a plain change is replaced
    EXPECT_FLOAT_EQ(zn::Time::Scale(), 0.25f);
    animated.UnscaledTime = true;
    hub->AddAnimatorToIgloreTimeList(&animated);
    hub->TimeScaleChange(1, 3.4028235e38f, false, false);  // refused while the exclusive one lasts
    EXPECT_FLOAT_EQ(hub->CurTimeScale, 0.25f);

    // Stopped, the countdown stands still.
    LGame::IsStop = true;
    // Ten frames are about 0.167 s and would use up the whole 0.1 s if the countdown ran while
    // stopped.
    zn::Runtime::Frames(10);
    EXPECT_FLOAT_EQ(hub->CurTimeChangeLastTime, 0.1f);
    LGame::IsStop = false;
    // Seven frames are about 0.117 s of real time, just past 0.1 s. Scaled by 0.25 they would be
    // only 0.029 s, so the countdown must not be slowed by the scale it controls.
    zn::Runtime::Frames(7);
    EXPECT_FLOAT_EQ(hub->CurTimeScale, 1);
    zn::Runtime::Frame();  // the engine takes the hub's scale at the start of each frame
    EXPECT_FLOAT_EQ(zn::Time::Scale(), 1);
    EXPECT_FALSE(hub->IsCurTimeScaleExclusive);
    EXPECT_FALSE(animated.UnscaledTime);
    EXPECT_TRUE(hub->m_IgloreTimeScaleAnimators.empty());
    // Accepted again because the expiry cleared the exclusive flag. Unlike the expiry, a new
    // change reaches the engine's scale without waiting for a frame.
    hub->TimeScaleChange(0.5f, 1, false, false);
    EXPECT_FLOAT_EQ(zn::Time::Scale(), 0.5f);
}

// SetUp builds a state in which a save goes through, so that a test can break one condition at a
// time and blame a refusal on it.
class AutoSaveTest : public GateHubTest {
protected:
    void SetUp() override {
        GateHubTest::SetUp();
        const auto user = root / "user";
        std::filesystem::create_directories(user);
        zn::Paths::SetUser(user);
        PlatformSdk::WriteAblePath = user.string() + "/";
        PlatformSdk::PlatformType = Model::Entity::PlatformType::steam;
        auto& game = *StatusManager::Instance().GStatus;
        game.GameModel = Model::Entity::GameModelType::Roguelike;
        // A save clears this flag, which gives the tests a second sign of a save besides the log
        // line.
        game.ReStart = true;
        player = &SceneObject::Create("Zirireve_Player");
        player->SetPosition(zn::Vec3(3, 4, 0));
        record = std::make_shared<Model::InstanceModel::IMRole>();
        record->Name = "Zirireve_Player";
        record->RoleID = 540;
        record->CurHP = 10;
        // The status list shares this record with the fixture, so changing CurHP in a test changes
        // the player's entry in the game status.
        game.RoleStatusList.push_back(record);
        LMapStatus::CurrentGateName = "StarRiver town";
    }
    // Runs the hub's save step on the next frame number that is a multiple of 3600.
    void SaveStep() {
        while (zn::Time::FrameCount() % 3600 != 0) zn::Runtime::Frame();
        // No frame runs when the number already fits, so repeated calls in a test stay on the same
        // frame and each makes one direct attempt.
        hub->AutoSave();
        zn::Worker::Drain();
    }
    SceneObject* player = nullptr;
    std::shared_ptr<Model::InstanceModel::IMRole> record;
};

TEST_F(AutoSaveTest, SavesOnlyInPlayThatCanBeSaved) {
    struct Case {
        const char* what;
        // The last two cases capture the fixture, which a plain function pointer could not hold.
        std::function<void()> set, reset;
    };
    const std::vector<Case> cases = {
        {"first gate", [] { LMapStatus::CurrentGateName = "Silent_Creek"; },
         [] { LMapStatus::CurrentGateName = "StarRiver town"; }},
        {"story", [] { LGame::InStory = true; }, [] { LGame::InStory = false; }},
        {"drama", [] { LGame::InDrama = true; }, [] { LGame::InDrama = false; }},
        {"menu", [] { LGame::IsUIOpen = true; }, [] { LGame::IsUIOpen = false; }},
        {"stopped", [] { LGame::IsStop = true; }, [] { LGame::IsStop = false; }},
        {"switched off", [] { LGame::EnableAutoSave = false; }, [] { LGame::EnableAutoSave = true; }},
        {"player inactive", [this] { player->SetActive(false); }, [this] { player->SetActive(true); }},
        {"player dead", [this] { record->CurHP = 0; }, [this] { record->CurHP = 10; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        SaveStep();
        c.reset();
        // The log count runs over the whole test, so zero here also covers the cases before.
        EXPECT_EQ(InfoLinesWith("save game >"), 0);
        EXPECT_TRUE(StatusManager::Instance().GStatus->ReStart);
    }
    // With every condition reset the same step saves, which shows that the refusals came from the
    // conditions.
    SaveStep();
    EXPECT_EQ(InfoLinesWith("save game >"), 1);
    EXPECT_FALSE(StatusManager::Instance().GStatus->ReStart);
    EXPECT_EQ(record->PositionX, 3);
    EXPECT_EQ(record->PositionY, 4);
    const auto list = StatusManager::Instance().GetGameList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->MapName, "StarRiver town");
    EXPECT_EQ(list[0]->ID, StatusManager::Instance().GStatus->ID);
}

TEST_F(AutoSaveTest, PlayedFramesSaveOnceAtEachMultipleOf3600) {
    // Plays the twenty frames around the next multiple of 3600 and answers how many saves they made.
    const auto across = [this] {
        while ((zn::Time::FrameCount() + 10) % 3600 != 0) zn::Runtime::Frame();
        // Counted after the run-up, so only the twenty frames matter: from 3590 they run to 3610
        // and cross 3600 once.
        const int before = InfoLinesWith("save game >");
        zn::Runtime::Frames(20);
        zn::Worker::Drain();
        return InfoLinesWith("save game >") - before;
    };
    EXPECT_EQ(across(), 1);
    LMapStatus::CurrentGateName = "Silent_Creek";
    EXPECT_EQ(across(), 0);
    LMapStatus::CurrentGateName = "StarRiver town";
    LGame::IsUIOpen = true;
    EXPECT_EQ(across(), 0);
    LGame::IsUIOpen = false;
    EXPECT_EQ(across(), 1);
}

TEST_F(GateHubTest, TheBlurEffectFollowsTheDynamicBlurSetting) {
    auto& cameraObj = SceneObject::Create("Main Camera");
    auto& effect = cameraObj.AddComponent<RadialBlurEffect>();
    Model::Logic::LWeather::GateCameraObj = &cameraObj;
    auto& settings = Model::DAL::GameSettingManager::Instance().GameSetting;
    if (!settings) settings = std::make_shared<Model::InstanceModel::IMGameSetting>();
    for (bool on : {false, true, false}) {
        SCOPED_TRACE(on);
        settings->DynamicFuzzy = on;
        // Starting from the opposite state forces the hub to switch the effect in each round.
        effect.SetEnabled(!on);  // whatever the scene said
        zn::Runtime::Frame();
        EXPECT_EQ(effect.Enabled(), on);
    }
}

TEST_F(GateHubTest, TheTaskListenerCountsPlayTimeAndSecondsOfPlay) {
    auto& tasks = SceneObject::Create("Gate_TaskCtr").AddComponent<TaskCtr>();
    EXPECT_EQ(TaskCtr::Instance, &tasks);
    auto& game = *StatusManager::Instance().GStatus;
    LGame::IsUIOpen = true;  // the task controller counts under every condition
    zn::Runtime::Frames(30);
    EXPECT_NEAR(game.GameTimeLength, 0.5f, 0.02f);
    // Run at once and then every second.
    EXPECT_FLOAT_EQ(tasks.PlayerKillWithTime, 1);
    // Ninety frames in all are 1.5 s: one count at the start and one after a second make 2.
    zn::Runtime::Frames(60);
    EXPECT_FLOAT_EQ(tasks.PlayerKillWithTime, 2);
    LMapStatus::InGateChange = true;
    // Two seconds would add two counts, but a gate change holds them back.
    zn::Runtime::Frames(120);
    EXPECT_FLOAT_EQ(tasks.PlayerKillWithTime, 2);
}

TEST_F(AutoSaveTest, AStoryWaitsForTheHeroineToLand) {
    auto& hero = player->AddComponent<CharCtr>();
    // A value other than 0 here keeps the story waiting; setting it to 0 below stands for the
    // landing.
    hero.GetCharStateParams()->m_FloatPara = 1;
    WriteTable("Story", "ID,Name,MaxLiftFrame\n7,Opening,600\n");
    hub->BeginStoryID = 7;
    hub->BeginStory();
    zn::Runtime::Frames(30);
    EXPECT_EQ(zn::Scene::Find("StoryObj"), nullptr);
    hero.GetCharStateParams()->m_FloatPara = 0;
    zn::Runtime::Frames(7);
    EXPECT_NE(zn::Scene::Find("StoryObj"), nullptr);
}

TEST_F(AutoSaveTest, ZintelGatesCountThePlayersTimeOutsideRestPointsAndMenus) {
    WriteTable("Gate", "ID,Name,IsMagicZintel\n41,Zintel,true\n43,StarRiver town,false\n");
    player->AddComponent<CharCtr>();
    auto& controller = player->AddComponent<PlayerController>();
    auto& game = *StatusManager::Instance().GStatus;
    struct Case {
        int gate;
        bool menu, restPoint;
        bool counts;
    };
    // Only the last case meets all conditions; each of the others fails exactly one. The gate name
    // stays the same throughout, so the outcome follows the row in CurrentGate.
    for (const Case& c : {Case{43, false, false, false}, Case{41, true, false, false}, Case{41, false, true, false},
                          Case{41, false, false, true}}) {
        // Packs the case into one number: gate 41 with the menu open is traced as 4110, at a rest
        // point as 4101.
        SCOPED_TRACE(c.gate * 100 + c.menu * 10 + c.restPoint);
        LMapStatus::CurrentGate = Model::Logic::LBase::Get<Model::Entity::EGate>(c.gate);
        LGame::IsUIOpen = c.menu;
        controller.InRestPoint = c.restPoint;
        // Both times are cleared for each case, so six frames give 0.1 s or nothing.
        record->CurTime = 0;
        game.GameTimeLength = 0;
        zn::Runtime::Frames(6);
        EXPECT_NEAR(record->CurTime, c.counts ? 0.1 : 0, 1e-4);
        EXPECT_NEAR(game.GameTimeLength, c.counts ? 0.1 : 0, 1e-4);
    }
}

}  // namespace
