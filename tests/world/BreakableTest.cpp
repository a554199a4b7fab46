// Breakable items and objects: hits counted down and saved, the shake, the pieces, the events after breaking, and
// what a reload brings back.
#include <gtest/gtest.h>

#include <memory>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GateRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMObjectBase.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "characters/CharacterFixture.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "world/BreakItemCtr.h"
#include "world/RegisterWorld.h"

using namespace zn;
using namespace zn::test;
using Model::InstanceModel::IMObjectBase;
using Model::Logic::LMapStatus;

namespace {

class Breakable : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        RegisterWorldComponents();
        Floor(-20, 20);
        heroine = Ref<SceneObject>(&MakeChar(kHeroine, {0, 0, 0}).Owner());
        Model::DAL::StatusManager::Instance().GStatus = std::make_shared<Model::InstanceModel::IMGame>();
        auto gate = std::make_shared<Model::Entity::EGate>();
        gate->Name = "Creek";
        LMapStatus::CurrentGate = gate;
        LMapStatus::CurrentGateState = std::make_shared<Model::InstanceModel::IMStage>();
        Runtime::Frame();
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        Runtime::Quit();
        CharacterFixture::TearDown();
    }
    BreakItemCtr& Crate(int hp) {
        SceneObject& o = SceneObject::Create("Crate");
        o.SetPosition({3, 0.5f, 0});
        o.AddComponent<MeshRenderer>();
        o.AddComponent<FractureMesh>();
        auto& c = o.AddComponent<BreakItemCtr>();
        c.HP = hp;
        c.ShakeTime = 0.3f;
        c.ShakeRange = 0.1f;
        c.ShakeLostParam = 0.8f;
        return c;
    }
    static std::shared_ptr<IMObjectBase> Saved(const std::string& name) {
        if (!LMapStatus::IsHaveObjectStatus(name, true)) return nullptr;
        return LMapStatus::FindObjectStatus<IMObjectBase>(name, "");
    }
    Ref<SceneObject> heroine;
};

TEST_F(Breakable, AnItemOfThreeHitsShakesTwiceBreaksAtTheThirdAndGoesAMomentLater) {
    BreakItemCtr& crate = Crate(3);
    Runtime::Frame();
    const Vec3 rest = crate.Owner().Position();
    for (int hit = 1; hit <= 2; ++hit) {
        crate.ExplodeBreak(heroine, {});
        EXPECT_EQ(crate.HP, 3 - hit);
        ASSERT_NE(Saved("Crate"), nullptr);
        EXPECT_EQ(Saved("Crate")->Tag, 3 - hit);
        EXPECT_GT(crate.CurShakeTime, 0);
        Runtime::Frames(30);
        EXPECT_EQ(crate.Owner().Position(), rest) << "back at rest after the shake";
    }
    crate.ExplodeBreak(heroine, {});
    EXPECT_TRUE(crate.m_HasBeenBreak);
    EXPECT_EQ(Saved("Crate")->Tag, 0);
    EXPECT_NE(Scene::Find("Crate piece"), nullptr) << "the pieces fly";
    Runtime::Frames(4);
    EXPECT_FALSE(crate.IsDestroyed()) << "the pieces fly a moment first";
    Runtime::Frames(4);
    EXPECT_TRUE(crate.IsDestroyed());
}

TEST_F(Breakable, AHitDuringAShakeDoesNotRestartIt) {
    BreakItemCtr& crate = Crate(5);
    Runtime::Frame();
    crate.ExplodeBreak(heroine, {});
    Runtime::Frames(6);
    const float left = crate.CurShakeTime;
    crate.SetShake();
    EXPECT_FLOAT_EQ(crate.CurShakeTime, left);
}

TEST_F(Breakable, AReloadKeepsTheHitsLeftAndABrokenItemGone) {
    const struct {
        int savedHits;
        bool present;
    } cases[] = {{2, true}, {0, false}};
    for (const auto& k : cases) {
        LMapStatus::GetOrCreateStatus<IMObjectBase>("Crate")->Tag = k.savedHits;
        BreakItemCtr& crate = Crate(3);
        Runtime::Frame();
        EXPECT_EQ(!crate.IsDestroyed(), k.present);
        if (k.present) {
            EXPECT_EQ(crate.HP, k.savedHits);
            SceneObject::Destroy(crate.Owner());
        }
        Runtime::Frame();
    }
}

TEST_F(Breakable, AnItemWithoutPiecesIgnoresHits) {
    SceneObject& o = SceneObject::Create("Urn");
    auto& urn = o.AddComponent<BreakItemCtr>();
    urn.HP = 1;
    Runtime::Frame();
    urn.ExplodeBreak(heroine, {});
    EXPECT_EQ(urn.HP, 1);
    EXPECT_FALSE(urn.m_HasBeenBreak);
}

// A breakable object breaks once and stays broken; without a broken state to show it goes at once.
TEST_F(Breakable, AnObjectBreaksOnceAndStaysBrokenAfterAReload) {
    SceneObject& o = SceneObject::Create("Barrel");
    auto& barrel = o.AddComponent<BreakObject>();
    Runtime::Frame();
    EXPECT_EQ(o.Layer(), 13);
    barrel.ExplodeBreak(heroine, {});
    EXPECT_TRUE(barrel.HasBeenBreak);
    ASSERT_NE(Saved("Barrel"), nullptr);
    EXPECT_TRUE(Saved("Barrel")->IsDead);
    Runtime::Frame();
    EXPECT_EQ(Scene::Find("Barrel"), nullptr);

    SceneObject::Create("Barrel").AddComponent<BreakObject>();
    Runtime::Frame();
    EXPECT_EQ(Scene::Find("Barrel"), nullptr) << "the next load leaves it broken";
}

}  // namespace
