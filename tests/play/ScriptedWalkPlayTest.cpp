// A story walks the heroine a few steps along the first gate's road and hands her back: her own controller drives
// her again, the scripted one has gone, and the move key moves her.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Model/Entity/FightRecords.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/PlayerController.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIContorller.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"
#include "support/TestWindow.h"

namespace {

using Model::Logic::LPlayerStatus;

class ScriptedWalkPlay : public ::testing::Test {
protected:
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        zn::Runtime::Quit();
    }
    // Pictures for a look at the walk, when the run asks for them.
    static void Shot(const char* name) { zn::test::KeepShot(std::string(name) + ".png"); }

    zn::test::UserFolder user;
    zn::test::LogWatch log;
};

TEST_F(ScriptedWalkPlay, AStoryWalksTheHeroineToAPointAndGivesHerControlBack) {
    // The material pool's fixed materials are not in the shipped content.
    log.Expect("Materials/");
    ASSERT_TRUE(zn::test::LoadShippedMainScene());
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek")) << "the first gate did not open with the heroine in it";
    const zn::Ref<zn::SceneObject> heroine = LPlayerStatus::GetCurrentPlayer();
    CharCtr* c = heroine->GetComponent<CharCtr>();
    PlayerController* player = heroine->GetComponent<PlayerController>();
    ASSERT_TRUE(c && player);
    zn::Runtime::Frames(30);  // she lands
    const zn::Vec3 start = heroine->Position();
    const zn::Vec3 target(start.x + 4, start.y, 0);
    Shot("walk-0-start");

    int completed = 0;
    AIContorller::ObjAction(*heroine, "WalkTo",
                            std::to_string(target.x) + "*" + std::to_string(target.y) + "*" + std::to_string(target.z),
                            Model::Entity::MoveType::Walk, "play", false, true, [&] { ++completed; });
    ASSERT_TRUE(heroine->GetComponent<AIContorller>()) << "the story gives her a controller of its own";
    EXPECT_FALSE(player->Enabled()) << "her own controller rests meanwhile";

    // Under way she walks there, and the attack key does nothing.
    const auto attack = zn::Input::KeyFromName("J");
    zn::Runtime::Frames(20);
    zn::test::Tap(attack, 2);
    EXPECT_FALSE(c->m_CharStatesParams->m_InSkill) << "the story's controller holds her";
    zn::Runtime::Frames(20);
    EXPECT_GT(heroine->Position().x, start.x + 0.2f) << "she is on her way to the point";
    EXPECT_EQ(heroine->GetComponent<AIContorller>()->imNPC->MoveType, Model::Entity::MoveType::Walk);
    Shot("walk-1-under-way");

    ASSERT_TRUE(zn::test::RunUntil([&] { return completed > 0; }, 600)) << "the walk never ended";
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(heroine->Position().x, target.x, 0.35f) << "she stopped at the point";
    zn::Runtime::Frame();
    EXPECT_FALSE(heroine->GetComponent<AIContorller>()) << "the story's controller went";
    EXPECT_TRUE(player->Enabled());
    EXPECT_FALSE(c->IsStatic);
    const auto base = Model::Logic::LObjectIndex::GetRoleBaseAttributeByRoleName(c->m_RoleName);
    ASSERT_TRUE(base);
    EXPECT_FLOAT_EQ(c->m_MovePower, base->m_MovePower) << "her move power is her own again";
    Shot("walk-2-arrived");

    // Her own controller answers the attack key again, and the story's callback ran once.
    zn::Runtime::Frames(10);
    zn::test::Tap(attack, 2);
    EXPECT_TRUE(c->m_CharStatesParams->m_InSkill) << "the attack key starts a skill again";
    EXPECT_EQ(completed, 1);
    Shot("walk-3-own-control");
}

}  // namespace
