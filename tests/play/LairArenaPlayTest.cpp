// The spore nest on the lair road, in the shipped game: walking in past its mouth closes vines behind and ahead of
// Kessra and holds the camera between them; the nest sends out its spores and then its moths, and the vines go with
// the last of them. Past the nest, the step into the antechamber wakes the spawner by the seal once: after its
// creature dies, a save and a new process, it stays empty. A spawner that is not spent for good wakes again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Model/DAL/OtherStatusManager.h"
#include "Model/InstanceModel/IMObjectBase.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharStatesParams.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "skills/SkillEventsAct.h"
#include "support/LogWatch.h"
#include "support/SecondProcess.h"
#include "support/ShippedGame.h"
#include "support/TestWindow.h"
#include "world/GateController.h"
#include "world/LevelTriggers.h"
#include "world/Spawners.h"

using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

namespace {

constexpr const char* kLair = "Zintel_01";
constexpr const char* kArchive = "SaveGameStatus_Nest";

class Nest : public ::testing::Test {
protected:
    void SetUp() override {
        log.Expect("Materials/");
        ASSERT_TRUE(zn::test::OpenShotWindowWhenAsked());
        ASSERT_TRUE(zn::test::LoadShippedMainScene(0));
    }
    void TearDown() override {
        zn::Input::InjectKey(zn::Input::KeyFromName("A"), false);
        zn::Input::InjectKey(zn::Input::KeyFromName("D"), false);
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        if (user.IsSecond() && !HasFailure()) user.MarkPassed();
        zn::Runtime::Quit();
    }

    bool EnterSavedLair() { return zn::test::EnterSavedGate(kLair, kArchive); }
    bool RunSecondProcess(const std::string& test) const { return user.RunSecond(test); }

    static CharCtr& Heroine() { return *LPlayerStatus::GetCurrentPlayerCharCtr().Get(); }
    static void Put(float x, bool facingRight) {
        Heroine().Owner().SetPosition({x, 0.1f, 0});
        Heroine().SetCharForword(facingRight, true, true, false);
    }
    static void KeepHerAlive() {
        auto& role = *Heroine().model->RoleStatus;
        role.CurHP = role.FightAttribute->LifeLimit;
    }
    // Her blow takes all of a creature's life at once.
    static void Fell(zn::SceneObject& creature) {
        auto* model = creature.GetComponent<CharInstanceModel>();
        if (!model || !model->RoleStatus) return;
        SkillEventsAct::HPChange(Heroine().Owner(), creature, model->RoleStatus->CurHP + 100000, 0, 1, 1, "Blade",
                                 "Default#None", {}, nullptr, 0, 0, false, false, 0, false, 0, false, {}, false);
    }
    static bool Dead(const zn::Ref<zn::SceneObject>& creature) {
        if (!creature) return true;
        const auto* ctr = creature->GetComponent<CharCtr>();
        return !ctr || !ctr->m_CharStatesParams || ctr->m_CharStatesParams->m_IsDead;
    }
    // A gate object by its name, asleep or awake.
    template <class T>
    static T& Of(const char* name) {
        zn::SceneObject* o = LMapStatus::GateObjController->FindObj(name).Get();
        if (!o || !o->GetComponent<T>()) throw std::runtime_error(std::string("no ") + name);
        return *o->GetComponent<T>();
    }
    static float CameraX() { return Model::Logic::LWeather::GateCameraObj->Position().x; }
    static bool Spent() {
        const auto s = LMapStatus::FindObjectStatus<Model::InstanceModel::IMObjectBase>("SporeBorn_01", "_npcborn");
        return s && s->IsDead;
    }
    // She walks east from x into the antechamber's step.
    static void WalkIntoTheAmbush() {
        Put(12.5f, true);
        const zn::Key right = zn::Input::KeyFromName("D");
        zn::Input::InjectKey(right, true);
        zn::test::RunUntil([] { return Heroine().Owner().Position().x > 14.2f; }, 120);
        zn::Input::InjectKey(right, false);
    }
    static void Shot(const char* name) { zn::test::KeepShot(std::string(name) + ".png"); }

