// The two gates of the road as shipped: Silent_Creek and StarRiver town. Their rows load and join the gates to
// each other, their scenes load and hold what the rows and the loader name, and there is ground under every
// point that the rules put the heroine at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Model/DAL/DBase.h"
#include "Model/DAL/DStorage.h"
#include "Model/Entity/EventRecords.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/StoryRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/data/OneParamet.h"
#include "app/RegisterGame.h"
#include "characters/CharacterComponents.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Enum.h"
#include "engine/core/Paths.h"
#include "engine/io/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Lighting.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "presentation/RegisterPresentation.h"
#include "support/LogWatch.h"
#include "utility/Utility.h"
#include "world/GateController.h"
#include "world/RegisterWorld.h"
#include "world/SceneTriggers.h"

namespace {

using namespace Model::Entity;
using Model::Logic::LBase;
using Model::Logic::LObjectIndex;

const std::filesystem::path kContent = std::filesystem::path(ZN_SOURCE_DIR) / "content";
constexpr int kGroundMask = 1;         // layer 0
constexpr int kCameraMask = 0x400001;  // what the gameplay camera looks for: layers 0 and 22
constexpr int kPlayerLayer = 8;
constexpr int kWallLayer = 15;

struct Gate {
    const char* name;
    int id;
    const char* other;                 // the gate its far end leads to
    std::vector<zn::Vec3> rulePoints;  // where the rules put her, beside the origin and her born point
};

const Gate kGates[] = {
    {"Silent_Creek", 1, "StarRiver town", {}},
    // The restart comes down over the east street; a new play-through wakes on the west quay.
    {"StarRiver town", 43, "Silent_Creek", {{10.95f, 30.77f, 0}, {-45.232f, -0.466f, 0}}},
};

class SampleGates : public ::testing::Test {
protected:
    void SetUp() override {
        Model::DAL::DStorage::SetContentRoot(kContent);
        zn::Paths::SetContent(kContent.string());
        zn::Assets::ClearCache();
        LObjectIndex::InitAllIndex();
        zn::RegisterEngineComponents();
        RegisterWorldComponents();
        RegisterCharacterComponents();
        RegisterPresentationComponents();
        // The rest of the game's components: the scenes carry world labels and the lair's queen her parts.
        RegisterGameComponents();
    }

    static std::shared_ptr<EGate> Row(const std::string& name) {
        auto rows = LBase::ListAll<EGate>();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].Name == name) return rows.Shared(i);
        return nullptr;
    }
    // The gate events of the gate's far-end trigger, which must hold one WarpGate event.
    static std::vector<std::shared_ptr<EGateGameEvent>> WarpEvents(int gateID) {
        std::vector<std::shared_ptr<EGateGameEvent>> out;
        for (const auto& row : LObjectIndex::ListGateObjByGateID(gateID)) {
            if (row->Type != GateObjectType::NormalTriger) continue;
            for (const auto& e : LObjectIndex::ListGateGameEventByTypeAndOwnerID(GateModelType::GateObj, row->ID))
                if (e->EventName == GameEventType::WarpGate) out.push_back(e);
        }
        return out;
    }
    static zn::Vec3 Target(const EGateGameEvent& e) {
        return Model::Logic::ParamAs<zn::Vec3>(
            Model::Logic::OneParamet::GetParametValue(e.Paramet2, "vector3", zn::Vec3(0)));
    }

    zn::test::LogWatch log;
};

// The solid ground of layer 0 that a point stands over: the point itself is in no solid, and straight below it,
// within a fall the heroine survives, there is a floor.
::testing::AssertionResult GroundUnder(zn::Vec3 p) {
    for (zn::Collider* c : zn::Physics::OverlapBox(p + zn::Vec3(0, 0.5f, 0), zn::Vec3(0.2f, 0.45f, 0.2f),
                                                   zn::Quat(1, 0, 0, 0), zn::Physics::kAllLayers, false))
        return ::testing::AssertionFailure() << "inside " << c->Owner().Name();
    zn::RaycastHit hit;
    if (!zn::Physics::Raycast(p + zn::Vec3(0, 0.05f, 0), {0, -1, 0}, hit, 40, kGroundMask, false))
        return ::testing::AssertionFailure() << "no ground within 40 below";
    return ::testing::AssertionSuccess() << "ground " << hit.distance << " below";
}

}  // namespace

