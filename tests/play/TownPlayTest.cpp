// The townsfolk of StarRiver town in the shipped game: the captain walks his beat point by point, the night
// watchman paces the east street and turns at the plaza wall and at the bridge gap, the smith works, the innkeeper
// sits on her bench, the fisherman naps on his cot, the elder talks and walks where a script sends him, and the
// captain's lad keeps to his leash.
// The heroine is put beside each group in turn, so the culling wakes them. Set ZN_SHOT_DIR to keep pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "engine/animation/Animator.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIContorller.h"
#include "npc/IMNPC.h"
#include "npc/NPCRestActions.h"
#include "npc/NPCTownActions.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"
#include "support/TestWindow.h"
#include "world/GateController.h"
#include "world/SmallLevelObjects.h"

namespace {

using Model::Entity::NPCActionType;
using Model::Logic::LPlayerStatus;

constexpr const char* kTown = "StarRiver town";

// The gate's character of that name, active or not.
CharCtr* Townsfolk(const std::string& name) {
    for (const auto& c : CharCtr::GameAllChar)
        if (c && c->Owner().Name() == name && c->Owner().GetComponent<AIContorller>()) return c.Get();
    return nullptr;
}

bool Plays(const CharCtr& c, const char* state) {
    const auto* a = c.Owner().GetComponent<zn::Animator>();
    return a && a->GetCurrentStateInfo().IsName(state);
}

class TownPlay : public ::testing::Test {
protected:
    void SetUp() override {
        shots = zn::test::ShotDir();
        if (shots) {
            ASSERT_TRUE(zn::test::OpenTestWindow(1280, 720));
        }
        // The material pool's fixed materials are not in the shipped content.
        log.Expect("Materials/");
        ASSERT_TRUE(zn::test::LoadShippedMainScene());
        ASSERT_TRUE(zn::test::EnterGateAsNewGame(kTown)) << "the town did not open with the heroine in it";
        heroine = LPlayerStatus::GetCurrentPlayer().Get();
        ASSERT_NE(heroine, nullptr);
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        zn::Runtime::Quit();
        if (shots) zn::Window::Close();
    }

    // The heroine stands at x (on the ground there) and the camera and culling catch up.
    void Visit(float x, float y) {
        heroine->SetPosition({x, y, 0});
        zn::Runtime::Frames(60);
    }
    void Shot(const std::string& name) { zn::test::KeepShot(name + ".png"); }
    // Steps frames, calling `watch` after each, until it answers true or the frames run out.
    static bool Watch(int frames, const std::function<bool()>& watch) {
        for (int i = 0; i < frames; ++i) {
            zn::Runtime::Frame();
            if (watch()) return true;
        }
        return false;
    }

