// The screen, time and story events: which ones act, with which numbers, and which changes block others.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharStatesParams.h"
#include "characters/StatusRecord.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "presentation/EffectMgr.h"
#include "presentation/GamePlayCameraCtr.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"
#include "support/LogWatch.h"
#include "world/GateController.h"
#include "world/SharedBattleCtr.h"

using namespace zn;
using Model::Entity::StatusFuncType;

namespace {

using ObjList = SkillEventsAct::ObjList;

// Builds an event by hand, without parsing a table row. The area flag makes the executor treat it
// as coming from an area, where the list of caught objects starts to matter.
std::shared_ptr<SkillEventAnalysisInfo> Event(const std::string& kind, std::vector<std::string> params,
                                              bool area = false) {
    auto info = std::make_shared<SkillEventAnalysisInfo>();
    info->EventName = kind;
    info->EventParams = std::move(params);
    info->BaseOnArea = area;
    return info;
}

// The gate's camera rig and hub; characters stand in front of the camera.
struct ScreenStage {
    // Members are initialised in this order: the log watch is there before any object is made, and
    // each object exists before its component is added. The references do not own the scene
    // objects.
    test::LogWatch log;
    SceneObject& rig = SceneObject::Create("Main Camera");
    GamePlayCameraCtr& camera = rig.AddComponent<GamePlayCameraCtr>();
    SceneObject& hubObject = SceneObject::Create("SharedBattle");
    SharedBattleCtr& hub = hubObject.AddComponent<SharedBattleCtr>();

    // The rig is named as the gate camera here, so events that look for the camera find this one.
    ScreenStage() {
        RegisterEngineComponents();
        rig.AddComponent<Camera>();
        Model::Logic::LWeather::GateCameraObj = rig;
    }
    // Layer 8 matters: a later test moves a character to layer 0, and it no longer counts as one.
    // The animator is linked by hand because the events reach it through the controller.
    static CharCtr& Character(const std::string& name, Vec3 at, const std::string& tag = "NPC") {
        SceneObject& o = SceneObject::Create(name);
        o.SetTag(tag);
        o.SetLayer(8);
        o.SetPosition(at);
        o.AddComponent<CharInstanceModel>();
        auto& c = o.AddComponent<CharCtr>();
        c.ani = &o.AddComponent<Animator>();
        return c;
    }
    // Puts the status straight into the character's list. Adding the kind to 900 gives different
    // kinds different IDs.
    static void Give(CharCtr& c, StatusFuncType kind) {
        c.Owner().GetComponent<CharInstanceModel>()->m_CharStatusResList.push_back(
            chartest::OneRowStatus(kind, 900 + static_cast<int>(kind), 10));
    }
    // The default of no list and an empty list mean different things: the first is an event
    // outside any area, the second an area that caught nobody.
    static void Run(const std::shared_ptr<SkillEventAnalysisInfo>& info, const Ref<SceneObject>& actor,
                    std::optional<ObjList> receivers = std::nullopt) {
        SkillEventsAct::ExecuteEvent(info, std::move(receivers), actor, {}, {}, {});
    }
};

}  // namespace