// The two gate rows: ids and names the code and the other tables use, joined to each other, and each with its
// born point, a far-end trigger whose event warps her to the other gate, and cells the mount reads as integers
// filled in.
TEST_F(SampleGates, TheRowsJoinTheGatesAndEveryRowTheMountReadsIsComplete) {
    for (const Gate& g : kGates) {
        SCOPED_TRACE(g.name);
        auto gate = Row(g.name);
        ASSERT_TRUE(gate);
        EXPECT_EQ(gate->ID, g.id);
        EXPECT_FALSE(gate->IsMagicZintel);
        auto other = Row(g.other);
        ASSERT_TRUE(other);
        const auto reach = gate->GetCanGoGateIDs();
        EXPECT_NE(std::find(reach.begin(), reach.end(), other->ID), reach.end());
        EXPECT_TRUE(zn::Assets::Exists<zn::AudioClip>("SoundClips/BackGroundMusic/" + gate->BackgroundMusic))
            << gate->BackgroundMusic;

        int born = 0;
        std::set<std::string> names;
        for (const auto& row : LObjectIndex::ListGateObjByGateID(g.id)) {
            EXPECT_TRUE(names.insert(row->Name).second) << "two rows name " << row->Name;
            switch (row->Type) {
                case GateObjectType::PlayerBorn:
                    ++born;
                    EXPECT_EQ(row->Paramet1, "Zirireve");
                    EXPECT_TRUE(LObjectIndex::GetRoleByRoleName(row->Paramet1));
                    break;
                case GateObjectType::NormalTriger:
                    EXPECT_EQ(row->Paramet1, "Player");
                    EXPECT_EQ(Utility::ToInt(row->Paramet2), kPlayerLayer);
                    EXPECT_GE(Utility::ToInt(row->Paramet3), 1);
                    break;
                case GateObjectType::TipsTrigger:
                    EXPECT_GT(Utility::ToFloat(row->Paramet1), 0) << row->Name;
                    EXPECT_TRUE(LBase::Get<ETips>(Utility::ToInt(row->Paramet2))) << row->Name;
                    break;
                case GateObjectType::ObjStatus:
                    EXPECT_FALSE(
                        LObjectIndex::ListGateGameConditionByTypeAndOwnerID(GateModelType::GateObj, row->ID).empty())
                        << row->Name << " has no condition to show it by";
                    break;
                case GateObjectType::Door:
                    EXPECT_NO_THROW((void)Utility::ToInt(row->Paramet3)) << row->Name;
                    EXPECT_NO_THROW((void)Utility::ToInt(row->Paramet4)) << row->Name;
                    break;
                default:
                    break;
            }
        }
        EXPECT_EQ(born, 1);

        // Other warps may lead elsewhere (the creek's way down to the lair); one leads to the other sample gate.
        std::vector<std::shared_ptr<EGateGameEvent>> warps;
        for (const auto& e : WarpEvents(g.id))
            if (Utility::ToInt(e->Paramet1) == other->ID) warps.push_back(e);
        ASSERT_EQ(warps.size(), 1u);
        EXPECT_NE(Target(*warps[0]), zn::Vec3(0)) << "a zero target would leave her at the other gate's born point";
        // No warp motion: the warp goes at once, not on a clip event.
        EXPECT_FALSE(Utility::ToBool(warps[0]->Paramet3));
    }
    EXPECT_TRUE(log.Unexpected().empty());
}

