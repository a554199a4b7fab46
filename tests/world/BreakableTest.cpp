// Breakable items and objects: hits counted down and saved, the shake, the pieces, the events after breaking, and
// what a reload brings back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GateRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMObjectBase.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "characters/CharacterFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collider.h"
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

// Puts a floor, a heroine and a new game state in place before each test. A test then makes a
// breakable, runs a frame so that it starts up, hits it through ExplodeBreak and compares the
// object with its saved status.
class Breakable : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        RegisterWorldComponents();
        Floor(-20, 20);
        heroine = Ref<SceneObject>(&MakeChar(kHeroine, {0, 0, 0}).Owner());
        // The game record, the gate and its state are reached through statics that outlive a test,
        // so they are replaced here and no test starts with those of another.
        Model::DAL::StatusManager::Instance().GStatus = std::make_shared<Model::InstanceModel::IMGame>();
        auto gate = std::make_shared<Model::Entity::EGate>();
        gate->Name = "Creek";
        LMapStatus::CurrentGate = gate;
        LMapStatus::CurrentGateState = std::make_shared<Model::InstanceModel::IMStage>();
        Runtime::Frame();
    }
    void TearDown() override {
        // Runs first, so a log line that the test did not expect fails it. The base fixture is
        // taken down last, after the runtime that ran on it has quit.
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        Runtime::Quit();
        CharacterFixture::TearDown();
    }
    // Makes a crate that takes hp hits. The FractureMesh matters: without it hits are ignored, as
    // the urn below shows. The returned reference dies with the crate, so a test that looks past
    // the break needs a Ref.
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
        // Asks whether a status exists before fetching it, so an item that has saved nothing gives
        // null.
        if (!LMapStatus::IsHaveObjectStatus(name, true)) return nullptr;
        return LMapStatus::FindObjectStatus<IMObjectBase>(name, "");
    }
    void WriteContent(const std::string& relative, const std::string& text) {
        const auto file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps the line ends exactly as the test wrote them.
        std::ofstream(file, std::ios::binary) << text;
    }
    Ref<SceneObject> heroine;
};

// The crate's row owns one gate event, a camera shake; without a camera rig it tells so in the info log, once for
// each time it runs.
class BreakableEvents : public Breakable {
protected:
    void SetUp() override {
        Breakable::SetUp();
        // OwnerID 77 is the link to the item: the test gives its crate the same number as
        // EntityID.
        WriteTable("GateGameEvent",
                   "ID,IndexID,Type,OwnerID,EventName,Paramet1,Paramet2,Paramet3,Paramet4\n"
                   "1,1,GateObj,77,ScreenShake,0.25,0.2,0.1,0.5\n");
        // The events are counted from info lines, so these have to be on. The switch is static,
        // and TearDown turns it off again for the tests that follow.
        Model::Logic::LGame::ShowLogInfo = true;
    }
    void TearDown() override {
        Model::Logic::LGame::ShowLogInfo = false;
        Breakable::TearDown();
    }
    int Shakes() const { return InfoLinesWith("CameraCtr"); }
};

TEST_F(BreakableEvents, ABrokenItemRunsItsRowsEventsOnceAsItGoes) {
    BreakItemCtr& crate = Crate(1);
    // The crate is destroyed during the test, so its end is read from this Ref and not from the
    // plain reference.
    const Ref<BreakItemCtr> crateRef(crate);
    crate.EntityID = 77;
    Runtime::Frame();
    crate.ExplodeBreak(heroine, {});
    Runtime::Frames(4);
    EXPECT_EQ(Shakes(), 0) << "not before the pieces have flown a moment";
    // Runs well past the moment the crate goes, so that an event run a second time would be
    // counted too.
    Runtime::Frames(20);
    EXPECT_EQ(Shakes(), 1);
    EXPECT_FALSE(crateRef) << "the broken crate is gone";
}

// The children's collision volumes move to a layer that characters pass through; the item's own stays.
TEST_F(Breakable, AnItemThatIgnoresCharactersMovesItsChildrensVolumesOnly) {
    SceneObject& o = SceneObject::Create("Cart");
    o.SetLayer(13);
    o.AddComponent<BoxCollider>();
    SceneObject& wheel = SceneObject::Create("Wheel", &o);
    wheel.AddComponent<BoxCollider>();
    SceneObject& plank = SceneObject::Create("Plank", &o);
    auto& item = o.AddComponent<BreakItemCtr>();
    // Set after AddComponent but before the first frame, since it is during that frame that the
    // children's volumes change layer.
    item.IsIgnoreCharCollider = true;
    item.HP = 2;
    Runtime::Frame();
    EXPECT_EQ(o.Layer(), 13);
    EXPECT_EQ(wheel.Layer(), 23);
    EXPECT_EQ(plank.Layer(), 0) << "no volume, no move";
}