// The parameters are time, strength, vertical offset, decay and a switch that ignores the
// distance. At least two are needed, as the last row shows.
TEST(ScreenEvents, AShakeIsFeltNearTheCameraOrWhenTheDistanceDoesNotCount) {
    ScreenStage s;
    // The rig stands at the origin, so x is the distance. At 60 the shake is not felt unless the
    // fifth parameter is true; at 49 it is.
    const struct {
        float x;
        std::vector<std::string> params;
        float time, offset, decay;  // 0 time: no shake
    } cases[] = {
        {60, {"0.3", "0.2"}, 0, 0, 0.5f},
        {60, {"0.3", "0.2", "0.1", "0.7", "true"}, 0.3f, 0.1f, 0.7f},
        {49, {"0.4", "0.2"}, 0.4f, 0, 0.5f},
        {49, {"0.4"}, 0, 0, 0.5f},
    };
    for (const auto& k : cases) {
        // All rows share one camera, so its shake values are put back first. A row without a shake
        // then has to leave exactly these values.
        s.camera.m_ShakeChangeLastTime = 0;
        s.camera.m_ShakeLostParam = 0.5f;
        s.camera.m_CameraShakeOffsetY = 0;
        CharCtr& c = ScreenStage::Character("Shaker", {k.x, 0, 0});
        ScreenStage::Run(Event("ScreenShake", k.params), c.OwnerRef());
        EXPECT_FLOAT_EQ(s.camera.m_ShakeChangeLastTime, k.time) << k.x << " " << k.params.size();
        EXPECT_FLOAT_EQ(s.camera.m_CameraShakeOffsetY, k.offset);
        EXPECT_FLOAT_EQ(s.camera.m_ShakeLostParam, k.decay);
        SceneObject::DestroyNow(c.Owner());
    }
    // A clone's swing does not shake, nor an area that caught nobody.
    CharCtr& clone = ScreenStage::Character("Zirireve_Goust", {1, 0, 0});
    // The clone stands at distance 1, so its name, not the distance, is what keeps the camera
    // still.
    ScreenStage::Run(Event("ScreenShake", {"0.5", "0.2"}), clone.OwnerRef());
    ScreenStage::Run(Event("ScreenShake", {"0.5", "0.2"}, true), ScreenStage::Character("Near", {1, 0, 0}).OwnerRef(),
                     ObjList{});
    EXPECT_FLOAT_EQ(s.camera.m_ShakeChangeLastTime, 0);
}

// The parameters are the scale, its duration and whether the actor stays in real time. An ordinary
// change replaces the one before it; an exclusive one or the heroine's time stop blocks it.
TEST(ScreenEvents, TheNewestSlowMotionWinsUnlessAnExclusiveOneOrTheTimeStopHolds) {
    ScreenStage s;
    CharCtr& heroine = ScreenStage::Character("Zirireve_Player", {0, 0, 0}, "Player");
    const Ref<SceneObject> actor = heroine.OwnerRef();
    ScreenStage::Run(Event("TimeScaleChange", {"0.2", "0.5", "0"}), actor);
    ScreenStage::Run(Event("TimeScaleChange", {"0.4", "0.3", "0"}), actor);
    EXPECT_FLOAT_EQ(s.hub.CurTimeScale, 0.4f);
    EXPECT_FLOAT_EQ(s.hub.CurTimeChangeLastTime, 0.3f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.4f);
    EXPECT_FALSE(s.hub.IsCurTimeScaleExclusive);

    SkillEventsAct::TimeChange(0.1f, 2, true);  // the scripted events' kind
    ScreenStage::Run(Event("TimeScaleChange", {"0.6", "0.3", "0"}), actor);
    EXPECT_FLOAT_EQ(s.hub.CurTimeScale, 0.1f) << "an exclusive change holds while it lasts";
    // Ends the exclusive change by hand, without running frames. The same event that was refused
    // above now passes.
    s.hub.CurTimeChangeLastTime = 0;
    ScreenStage::Run(Event("TimeScaleChange", {"0.6", "0.3", "0"}), actor);
    EXPECT_FLOAT_EQ(s.hub.CurTimeScale, 0.6f);

    // No exclusive change is active at this point, so the status alone holds the scale at 0.6.
    ScreenStage::Give(heroine, StatusFuncType::TimeStop);
    ScreenStage::Run(Event("TimeScaleChange", {"0.8", "0.3", "0"}), actor);
    EXPECT_FLOAT_EQ(s.hub.CurTimeScale, 0.6f) << "her time stop rules the clock";
    ScreenStage::Run(Event("TimeScaleChange", {"0.8", "0.3"}), actor);
    EXPECT_FLOAT_EQ(s.hub.CurTimeScale, 0.6f);
}

