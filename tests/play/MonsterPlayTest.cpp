// The creek's creatures fight the heroine in the shipped game: a spore notices her unless the crag stands
// between, looks round, calls its neighbour and bites; she reels and loses life, and her blade kills it. A moth
// keeps to its height above her and casts its two special skills in turn with its sting between them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "npc/AIContorller.h"
#include "npc/NPCFightAction.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"
#include "support/TestWindow.h"
#include "world/GateController.h"
#include "world/Spawners.h"

namespace {

using Model::Logic::LPlayerStatus;

class MonsterPlay : public ::testing::Test {
protected:
    void SetUp() override {
        // Pictures for a look at the creatures, when the run asks for them.
        if (zn::test::ShotDir()) {
            ASSERT_TRUE(zn::test::OpenTestWindow(1280, 720));
        }
        ASSERT_TRUE(zn::test::LoadShippedMainScene());
        ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek")) << "the creek did not open with the heroine in it";
        heroine = LPlayerStatus::GetCurrentPlayerCharCtr().Get();
        ASSERT_NE(heroine, nullptr);
    }

    // A creature of the gate by its placeholder's name; the gate's list holds it, asleep or awake.
    static CharCtr* Creature(const std::string& name) {
        for (const auto& c : CharCtr::GameAllChar)
            if (c && c->Owner().Name() == name) return c.Get();
        return nullptr;
    }
    static std::shared_ptr<NPCFightAction> Fight(const CharCtr& c) {
        const auto* ai = c.Owner().GetComponent<AIContorller>();
        return ai ? std::dynamic_pointer_cast<NPCFightAction>(
                        ai->imNPC->FindByType(Model::Entity::NPCActionType::Fight))
                  : nullptr;
    }
    static bool Hunts(const CharCtr& c, const CharCtr& target) {
        const auto* ai = c.Owner().GetComponent<AIContorller>();
        return ai && ai->imNPC->InFightHostility(target.OwnerRef());
    }
    static bool Fights(const CharCtr& c) {
        const auto* ai = c.Owner().GetComponent<AIContorller>();
        return ai && ai->IsInFighting();
    }
    static int Life(const CharCtr& c) { return c.model ? c.model->RoleStatus->CurHP : 0; }
    void Put(zn::Vec3 at, bool facingRight) {
        heroine->Owner().SetPosition(at);
        heroine->SetCharForword(facingRight, true, true, false);
    }

    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        if (zn::test::ShotDir()) zn::Window::Close();
    }
    static void Shot(const std::string& name) { zn::test::KeepShot(name + ".png"); }

    zn::test::UserFolder user;
    zn::test::LogWatch log;
    CharCtr* heroine = nullptr;
};

TEST_F(MonsterPlay, ASporeSeesHerButNotThroughTheCragThenCallsItsNeighbourAndBites) {
    // West of the crag, within the first spore's sight but with the rock between.
    Put({39.6f, 0.1f, 0}, true);
    zn::Runtime::Frames(200);
    CharCtr* first = Creature("Spore_Shrine_1");
    CharCtr* second = Creature("Spore_Shrine_2");
    ASSERT_TRUE(first && second) << "the spores east of the crag were mounted";
    ASSERT_TRUE(first->Owner().ActiveInHierarchy()) << "awake once the camera came near";
    EXPECT_FALSE(Hunts(*first, *heroine)) << "the crag hides her";
    EXPECT_FALSE(Fights(*first));

    // East of the crag it sees her; it looks round first, then its neighbour joins.
    Put({44.4f, 0.1f, 0}, true);
    ASSERT_TRUE(zn::test::RunUntil([&] { return Fights(*first); }, 130)) << "the spore did not notice her";
    EXPECT_FALSE(Hunts(*second, *heroine)) << "she stands beyond the second spore's sight";
    bool lookedRound = false;
    ASSERT_TRUE(zn::test::RunUntil(
        [&] {
            lookedRound = lookedRound || first->ani->GetCurrentStateInfo().IsName("Alert");
            return Hunts(*second, *heroine);
        },
        240))
        << "the neighbour was not called";
    EXPECT_TRUE(lookedRound) << "no look round before the fight";

    // It closes in and bites: she reels and loses life.
    const int before = Life(*heroine);
    bool reeled = false, bit = false;
    zn::test::RunUntil(
        [&] {
            reeled = reeled || heroine->IsInterrupt() || heroine->SufferLastFrameCount > 0;
            bit = bit || first->ani->GetCurrentStateInfo().IsName("CS_SporeBite_2001");
            return reeled && Life(*heroine) < before;
        },
        900);
    EXPECT_TRUE(bit) << "the spore never bit";
    EXPECT_LT(Life(*heroine), before) << "her life did not drop";
    EXPECT_TRUE(reeled) << "she did not react to the bite";
}

