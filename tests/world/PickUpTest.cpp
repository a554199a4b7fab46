// Items lying in a gate and their card: buying, automatic pick-up, random items, the saved states that keep a
// taken item gone, and the tap, the hold and the sale of the card.
#include <gtest/gtest.h>

#include <memory>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMObjectBase.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/input/TouchManager.h"
#include "characters/CharacterFixture.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "ui/AppUI.h"
#include "ui/pages/PropInfoBoxWindow.h"
#include "ui/pages/TipsBoxWindow.h"
#include "world/ObjStatus.h"
#include "world/PropsTrigger.h"
#include "world/RegisterWorld.h"

using namespace zn;
using namespace zn::test;
using Model::Entity::InputCode;
using Model::Entity::KeyPressType;
using Model::Logic::LMapStatus;
using Model::Logic::TouchManager;

namespace {

constexpr int kHerb = 501, kShopGem = 502, kCoin = 503, kShard = 504;

class PickUp : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        RegisterWorldComponents();
        WriteTable("Props",
                   "ID,Name,Type,SellPrice,AllowSell,IsAutoPickup\n"
                   "501,Herb,Props,99,true,false\n"
                   "502,Gem,Props,50,false,false\n"
                   "503,Coin,Gold,0,false,true\n"
                   "504,Shard,Props,10,true,false\n");
        Floor(-20, 20);
        c = &MakeChar(kHeroine, {0, 0, 0});
        heroine = c->model->RoleStatus;
        auto game = std::make_shared<Model::InstanceModel::IMGame>();
        game->RoleStatusList.push_back(heroine);
        Model::DAL::StatusManager::Instance().GStatus = game;
        auto gate = std::make_shared<Model::Entity::EGate>();
        gate->Name = "Creek";
        LMapStatus::CurrentGate = gate;
        LMapStatus::CurrentGateState = std::make_shared<Model::InstanceModel::IMStage>();
        Runtime::Frame();
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        TouchManager::SetTouch(InputCode::GameInteraction, KeyPressType::None);
        Runtime::Quit();
        CharacterFixture::TearDown();
    }
    PropsTrigger& Item(const char* name, int props, Vec3 at) {
        SceneObject& o = SceneObject::Create(name);
        o.SetPosition(at);
        auto& t = o.AddComponent<PropsTrigger>();
        t.PropsID = props;
        return t;
    }
    static std::shared_ptr<Model::InstanceModel::IMObjectBase> Saved(const std::string& name) {
        if (!LMapStatus::IsHaveObjectStatus(name, true)) return nullptr;
        return LMapStatus::FindObjectStatus<Model::InstanceModel::IMObjectBase>(name, "");
    }
    static void Interact(KeyPressType press) { TouchManager::SetTouch(InputCode::GameInteraction, press); }

    CharCtr* c = nullptr;
    std::shared_ptr<Model::InstanceModel::IMRole> heroine;
};

// A purchase she cannot pay leaves the item, and its object state, as they were; with exactly the price she buys
// it and has nothing left.
TEST_F(PickUp, ARefusedPurchaseLeavesTheItemAndItsStateAndTheExactPriceBuysIt) {
    PropsTrigger& gem = Item("Gem", kShopGem, {5, 0, 0});
    gem.IsItForSale = true;
    gem.SaveStatus = true;
    gem.Owner().AddComponent<ObjStatus>().SaveStatus = true;
    Runtime::Frame();
    heroine->Gold = 49;
    gem.PickProps(true);
    Runtime::Frame();
    ASSERT_FALSE(gem.IsDestroyed());
    EXPECT_DOUBLE_EQ(heroine->Gold, 49);
    EXPECT_EQ(Saved("Gem"), nullptr) << "refused: not recorded as gone";
    EXPECT_EQ(Saved(gem.ObjID()), nullptr);

    heroine->Gold = 50;
    gem.PickProps(true);
    EXPECT_DOUBLE_EQ(heroine->Gold, 0);
    ASSERT_NE(Saved("Gem"), nullptr);
    EXPECT_TRUE(Saved("Gem")->IsTrigger);
    ASSERT_NE(Saved("props_Gem"), nullptr);
    EXPECT_TRUE(Saved("props_Gem")->IsTrigger);
    Runtime::Frame();
    EXPECT_EQ(Scene::Find("Gem"), nullptr);
}

// A saved pick-up that was taken does not come back when the gate is loaded again.
TEST_F(PickUp, ATakenScenePickUpStaysGoneAtTheNextLoad) {
    auto state = LMapStatus::GetOrCreateStatus<Model::InstanceModel::IMObjectBase>("props_Herb");
    state->IsTrigger = true;
    PropsTrigger& herb = Item("Herb", kHerb, {5, 0, 0});
    herb.SaveStatus = true;
    Runtime::Frame();
    EXPECT_EQ(Scene::Find("Herb"), nullptr);
}

TEST_F(PickUp, AnAutomaticPickUpIsTakenWithinItsRangeUpTo1_7AboveHerFeet) {
    const struct {
        Vec3 at;
        bool taken;
    } cases[] = {{{1, 1.6f, 0}, true},   {{1, 1.8f, 0}, false}, {{1, -1.9f, 0}, true},
                 {{1, -2.1f, 0}, false}, {{2.1f, 0, 0}, false}, {{-2, 0, 0}, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.at.x << " " << k.at.y);
        PropsTrigger& coin = Item("Coin", kCoin, k.at);
        Runtime::Frames(2);
        EXPECT_EQ(coin.IsDestroyed(), k.taken);
        if (!coin.IsDestroyed()) SceneObject::Destroy(coin.Owner());
        Runtime::Frame();
    }
}