// For an area event, one invincible target in the list cancels the change for everybody. An actor
// with InvalidInvincible overrides that.
TEST(ScreenEvents, AnAreasSlowMotionSparesTheInvincibleAndMayOnlyFreeTheActor) {
    ScreenStage s;
    CharCtr& actor = ScreenStage::Character("Zirireve_Player", {0, 0, 0}, "Player");
    CharCtr& plain = ScreenStage::Character("Plain", {2, 0, 0});
    CharCtr& guarded = ScreenStage::Character("Guarded", {3, 0, 0});
    ScreenStage::Give(guarded, StatusFuncType::Invincible);
    const ObjList both = {plain.OwnerRef(), guarded.OwnerRef()};

    ScreenStage::Run(Event("TimeScaleChange", {"0.3", "1", "0"}, true), actor.OwnerRef(), both);
    EXPECT_FLOAT_EQ(s.hub.CurTimeScale, 1) << "an invincible target cancels it";
    // The invincible character is left out of this list, so the unchanged world scale comes from
    // the third parameter being 1.
    ScreenStage::Run(Event("TimeScaleChange", {"0.3", "1", "1"}, true), actor.OwnerRef(), ObjList{plain.OwnerRef()});
    EXPECT_FLOAT_EQ(s.hub.CurTimeScale, 1) << "with the actor kept in real time, an area only frees her";
    EXPECT_TRUE(actor.ani->UnscaledTime);
    ASSERT_EQ(s.hub.m_IgloreTimeScaleAnimators.size(), 1u);
    ScreenStage::Give(actor, StatusFuncType::InvalidInvincible);
    // The same list was cancelled at the start of the test; only the actor's new status is
    // different.
    ScreenStage::Run(Event("TimeScaleChange", {"0.3", "1", "0"}, true), actor.OwnerRef(), both);
    EXPECT_FLOAT_EQ(s.hub.CurTimeScale, 0.3f);
    // Outside an area the same setting frees her and slows the world too.
    ScreenStage::Run(Event("TimeScaleChange", {"0.5", "1", "1"}), actor.OwnerRef());
    EXPECT_FLOAT_EQ(s.hub.CurTimeScale, 0.5f);
    // The animator was already listed from the area event, yet the list grows to 2: it does not
    // filter out duplicates.
    EXPECT_EQ(s.hub.m_IgloreTimeScaleAnimators.size(), 2u);
}

// The parameters are strength, spread, hold time, ramp time and centre. Whichever are left off the
// end take the defaults 1, 1.2, 0 and 0.03.
TEST(ScreenEvents, TheRadialBlurFillsItsDefaultsFromTheEndAndRefusesSixParameters) {
    ScreenStage s;
    CharCtr& actor = ScreenStage::Character("Zirireve_Player", {0, 0, 0}, "Player");
    const struct {
        std::vector<std::string> params;
        float strength, spread, hold, ramp;
    } cases[] = {
        {{}, 1, 1.2f, 0, 0.03f},
        {{"2"}, 2, 1.2f, 0, 0.03f},
        {{"2", "1.5", "0.4"}, 2, 1.5f, 0.4f, 0.03f},
        {{"2", "1.5", "0.4", "0.2"}, 2, 1.5f, 0.4f, 0.2f},
        {{"3", "1", "0.1", "0.1", "0*0*0"}, 3, 1, 0.1f, 0.1f},
    };
    for (const auto& k : cases) {
        // Phase 1 is the start of a blur, so it is cleared before each row to show that this row
        // began one.
        s.hub.m_RadialBlurChangePhase = 0;
        ScreenStage::Run(Event("RadialBlur", k.params), actor.OwnerRef());
        EXPECT_EQ(s.hub.m_RadialBlurChangePhase, 1) << k.params.size();
        EXPECT_FLOAT_EQ(s.hub.m_RadialBlurMaxStrench, k.strength) << k.params.size();
        EXPECT_FLOAT_EQ(s.hub.m_CurRadialBlurSpread, k.spread);
        EXPECT_FLOAT_EQ(s.hub.m_CurRadialBlurLastTime, k.hold);
        EXPECT_FLOAT_EQ(s.hub.m_RadialBlurChangeTime, k.ramp);
    }
    s.hub.m_RadialBlurChangePhase = 0;
    ScreenStage::Run(Event("RadialBlur", {"3", "1", "0.1", "0.1", "0*0*0", "9"}), actor.OwnerRef());
    // The phase is the telling check. The strength of 3 below fits the previous row as well as the
    // refused text.
    EXPECT_EQ(s.hub.m_RadialBlurChangePhase, 0);
    EXPECT_FLOAT_EQ(s.hub.m_RadialBlurMaxStrench, 3);
}

