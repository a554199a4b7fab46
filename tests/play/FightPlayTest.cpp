// The heroine fights the training dummy in the first gate of the shipped content, driven by the attack key only:
// three taps walk the chain, a pause, three more; the dummy's bar and the numbers show. A thousand attacks later
// the scene holds as many objects as before: effects, areas, numbers and bars all went back to their pools.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <functional>
#include <string>

#include "Model/DAL/OtherStatusManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "app/RegisterGame.h"
#include "app/SceneFlow.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharacterComponents.h"
#include "engine/core/Paths.h"
#include "engine/input/Input.h"
#include "engine/io/Assets.h"
#include "engine/render/Window.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "platform/PlatformSdk.h"
#include "presentation/RegisterPresentation.h"
#include "skills/CharSkillCtr.h"
#include "support/LogWatch.h"
#include "ui/Front/RegisterFrontPages.h"
#include "ui/MultiObjectManager.h"
#include "ui/RegisterUi.h"
#include "ui/Windows/RegisterWindows.h"
#include "ui/controls/Control_BattlePanels.h"
#include "ui/controls/DamageNumberCtr.h"
#include "world/RegisterWorld.h"

namespace {

using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

constexpr const char* kGate = "Silent_Creek";
constexpr const char* kDummyRole = "Monster_TrainingDummy";
constexpr const char* kDummyName = "TrainingDummy";

size_t CountUnder(const zn::SceneObject& o) {
    size_t n = 1;
    for (const zn::SceneObject* c : o.Children()) n += CountUnder(*c);
    return n;
}

// Every object of the scene, the parked and inactive ones too.
size_t ObjectCount() {
    size_t n = 0;
    for (const zn::SceneObject* root : zn::Scene::Roots()) n += CountUnder(*root);
    return n;
}

size_t NumbersShown() {
    size_t n = 0;
    for (const auto& o : MultiObjectManager::UIMultiObjectManager.ListAllNotDespawnObject())
        n += o && o->GetComponent<DamageNumberCtr>() != nullptr;
    return n;
}

class FightPlay : public ::testing::Test {
protected:
    void SetUp() override {
        user =
            std::filesystem::temp_directory_path() / ("zn-fight-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(user);
        std::filesystem::create_directories(user);
        zn::Paths::SetUser(user);
        zn::Paths::SetContent(std::filesystem::path(ZN_SOURCE_DIR) / "content");
        zn::Assets::ClearCache();
        PlatformSdk::WriteAblePath = user.string() + "/";
        Model::DAL::StatusManager::Instance().WriteAblePath = PlatformSdk::WriteAblePath;
        zn::Window::RequestResolution(1280, 720, false);
        // Parts of the game that later issues build, and the shipped content's known gaps.
        log.Expect("not built yet");
        log.Expect("Materials/");
        RegisterGameComponents();
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        zn::Runtime::Quit();
        std::filesystem::remove_all(user);
    }

    // The main scene, then a new game entering the first gate, as the opening does.
    bool EnterFirstGate() {
        if (!zn::Scene::LoadNow("GateLoading")) return false;
        // The logo gives way to the title page; the gate's battle page then replaces it.
        if (!RunUntil([] { return Model::Logic::LGame::IsUIOpen; }, 600)) return false;
        auto& others = Model::DAL::OtherStatusManager::Instance().OtherStatus;
        others = std::make_shared<Model::InstanceModel::IMOtherStatus>();
        others->InitMapping();
        others->SetHandlePlan(0);
        Model::DAL::StatusManager::Instance().CreateNewStatus();
        LMapStatus::EnterGate(kGate, zn::Vec3(0), std::nullopt, false, true, false);
        return RunUntil(
            [] {
                return zn::Scene::CurrentName() == kGate && LPlayerStatus::GetCurrentPlayer() &&
                       !Model::Logic::LGame::IsUIOpen;
            },
            900);
    }

    static bool RunUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            zn::Runtime::Frame();
        }
        return done();
    }

    static void Tap(zn::Key key, int framesAfter) {
        zn::Input::InjectKey(key, true);
        zn::Runtime::Frame();
        zn::Input::InjectKey(key, false);
        zn::Runtime::Frames(framesAfter);
    }

    // The dummy by the signpost: the gate's character of the training dummy's role.
    static CharCtr* Dummy() {
        CharCtr* byName = nullptr;
        for (const auto& c : CharCtr::GameAllChar) {
            if (!c || !c->Owner().ActiveInHierarchy() || !c->Owner().GetComponent<CharInstanceModel>()) continue;
            if (c->m_RoleName == kDummyRole) return c.Get();
            if (!byName && c->Owner().Name() == kDummyName) byName = c.Get();
        }
        return byName;
    }

    // The heroine just left of the dummy, facing it.
    static void StandBeside(CharCtr& heroine, const CharCtr& dummy) {
        heroine.Owner().SetPosition(dummy.Owner().Position() - zn::Vec3(1.0f, 0, 0));
        heroine.SetCharForword(true, true, true, false);
    }

    zn::test::LogWatch log;
    std::filesystem::path user;
};

TEST_F(FightPlay, TheChainHitsTheDummyAndAThousandAttacksLeaveTheSceneLevel) {
    ASSERT_TRUE(EnterFirstGate()) << "the first gate did not open with the heroine in it";
    CharCtr* dummy = Dummy();
    ASSERT_NE(dummy, nullptr) << "the first gate has its training dummy";
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    CharCtr* heroine = player->GetComponent<CharCtr>();
    ASSERT_NE(heroine, nullptr);
    StandBeside(*heroine, *dummy);
    zn::Runtime::Frames(20);

    const auto attack = zn::Input::KeyFromName("J");
    Tap(attack, 2);
    const CharSkillCtr* skills = player->GetComponent<CharSkillCtr>();
    ASSERT_TRUE(skills && heroine->m_CharStatesParams->m_InSkill) << "the attack key starts a skill";

    const auto* dummyHolder = dummy->Owner().GetComponent<CharInstanceModel>();
    const auto* dummyRole = dummyHolder ? dummyHolder->RoleStatus.get() : nullptr;
    ASSERT_NE(dummyRole, nullptr);
    const int lifeBefore = dummyRole->CurHP;
    bool barShown = false;
    size_t numbersSeen = 0;
    auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            zn::Runtime::Frame();
            barShown = barShown || dummy->monstersBloodStrip;
            numbersSeen = std::max(numbersSeen, NumbersShown());
        }
    };
    // Three taps, a pause that lets the chain end, and three taps again.
    watch(18);
    Tap(attack, 0);
    watch(18);
    Tap(attack, 0);
    watch(90);
    for (int i = 0; i < 3; ++i) {
        Tap(attack, 0);
        watch(18);
    }
    watch(60);
    EXPECT_TRUE(barShown) << "no bar over the dummy";
    EXPECT_GT(numbersSeen, 0u) << "no number over the dummy";
    EXPECT_LT(dummyRole->CurHP, lifeBefore) << "the dummy lost no life";

    // Let everything of the first round end, then count, attack a thousand times and count again.
    zn::Runtime::Frames(300);
    const size_t before = ObjectCount();
    for (int i = 0; i < 1000; ++i) {
        if (i % 10 == 0) StandBeside(*heroine, *dummy);
        Tap(attack, 11);
    }
    zn::Runtime::Frames(600);
    EXPECT_EQ(ObjectCount(), before);
}

}  // namespace
