// The tips trigger's opening and closing by distance and time, its interaction with the lock-out; the greeting's
// timing; the scene triggers that react to the heroine (camera offset, weather once per entry).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Gate/GateFixture.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/input/TouchManager.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/PlayerController.h"
#include "combat/ReplisomeObj.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Scene.h"
#include "world/LevelTriggers.h"
#include "world/SceneTriggers.h"

using Model::Logic::LGame;

namespace {

constexpr const char* kRan = "执行游戏事件出错";

class NearTriggers : public zn::test::GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        // 1: a quick tip; 2: reopens 3 s after 2 s open; 3: used once.
        WriteTable("Tips",
                   "ID,Name,TipsType,Sound,Content,ShowType,Keypress,SpriteName,LastTime,IsRepeat,ScopeIsRepeat,"
                   "IntervalTime\n"
                   "1,Quick,Go,,,Tips,0,,0,true,false,0\n"
                   "2,Scope,Go,,,Tips,0,,2,true,true,3\n"
                   "3,Once,Dialog,,,Tips,0,,5,false,false,0\n"
                   "4,Glow,OpenBox,,,Tips,0,Chest_Body|Chest_Lid,0,true,true,0\n");
        WriteTable("GateGameEvent", "ID,IndexID,Type,OwnerID,EventName\n1,1,Tips,3,ChoosableRewards\n");
        WriteTable("Greeting", "ID,OwnerID,CharName,GreetTime,Context,Sound\n1,4,NPC_Smith,2,hello,\n");
        WriteGateObjects("ID,GateID,Name,Type,Paramet1", "");
        gate->IsAllLoadComplated = true;
        gate->IsSelfLoadComplated = true;
        log.Expect(kRan);
        hero = &zn::SceneObject::Create("Zirireve_Player");
        hero->SetTag("Player");
        hero->SetLayer(8);
        ctr = &hero->AddComponent<CharCtr>();
        hero->AddComponent<PlayerController>();
        ASSERT_EQ(Model::Logic::LPlayerStatus::GetCurrentPlayer().Get(), hero);
        ASSERT_TRUE(Model::Logic::LPlayerStatus::GetCurrentPlayerCharCtr());
    }
    TipsTrigger& Tip(int id, float distance = 2) {
        auto& t = Obj("Tip_" + std::to_string(id)).AddComponent<TipsTrigger>();
        t.m_TipsID = id;
        t.m_DetectionDistance = distance;
        return t;
    }
    // Frames until `done` holds; the count of frames it took, or -1.
    static int FramesUntil(const std::function<bool()>& done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            zn::Runtime::Frame();
            if (done()) return i;
        }
        return -1;
    }
    static void Interact() {
        Model::Logic::TouchManager::SetTouch(Model::Entity::InputCode::GameInteraction,
                                             Model::Entity::KeyPressType::Up);
    }
    size_t Runs() const {
        return static_cast<size_t>(std::count_if(log.Lines().begin(), log.Lines().end(), [](const std::string& l) {
            return l.find(kRan) != std::string::npos;
        }));
    }

    zn::SceneObject* hero = nullptr;
    CharCtr* ctr = nullptr;
};

// A tip of no time stays 0.2 s and opens again at once while she stays; a scope tip stays its 2 s, then rests 3 s;
// a tip whose distance is 0 never opens.
TEST_F(NearTriggers, ATipOpensNearHerClosesByTimeAndReopensAfterItsInterval) {
    TipsTrigger& quick = Tip(1);
    Frames(1);
    EXPECT_TRUE(quick.m_IsShowTips);
    const int closed = FramesUntil([&] { return !quick.m_IsShowTips; }, 30);
    EXPECT_NEAR(closed, 12, 1);
    Frames(1);
    EXPECT_TRUE(quick.m_IsShowTips) << "reopens while she stays";
    hero->SetPosition({5, 0, 0});
    Frames(1);
    EXPECT_FALSE(quick.m_IsShowTips) << "closes when she walks off";
    zn::SceneObject::DestroyNow(quick.Owner());

    hero->SetPosition({0, 0, 0});
    TipsTrigger& scope = Tip(2);
    TipsTrigger& blind = Tip(1, 0);
    Frames(1);
    EXPECT_TRUE(scope.m_IsShowTips);
    EXPECT_NEAR(FramesUntil([&] { return !scope.m_IsShowTips; }, 200), 120, 1);
    EXPECT_NEAR(FramesUntil([&] { return scope.m_IsShowTips; }, 300), 180, 1);
    EXPECT_FALSE(blind.m_IsShowTips);
}