// The focus needs the heroine and four parameters, the last being its duration. The black screen
// also works for a monster and is kept in that character's own state.
TEST(ScreenEvents, TheFocusIsTheHeroinesAndTheBlackScreenFadesOnceAtATime) {
    ScreenStage s;
    CharCtr& heroine = ScreenStage::Character("Zirireve_Player", {0, 0, 0}, "Player");
    CharCtr& monster = ScreenStage::Character("Monster", {3, 0, 0});
    ScreenStage::Run(Event("CameraFocus", {"1", "2", "-8", "0.5"}), monster.OwnerRef());
    EXPECT_EQ(s.camera.PositionState, CameraPositionChangeState::Follow) << "a monster does not move the camera";
    ScreenStage::Run(Event("CameraFocus", {"1", "2", "-8"}), heroine.OwnerRef());
    EXPECT_EQ(s.camera.PositionState, CameraPositionChangeState::Follow) << "too few parameters";
    ScreenStage::Run(Event("CameraFocus", {"1", "2", "-8", "0.5"}), heroine.OwnerRef());
    EXPECT_EQ(s.camera.PositionState, CameraPositionChangeState::FocusObj);
    EXPECT_FLOAT_EQ(s.camera.m_MaxCameraMoveSpeed, 0.8f);
    EXPECT_FLOAT_EQ(s.camera.m_PositionChangeLastTime, 0.5f);
    ScreenStage::Run(Event("CameraNotPlayerYSpeed", {"1.5"}), heroine.OwnerRef());
    EXPECT_FLOAT_EQ(s.camera.IgnorePlayerYSpeedLastTime, 1.5f);

    auto& state = *monster.GetCharStateParams();
    ScreenStage::Run(Event("BlackScreen", {"0.7"}), monster.OwnerRef());
    EXPECT_FALSE(state.m_CanBlack);
    EXPECT_FLOAT_EQ(state.m_BlackTime, 0.7f);
    // Stands for a fade that is partly over. The next event would set 0.9 if it were accepted.
    state.m_BlackTime = 0.2f;
    ScreenStage::Run(Event("BlackScreen", {"0.9"}), monster.OwnerRef());
    EXPECT_FLOAT_EQ(state.m_BlackTime, 0.2f) << "the second waits for the first to run out";
}

// With a delay the hub only remembers the ID and schedules the start. No frame runs here, so the
// story object must not exist yet.
TEST(ScreenEvents, AStoryBeginsThroughTheHubAndABadLicenceRankIsAFaultOfTheTable) {
    ScreenStage s;
    CharCtr& heroine = ScreenStage::Character("Zirireve_Player", {0, 0, 0}, "Player");
    ScreenStage::Run(Event("BeginStory", {"12", "0.5"}), heroine.OwnerRef());
    EXPECT_EQ(s.hub.BeginStoryID, 12);
    EXPECT_TRUE(s.hub.IsInvoking("BeginStory"));
    EXPECT_EQ(Scene::Find("StoryObj"), nullptr);
    // An unknown rank name must raise an exception, not pass silently.
    EXPECT_ANY_THROW(ScreenStage::Run(Event("BossBattleEnd", {"3", "NoSuchRank"}), heroine.OwnerRef()));
}

