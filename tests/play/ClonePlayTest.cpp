// Clones and summons in the shipped game: Kessra's shadow echoes her chain on the training dummy and fades; when
// she leaves the gate or falls while it fights, nothing of it is left; the broken Spore Queen calls spores that
// fight for her and are gone once she has fallen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharPoolManager.h"
#include "combat/ReplisomeObj.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIContorller.h"
#include "npc/CharPartCtr.h"
#include "platform/PlatformKit.h"
#include "skills/SkillEventsAct.h"
#include "support/PlayFixture.h"
#include "ui/AppUI.h"
#include "ui/controls/Control_TouchImageButton.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "ui/pages/Page_GameOver.h"

namespace {

using Model::Logic::LPlayerStatus;

constexpr const char* kCreek = "Silent_Creek";
// The queen holds her court in a gate of her own at the end of the lair road.
constexpr const char* kLair = "Zintel_Hollow";
constexpr const char* kQueen = "SporeQueen";

std::string StateName(const CharCtr& c) {
    const zn::Animator* ani = c.ani.Get();
    if (!ani || !ani->Controller) return {};
    const int index = ani->Controller->FindState(ani->GetCurrentStateInfo().nameHash);
    return index >= 0 ? ani->Controller->States()[static_cast<size_t>(index)].name : std::string();
}

// The clones in play: characters out of the pool that carry the clone marker.
std::vector<zn::SceneObject*> ClonesInPlay() {
    std::vector<zn::SceneObject*> out;
    for (const auto& c : CharCtr::GameAllChar)
        if (c && c->Owner().ActiveInHierarchy() && c->Owner().Name().find("_Goust") != std::string::npos)
            out.push_back(&c->Owner());
    return out;
}

std::vector<CharCtr*> SummonsInPlay(const std::string& role) {
    std::vector<CharCtr*> out;
    for (const auto& c : CharCtr::GameAllChar)
        if (c && c->IsNetherImp && c->m_RoleName == role && c->Owner().ActiveInHierarchy() &&
            !c->m_CharStatesParams->m_IsDead)
            out.push_back(c.Get());
    return out;
}

class ClonePlay : public zn::test::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        quitRuntime = true;
        zn::Window::RequestResolution(1280, 720, false);
        log.Expect("Materials/");
    }

    static zn::SceneObject& HerObject() { return Heroine().Owner(); }
    static CharCtr* Dummy() {
        for (const auto& c : CharCtr::GameAllChar)
            if (c && c->Owner().ActiveInHierarchy() && c->m_RoleName == "Monster_TrainingDummy") return c.Get();
        return nullptr;
    }
    // In the creek, Kessra stands before the training dummy, facing it, with energy for her shadow.
    static CharCtr* BeforeTheDummy() {
        if (!Enter(kCreek, 0)) return nullptr;
        CharCtr* dummy = Dummy();
        if (!dummy) return nullptr;
        Put(dummy->Owner().Position() - zn::Vec3(2.4f, 0, 0), true);
        RoleOf(HerObject()).CurMP = 100;
        zn::Runtime::Frames(30);
        return dummy;
    }
    // W, S, K in quick succession: her shadow; true once it has stepped out.
    static bool CastShadow() {
        for (const char* key : {"W", "S", "K"}) zn::test::Tap(zn::Input::KeyFromName(key), 2);
        return zn::test::RunUntil([] { return !ClonesInPlay().empty(); }, 30);
    }

    zn::test::PlatformKit kit;
};

TEST_F(ClonePlay, HerShadowEchoesTheChainOnTheDummyAndFades) {
    CharCtr* dummy = BeforeTheDummy();
    ASSERT_NE(dummy, nullptr);
    const int dummyLife = RoleOf(dummy->Owner()).CurHP;

    ASSERT_TRUE(CastShadow()) << "no shadow stepped out";
    zn::SceneObject& shadow = *ClonesInPlay().front();
    const ReplisomeObj* rep = shadow.GetComponent<ReplisomeObj>();
    ASSERT_NE(rep, nullptr);
    EXPECT_EQ(rep->ReplisomeType, ReplisomeObj::kChainClone);
    EXPECT_GT(shadow.Position().x, HerObject().Position().x) << "beside her, in front";
    EXPECT_LT(RoleOf(HerObject()).CurMP, 100) << "the shadow costs energy";

    std::vector<std::string> casts;
    const CharCtr* shadowCtr = shadow.GetComponent<CharCtr>();
    zn::test::RunUntil(
        [&] {
            const std::string clip = StateName(*shadowCtr);
            if (clip.starts_with("CS_") && !clip.ends_with("_End") && (casts.empty() || casts.back() != clip))
                casts.push_back(clip);
            return casts.size() >= 4;
        },
        400);
    const std::vector<std::string> chain{"CS_Slash_1001", "CS_Slash_1002", "CS_Slash_1007", "CS_Slash_1001"};
    EXPECT_EQ(casts, chain) << "the shadow loops her chain";
    EXPECT_LT(RoleOf(dummy->Owner()).CurHP, dummyLife) << "the shadow's blows land";
    Shot("shadow");

    ASSERT_TRUE(zn::test::RunUntil([] { return ClonesInPlay().empty(); }, 60 * 8)) << "the shadow never faded";
    EXPECT_TRUE(RoleOf(HerObject()).CurHP > 0);
    EXPECT_TRUE(HerObject().GetComponent<CharInstanceModel>()->allReplisomeList.empty());
}