// Two presses within half a second run the tip's events once; a tip that does not repeat goes after its use; in
// the air the press does nothing.
TEST_F(NearTriggers, TheInteractionRunsTheEventsOnceAndNotInTheAir) {
    TipsTrigger& once = Tip(3);
    Frames(1);
    ASSERT_TRUE(once.m_IsShowTips);
    ctr->m_CharStatesParams->m_FloatPara = 1;
    Interact();
    Frames(1);
    EXPECT_EQ(Runs(), 0u);
    EXPECT_TRUE(once.m_IsShowTips);

    ctr->m_CharStatesParams->m_FloatPara = 0;
    const zn::Ref<TipsTrigger> kept(&once);
    const zn::Ref<zn::SceneObject> tip = once.OwnerRef();
    Interact();
    Frames(1);
    EXPECT_EQ(Runs(), 1u);
    EXPECT_EQ(LGame::CurrentTipsObj, tip);
    EXPECT_FALSE(kept) << "a tip that does not repeat goes";
    EXPECT_NE(zn::Scene::Find("Tip_3"), nullptr) << "its object stays";
}

// A tip on a character opens only for one of the same side, unless either side takes no stand.
TEST_F(NearTriggers, ATipOnACharacterOfAnotherSideNeverOpens) {
    using Model::Entity::CampType;
    // The role records stand on objects of their own: a record on her would want its whole role.
    auto sideOf = [](zn::SceneObject&, CharCtr& c, CampType side) {
        auto& model = zn::SceneObject::Create("Record").AddComponent<CharInstanceModel>();
        model.RoleStatus = std::make_shared<Model::InstanceModel::IMRole>();
        model.RoleStatus->SideNum = side;
        c.model = &model;
    };
    struct Case {
        CampType hers, his;
        bool opens;
    };
    for (const Case c :
         {Case{CampType::Player, CampType::Player, true}, Case{CampType::Player, CampType::Monster, false},
          Case{CampType::NonStandPoint, CampType::Monster, true},
          Case{CampType::Player, CampType::NonStandPoint, true}}) {
        sideOf(*hero, *ctr, c.hers);
        zn::SceneObject& npc = Obj("Guard");
        CharCtr& his = npc.AddComponent<CharCtr>();
        sideOf(npc, his, c.his);
        auto& tip = npc.AddComponent<TipsTrigger>();
        tip.m_TipsID = 2;
        tip.m_DetectionDistance = 2;
        Frames(2);
        EXPECT_EQ(tip.m_IsShowTips, c.opens) << static_cast<int>(c.hers) << " meets " << static_cast<int>(c.his);
        zn::SceneObject::DestroyNow(npc);
    }
}