// Each event is marked as an area's and given an empty list. Most kinds here act regardless, while
// the shake and the focus do nothing.
TEST(ScreenEvents, AnAreaThatCaughtNobodyStillActsForTheKindsThatDoNotNeedAReceiver) {
    ScreenStage s;
    CharCtr& heroine = ScreenStage::Character("Zirireve_Player", {0, 0, 0}, "Player");
    const Ref<SceneObject> actor = heroine.OwnerRef();
    // This is a reference to the manager's own pointer, so the assignment replaces the game state
    // for the whole program. It is reset at the end so that later tests do not inherit it.
    auto& game = Model::DAL::StatusManager::Instance().GStatus;
    game = std::make_shared<Model::InstanceModel::IMGame>();
    // Set to true first, so that false after the event shows the battle was really ended.
    game->InBoosBattle = true;
    SceneObject& gateObject = SceneObject::Create("Gate");
    Model::Logic::LMapStatus::GateObjController = gateObject.AddComponent<GateController>();

    ScreenStage::Run(Event("CameraNotPlayerYSpeed", {"1.5"}, true), actor, ObjList{});
    EXPECT_FLOAT_EQ(s.camera.IgnorePlayerYSpeedLastTime, 1.5f);
    ScreenStage::Run(Event("RadialBlur", {"2"}, true), actor, ObjList{});
    EXPECT_EQ(s.hub.m_RadialBlurChangePhase, 1);
    EXPECT_FLOAT_EQ(s.hub.m_RadialBlurMaxStrench, 2);
    ScreenStage::Run(Event("BlackScreen", {"0.7"}, true), actor, ObjList{});
    EXPECT_FALSE(heroine.GetCharStateParams()->m_CanBlack);
    EXPECT_FLOAT_EQ(heroine.GetCharStateParams()->m_BlackTime, 0.7f);
    ScreenStage::Run(Event("BeginStory", {"12", "0"}, true), actor, ObjList{});
    EXPECT_EQ(s.hub.BeginStoryID, 12);
    EXPECT_NE(Scene::Find("StoryObj"), nullptr) << "without a delay the story object is made at once";
    ScreenStage::Run(Event("BossBattleEnd", {"3", "VarnikKing"}, true), actor, ObjList{});
    EXPECT_FALSE(game->InBoosBattle) << "a valid rank ends the boss battle";

    // The shake and the focus still want somebody caught.
    ScreenStage::Run(Event("ScreenShake", {"0.5", "0.2"}, true), actor, ObjList{});
    EXPECT_FLOAT_EQ(s.camera.m_ShakeChangeLastTime, 0);
    ScreenStage::Run(Event("CameraFocus", {"1", "2", "-8", "0.5"}, true), actor, ObjList{});
    EXPECT_EQ(s.camera.PositionState, CameraPositionChangeState::Follow);
    // One caught object is enough, even if it is the actor itself.
    ScreenStage::Run(Event("CameraFocus", {"1", "2", "-8", "0.5"}, true), actor, ObjList{actor});
    EXPECT_EQ(s.camera.PositionState, CameraPositionChangeState::FocusObj);
    game.reset();
}

