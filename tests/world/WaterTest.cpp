// Water: the volume it becomes, the splash of a character that falls in fast enough, her in-water flag as her body
// crosses the surface (and not as her sensors do), and the splash each time she jumps out, at most every 10 frames.
#include <gtest/gtest.h>

#include "characters/CharStatesParams.h"
#include "characters/CharacterFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Runtime.h"
#include "presentation/EffectStage.h"
#include "world/BreakItemCtr.h"
#include "world/RegisterWorld.h"

using namespace zn;
using namespace zn::test;

namespace {

class Water : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        RegisterWorldComponents();
        effects.Template("eff_in_water", 30);
        effects.Template("eff_out_water", 30);
        effects.Pool();
        Floor(-20, 20, -3);
        SceneObject& o = SceneObject::Create("Creek");
        o.SetPosition({0, -1, 0});
        o.SetLocalScale({6, 2, 4});
        o.AddComponent<BoxCollider>();
        water = &o.AddComponent<WaterObj>();
        // She stands clear of the water: the test reports her body's contacts itself.
        heroine = &MakeChar(kHeroine, {10, -3, 0});
        // Her own frame work would settle her jump flag; the test sets it.
        heroine->SetEnabled(false);
        Runtime::Frame();
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        Runtime::Quit();
        CharacterFixture::TearDown();
    }
    // A contact report of her body, falling or rising at vy.
    Contact Body(float vy) const {
        heroine->body->SetVelocity({0, vy, 0});
        Contact c;
        c.other = Ref<SceneObject>(&heroine->Owner());
        c.otherCollider = Ref<Collider>(heroine->charCollider);
        return c;
    }
    // The splashes of that kind playing now, with where they are.
    std::vector<Vec3> Splashes(const std::string& kind) const {
        std::vector<Vec3> at;
        for (const auto& e : effects.registry.m_PlayingEffList)
            if (e.Obj && e.Obj->Name().starts_with(kind)) at.push_back(e.Obj->Position());
        return at;
    }
    bool Tracked() const { return water->triggerEnterObjs.contains(heroine->Owner().InstanceId()); }

    effecttest::Stage effects;
    WaterObj* water = nullptr;
    CharCtr* heroine = nullptr;
};

TEST_F(Water, BecomesATriggerVolumeOnTheWaterLayer) {
    EXPECT_EQ(water->Owner().Layer(), 4);
    EXPECT_TRUE(water->GetComponent<BoxCollider>()->IsTrigger);
}

// Falling in at 1 a second or faster splashes at the surface and tracks her; slower, or rising, she slips in quietly
// and may be tracked later while she stays. Either way she is in the water until she leaves it.
TEST_F(Water, OnlyAFastFallSplashesAndEveryEntryPutsHerInTheWater) {
    const struct {
        float vy;
        bool splash;
    } cases[] = {{-3, true}, {-1, true}, {-0.5f, false}, {2, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.vy);
        const size_t before = Splashes("eff_in_water").size();
        water->OnTriggerEnter(Body(k.vy));
        EXPECT_TRUE(heroine->InWater);
        EXPECT_EQ(Tracked(), k.splash);
        ASSERT_EQ(Splashes("eff_in_water").size(), before + (k.splash ? 1 : 0));
        if (k.splash) {
            const Vec3 at = Splashes("eff_in_water").back();
            EXPECT_NEAR(at.x, heroine->Owner().Position().x, 1e-4f);
            EXPECT_NEAR(at.y, 0, 1e-4f) << "the surface: the water's y and half its height";
        } else {
            water->OnTriggerStay(Body(-2));
            EXPECT_TRUE(Tracked()) << "falling fast while she stays";
        }
        water->OnTriggerExit(Body(0));
        EXPECT_FALSE(heroine->InWater);
        EXPECT_FALSE(Tracked());
    }
}

// Her sensors are children on layers of their own: they cross the surface apart from her body and say nothing.
TEST_F(Water, HerSensorsNeitherPutHerInNorTakeHerOut) {
    SceneObject& sensor = SceneObject::Create("LandingTrigger1", &heroine->Owner());
    sensor.SetLayer(23);
    auto& box = sensor.AddComponent<BoxCollider>();
    box.IsTrigger = true;
    Runtime::Frame();
    Contact c;
    c.other = Ref<SceneObject>(&sensor);
    c.otherCollider = Ref<Collider>(&box);

    water->OnTriggerEnter(c);
    EXPECT_FALSE(heroine->InWater);
    water->OnTriggerEnter(Body(-3));
    water->OnTriggerExit(c);
    EXPECT_TRUE(heroine->InWater) << "her body is still in";
    EXPECT_TRUE(Tracked());
    water->OnTriggerExit(Body(0));
    water->OnTriggerStay(c);
    EXPECT_FALSE(heroine->InWater) << "her body is out";
}

TEST_F(Water, JumpingOutSplashesAtMostOnceInTenFrames) {
    water->OnTriggerEnter(Body(-3));
    heroine->m_CharStatesParams->m_InJumpping = true;
    Runtime::Frames(10);
    EXPECT_TRUE(Splashes("eff_out_water").empty()) << "not within 10 frames of her entry";
    Runtime::Frame();
    ASSERT_EQ(Splashes("eff_out_water").size(), 1u);
    EXPECT_NEAR(Splashes("eff_out_water")[0].y, 0, 1e-4f);
    Runtime::Frames(10);
    EXPECT_EQ(Splashes("eff_out_water").size(), 1u);
    Runtime::Frame();
    EXPECT_EQ(Splashes("eff_out_water").size(), 2u) << "the next on the 11th frame while she jumps";
    heroine->m_CharStatesParams->m_InJumpping = false;
    Runtime::Frames(30);
    EXPECT_EQ(Splashes("eff_out_water").size(), 2u);
}

}  // namespace