// While the tip is open its objects glow: up and down by 0.015 a frame to just over 0.3, three pulses, then a
// rest of 7 s; closing it puts the glow out.
TEST_F(NearTriggers, AnOpenTipGlowsInThreePulsesThenRestsSevenSeconds) {
    std::vector<std::shared_ptr<zn::Material>> lit;
    for (const char* name : {"Chest_Body", "Chest_Lid"}) {
        auto& mesh = zn::SceneObject::Create(name).AddComponent<zn::MeshRenderer>();
        lit.push_back(zn::Material::Create(zn::ShaderKind::Lit));
        mesh.materials = {lit.back()};
    }
    const auto glow = [&] { return lit[1]->GetColor("_EmissionColor").r; };
    TipsTrigger& tip = Tip(4);
    // Frame by frame: the peaks of the glow and the frame where it first stood still.
    int peaks = 0, stillAt = -1;
    float last = 0, prev = 0;
    for (int frame = 1; frame <= 200 && stillAt < 0; ++frame) {
        zn::Runtime::Frame();
        const float now = glow();
        if (frame > 2 && now < last && last >= prev) ++peaks;
        if (frame > 2 && now == last) stillAt = frame;
        prev = last;
        last = now;
    }
    ASSERT_TRUE(tip.m_IsShowTips);
    EXPECT_EQ(peaks, 3);
    EXPECT_NEAR(stillAt, 3 * 42, 3) << "three pulses of 21 steps up and 21 down";
    EXPECT_NEAR(glow(), 0, 0.016f);
    EXPECT_FLOAT_EQ(lit[0]->GetColor("_EmissionColor").r, glow()) << "every named object glows alike";
    Frames(410);
    EXPECT_FLOAT_EQ(glow(), last) << "resting";
    Frames(20);
    EXPECT_GT(glow(), last) << "after 7 s it glows again";

    hero->SetPosition({5, 0, 0});
    Frames(1);
    EXPECT_FALSE(tip.m_IsShowTips);
    EXPECT_EQ(lit[1]->GetColor("_EmissionColor"), zn::Color(0, 0, 0, 1));
    EXPECT_EQ(tip.CurrentColor, 0);
}

// A greeting without sound lasts 2 s; another needs her to step out of the horizontal range and back.
TEST_F(NearTriggers, AGreetingLastsTwoSecondsAndAnotherNeedsHerToComeBack) {
    auto& greet = Obj("Greet").AddComponent<GreetingTrigger>();
    greet.GreetingID = 4;
    greet.TriggerDistanceX = 2;
    greet.TriggerDistanceY = 1;
    Frames(1);
    ASSERT_EQ(greet.greetingList.size(), 1u);
    EXPECT_TRUE(greet.isGreeting);
    EXPECT_FLOAT_EQ(greet.greetTime, 2);
    Frames(130);
    EXPECT_LE(greet.waitTime, 0);
    EXPECT_TRUE(greet.isGreeting) << "no new greeting while she stays";
    hero->SetPosition({3, 0, 0});
    Frames(1);
    EXPECT_FALSE(greet.isGreeting);
    hero->SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_TRUE(greet.isGreeting);
    EXPECT_GT(greet.waitTime, 1.9f);

    // While a dialogue is on, the greeting counts as made but is not picked: its time stays the last one's.
    greet.greetTime = 0.5f;
    zn::SceneObject::Create("DialogBox(Clone)");
    hero->SetPosition({3, 0, 0});
    Frames(130);
    hero->SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_TRUE(greet.isGreeting);
    EXPECT_FLOAT_EQ(greet.greetTime, 0.5f) << "no greeting was picked";
}

// A transform trigger puts her where it says when she walks in, not for her ghost; a transport trigger takes its
// "Target" child, and says so when it has none.
TEST_F(NearTriggers, ATransformTriggerMovesHerAndATransportTriggerFindsItsTarget) {
    auto& lift = Obj("Lift").AddComponent<TransformTrigger>();
    lift.playerTransformVect3 = {4, 2, 0};
    zn::SceneObject& ferry = Obj("Ferry");
    zn::SceneObject& target = zn::SceneObject::Create("Target", &ferry);
    auto& transport = ferry.AddComponent<TransportTrigger>();
    Frames(1);
    EXPECT_EQ(transport.m_TargetPoint.Get(), &target);

    zn::SceneObject& ghost = zn::SceneObject::Create("Zirireve_Goust");
    ghost.SetTag("Player");
    zn::Contact c;
    c.other = &ghost;
    lift.OnTriggerEnter(c);
    EXPECT_EQ(hero->Position(), zn::Vec3(0));
    c.other = hero;
    lift.OnTriggerEnter(c);
    EXPECT_EQ(hero->Position(), zn::Vec3(4, 2, 0));

    auto& lost = Obj("Lost").AddComponent<TransportTrigger>();
    Frames(1);
    EXPECT_FALSE(lost.m_TargetPoint);
    EXPECT_EQ(InfoLinesWith("Faild to find transport target, if you want to transport to other maps, please make "
                            "the [SameStage] false "),
              1);
}