// A crate placed in a scene keeps the effect that it shows while it shakes.
TEST_F(Breakable, TheShakeEffectIsPartOfTheItemsSettings) {
    BreakItemCtr& crate = Crate(3);
    crate.EffectName = "eff_crate_dust";
    const BreakItemCtr* copy = SceneObject::Clone(crate.Owner()).GetComponent<BreakItemCtr>();
    ASSERT_NE(copy, nullptr);
    // Compared as an optional, so a copy that lost the setting differs from one that carries it.
    EXPECT_EQ(copy->EffectName, std::optional<std::string>("eff_crate_dust"));
}

TEST_F(Breakable, AnItemOfThreeHitsShakesTwiceBreaksAtTheThirdAndGoesAMomentLater) {
    BreakItemCtr& crate = Crate(3);
    const Ref<BreakItemCtr> crateRef(crate);
    Runtime::Frame();
    const Vec3 rest = crate.Owner().Position();
    // The first hit leaves 2 and the second leaves 1, and the saved Tag follows at once, before
    // any frame has run.
    for (int hit = 1; hit <= 2; ++hit) {
        crate.ExplodeBreak(heroine, {});
        EXPECT_EQ(crate.HP, 3 - hit);
        ASSERT_NE(Saved("Crate"), nullptr);
        EXPECT_EQ(Saved("Crate")->Tag, 3 - hit);
        EXPECT_GT(crate.CurShakeTime, 0);
        // Enough frames for the 0.3 second shake to end. The shake moves the crate itself, so
        // without a return to the stored position it would drift a little with each hit.
        Runtime::Frames(30);
        EXPECT_EQ(crate.Owner().Position(), rest) << "back at rest after the shake";
    }
    crate.ExplodeBreak(heroine, {});
    EXPECT_TRUE(crate.m_HasBeenBreak);
    // The zero is saved at the moment of breaking, while the crate is still in the scene, so a
    // reload in between does not bring it back.
    EXPECT_EQ(Saved("Crate")->Tag, 0);
    EXPECT_NE(Scene::Find("Crate piece"), nullptr) << "the pieces fly";
    // The removal falls between the fourth and the eighth frame after the break. Up to the fourth
    // the crate must not even be marked as destroyed.
    Runtime::Frames(4);
    ASSERT_TRUE(crateRef) << "the pieces fly a moment first";
    EXPECT_FALSE(crateRef->IsDestroyed()) << "the pieces fly a moment first";
    Runtime::Frames(4);
    EXPECT_FALSE(crateRef) << "the broken crate is gone";
}

TEST_F(Breakable, AHitDuringAShakeDoesNotRestartIt) {
    BreakItemCtr& crate = Crate(5);
    Runtime::Frame();
    crate.ExplodeBreak(heroine, {});
    Runtime::Frames(6);
    const float left = crate.CurShakeTime;
    // Called directly, so the shake is tested apart from the hit count. A restart would put the
    // time back to its full length and it would no longer equal what was left.
    crate.SetShake();
    EXPECT_FLOAT_EQ(crate.CurShakeTime, left);
}

TEST_F(Breakable, AReloadKeepsTheHitsLeftAndABrokenItemGone) {
    const struct {
        int savedHits;
        bool present;
    } cases[] = {{2, true}, {0, false}};
    for (const auto& k : cases) {
        // Written before the crate exists, as a reload would find it. In the crate's first frame a
        // saved 2 replaces its own 3, and a saved 0 removes it.
        LMapStatus::GetOrCreateStatus<IMObjectBase>("Crate")->Tag = k.savedHits;
        const Ref<BreakItemCtr> crate(Crate(3));
        Runtime::Frame();
        EXPECT_EQ(static_cast<bool>(crate), k.present);
        if (k.present && crate) {
            EXPECT_EQ(crate->HP, k.savedHits);
            // The next case makes a crate of the same name, so this one has to go first, and the
            // frame below completes its removal.
            SceneObject::Destroy(crate->Owner());
        }
        Runtime::Frame();
    }
}