// The fifth parameter is an offset from the actor, with its numbers split by *. The hub stores the
// resulting point as an offset from the middle of the picture.
TEST(ScreenEvents, TheBlurCentresBesideTheActorMirroredWithItsFacing) {
    ScreenStage s;
    // Moves the camera back from the plane of the characters, so that their points can be
    // projected.
    s.rig.SetPosition({0, 1, -10});
    CharCtr& heroine = ScreenStage::Character("Zirireve_Player", {2, 0, 0}, "Player");
    const Camera& camera = *s.rig.GetComponent<Camera>();
    // Viewport coordinates run from 0 to 1, so subtracting 0.5 gives the distance from the centre.
    const auto expected = [&](Vec3 point) {
        const Vec3 v = camera.WorldToViewportPoint(point);
        return Vec2(v.x - 0.5f, v.y - 0.5f);
    };
    const std::vector<std::string> blur = {"3", "1", "0.1", "0.1", "1.5*0.5*0"};
    ScreenStage::Run(Event("RadialBlur", blur), heroine.OwnerRef());
    const Vec2 right = s.hub.m_CenterOffset;
    // The actor stands at x = 2, so the point lies at 2 + 1.5 = 3.5, with y at 0.5.
    EXPECT_NEAR(right.x, expected({3.5f, 0.5f, 0}).x, 1e-5f);
    EXPECT_NEAR(right.y, expected({3.5f, 0.5f, 0}).y, 1e-5f);
    EXPECT_GT(right.x, expected({2, 0.5f, 0}).x) << "in front of her, to the right";

    heroine.GetCharStateParams()->IsCharForword = false;
    ScreenStage::Run(Event("RadialBlur", blur), heroine.OwnerRef());
    // Facing left, the offset is subtracted: 2 - 1.5 = 0.5. The height is not mirrored.
    EXPECT_NEAR(s.hub.m_CenterOffset.x, expected({0.5f, 0.5f, 0}).x, 1e-5f) << "facing left, the point is mirrored";
    EXPECT_NEAR(s.hub.m_CenterOffset.y, right.y, 1e-5f);
    EXPECT_FLOAT_EQ(s.hub.m_RadialBlurMaxStrench, 3);
}

// Besides starting the fade, the event records the current clip's name and normalised time, the
// pose to hold.
TEST(ScreenEvents, TheBlackScreenFreezesTheCharacterOnItsClipAndPose) {
    ScreenStage s;
    CharCtr& monster = ScreenStage::Character("Monster", {3, 0, 0});
    monster.ani->SetController(AnimatorController::FromText(
        "{\"defaultState\":\"Roar\",\"states\":[{\"name\":\"Roar\"}],\"clips\":{\"Roar\":{\"length\":2}}}",
        "test/Roar"));
    monster.ani->Play("Roar", 0.25f);
    Runtime::Frame();
    // Read before the event, so the stored time is compared with the pose at that moment. One
    // frame of a two-second clip adds about 0.008 to the starting 0.25.
    const float pose = monster.ani->GetCurrentStateInfo().normalizedTime;
    ASSERT_GT(pose, 0.2f);
    ScreenStage::Run(Event("BlackScreen", {"0.6"}), monster.OwnerRef());
    const auto& state = *monster.GetCharStateParams();
    EXPECT_EQ(state.m_BlackStopAction, "Roar");
    EXPECT_FLOAT_EQ(state.m_BlackStopTime, pose);
    EXPECT_FLOAT_EQ(state.m_BlackTime, 0.6f);
    // Without a fade time, or for an object that is no character, nothing changes.
    CharCtr& other = ScreenStage::Character("Other", {4, 0, 0});
    ScreenStage::Run(Event("BlackScreen", {}), other.OwnerRef());
    EXPECT_TRUE(other.GetCharStateParams()->m_CanBlack);
    other.Owner().SetLayer(0);
    ScreenStage::Run(Event("BlackScreen", {"0.6"}), other.OwnerRef());
    EXPECT_TRUE(other.GetCharStateParams()->m_CanBlack);
}