// Each scene: the gate root holds the controller named like its row, "Art" and the two pool holders; every row's
// object stands once under the controller; nothing loads a neighbour; both ends stop the camera; the art brings
// its own sky and carries no component that the camera would copy.
TEST_F(SampleGates, EachSceneHoldsWhatItsRowsAndTheLoaderName) {
    for (const Gate& g : kGates) {
        SCOPED_TRACE(g.name);
        ASSERT_TRUE(zn::Scene::LoadNow(g.name));
        zn::SceneObject* controller = zn::Scene::Find(g.name);
        ASSERT_NE(controller, nullptr);
        EXPECT_NE(controller->GetComponent<GateController>(), nullptr);
        zn::SceneObject* root = controller->Parent();
        ASSERT_NE(root, nullptr);
        for (const char* child : {"Art", "CharResourcePool", "EffectResourcePool"})
            EXPECT_NE(root->FindChild(child), nullptr) << child;
        zn::SceneObject* art = root->FindChild("Art");
        ASSERT_NE(art, nullptr);
        EXPECT_TRUE(art->GetComponents<zn::Component>().empty());
        EXPECT_FALSE(zn::Scene::FindComponents<zn::Atmosphere>().empty());

        std::vector<std::string> under;
        const auto walk = [&](const auto& self, const zn::SceneObject& o) -> void {
            for (const zn::SceneObject* c : o.Children()) {
                under.push_back(c->Name());
                self(self, *c);
            }
        };
        walk(walk, *controller);
        for (const auto& row : LObjectIndex::ListGateObjByGateID(g.id))
            EXPECT_EQ(std::count(under.begin(), under.end(), row->Name), 1) << row->Name;
        EXPECT_EQ(std::count(under.begin(), under.end(), "GateAreaTrigger"), 0);

        // The character pool takes its templates from the holder, by role name: the heroine's among them.
        zn::SceneObject* pool = root->FindChild("CharResourcePool");
        ASSERT_NE(pool, nullptr);
        EXPECT_FALSE(pool->ActiveSelf()) << "a live template would play before it is pooled";
        for (const auto& row : LObjectIndex::ListGateObjByGateID(g.id))
            if (row->Type == GateObjectType::PlayerBorn) {
                zn::SceneObject* hero = pool->FindChild(row->Paramet1);
                ASSERT_NE(hero, nullptr) << row->Paramet1;
                EXPECT_NE(hero->GetComponent<zn::Rigidbody>(), nullptr);
            }

        // A door steps through the states "Step_0" to "Step_<last>" by its int "StepNum".
        for (const auto& row : LObjectIndex::ListGateObjByGateID(g.id)) {
            if (row->Type != GateObjectType::Door) continue;
            zn::SceneObject* door = controller->FindChild(row->Name);
            ASSERT_NE(door, nullptr) << row->Name;
            auto* animator = door->GetComponent<zn::Animator>();
            ASSERT_NE(animator, nullptr) << row->Name;
            EXPECT_TRUE(animator->HasParameter(zn::Animator::StringToHash("StepNum")));
            for (int step = 0; step <= Utility::ToInt(row->Paramet4); ++step)
                EXPECT_TRUE(animator->HasState(zn::Animator::StringToHash("Step_" + std::to_string(step))))
                    << row->Name << " step " << step;
        }
        for (const char* tag : {"CameraBlockXStopLeft", "CameraBlockXStopRight"})
            EXPECT_FALSE(zn::Scene::FindAllWithTag(tag).empty()) << tag;
    }
    EXPECT_TRUE(log.Unexpected().empty());
}

