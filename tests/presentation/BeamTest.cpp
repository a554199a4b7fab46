// The beam: its length up to what blocks it, the parts stretched to that length, the areas that cover it, and
// its growth, full and shrink phases on the game clock or on real time.
#include <gtest/gtest.h>

#include "combat/AreaDetectionCtr.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderers.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "presentation/RayLineEffectCtr.h"
#include "presentation/RegisterPresentation.h"
#include "support/LogWatch.h"

namespace {

using zn::SceneObject;
using zn::Vec3;

// Make builds one beam and leaves fx, emitter, line and area pointing at its objects. They hold
// until that beam is destroyed or Make runs again, so a test that builds several beams must
// destroy each one through fx before the next Make.
class Beam : public ::testing::Test {
protected:
    void SetUp() override {
        zn::RegisterEngineComponents();
        RegisterPresentationComponents();
        zn::Time::SetScale(1);
    }
    // The time scale belongs to the whole process, so a test that stops the clock must not hand a
    // standing clock to the next one.
    void TearDown() override { zn::Time::SetScale(1); }

    // A beam effect at the origin pointing along +x, its end point 10 away, with one area of local x 5 and width
    // 12 beside it.
    RayLineEffectCtr& Make(float start, float run, float stop) {
        fx = &SceneObject::Create("FX_Beam");
        SceneObject& beam = SceneObject::Create("Beam", fx);
        SceneObject::Create("StartPoint", &beam);
        SceneObject::Create("EndPoint", &beam).SetLocalPosition({10, 0, 0});
        SceneObject::Create("EffectPoint", &beam);
        emitter = &SceneObject::Create("ParticleEmitter", fx);
        SceneObject& areaObj = SceneObject::Create("BeamArea", fx);
        // Centred on 5 with width 12, the area covers -1 to 11, one unit past each end of the
        // ten-long beam. Those two margins are what the tests later read as LeftLength and
        // RightLength.
        areaObj.SetLocalPosition({5, 0, 0});
        areaObj.SetLocalScale({12, 1, 1});
        areaObj.SetLayer(9);
        areaObj.AddComponent<zn::BoxCollider>().IsTrigger = true;
        area = &areaObj.AddComponent<AreaDetectionCtr>();
        area->Init(zn::Ref<SceneObject>(fx), false);
        area->m_LifeTime = 100;
        line = &beam.AddComponent<zn::LineRenderer>();
        line->useWorldSpace = false;
        line->SetPositions({{0, 0, 0}, {1, 0, 0}});
        auto& ray = beam.AddComponent<RayLineEffectCtr>();
        ray.RawLineLength = 10;
        ray.StartLastTime = start;
        ray.RunLastTime = run;
        ray.StopLastTime = stop;
        ray.RawStartWidth = 0.4f;
        ray.RawEndWidth = 0.2f;
        return ray;
    }
    // The box spans x0 to x1 and is 4 high and deep around the x axis, so a beam running along +x
    // from the origin meets it squarely.
    static SceneObject& Wall(float x0, float x1) {
        SceneObject& w = SceneObject::Create("Wall");
        w.SetLayer(15);
        w.SetPosition({(x0 + x1) / 2, 0, 0});
        w.SetLocalScale({x1 - x0, 4, 4});
        w.AddComponent<zn::BoxCollider>();
        return w;
    }
    float Length() const { return line->GetPosition(1).x; }
    bool Shown() const { return fx->ActiveSelf(); }