    // The second half is handed the first half's user folder.
    zn::test::SharedUserFolder user{"ZN_NEST_USER_DIR", "nest"};
    zn::test::LogWatch log;
};

TEST_F(Nest, TheVinesBarHerInHoldTheCameraAndGoWithTheNestsLastCreature) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame(kLair));
    auto& arena = Of<ObstacleTrigger>("Arena_Nest");
    const zn::Ref<MonsterLairObj> nest = &Of<MonsterLairObj>("Lair_01");
    ASSERT_EQ(nest->MonsterObjs.size(), 3u) << "the row's three batches";
    zn::SceneObject& vines = arena.Owner();
    const float leftBar = vines.FindChild("ObstacleLift")->Position().x;
    const float rightBar = vines.FindChild("ObstacleRight")->Position().x;
    EXPECT_FALSE(vines.FindChild("OtherObjsRoot")->ActiveSelf()) << "no vines before she comes";

    // From the cave mouth she walks east along the road and in past the nest's mouth.
    Put(2, true);
    const zn::Key right = zn::Input::KeyFromName("D"), left = zn::Input::KeyFromName("A");
    zn::Input::InjectKey(right, true);
    ASSERT_TRUE(zn::test::RunUntil([&] { return arena.IsTriggered; }, 300)) << "she never reached the nest";
    zn::Runtime::Frames(10);
    zn::Input::InjectKey(right, false);
    EXPECT_TRUE(nest->m_IsTriggered);
    EXPECT_TRUE(vines.FindChild("OtherObjsRoot")->ActiveSelf());
    ASSERT_NE(vines.FindChild("cameraStopLeft"), nullptr);
    ASSERT_NE(vines.FindChild("cameraStopRight"), nullptr);
    EXPECT_FLOAT_EQ(vines.FindChild("cameraStopLeft")->LocalScale().x, rightBar - leftBar);

    // Back west she cannot pass the vine, and the camera holds in the middle of the nest, both vines in sight.
    zn::Input::InjectKey(left, true);
    zn::Runtime::Frames(120);
    const float pressed = Heroine().Owner().Position().x;
    zn::Input::InjectKey(left, false);
    EXPECT_GT(pressed, leftBar);
    EXPECT_LT(pressed, leftBar + 1);
    zn::Runtime::Frames(30);
    EXPECT_NEAR(CameraX(), (leftBar + rightBar) / 2, 0.5f) << "she stands at " << pressed;
    Shot("nest-0-closed");

    // The nest sends out its first batch a second after she came in; she fells each creature as it comes, and the
    // next batch comes at once when the field is clear.
    size_t felled = 0;
    bool shotFight = false;
    const bool cleared = zn::test::RunUntil(
        [&] {
            KeepHerAlive();
            if (!zn::Scene::Find("Arena_Nest")) return true;
            if (nest && !nest->IsDestroyed()) {
                for (const zn::Ref<zn::SceneObject>& m : nest->BornMonsters) {
                    if (!m || Dead(m) || !m->ActiveInHierarchy()) continue;
                    if (!shotFight && felled == 0) {
                        Shot("nest-1-spores");
                        shotFight = true;
                    }
                    // Inside the nest, at most pressed against its east vine.
                    EXPECT_GT(m->Position().x, leftBar);
                    EXPECT_LT(m->Position().x, rightBar + 0.5f);
                    Fell(*m);
                    ++felled;
                }
            }
            return false;
        },
        60 * 30);
    ASSERT_TRUE(cleared) << "the vines still stand after " << felled << " creatures";
    EXPECT_EQ(felled, 5u) << "two spores, two moths, then a spitter";

    // The road is open again: she walks back west past where the vine stood.
    EXPECT_EQ(zn::Scene::Find("cameraStopLeft"), nullptr);
    zn::Input::InjectKey(left, true);
    zn::test::RunUntil([&] { return Heroine().Owner().Position().x < leftBar - 0.5f; }, 120);
    zn::Input::InjectKey(left, false);
    EXPECT_LT(Heroine().Owner().Position().x, leftBar - 0.5f);
    Shot("nest-2-open");
}