// Ground under the origin (where a fall below the world brings her), her born point, the points the rules send
// her to and the targets of the warps that arrive here. Floors are on layer 0 at z 0 and walls on their layer.
TEST_F(SampleGates, GroundLiesUnderEveryPointSheIsSentTo) {
    for (const Gate& g : kGates) {
        SCOPED_TRACE(g.name);
        ASSERT_TRUE(zn::Scene::LoadNow(g.name));
        std::vector<zn::Vec3> points = g.rulePoints;
        points.push_back(zn::Vec3(0));
        zn::SceneObject* born = zn::Scene::Find("PlayerBorn");
        ASSERT_NE(born, nullptr);
        points.push_back(born->Position());
        for (const Gate& from : kGates)
            if (from.id != g.id)
                for (const auto& e : WarpEvents(from.id))
                    if (Utility::ToInt(e->Paramet1) == g.id) points.push_back(Target(*e));
        for (const zn::Vec3& p : points) EXPECT_TRUE(GroundUnder(p)) << p.x << ", " << p.y;

        zn::SceneObject* art = zn::Scene::Find("Art");
        ASSERT_NE(art, nullptr);
        int floors = 0;
        for (const char* group : {"Ground", "Walls"}) {
            zn::SceneObject* holder = art->FindChild(group);
            ASSERT_NE(holder, nullptr) << group;
            for (zn::SceneObject* o : holder->Children()) {
                if (!o->GetComponent<zn::BoxCollider>()) continue;
                EXPECT_EQ(o->Layer(), std::string(group) == "Ground" ? 0 : kWallLayer) << o->Name();
                EXPECT_FLOAT_EQ(o->Position().z, 0) << o->Name();
                floors += std::string(group) == "Ground";
            }
        }
        EXPECT_GE(floors, 5);
    }
    EXPECT_TRUE(log.Unexpected().empty());
}

// The camera stops work at whatever distance the camera stands: its short look forward along +z, from any depth
// between 5 and 40 units in front of the play plane and any height of play, meets a stop beyond both ends.
TEST_F(SampleGates, TheCameraMeetsAStopBeyondBothEndsAtAnyDistance) {
    for (const Gate& g : kGates) {
        SCOPED_TRACE(g.name);
        ASSERT_TRUE(zn::Scene::LoadNow(g.name));
        float left = 1e9f, right = -1e9f;  // the inner edges of the two stops
        for (zn::SceneObject* o : zn::Scene::FindAllWithTag("CameraBlockXStopRight"))
            left = std::min(left, o->Position().x + 0.5f * o->LocalScale().x);
        for (zn::SceneObject* o : zn::Scene::FindAllWithTag("CameraBlockXStopLeft"))
            right = std::max(right, o->Position().x - 0.5f * o->LocalScale().x);
        ASSERT_LT(left, right);
        for (float z = -40; z <= -5; z += 0.25f)
            for (float y : {-2.f, 3.f, 12.f}) {
                for (const auto& [x, tag] :
                     {std::pair{left - 1, "CameraBlockXStopRight"}, std::pair{right + 1, "CameraBlockXStopLeft"}}) {
                    const auto hits = zn::Physics::RaycastAll({x, y, z}, {0, 0, 1}, 2.5f, kCameraMask, false);
                    ASSERT_FALSE(hits.empty()) << tag << " missed at z " << z << " y " << y;
                    EXPECT_EQ(hits[0].object->Tag(), tag);
                }
                // Between the stops the look meets nothing, so the camera follows her freely.
                EXPECT_TRUE(
                    zn::Physics::RaycastAll({(left + right) / 2, y, z}, {0, 0, 1}, 2.5f, kCameraMask, false).empty())
                    << "at z " << z;
            }
    }
    EXPECT_TRUE(log.Unexpected().empty());
}

// Every sound the gate events play names its clip where the sound handler looks (the second parameter, under
// "SoundClips/Scene/"), and the clip ships; the elder's task is offered by its own condition, read where a task is
// received, not under the dialogue choice, whose conditions nothing reads before the choice runs.
TEST_F(SampleGates, EventSoundsShipAndTaskConditionsSitWhereTheyAreRead) {
    int sounds = 0;
    const auto events = LBase::ListAll<EGateGameEvent>();
    for (size_t i = 0; i < events.size(); ++i) {
        const EGateGameEvent& e = events[i];
        if (e.EventName != GameEventType::PlaySoundEffect) continue;
        ++sounds;
        EXPECT_FALSE(e.Paramet2.empty()) << "event " << e.ID << " names no sound";
        EXPECT_TRUE(zn::Assets::Exists<zn::AudioClip>("SoundClips/Scene/" + e.Paramet2)) << e.Paramet2;
    }
    EXPECT_GE(sounds, 2);
    EXPECT_TRUE(LObjectIndex::ListGateGameConditionByTypeAndOwnerID(GateModelType::DramaItem, 1).empty());
    auto task = LBase::Get<ETask>(1);
    ASSERT_TRUE(task);
    ASSERT_EQ(task->ConditionList().size(), 1u);
    EXPECT_EQ(task->ConditionList()[0]->SystemVariable, SystemParams::ReceivedTask);
    EXPECT_TRUE(log.Unexpected().empty());
}