    zn::test::LogWatch log;
    SceneObject* fx = nullptr;
    SceneObject* emitter = nullptr;
    zn::LineRenderer* line = nullptr;
    AreaDetectionCtr* area = nullptr;
};

TEST_F(Beam, ItRunsItsFullLengthOrUpToAWallAndItsPartsAndAreasFollow) {
    RayLineEffectCtr& ray = Make(1, 10, 1);
    zn::Runtime::Frames(2);
    EXPECT_FLOAT_EQ(Length(), 10);
    EXPECT_FLOAT_EQ(area->LeftLength, 1);
    EXPECT_FLOAT_EQ(area->RightLength, 1);
    EXPECT_FLOAT_EQ(area->Owner().LocalScale().x, 12);
    EXPECT_FLOAT_EQ(area->Owner().LocalPosition().x, 5);

    // The near face at 3 cuts the beam to 3. The emitter is stretched to that length and centred
    // at 1.5, and the area keeps its margins of 1: from -1 to 4, hence a width of 5.
    SceneObject& wall = Wall(3, 5);
    zn::Runtime::Frames(1);
    EXPECT_NEAR(Length(), 3, 1e-4);
    EXPECT_NEAR(ray.EffectPoint->LocalPosition().x, 3, 1e-4);
    EXPECT_NEAR(emitter->LocalScale().x, 3, 1e-4);
    EXPECT_NEAR(emitter->LocalPosition().x, 1.5f, 1e-4);
    EXPECT_NEAR(area->Owner().LocalScale().x, 5, 1e-4) << "the margins stay as first measured";

    // The wall now spans 4 to 5, so the beam grows back to 4. The area runs from -1 to 5, which
    // gives width 6 and centre 2.
    wall.SetPosition({4.5f, 0, 0});
    wall.SetLocalScale({1, 4, 4});
    zn::Runtime::Frames(1);
    EXPECT_NEAR(area->Owner().LocalScale().x, 6, 1e-4);
    EXPECT_NEAR(area->Owner().LocalPosition().x, 2, 1e-4);
}

TEST_F(Beam, AStartPointInsideAWallEndsTheBeamAtTheWallsSurface) {
    Make(1, 10, 1);
    // The beam starts at 0, inside the wall from -1 to 2, and ends at the far face, neither at
    // zero length nor at its full 10.
    Wall(-1, 2);
    zn::Runtime::Frames(2);
    EXPECT_NEAR(Length(), 2, 1e-4);
}

// Widths at the start of the line, after each frame count, for a beam of full width 0.4; a negative width stands
// for a hidden beam.
TEST_F(Beam, ItGrowsHoldsShrinksAndHidesOnlyAfterItsGrowthAndFullPhases) {
    // Sixty frames make a second. For 1/1/1, frame 30 is half the growth (0.2), frame 90 lies in
    // the full phase, frame 150 is half the shrink, and frame 185 is past the three seconds. A
    // phase of length 0 is skipped: 0/1/1 has its full width on the first frame.
    const struct {
        float start, run, stop;
        int frames;
        float width;
    } cases[] = {
        {1, 1, 1, 30, 0.2f},     {1, 1, 1, 90, 0.4f}, {1, 1, 1, 150, 0.2f}, {1, 1, 1, 185, -1},
        {1, 1, 0, 1, 0.4f / 60}, {1, 1, 0, 90, 0.4f}, {1, 1, 0, 125, -1},   {0, 1, 1, 1, 0.4f},
        {0, 1, 1, 30, 0.4f},     {0, 0, 0, 1, -1},    {1, 0, 1, 30, 0.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << "/" << c.run << "/" << c.stop << " after " << c.frames);
        Make(c.start, c.run, c.stop);
        zn::Runtime::Frames(c.frames);
        if (c.width < 0) {
            EXPECT_FALSE(Shown());
            EXPECT_FLOAT_EQ(line->startWidth, 0);
        } else {
            EXPECT_TRUE(Shown());
            EXPECT_NEAR(line->startWidth, c.width, 0.01f);
            EXPECT_NEAR(line->endWidth, c.width / 2, 0.01f);
        }
        // Removes the whole effect, root and children, so that the next case starts with a single
        // beam in the scene.
        SceneObject::DestroyNow(*fx);
    }
}

TEST_F(Beam, InitShowsItAgainFromTheStartAndRealTimeRunsItWhileTheGameStands) {
    RayLineEffectCtr& ray = Make(0.5f, 0.5f, 0.5f);
    // The three phases take 1.5 seconds, or 90 frames, so 100 frames carry the beam past its end.
    zn::Runtime::Frames(100);
    ASSERT_FALSE(Shown());
    ray.Init();
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(line->startWidth, 0);

    zn::Time::SetScale(0);
    zn::Runtime::Frames(15);
    EXPECT_FLOAT_EQ(line->startWidth, 0) << "on the game clock it waits";
    ray.IsNegativeRealTime = true;
    ray.TextureOffsetIntervalX = 0.25f;
    // A quarter of a second is half of the 0.5 second growth, so the width reaches half of 0.4
    // although the game clock stands.
    zn::Runtime::Frames(15);
    EXPECT_NEAR(line->startWidth, 0.2f, 0.01f);
    EXPECT_GT(ray.CurOffsetX, 0) << "the texture scrolls";
    zn::Runtime::Frames(80);
    EXPECT_FALSE(Shown());

    // Played again on the game clock, it follows the game clock.
    ray.Init();
    // Init itself clears the flag. Were it kept, the next 15 frames would widen the line to about
    // 0.2 again.
    EXPECT_FALSE(ray.IsNegativeRealTime);
    zn::Runtime::Frames(15);
    EXPECT_FLOAT_EQ(line->startWidth, 0) << "the game still stands";
}

}  // namespace