TEST_F(Nest, TheAmbushWakesItsSpawnerOnceAndItStaysEmptyAfterASaveAndANewProcess) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame(kLair));
    auto& ambush = Of<NPCBornTrigger>("Ambush_Antechamber");
    auto& spawner = Of<NPCBorn>("SporeBorn_01");
    EXPECT_TRUE(spawner.sureDestory);
    EXPECT_FALSE(spawner.AutoBorn) << "only the step wakes it";
    zn::Runtime::Frames(60);
    EXPECT_TRUE(spawner.npc.empty());

    WalkIntoTheAmbush();
    EXPECT_EQ(ambush.CurrentTriggerCount, 1);
    ASSERT_TRUE(zn::test::RunUntil([&] { return !spawner.npc.empty(); }, 120)) << "nothing woke";
    ASSERT_EQ(spawner.npc.size(), 1u);
    zn::SceneObject& creature = spawner.npc[0]->Owner();
    EXPECT_NEAR(creature.Position().x, spawner.Owner().Position().x, 1.5f) << "by the seal";
    Shot("nest-3-ambush");

    Fell(creature);
    ASSERT_TRUE(zn::test::RunUntil([] { return Spent(); }, 60 * 5)) << "its death did not spend the spawner";

    // Back out and in again after the step's cooldown: the spawner is spent, nothing comes.
    ambush.CurrentCoolingTime = 0;
    WalkIntoTheAmbush();
    EXPECT_EQ(ambush.CurrentTriggerCount, 2);
    zn::Runtime::Frames(120);
    EXPECT_TRUE(spawner.npc.empty());

    LMapStatus::SaveGame(kArchive, kLair);
    ASSERT_TRUE(LMapStatus::WaitForArchiveSave(kArchive));
    EXPECT_TRUE(RunSecondProcess("Nest.DISABLED_ANewProcessFindsTheSpentSpawnerEmpty"));
}

TEST_F(Nest, DISABLED_ANewProcessFindsTheSpentSpawnerEmpty) {
    ASSERT_TRUE(EnterSavedLair());
    auto& ambush = Of<NPCBornTrigger>("Ambush_Antechamber");
    auto& spawner = Of<NPCBorn>("SporeBorn_01");
    EXPECT_TRUE(Spent());
    WalkIntoTheAmbush();
    EXPECT_EQ(ambush.CurrentTriggerCount, 1) << "the step fires in the new process";
    zn::Runtime::Frames(120);
    EXPECT_TRUE(spawner.npc.empty()) << "but the spent spawner stays empty";
}

// The spawner by the seal, were it not spent for good, would wake again at the step's second firing.
TEST_F(Nest, ASpawnerThatIsNotSpentForGoodWakesAgainAtTheSecondFiring) {
    ASSERT_TRUE(zn::test::EnterGateAsNewGame(kLair));
    auto& ambush = Of<NPCBornTrigger>("Ambush_Antechamber");
    auto& spawner = Of<NPCBorn>("SporeBorn_01");
    spawner.sureDestory = false;
    for (int firing = 1; firing <= 2; ++firing) {
        SCOPED_TRACE(firing);
        ambush.CurrentCoolingTime = 0;
        WalkIntoTheAmbush();
        EXPECT_EQ(ambush.CurrentTriggerCount, firing);
        ASSERT_TRUE(zn::test::RunUntil([&] { return !spawner.npc.empty(); }, 120));
        const zn::Ref<zn::SceneObject> creature(&spawner.npc[0]->Owner());
        Fell(*creature);
        ASSERT_TRUE(zn::test::RunUntil([&] { return spawner.npc.empty(); }, 60 * 5));
    }
    EXPECT_FALSE(Spent());
    EXPECT_FALSE(ambush.IsEnable) << "two firings are all it has";
}

}  // namespace