    zn::test::UserFolder user;
    zn::test::LogWatch log;
    zn::SceneObject* heroine = nullptr;
    const char* shots = nullptr;
};

TEST_F(TownPlay, TheCaptainWalksHisPointsInOrderAndHisLadKeepsToTheLeash) {
    Visit(-12, 0);
    CharCtr* guard = Townsfolk("Guard");
    CharCtr* lad = Townsfolk("Guard_Lad");
    ASSERT_TRUE(guard && lad);
    ASSERT_TRUE(guard->Owner().ActiveInHierarchy());

    // The beat: the west end of the street, the canal end, and back to where he was born.
    const std::vector<float> beat{-22, -3, -12};
    auto* ai = guard->Owner().GetComponent<AIContorller>();
    struct Leg {
        float target;
        float closest;
    };
    std::vector<Leg> legs;
    float farthestLad = 0;
    Watch(4800, [&] {
        const auto walk =
            std::dynamic_pointer_cast<NPCWalkGuardAction>(ai->imNPC->FindByType(NPCActionType::WalkGuard));
        if (!walk || walk->CurrentPoint == zn::Vec3(0)) return false;
        const float target = walk->CurrentPoint.x;
        if (legs.empty() || legs.back().target != target) legs.push_back({target, 1000});
        legs.back().closest =
            std::min(legs.back().closest, glm::distance(guard->Owner().Position(), walk->CurrentPoint));
        farthestLad = std::max(farthestLad, glm::distance(lad->Owner().Position(), guard->Owner().Position()));
        if (legs.size() == 2) Shot("town_guard");
        return legs.size() >= 5;
    });
    ASSERT_GE(legs.size(), 4u) << "the captain did not walk his beat";
    // Each point follows the one before it on the beat, and he got there before heading for the next.
    for (size_t i = 0; i < legs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(std::find(beat.begin(), beat.end(), legs[i].target), beat.end());
        if (i + 1 < legs.size()) {
            EXPECT_LT(legs[i].closest, 0.35f) << "left " << legs[i].target << " unreached";
        }
        if (i == 0) continue;
        const auto at = std::find(beat.begin(), beat.end(), legs[i - 1].target) - beat.begin();
        EXPECT_EQ(legs[i].target, beat[(at + 1) % beat.size()]);
    }
    EXPECT_LE(farthestLad, 6.05f) << "the lad strayed past his leash";

    // Carried off far away, the captain has his lad beside him at once: the leash pulls him along.
    guard->Owner().SetPosition({-30, 0, 0});
    zn::Runtime::Frames(2);
    EXPECT_LE(glm::distance(lad->Owner().Position(), guard->Owner().Position()), 6.05f);
}

TEST_F(TownPlay, TheWatchmanPacesAndTurnsAtTheWallAndAtTheGap) {
    Visit(33, 1.5f);
    CharCtr* watchman = Townsfolk("Watchman");
    ASSERT_TRUE(watchman && watchman->Owner().ActiveInHierarchy());
    bool facing = watchman->m_CharStatesParams->IsCharForword;
    float west = 100, east = -100, lowest = 100;
    int turns = 0;
    bool turnedAtWall = false, turnedAtGap = false;
    Watch(3600, [&] {
        const zn::Vec3 at = watchman->Owner().Position();
        west = std::min(west, at.x);
        east = std::max(east, at.x);
        lowest = std::min(lowest, at.y);
        const bool now = watchman->m_CharStatesParams->IsCharForword;
        if (now != facing) {
            ++turns;
            // The plaza wall stands at x 34, the bridge gap opens at x 40.
            turnedAtWall = turnedAtWall || at.x < 35.2f;
            turnedAtGap = turnedAtGap || at.x > 38.8f;
            facing = now;
            if (turns == 2) Shot("town_watchman");
        }
        return turnedAtWall && turnedAtGap && turns >= 4;
    });
    EXPECT_TRUE(turnedAtWall) << "westmost " << west;
    EXPECT_TRUE(turnedAtGap) << "eastmost " << east;
    EXPECT_GT(lowest, -0.2f) << "he fell into the gap";
    EXPECT_GT(west, 33.9f);
    EXPECT_LT(east, 40.1f);
}

TEST_F(TownPlay, TheSmithWorksTheInnkeeperSitsAndTheElderTalks) {
    Visit(-14, 0);
    CharCtr* smith = Townsfolk("Smith");
    CharCtr* innkeeper = Townsfolk("Innkeeper");
    CharCtr* elder = Townsfolk("Elder");
    ASSERT_TRUE(smith && innkeeper && elder);
    const ChairObj* bench = nullptr;
    ASSERT_TRUE(Model::Logic::LMapStatus::GateObjController);
    for (const auto& c : Model::Logic::LMapStatus::GateObjController->GateChairs) bench = c.Get();
    ASSERT_NE(bench, nullptr);

    bool worked = false, sat = false, stoodUp = false, benchTaken = false;
    Watch(3600, [&] {
        worked = worked || (Plays(*smith, "NPCWork") && std::abs(smith->Owner().Position().x + 5) < 0.35f);
        if (Plays(*innkeeper, "NPCSitDown") && std::abs(innkeeper->Owner().Position().x + 16) < 0.35f) {
            if (!sat) Shot("town_smith_innkeeper");
            sat = true;
            benchTaken = benchTaken || bench->IsBeTaken;
        }
        stoodUp = stoodUp || (sat && Plays(*innkeeper, "NPCSitDownEnd"));
        return worked && sat && stoodUp && !bench->IsBeTaken;
    });
    EXPECT_TRUE(worked) << "the smith never worked at her anvil";
    EXPECT_TRUE(sat) << "the innkeeper never sat on her bench";
    EXPECT_TRUE(benchTaken);
    EXPECT_TRUE(stoodUp) << "the innkeeper never got up";
    EXPECT_FALSE(bench->IsBeTaken) << "the bench was not freed";

    // A line of the elder's: he plays his talk once, and is then done talking.
    Visit(-29, 0);
    auto* ai = elder->Owner().GetComponent<AIContorller>();
    ai->imNPC->SetTalk(true);
    const auto talk = std::dynamic_pointer_cast<NPCTalkAction>(ai->imNPC->FindByType(NPCActionType::Talk));
    ASSERT_NE(talk, nullptr);
    bool talked = false;
    Watch(600, [&] {
        if (Plays(*elder, "Talk") && !talked) {
            talked = true;
            zn::Runtime::Frames(20);
            Shot("town_elder");
        }
        return talked && !talk->IsTalk;
    });
    EXPECT_TRUE(talked) << "the elder never spoke";
    EXPECT_FALSE(talk->IsTalk);

    // A scripted walk takes him to the notice board; he stays the town's when it is done.
    bool arrived = false;
    AIContorller::ObjAction(elder->Owner(), "WalkTo", "-27.5*0*0", Model::Entity::MoveType::Walk, "ElderToBoard", true,
                            true, [&arrived] { arrived = true; });
    Watch(900, [&] { return arrived; });
    EXPECT_TRUE(arrived) << "the scripted walk never ended";
    EXPECT_NEAR(elder->Owner().Position().x, -27.5f, 0.3f);
    EXPECT_NE(elder->Owner().GetComponent<AIContorller>(), nullptr);
}

TEST_F(TownPlay, TheFishermanFishesAndNapsAndTheLamplighterTendsTheLanterns) {
    Visit(-46, -1);
    CharCtr* fisherman = Townsfolk("Fisherman");
    ASSERT_NE(fisherman, nullptr);
    bool fished = false, napped = false;
    Watch(5400, [&] {
        fished = fished || Plays(*fisherman, "NPCFish");
        if (Plays(*fisherman, "NPCLayDown") && std::abs(fisherman->Owner().Position().x + 50) < 0.35f) {
            if (!napped) Shot("town_fisherman");
            napped = true;
        }
        return fished && napped;
    });
    EXPECT_TRUE(fished) << "the fisherman never cast his line";
    EXPECT_TRUE(napped) << "the fisherman never lay down on his cot";

    Visit(27, 1.5f);
    CharCtr* lamplighter = Townsfolk("Lamplighter");
    ASSERT_NE(lamplighter, nullptr);
    bool lit = false, lowered = false;
    Watch(3600, [&] {
        if (Plays(*lamplighter, "NPCLight") && !lit) {
            lit = true;
            Shot("town_lamplighter");
        }
        lowered = lowered || (lit && Plays(*lamplighter, "NPCLightEnd"));
        return lit && lowered;
    });
    EXPECT_TRUE(lit) << "the lamplighter never raised his pole";
    EXPECT_TRUE(lowered) << "the lamplighter never lowered it";
}

}  // namespace
