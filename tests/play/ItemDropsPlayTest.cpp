// The items that fall out of monsters and chests in the shipped game: every item names a model and an icon that
// exist, the gate load parks its 132 models, and a drop flies up, falls, comes to rest on the ground and shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/PropsRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/io/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderers.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "presentation/PropsModelPoolManager.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"
#include "support/TestWindow.h"
#include "utility/ZkrvResource.h"
#include "world/PropsTrigger.h"

namespace {

using Model::Entity::EProps;
using Model::Logic::LBase;
using Model::Logic::LPlayerStatus;

constexpr int kDropLayer = 18;
constexpr int kGroundMask = 8193;  // level geometry and breakable objects

bool ShowsSomething(const zn::SceneObject& model) {
    for (const zn::Renderer* r : model.GetComponentsInChildren<zn::Renderer>()) {
        if (!r->IsVisible()) continue;
        if (const auto* sprite = dynamic_cast<const zn::SpriteRenderer*>(r); sprite && !sprite->sprite) continue;
        return true;
    }
    return false;
}

class ItemDropsPlay : public ::testing::Test {
protected:
    void SetUp() override {
        zn::Window::RequestResolution(1280, 720, false);
        log.Expect("Materials/");
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        zn::Runtime::Quit();
    }

    zn::test::UserFolder user;
    zn::test::LogWatch log;
};

TEST_F(ItemDropsPlay, EveryItemNamesAModelAndAnIconThatExistAndTheGateParksAllModels) {
    ASSERT_TRUE(zn::test::LoadShippedMainScene());
    std::vector<std::string> models;
    for (const auto& item : LBase::ListAll<EProps>()) {
        SCOPED_TRACE("item " + std::to_string(item.ID));
        EXPECT_TRUE(ZkrvResource::Load<zn::Sprite>("PropsIcon/" + item.Icon)) << item.Icon;
        ASSERT_TRUE(zn::Assets::Exists<zn::SceneObject>("Prefabs/Props/" + item.Model)) << item.Model;
        if (std::find(models.begin(), models.end(), item.Model) == models.end()) models.push_back(item.Model);
    }
    // The generic model is drawn by the icon the drop gives it; the others by their own shapes.
    ASSERT_NE(std::find(models.begin(), models.end(), "PropsModel"), models.end());
    const auto generic = ZkrvResource::Load("Prefabs/Props/PropsModel");
    ASSERT_TRUE(generic);
    const zn::SceneObject* icon = generic->FindChild("PropIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(icon->GetComponent<zn::SpriteRenderer>(), nullptr);

    PropsModelPoolManager::LoadAll();
    ASSERT_EQ(PropsModelPoolManager::gameobjectPool.size(), 12u) << "every pooled template loads";
    size_t copies = 0;
    for (const auto& [name, list] : PropsModelPoolManager::gameobjectPool) {
        SCOPED_TRACE(name);
        copies += list.size();
        ASSERT_FALSE(list.empty());
        const zn::SceneObject& model = *list.front();
        EXPECT_EQ(model.Layer(), kDropLayer);
        const auto* body = model.GetComponent<zn::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->UseGravity);
        EXPECT_FALSE(body->IsKinematic);
        const auto* box = model.GetComponent<zn::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->IsTrigger) << "it must rest on the ground";
        if (name != "PropsModel") {
            EXPECT_FALSE(model.GetComponentsInChildren<zn::MeshRenderer>(true).empty()) << "a shape of its own";
        }
    }
    EXPECT_EQ(copies, 132u);
    // They lie on the ground and walls only: a drop is never held by the body it falls out of.
    EXPECT_TRUE(zn::Physics::GetLayerCollision(kDropLayer, 0));
    EXPECT_TRUE(zn::Physics::GetLayerCollision(kDropLayer, 15));
    EXPECT_FALSE(zn::Physics::GetLayerCollision(kDropLayer, 8));
    EXPECT_FALSE(zn::Physics::GetLayerCollision(kDropLayer, 9));
}

TEST_F(ItemDropsPlay, ADropFliesUpFallsAndRestsOnTheGroundWhereItShows) {
    // A picture to look at: set ZN_SHOT_DIR to keep one of the drops lying by the heroine.
    const char* shots = zn::test::ShotDir();
    if (shots) {
        ASSERT_TRUE(zn::test::OpenTestWindow(1280, 720));
    }
    ASSERT_TRUE(zn::test::LoadShippedMainScene(0));
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek"));
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    ASSERT_TRUE(player);
    // A potion (the icon model), the magic core and a sword (shapes of their own), out of the heroine's hand.
    struct Case {
        int item;
        const char* model;
    } cases[] = {{6, "PropsModel"}, {500, "PropsModel_magiccore"}, {118, "PropsModel_weapon1"}};
    const zn::Vec3 from = player->Position();
    struct Flight {
        zn::Ref<zn::SceneObject> obj;
        float highest;
    };
    std::vector<Flight> drops;
    for (const Case& c : cases) {
        const zn::Ref<zn::SceneObject> made = LPlayerStatus::CreateDropPropsModel(player, c.item, 1, "World");
        ASSERT_TRUE(made) << c.model;
        drops.push_back({made, made->Position().y});
    }
    for (int frame = 0; frame < 300; ++frame) {
        zn::Runtime::Frame();
        for (Flight& d : drops) d.highest = std::max(d.highest, d.obj->Position().y);
    }
    for (size_t i = 0; i < drops.size(); ++i) {
        const zn::SceneObject& model = *drops[i].obj;
        SCOPED_TRACE(cases[i].model);
        EXPECT_TRUE(model.ActiveInHierarchy());
        EXPECT_EQ(model.Parent(), nullptr) << "out of the pool, at the scene's top level";
        EXPECT_GT(drops[i].highest, from.y + 0.25f) << "it flew up first";
        zn::RaycastHit ground;
        const zn::Vec3 at = model.Position();
        ASSERT_TRUE(zn::Physics::Raycast(at + zn::Vec3(0, 1, 0), {0, -1, 0}, ground, 5, kGroundMask, false));
        EXPECT_NEAR(at.y, ground.point.y, 0.05f) << "it lies on the ground";
        const zn::Vec3 v = model.GetComponent<zn::Rigidbody>()->Velocity();
        EXPECT_LT(std::abs(v.y), 0.05f) << "at rest";
        EXPECT_LT(std::abs(at.x - from.x), 4.f) << "near where it fell out";
        EXPECT_TRUE(ShowsSomething(model));
        const PropsTrigger* trigger = model.GetComponent<PropsTrigger>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_EQ(trigger->PropsID, cases[i].item);
    }
    // The icon model carries the potion's own picture.
    const zn::SceneObject* icon = drops[0].obj->FindChild("PropIcon");
    ASSERT_NE(icon, nullptr);
    const auto* sprite = icon->GetComponent<zn::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sprite, ZkrvResource::Load<zn::Sprite>("PropsIcon/potion1"));
    if (shots) {
        // The rest of the shapes beside them, and the heroine a step back so that they show.
        for (int item : {600, 210, 601, 150, 120})
            LPlayerStatus::CreateDropPropsModel(player, item, 1, "SporeQueen_Drop");
        player->SetPosition(player->Position() - zn::Vec3(3.5f, 0, 0));
        zn::Runtime::Frames(240);
        zn::Runtime::Frames(1, true);
        EXPECT_TRUE(zn::test::KeepShot("item_drops.png"));
        zn::Window::Close();
    }
}

}  // namespace