// A transform trigger of a gate's scene wakes before the heroine is placed in the gate; it finds her when she comes.
TEST_F(NearTriggers, ATransformTriggerThatWokeBeforeHerStillMovesHer) {
    const std::string tag = hero->Tag();
    hero->SetTag("Untagged");
    auto& pit = Obj("Pit").AddComponent<TransformTrigger>();
    pit.playerTransformVect3 = {3, 0.5f, 0};
    Frames(1);
    EXPECT_FALSE(pit.player);
    hero->SetTag(tag);
    zn::Contact c;
    c.other = hero;
    pit.OnTriggerEnter(c);
    EXPECT_EQ(hero->Position(), zn::Vec3(3, 0.5f, 0));
    EXPECT_EQ(InfoLinesWith("Transform can not find player"), 0);
}

// A fighting clone changes no camera offset; the heroine does. A weather trigger applies its set once per entry.
TEST_F(NearTriggers, SceneTriggersReactToTheHeroineOnly) {
    auto game = std::make_shared<Model::InstanceModel::IMGame>();
    game->WeatherStatus = std::make_shared<Model::InstanceModel::IMStageWeather>();
    Model::DAL::StatusManager::Instance().GStatus = game;
    auto& cam = Obj("CamZone").AddComponent<CameraTrigger>();
    cam.MiddleOffset = {2.5f, 1.7f, 0};
    Model::Logic::LWeather::ChangeCameraOffset({0.25f, 0.9f, 0});
    const zn::Vec3 before = cameraCtr->m_MiddleOffset;
    zn::SceneObject& clone = zn::SceneObject::Create("Zirireve_Clone");
    clone.SetTag("Player");
    clone.AddComponent<ReplisomeObj>();
    zn::Contact c;
    c.other = &clone;
    cam.OnTriggerEnter(c);
    EXPECT_EQ(cameraCtr->m_MiddleOffset, before);
    c.other = hero;
    cam.OnTriggerEnter(c);
    EXPECT_FLOAT_EQ(cameraCtr->m_MiddleOffset.y, 1.7f);

    auto& weather = Obj("Dusk").AddComponent<WeatherTrigger>();
    weather.AmbientIntensity = 0.3f;
    weather.ChangeDuration = 0;
    zn::SceneObject& aware = zn::SceneObject::Create("Aware", hero);
    aware.SetTag("EnvironmentAware");
    Frames(1);
    zn::Contact part;
    part.other = &aware;
    for (int entry = 0; entry < 2; ++entry) {
        zn::RenderSettings::SetAmbientIntensity(1);
        weather.OnTriggerEnter(part);
        Frames(1);
        EXPECT_FLOAT_EQ(zn::RenderSettings::AmbientIntensity(), 0.3f) << "entry " << entry;
        // Standing in it applies nothing more.
        zn::RenderSettings::SetAmbientIntensity(1);
        weather.OnTriggerStay(part);
        Frames(1);
        EXPECT_FLOAT_EQ(zn::RenderSettings::AmbientIntensity(), 1) << "entry " << entry;
        weather.OnTriggerExit(part);
        Frames(1);
    }
    // Another body that leaves while she stays clears the entry: once a frame has seen that, her next contact
    // report applies the set again.
    weather.OnTriggerEnter(part);
    Frames(1);
    zn::SceneObject& moth = zn::SceneObject::Create("Moth");
    zn::Contact other;
    other.other = &moth;
    weather.OnTriggerExit(other);
    Frames(1);
    zn::RenderSettings::SetAmbientIntensity(1);
    weather.OnTriggerStay(part);
    Frames(1);
    EXPECT_FLOAT_EQ(zn::RenderSettings::AmbientIntensity(), 0.3f) << "applied again after another body left";
    weather.OnTriggerExit(part);
    Frames(1);

    // A part of her without the tag does nothing.
    zn::RenderSettings::SetAmbientIntensity(1);
    c.other = hero;
    weather.OnTriggerEnter(c);
    Frames(1);
    EXPECT_FLOAT_EQ(zn::RenderSettings::AmbientIntensity(), 1);
}

}  // namespace