// Every kind of gate object stands somewhere in the sample world: some gate has a row of it, and every row's object
// stands under the controller of its gate's scene, so that mounting it is met in play.
TEST_F(SampleGates, EveryGateObjectKindHasARowAndEveryRowItsObject) {
    std::set<GateObjectType> kinds;
    for (const auto& gate : LBase::ListAll<EGate>()) {
        SCOPED_TRACE(gate.Name);
        const auto rows = LObjectIndex::ListGateObjByGateID(gate.ID);
        if (rows.empty()) continue;
        ASSERT_TRUE(zn::Scene::LoadNow(gate.Name));
        zn::SceneObject* controller = zn::Scene::Find(gate.Name);
        ASSERT_NE(controller, nullptr);
        std::set<std::string> names;
        std::function<void(zn::SceneObject&)> walk = [&](zn::SceneObject& o) {
            names.insert(o.Name());
            for (zn::SceneObject* c : o.Children()) walk(*c);
        };
        walk(*controller);
        for (const auto& row : rows) {
            kinds.insert(row->Type);
            EXPECT_TRUE(names.contains(row->Name))
                << row->Name << " (" << zn::EnumName(row->Type) << ") stands nowhere";
        }
    }
    for (const auto& member : zn::InfoOf<GateObjectType>().Members()) {
        if (static_cast<GateObjectType>(member.value) == GateObjectType::None) continue;
        EXPECT_TRUE(kinds.contains(static_cast<GateObjectType>(member.value))) << "no row of " << member.name;
    }
}

// No fall without end: along every gate between its camera stops, a fall anywhere lands on ground, or a fall
// trigger puts her back on the ground. (The road to the hollow lays its sections at run time and is left to its own
// tests.)
TEST_F(SampleGates, EveryFallInAGateLandsOnGroundOrIsCaught) {
    for (const auto& gate : LBase::ListAll<EGate>()) {
        if (!gate.DisableRandomMap) continue;
        SCOPED_TRACE(gate.Name);
        ASSERT_TRUE(zn::Scene::LoadNow(gate.Name));
        float left = 1e9f, right = -1e9f;
        for (zn::SceneObject* o : zn::Scene::FindAllWithTag("CameraBlockXStopRight"))
            left = std::min(left, o->Position().x + 0.5f * o->LocalScale().x);
        for (zn::SceneObject* o : zn::Scene::FindAllWithTag("CameraBlockXStopLeft"))
            right = std::max(right, o->Position().x - 0.5f * o->LocalScale().x);
        ASSERT_LT(left, right);
        std::vector<std::pair<float, float>> caught;  // the x spans of the fall triggers
        for (TransformTrigger* t : zn::Scene::FindComponents<TransformTrigger>())
            if (auto* box = t->Owner().GetComponent<zn::BoxCollider>())
                caught.emplace_back(box->WorldCenter().x - box->WorldHalfSize().x,
                                    box->WorldCenter().x + box->WorldHalfSize().x);
        std::vector<float> holes;
        for (float x = left + 0.5f; x < right - 0.5f; x += 0.25f) {
            if (zn::Physics::Raycast({x, 60, 0}, {0, -1, 0}, 320, kGroundMask, false)) continue;
            if (std::any_of(caught.begin(), caught.end(), [x](auto s) { return x >= s.first && x <= s.second; }))
                continue;
            holes.push_back(x);
        }
        EXPECT_TRUE(holes.empty()) << "no ground under x " << (holes.empty() ? 0 : holes.front()) << " .. "
                                   << (holes.empty() ? 0 : holes.back()) << " (" << holes.size() << " columns)";
    }
    EXPECT_TRUE(log.Unexpected().empty());
}