TEST_F(ClonePlay, LeavingTheGateWhileTheShadowFightsLeavesNothingBehind) {
    CharCtr* dummy = BeforeTheDummy();
    ASSERT_NE(dummy, nullptr);
    ASSERT_TRUE(CastShadow());
    zn::Runtime::Frames(40);

    Model::Logic::LMapStatus::EnterGate("StarRiver town", zn::Vec3(0), std::nullopt, false, true, false);
    ASSERT_TRUE(zn::test::RunUntil([] { return zn::Scene::CurrentName() == "StarRiver town"; }, 600));
    zn::Runtime::Frames(120);
    EXPECT_TRUE(ClonesInPlay().empty());
    for (const auto& c : CharCtr::GameAllChar)
        if (c) {
            EXPECT_EQ(c->Owner().Name().find("_Caster"), std::string::npos) << c->Owner().Name();
        }
}

TEST_F(ClonePlay, HerFallWhileTheShadowFightsLeavesNothingBehind) {
    CharCtr* dummy = BeforeTheDummy();
    ASSERT_NE(dummy, nullptr);
    ASSERT_TRUE(CastShadow());
    zn::Runtime::Frames(20);

    Blow(dummy->Owner(), HerObject(), RoleOf(HerObject()).CurHP + 1000);
    zn::Runtime::Frame();
    ASSERT_TRUE(Heroine().IsInDeading) << "she fell";
    // Without a coin to rise for, the summary of her run comes up and the game holds still; the shadow with it.
    ASSERT_TRUE(zn::test::RunUntil([] { return zn::test::TopPage() == "Page_GameOver"; }, 600));
    ASSERT_FALSE(ClonesInPlay().empty());
    const float lifeLeft = ClonesInPlay().front()->GetComponent<ReplisomeObj>()->LifeTime;
    zn::Runtime::Frames(120);
    ASSERT_FALSE(ClonesInPlay().empty());
    EXPECT_EQ(ClonesInPlay().front()->GetComponent<ReplisomeObj>()->LifeTime, lifeLeft);

    // On in town, nothing of the shadow is left.
    zn::test::TapObject(AppUI::Instance.Checked().GetPage<Page_GameOver>("Page_GameOver")->BtnContinue->Owner());
    ASSERT_TRUE(zn::test::RunUntil(
        [] { return zn::Scene::CurrentName() == "StarRiver town" && LPlayerStatus::GetCurrentPlayer(); }, 900));
    zn::Runtime::Frames(60);
    EXPECT_TRUE(ClonesInPlay().empty());
    for (const auto& c : CharCtr::GameAllChar) {
        if (c) {
            EXPECT_EQ(c->Owner().Name().find("_Caster"), std::string::npos) << c->Owner().Name();
        }
    }
}

TEST_F(ClonePlay, TheBrokenQueenCallsSporesThatFightForHerAndAreGoneAfterHerDeath) {
    ASSERT_TRUE(Enter(kLair));
    zn::SceneObject* queen = zn::Scene::Find(kQueen);
    ASSERT_NE(queen, nullptr);
    zn::Runtime::Frames(5);
    CharPartCtr* core = queen->GetComponentInChildren<CharPartCtr>();
    ASSERT_NE(core, nullptr);
    // Her core bursts: the broken queen fights on in her second way.
    for (int i = 0; i < 40 && !core->IsDead; ++i) Blow(HerObject(), core->Owner(), 40);
    ASSERT_TRUE(core->IsDead);
    // Broken and down to a quarter of her life, she calls for help.
    RoleOf(*queen).CurHP = RoleOf(*queen).FightAttribute->LifeLimit / 5;
    // Kessra stands before her, and the queen's calls come.
    HerObject().SetPosition(queen->Position() - zn::Vec3(5, 0, 0));
    RoleOf(HerObject()).CurHP = 100000;
    RoleOf(HerObject()).FightAttribute->LifeLimit = 100000;
    bool called = false;
    ASSERT_TRUE(zn::test::RunUntil(
        [&] {
            called = called || StateName(*queen->GetComponent<CharCtr>()) == "CS_QueenCall_6003";
            return SummonsInPlay("Monster_Spore01").size() >= 2;
        },
        60 * 40))
        << "no spores came";
    EXPECT_TRUE(called);
    const auto spores = SummonsInPlay("Monster_Spore01");
    for (CharCtr* spore : spores) {
        EXPECT_EQ(RoleOf(spore->Owner()).SideNum, RoleOf(*queen).SideNum);
        EXPECT_NE(spore->Owner().GetComponent<AIContorller>(), nullptr);
        EXPECT_LT(std::abs(spore->Owner().Position().x - queen->Position().x), 6.f);
    }
    zn::Runtime::Frames(60 * 3);
    Shot("spores");

    // The queen falls well inside her spores' twenty seconds of life, and they fall with her at once.
    Blow(HerObject(), *queen, RoleOf(*queen).CurHP + 100000);
    EXPECT_TRUE(zn::test::RunUntil([] { return SummonsInPlay("Monster_Spore01").empty(); }, 5))
        << "her spores outlived her";
}

}  // namespace