// Covers the event itself and then the registry's own calls, which also let the caller choose
// between game time and real time.
TEST(ScreenEvents, TheNegativeColourShowsOnTheGateCameraForItsTimeOnTheChosenClock) {
    ScreenStage s;
    EffectMgr& registry = s.hubObject.AddComponent<EffectMgr>();
    const Camera& picture = *s.rig.GetComponent<Camera>();
    CharCtr& heroine = ScreenStage::Character("Zirireve_Player", {0, 0, 0}, "Player");

    ScreenStage::Run(Event("ColorCorrection", {"1"}, true), heroine.OwnerRef(), ObjList{heroine.OwnerRef()});
    EXPECT_FALSE(picture.effects.negative) << "an area's copy of the event acted";
    ScreenStage::Run(Event("ColorCorrection", {"0.5"}), heroine.OwnerRef());
    EXPECT_TRUE(picture.effects.negative);
    // 20 frames are about 0.33 s, still within the 0.5 s asked for. The 15 that follow bring it to
    // about 0.58 s.
    Runtime::Frames(20);
    EXPECT_TRUE(picture.effects.negative);
    Runtime::Frames(15);
    EXPECT_FALSE(picture.effects.negative) << "the negative colour outlived its time";

    // With the game clock held, only a real-time request runs out.
    s.hub.TimeScaleChange(0, 100, false, false);
    const struct {
        bool realTime;
        bool shownAfterHalfASecond;
    } clocks[] = {{false, true}, {true, false}};
    for (const auto& c : clocks) {
        registry.PlayColorCorrectEff(0.5f, c.realTime);
        Runtime::Frames(35);
        EXPECT_EQ(picture.effects.negative, c.shownAfterHalfASecond) << c.realTime;
        // The game-time row is still showing the colour here, so stopping it also gives the next
        // row a fresh start.
        registry.StopColorCorrectEff();
        EXPECT_FALSE(picture.effects.negative);
    }
    // No time, no colour.
    registry.PlayColorCorrectEff(0, true);
    EXPECT_FALSE(picture.effects.negative);
}

// Services may be absent, and an event that needs one must then return quietly. Where no check
// follows a call, the test is that the call comes back without an error.
TEST(ScreenEvents, TheNegativeColourActsOnlyOutsideAreasAndTheMissingServicesChangeNothing) {
    ScreenStage s;
    CharCtr& heroine = ScreenStage::Character("Zirireve_Player", {0, 0, 0}, "Player");
    // Without the hub's effect registry the kind changes nothing, and an area's copy never acts.
    ScreenStage::Run(Event("ColorCorrection", {"1"}), heroine.OwnerRef());
    ScreenStage::Run(Event("ColorCorrection", {}), heroine.OwnerRef());
    ScreenStage::Run(Event("ColorCorrection", {"1"}, true), heroine.OwnerRef(), ObjList{heroine.OwnerRef()});

    // Without the hub no time change, blur or story; without the camera controller no shake or focus.
    SceneObject::DestroyNow(s.hubObject);
    // The shared pointer is cleared by hand after the object is destroyed, so the events find no
    // hub. The stage's hub reference is dead from here on and must not be used.
    SharedBattleCtr::SharedSingleton = nullptr;
    ScreenStage::Run(Event("TimeScaleChange", {"0.2", "1", "0"}), heroine.OwnerRef());
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    // With a hub this setting would free the actor's animator; without one even that part is
    // skipped.
    ScreenStage::Run(Event("TimeScaleChange", {"0.2", "1", "1"}), heroine.OwnerRef());
    EXPECT_FALSE(heroine.ani->UnscaledTime);
    ScreenStage::Run(Event("RadialBlur", {"2"}), heroine.OwnerRef());
    ScreenStage::Run(Event("BeginStory", {"12", "0"}), heroine.OwnerRef());
    EXPECT_EQ(Scene::Find("StoryObj"), nullptr);
    // Only the controller component is destroyed. The rig stays the gate camera and keeps its
    // Camera, so the events find a camera that has no controller.
    SceneObject::DestroyNow(s.camera);
    ScreenStage::Run(Event("ScreenShake", {"0.5", "0.2", "0", "0.5", "true"}), heroine.OwnerRef());
    ScreenStage::Run(Event("CameraFocus", {"1", "2", "-8", "0.5"}), heroine.OwnerRef());
    ScreenStage::Run(Event("CameraNotPlayerYSpeed", {"1"}), heroine.OwnerRef());
}