TEST_F(PickUp, ARandomPickUpDrawsItsItemOnce) {
    PropsTrigger& t = Item("Lucky", 0, {9, 0, 0});
    t.RandomPropsList = {kHerb, kShard};
    const int first = t.Props()->ID;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(t.Props()->ID, first);
    EXPECT_EQ(t.PropsID, first);
}

TEST_F(PickUp, TakingADroppedItemRemovesItsDropRecord) {
    auto& drops = LMapStatus::CurrentGateState->DropPropsList;
    for (const char* name : {"Drop1", "Drop2"}) {
        auto d = std::make_shared<Model::InstanceModel::IMStageProps>();
        d->Name = name;
        d->PropsID = kShard;
        drops.push_back(d);
    }
    Item("Drop2", kShard, {5, 0, 0}).PickProps(false);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0]->Name, "Drop1");
}

// ---- The item card ----

class ItemCard : public PickUp {
protected:
    void SetUp() override {
        PickUp::SetUp();
        SceneObject& ui = SceneObject::Create("UI");
        ui.AddComponent<AppUI>();
        box = &SceneObject::Create("PropInfoBox", &ui).AddComponent<PropInfoBoxWindow>();
        SceneObject::Create("TipsBox", &ui).AddComponent<TipsBoxWindow>();
        Runtime::Frame();
    }
    // Holds the input for `seconds`, then lets go.
    void HoldFor(float seconds) {
        Interact(KeyPressType::Press);
        Runtime::Frames(static_cast<int>(seconds * 60));
        Interact(KeyPressType::Up);
        Runtime::Frame();
        Interact(KeyPressType::None);
        Runtime::Frame();
    }
    PropInfoBoxWindow* box = nullptr;
};

// A hold of more than 1.3 s sells a sellable item for a fifth of its price, rounded down; a shop item or one that
// cannot be sold stays, and is not recorded as taken.
TEST_F(ItemCard, AHoldSellsForAFifthAndOnlyASaleRecordsTheItemGone) {
    const struct {
        int props;
        bool forSale;
        double goldAfter;
        bool sold;
    } cases[] = {{kHerb, false, 119, true}, {kShopGem, true, 100, false}, {kShopGem, false, 100, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.props);
        heroine->Gold = 100;
        PropsTrigger& t = Item("Thing", k.props, {0.3f, 0, 0});
        t.IsItForSale = k.forSale;
        t.SaveStatus = true;
        Runtime::Frame();
        box->ShowProps(&t.Owner(), k.props);
        HoldFor(1.4f);
        EXPECT_DOUBLE_EQ(heroine->Gold, k.goldAfter);
        EXPECT_EQ(t.IsDestroyed(), k.sold);
        const auto saved = Saved(t.ObjID());
        EXPECT_EQ(saved && saved->IsTrigger, k.sold);
        box->Hide();
        if (!t.IsDestroyed()) SceneObject::Destroy(t.Owner());
        LMapStatus::CurrentGateState->ObjectStatusList.clear();
        Runtime::Frame();
    }
}

TEST_F(ItemCard, ATapTakesTheItemAndAHoldThatEndsEarlyDoesNothing) {
    heroine->Gold = 0;
    PropsTrigger& herb = Item("Herb", kHerb, {0.3f, 0, 0});
    Runtime::Frame();
    box->ShowProps(&herb.Owner(), kHerb);
    HoldFor(0.8f);
    EXPECT_FALSE(herb.IsDestroyed()) << "released between 0.3 and 1.3 s";
    HoldFor(0.1f);
    EXPECT_TRUE(herb.IsDestroyed()) << "a tap";
    EXPECT_DOUBLE_EQ(heroine->Gold, 0);
}

// After a sale the input may still be held when the next item comes into reach: that item waits for a hold of its
// own, and letting go is no tap.
TEST_F(ItemCard, ANewItemUnderAHeldInputNeedsAHoldOfItsOwn) {
    heroine->Gold = 0;
    PropsTrigger& first = Item("First", kHerb, {0.3f, 0, 0});
    PropsTrigger& second = Item("Second", kShard, {0.4f, 0, 0});
    Runtime::Frame();
    box->ShowProps(&first.Owner(), kHerb);
    Interact(KeyPressType::Press);
    Runtime::Frames(84);
    ASSERT_TRUE(first.IsDestroyed());
    box->ShowProps(&second.Owner(), kShard);
    EXPECT_FLOAT_EQ(box->pressTime, 0.3f);
    Runtime::Frames(3);
    EXPECT_FALSE(second.IsDestroyed()) << "not sold at once";
    Interact(KeyPressType::Up);
    Runtime::Frame();
    EXPECT_FALSE(second.IsDestroyed()) << "letting go is no tap";
    EXPECT_DOUBLE_EQ(heroine->Gold, 19);
}

TEST_F(ItemCard, TheCardStaysOnTheScreenAndWithin200OfItsItem) {
    const struct { float item, card; } cases[] = {{-100, 100}, {100, 250}, {960, 960}, {1800, 1670}, {2000, 1800}};
    for (const auto& k : cases) EXPECT_FLOAT_EQ(PropInfoBoxWindow::CardX(k.item), k.card) << k.item;
}

}  // namespace
