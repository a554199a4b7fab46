// The heroine's shipped skill states against the shipped skill tables: every skill that plays a motion has its
// state with the frame-event and cost hooks and an end state that closes it, and no frame event of hers waits
// for a frame that her clip never reaches.
#include <gtest/gtest.h>

#include <string>

#include "Model/DAL/DStorage.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharacterComponents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Paths.h"
#include "engine/input/Input.h"
#include "engine/io/Assets.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "skills/AnimatorEventTrigger.h"
#include "skills/SkillStateHooks.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"

namespace {

class HeroineSkillStates : public ::testing::Test {
protected:
    void SetUp() override {
        zn::Paths::SetContent(std::string(ZN_SOURCE_DIR) + "/content");
        Model::DAL::DStorage::SetContentRoot(std::string(ZN_SOURCE_DIR) + "/content");
        zn::RegisterEngineComponents();
        RegisterCharacterComponents();
        controller = zn::Assets::Load<zn::AnimatorController>("Animation/Characters/Zirireve");
        ASSERT_NE(controller, nullptr);
    }
    const zn::AnimatorState* State(const std::string& name) const {
        const int index = controller->FindState(zn::Animator::StringToHash(name));
        return index < 0 ? nullptr : &controller->States()[index];
    }
    template <class Hook>
    static const Hook* HookOf(const zn::AnimatorState& state) {
        for (const auto& h : state.hooks)
            if (auto* hook = dynamic_cast<const Hook*>(h.get())) return hook;
        return nullptr;
    }
    // The state a state goes to by itself at its end, or none.
    const zn::AnimatorState* Next(const zn::AnimatorState& state) const {
        const int from = controller->FindState(state.hash);
        for (const auto& t : controller->Transitions())
            if (t.from == from) return &controller->States()[t.to];
        return nullptr;
    }

    zn::test::LogWatch log;
    std::shared_ptr<zn::AnimatorController> controller;
};

}  // namespace

TEST_F(HeroineSkillStates, EverySkillOfHersHasItsStatesAndHooks) {
    int skills = 0;
    for (const auto& row : Model::Logic::LBase::ListAll<Model::Entity::ESkills>()) {
        if (row.CharName != "Zirireve" || row.ClipName.starts_with("SC")) continue;
        const zn::AnimatorState* main = State(row.ClipName);
        ASSERT_NE(main, nullptr) << row.ClipName;
        ASSERT_NE(main->clip, nullptr) << row.ClipName;
        EXPECT_NE(HookOf<AnimatorEventTrigger>(*main), nullptr) << row.ClipName;
        if (row.ClipName.find("CS") == std::string::npos) continue;
        ++skills;
        const auto* cost = HookOf<SkillComboTrigger>(*main);
        ASSERT_NE(cost, nullptr) << row.ClipName;
        EXPECT_EQ(cost->m_EnergyCost, row.EnergyValue) << row.ClipName << ": the state charges what the start checks";
        const zn::AnimatorState* end = State(row.ClipName + "_End");
        ASSERT_NE(end, nullptr) << row.ClipName;
        EXPECT_NE(HookOf<AnimatorEventTrigger>(*end), nullptr) << row.ClipName;
        const auto* closing = HookOf<SkillEndTrigger>(*end);
        ASSERT_NE(closing, nullptr) << row.ClipName;
        EXPECT_FLOAT_EQ(closing->m_SkillEndPos, 0.5f);
        const zn::AnimatorState* afterMain = Next(*main);
        ASSERT_NE(afterMain, nullptr) << row.ClipName;
        EXPECT_EQ(afterMain->name, row.ClipName + "_End");
        const zn::AnimatorState* afterEnd = Next(*end);
        ASSERT_NE(afterEnd, nullptr) << row.ClipName;
        EXPECT_EQ(afterEnd->name, "StandBy");
    }
    EXPECT_GE(skills, 6);
    // The movement states whose entry and exit keep her bookkeeping: the dodge interval, attacking out of a
    // landing, the weapon idle's end, the heal's end.
    for (const char* state :
         {"Warp_in", "Transmit_in", "Hprestore_now", "Hprestore_End", "Sprint", "Jump1", "Jump2", "Jump3", "Jump4",
          "Landing2", "NPCStandBy", "Dead2", "StandBy", "Walk_out", "Transmit_out", "Warp_out"}) {
        ASSERT_NE(State(state), nullptr) << state;
        EXPECT_NE(HookOf<AnimatorEventTrigger>(*State(state)), nullptr) << state;
    }
}