TEST_F(Breakable, AnItemWithoutPiecesIgnoresHits) {
    SceneObject& o = SceneObject::Create("Urn");
    // No FractureMesh is added here, so there is nothing to break into, and the hit costs no HP.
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
    // The layer is not set by the test: the component puts its object there during the first
    // frame.
    EXPECT_EQ(o.Layer(), 13);
    barrel.ExplodeBreak(heroine, {});
    EXPECT_TRUE(barrel.HasBeenBreak);
    ASSERT_NE(Saved("Barrel"), nullptr);
    // Saved by the hit itself, before the frame that removes the barrel.
    EXPECT_TRUE(Saved("Barrel")->IsDead);
    Runtime::Frame();
    EXPECT_EQ(Scene::Find("Barrel"), nullptr);

    // The saved status is found by name, so a new object called Barrel counts as the same barrel
    // and is gone after its first frame.
    SceneObject::Create("Barrel").AddComponent<BreakObject>();
    Runtime::Frame();
    EXPECT_EQ(Scene::Find("Barrel"), nullptr) << "the next load leaves it broken";
}

// With a broken state to show it stays and shows it; a missing state name or animator removes it.
TEST_F(Breakable, AnObjectWithABrokenStateStaysAndShowsIt) {
    // The clips are null because the test needs just the state names.
    const auto states = AnimatorController::FromText(
        R"({"defaultState": "Whole", "states": [{"name": "Whole", "clip": null}, {"name": "Broken", "clip": null}]})",
        "test/Barrel");
    // Each case has its own object name. With a shared one, the broken status saved by the first
    // case would apply to the next barrel as it starts.
    const struct {
        const char* name;
        bool animator;
        const char* state;
        bool stays;
    } cases[] = {
        {"Barrel_1", true, "Broken", true}, {"Barrel_2", true, "", false}, {"Barrel_3", false, "Broken", false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        SceneObject& o = SceneObject::Create(k.name);
        // Stays null in the case without an animator. It is followed further down only where the
        // object stays, and that case has one.
        Animator* a = nullptr;
        if (k.animator) {
            a = &o.AddComponent<Animator>();
            a->SetController(states);
        }
        auto& barrel = o.AddComponent<BreakObject>();
        barrel.BreakAnimationName = k.state;
        Runtime::Frame();
        barrel.ExplodeBreak(heroine, {});
        Runtime::Frame();
        EXPECT_EQ(Scene::Find(k.name) != nullptr, k.stays);
        if (k.stays) {
            EXPECT_TRUE(a->GetCurrentStateInfo().IsName("Broken"));
        }
    }
}

TEST_F(Breakable, AnObjectDropsTheItemsOfItsDropModel) {
    // The chain runs from the barrel's DropModelName to this row, from its PropsID 1 to the Props
    // row, and from there to the Gem prefab written below. MinNum and MaxNum are both 1, which
    // leaves no chance in the count.
    WriteTable("DropModel",
               "ID,ModelName,PropsID,Weight,MaxNum,MinNum,MaxQuality,IsMustDrop\n1,BarrelDrop,1,1,1,1,0,false\n");
    WriteTable("Props",
               "ID,Name,Model,Icon,Type,EquippedPart,SignName,Level,IsAutoPickup\n1,Gem,Gem,gem,Props,Body,,0,false\n");
    WriteContent("Prefabs/Props/Gem.object", R"({"name": "Gem", "children": [{"name": "PropIcon"}]})");
    SceneObject& o = SceneObject::Create("Barrel");
    o.SetPosition({4, 0, 0});
    auto& barrel = o.AddComponent<BreakObject>();
    barrel.DropModelName = "BarrelDrop";
    Runtime::Frame();
    barrel.ExplodeBreak(heroine, {});
    // A reference to the live list, so the last check sees anything the second hit would have
    // added.
    const auto& drops = LMapStatus::CurrentGateState->DropPropsList;
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0]->PropsID, 1);
    // The drop is recorded at the barrel's own position.
    EXPECT_FLOAT_EQ(drops[0]->PositionX, 4);
    // No frame has run since the first hit, so the barrel is still there to be hit, and its broken
    // flag has to stop a second drop.
    barrel.ExplodeBreak(heroine, {});
    EXPECT_EQ(drops.size(), 1u) << "it breaks once";
}

}  // namespace