TEST_F(MonsterPlay, HerBladeKillsASpore) {
    Put({44.4f, 0.1f, 0}, true);
    CharCtr* spore = nullptr;
    ASSERT_TRUE(zn::test::RunUntil([&] { return (spore = Creature("Spore_Shrine_1")) && Fights(*spore); }, 200));
    const auto attack = zn::Input::KeyFromName("J");
    bool dead = false;
    for (int i = 0; i < 120 && !dead; ++i) {
        // She keeps her life and faces it, and strikes.
        heroine->model->RoleStatus->CurHP = heroine->model->RoleStatus->FightAttribute->LifeLimit;
        const float x = spore->Owner().Position().x;
        if (std::abs(heroine->Owner().Position().x - x) > 1.2f) Put({x - 1.0f, 0.1f, 0}, true);
        zn::test::Tap(attack, 10);
        dead = !spore->Owner().ActiveInHierarchy() || spore->IsInDeading || Life(*spore) <= 0;
    }
    EXPECT_TRUE(dead) << "the spore lives on with " << Life(*spore);
}

// The shell beetle that keeps the old chest on the meadow wakes from its spawner as she comes near, lowers its horn
// and charges her; her blade fells it, and it does not come back.
TEST_F(MonsterPlay, TheChestsBeetleWakesChargesHerAndOnceFelledStaysGone) {
    Put({85, 0.1f, 0}, true);
    zn::SceneObject* born = Model::Logic::LMapStatus::GateObjController->FindObj("BeetleBorn_Meadow").Get();
    ASSERT_NE(born, nullptr);
    auto* spawner = born->GetComponent<NPCBorn>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_TRUE(zn::test::RunUntil([&] { return !spawner->npc.empty() && spawner->npc[0]; }, 300)) << "no beetle woke";
    CharCtr* beetle = spawner->npc[0].Get();
    EXPECT_EQ(beetle->m_RoleName, "Monster_Beetle01");
    ASSERT_NE(beetle->Owner().FindChild("Bip001/Bip001 Head/Horn"), nullptr) << "it has its own figure";
    Shot("beetle-0-awake");

    // Her life drops while the horn is down: the charge itself hurts, not the moth over the meadow.
    bool charged = false, gored = false;
    int atCharge = 0;
    zn::test::RunUntil(
        [&] {
            const auto state = beetle->ani->GetCurrentStateInfo();
            const bool charging = state.IsName("CS_BeetleCharge_3001") || state.IsName("CS_BeetleCharge_3001_End");
            if (charging && !charged) {
                charged = true;
                atCharge = Life(*heroine);
                Shot("beetle-1-charge");
            }
            if (!charging) charged = false;
            gored = gored || (charging && Life(*heroine) < atCharge);
            return gored;
        },
        900);
    EXPECT_TRUE(gored) << "the beetle's charge never hurt her";

    const auto attack = zn::Input::KeyFromName("J");
    const zn::Ref<CharCtr> ref(beetle);
    const auto dead = [&] { return !ref || ref->IsInDeading || Life(*ref) <= 0; };
    for (int i = 0; i < 200 && !dead(); ++i) {
        heroine->model->RoleStatus->CurHP = heroine->model->RoleStatus->FightAttribute->LifeLimit;
        // Beside it, at its height: a charge may carry it down into the ford's shallows.
        const zn::Vec3 at = ref->Owner().Position();
        if (std::abs(heroine->Owner().Position().x - at.x) > 1.4f || std::abs(heroine->Owner().Position().y - at.y) > 1)
            Put({at.x - 1.2f, at.y + 0.1f, 0}, true);
        zn::test::Tap(attack, 10);
    }
    ASSERT_TRUE(dead()) << "the beetle lives on";
    zn::Runtime::Frames(20);
    Shot("beetle-2-felled");
    zn::Runtime::Frames(600);
    EXPECT_TRUE(spawner->npc.empty()) << "no second beetle";
}

TEST_F(MonsterPlay, TheMothCastsItsSpecialSkillsInTurnWithItsStingBetween) {
    Put({64.5f, 0.1f, 0}, true);
    CharCtr* moth = nullptr;
    ASSERT_TRUE(zn::test::RunUntil([&] { return (moth = Creature("Moth_Oak")) && Fights(*moth); }, 300))
        << "the moth did not notice her";
    // Every start of a skill, by the command the fight handed over.
    std::vector<std::string> casts;
    bool wasInSkill = false;
    for (int i = 0; i < 60 * 40 && casts.size() < 7; ++i) {
        heroine->model->RoleStatus->CurHP = heroine->model->RoleStatus->FightAttribute->LifeLimit;
        zn::Runtime::Frame();
        const bool inSkill = moth->m_CharStatesParams->m_InSkill;
        const auto fight = Fight(*moth);
        if (inSkill && !wasInSkill && fight && fight->CurrentSkill) casts.push_back(fight->CurrentSkill->SkillCommand);
        wasInSkill = inSkill;
    }
    ASSERT_GE(casts.size(), 4u) << "the moth cast too little";
    std::vector<std::string> specials;
    bool normalBetween = true;
    for (size_t i = 0; i < casts.size(); ++i) {
        if (casts[i] == "1") continue;
        if (!specials.empty() && i > 0 && casts[i - 1] != "1") normalBetween = false;
        specials.push_back(casts[i]);
    }
    ASSERT_GE(specials.size(), 2u);
    for (size_t i = 1; i < specials.size(); ++i) EXPECT_NE(specials[i], specials[i - 1]) << "the specials take turns";
    EXPECT_TRUE(normalBetween) << "the sting comes between the specials";
    EXPECT_NEAR(moth->Owner().Position().y - heroine->Owner().Position().y, 0.6f + 0.35f, 0.45f)
        << "it keeps to its height above her";
}

}  // namespace