// A 1 s clip has 59.999996 frames in single precision, so frame 60 never runs: an event must sit below the
// clip's last frame.
TEST_F(HeroineSkillStates, HerFrameEventsFallWithinHerClips) {
    for (const auto& row : Model::Logic::LBase::ListAll<Model::Entity::ESkills>()) {
        if (row.CharName != "Zirireve" || row.ClipName.starts_with("SC")) continue;
        const zn::AnimatorState* main = State(row.ClipName);
        if (!main || !main->clip || main->loop) continue;
        const float frames = main->clip->Length() / 0.016666668f;
        for (int id : row.EventIDList()) {
            const auto e = Model::Logic::LBase::Get<Model::Entity::EModelEvents>(id);
            if (!e || e->EventTimingLine < 0) continue;
            EXPECT_LT(static_cast<float>(e->EventTimingLine), frames)
                << row.ClipName << " event " << id << " at frame " << e->EventTimingLine;
            EXPECT_GE(e->EventTimingLine, 1) << row.ClipName << " event " << id;
        }
    }
}

namespace {

class HeroineInTheGame : public ::testing::Test {
protected:
    void SetUp() override {
        // The material pool's fixed materials are not in the shipped content.
        log.Expect("Materials/");
        ASSERT_TRUE(zn::test::LoadShippedMainScene());
        ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek"));
        const zn::Ref<zn::SceneObject> player = Model::Logic::LPlayerStatus::GetCurrentPlayer();
        ASSERT_TRUE(player);
        heroine = player->GetComponent<CharCtr>();
        ASSERT_NE(heroine, nullptr);
        zn::Runtime::Frames(30);
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        zn::Runtime::Quit();
    }
    bool In(const char* state) const {
        return heroine->ani->GetCurrentStateInfo().nameHash == zn::Animator::StringToHash(state);
    }

    zn::test::UserFolder user;
    zn::test::LogWatch log;
    CharCtr* heroine = nullptr;
};

}  // namespace

// The dodge may come again only a moment after the last one: the end of a sprint starts the interval anew.
TEST_F(HeroineInTheGame, TheEndOfASprintStartsTheDodgeIntervalAnew) {
    EXPECT_GT(heroine->QEPreIntervalTime, 0.4f);
    zn::test::Tap(zn::Input::KeyFromName("L"), 0);
    ASSERT_TRUE(zn::test::RunUntil([&] { return In("Sprint"); }, 10)) << "the dodge key sprints";
    ASSERT_TRUE(zn::test::RunUntil([&] { return !In("Sprint"); }, 120));
    EXPECT_LT(heroine->QEPreIntervalTime, 0.1f) << "leaving the sprint resets the interval";
    EXPECT_FALSE(heroine->ani->GetBool("Sprint"));
}

// After a sword skill ran to its end she stands in the sword's idle; leaving it gives her own idle back.
TEST_F(HeroineInTheGame, LeavingTheSwordsIdleGivesHerOwnIdleBack) {
    zn::test::Tap(zn::Input::KeyFromName("J"), 0);
    ASSERT_TRUE(zn::test::RunUntil([&] { return heroine->m_CharStatesParams->StandbyState == 100; }, 240))
        << "a sword skill's end takes the sword's idle";
    ASSERT_TRUE(zn::test::RunUntil([&] { return In("StandBy"); }, 120));
    zn::Input::InjectKey(zn::Input::KeyFromName("D"), true);
    const bool left = zn::test::RunUntil([&] { return !In("StandBy"); }, 30);
    zn::Input::InjectKey(zn::Input::KeyFromName("D"), false);
    ASSERT_TRUE(left) << "she runs off";
    EXPECT_EQ(heroine->m_CharStatesParams->StandbyState, static_cast<float>(heroine->roleEntity->StandByType));
}
