// Items lying in a gate and their card: buying, automatic pick-up, random items, a chip shown at her upgrade
// level, the saved states that keep a taken item gone, and the tap, the hold, the hold bar, the sale offer and the
// not-enough note of the card.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "ui/PagesWindow.h"
#include "ui/SignalObjectManager.h"
#include "ui/pages/BattlePanels.h"
#include "ui/pages/Page_BattleUI.h"
#include "ui/pages/PropInfoBoxWindow.h"
#include "ui/pages/TipsBoxWindow.h"
#include "world/GateController.h"
#include "world/GateMapMarkCtr.h"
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

constexpr int kHerb = 501, kShopGem = 502, kCoin = 503, kShard = 504, kChip1 = 505, kChip2 = 506, kKnife = 507;

class PickUp : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        RegisterWorldComponents();
        WriteTable("Props",
                   "ID,Name,Type,SellPrice,AllowSell,IsAutoPickup,SignName,Level,EquippedPart\n"
                   "501,Herb,Props,99,true,false,,1,0\n"
                   "502,Gem,Props,50,false,false,,1,0\n"
                   "503,Coin,Gold,0,false,true,,1,0\n"
                   "504,Shard,Props,10,true,false,,1,0\n"
                   "505,Chip,Equipment,120,true,false,Chip_Power,1,MChip\n"
                   "506,Chip,Equipment,200,true,false,Chip_Power,2,MChip\n"
                   "507,Knife,OtherWeapon,80,true,false,Knife_Throw,1,0\n");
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
    // Taken, sold or removed: the pick-up has left the gate, or leaves it at the end of the frame.
    static bool Gone(const Ref<PropsTrigger>& t) { return !t || t->IsDestroyed(); }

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
        const Ref<PropsTrigger> coin = Item("Coin", kCoin, k.at);
        Runtime::Frames(2);
        EXPECT_EQ(Gone(coin), k.taken);
        if (!Gone(coin)) SceneObject::Destroy(coin->Owner());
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

// An item whose row is missing is neither taken nor recorded: its object status stays unwritten.
TEST_F(PickUp, AnItemWithoutARowIsNeitherTakenNorRecorded) {
    PropsTrigger& lost = Item("Lost", 9999, {5, 0, 0});
    lost.SaveStatus = true;
    lost.Owner().AddComponent<ObjStatus>().SaveStatus = true;
    Runtime::Frame();
    lost.PickProps(false);
    Runtime::Frame();
    EXPECT_FALSE(lost.IsDestroyed());
    EXPECT_EQ(Saved("Lost"), nullptr);
    EXPECT_EQ(Saved("props_Lost"), nullptr);
}

// A dropped chip turns into the row of the level she has upgraded that chip family to, and that is the item
// she gets; without an upgrade of the family it stays as dropped.
TEST_F(PickUp, ADroppedChipShowsAndGivesTheLevelSheHasUpgradedItTo) {
    for (const bool upgraded : {true, false}) {
        SCOPED_TRACE(upgraded);
        heroine->EquipmentUpgradeList.clear();
        auto upgrade = std::make_shared<Model::InstanceModel::IMRoleEquipmentUpgrade>();
        upgrade->PropsSignal = upgraded ? "Chip_Power" : "Chip_Other";
        upgrade->Level = 2;
        heroine->EquipmentUpgradeList.push_back(upgrade);
        PropsTrigger& chip = Item("Chip", kChip1, {9, 0, 0});
        Runtime::Frames(2);
        const int shown = upgraded ? kChip2 : kChip1;
        EXPECT_EQ(chip.Props()->ID, shown);
        EXPECT_EQ(chip.PropsID, shown);
        SceneObject::Destroy(chip.Owner());
        Runtime::Frame();
    }
}

// Taking an item runs the pick-up events of its row once, in the order the table lists them; a shop item keeps
// its price tag, any other item hides it.
TEST_F(PickUp, TakingAnItemRunsItsPickUpEventsOnceAndOnlyAShopItemShowsItsPrice) {
    constexpr const char* kRan = "执行游戏事件出错:ChoosableRewards ";
    log.Expect(kRan);
    WriteTable("GameEvent",
               "ID,Type,OwnerID,IndexID,EventName,Paramet1\n"
               "1,GetProps,504,2,ChoosableRewards,first\n"
               "2,GetProps,504,1,ChoosableRewards,second\n"
               "3,GetProps,501,1,ChoosableRewards,herb\n");
    PropsTrigger& shard = Item("Shard", kShard, {5, 0, 0});
    SceneObject& tag = SceneObject::Create("StoreUI", &shard.Owner());
    PropsTrigger& gem = Item("Gem", kShopGem, {7, 0, 0});
    gem.IsItForSale = true;
    SceneObject& gemTag = SceneObject::Create("StoreUI", &gem.Owner());
    SceneObject::Create("DiamonText", &gemTag).AddComponent<zn::Text>();
    Runtime::Frames(2);
    EXPECT_FALSE(tag.ActiveSelf());
    EXPECT_TRUE(gemTag.ActiveSelf());
    EXPECT_EQ(gemTag.FindChild("DiamonText")->GetComponent<zn::Text>()->text, "50");

    shard.PickProps(false);
    Runtime::Frames(2);
    std::vector<std::string> ran;
    const std::string head = kRan;
    for (const auto& line : log.Lines())
        if (line.starts_with(head)) ran.push_back(line.substr(head.size(), line.find(' ', head.size()) - head.size()));
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

// The gate map keeps a record of the items lying about, except those that pick themselves up and those that a
// conditional-object row keeps off while its conditions fail.
TEST_F(PickUp, TheMapRecordsAnItemUnlessItPicksItselfUpOrItsConditionsFail) {
    WriteTable("GateObject", "ID,GateID,Name,Type\n30,1,Guarded,ObjStatus\n");
    WriteTable("GateGameCondition",
               "ID,Type,OwnerID,SystemVariable,CompareType,TargetValue\n1,GateObj,30,PlayerGold,GreaterAndEqual,100\n");
    const struct {
        const char* name;
        int props;
        double gold;
        bool recorded;
    } cases[] = {{"Plain", kHerb, 0, true},
                 {"Coin", kCoin, 0, false},
                 {"Guarded", kHerb, 0, false},
                 {"Guarded", kHerb, 100, true}};
    GateMapMarkCtr& marks = *GateMapMarkCtr::GetInstance();
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.name << " " << k.gold);
        heroine->Gold = k.gold;
        marks.canPickUpProps.clear();
        PropsTrigger& t = Item(k.name, k.props, {15, 5, 0});
        Runtime::Frame();
        ASSERT_FALSE(t.IsDestroyed());
        EXPECT_EQ(marks.canPickUpProps.size(), k.recorded ? 1u : 0u);
        SceneObject::Destroy(t.Owner());
        Runtime::Frame();
    }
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
        SceneObject& tipsObject = SceneObject::Create("TipsBox", &ui);
        tips = &tipsObject.AddComponent<TipsBoxWindow>();
        tips->TipsContent = &SceneObject::Create("Content", &tipsObject).AddComponent<zn::Text>();
        tips->OtherTipsContent = &SceneObject::Create("OtherContent", &tipsObject).AddComponent<zn::Text>();
        // The hold bar stands on the battle page.
        SceneObject& page = SceneObject::Create("Page_BattleUI", &ui);
        SceneObject& barObject = SceneObject::Create("SplitPropsProcess", &page);
        bar = &barObject.AddComponent<Control_SplitPropsProcess>();
        bar->ProssImage = &SceneObject::Create("Fill", &barObject).AddComponent<zn::Image>();
        barObject.SetActive(false);
        page.AddComponent<Page_BattleUI>().SplitPropsProcess = bar;
        // The page stack and its holder, which has none of the pages that take chips and side weapons.
        SceneObject::Create("PagesWindow", &ui).AddComponent<PagesWindow>();
        SceneObject::Create("SignalObjectManager", &ui).AddComponent<SignalObjectManager>();
        Runtime::Frame();
    }
    bool BarShown() const { return bar->Owner().ActiveSelf(); }
    std::string SecondLine() const {
        const zn::Text* other = tips->OtherTipsContent.Get();
        return other->Owner().ActiveSelf() ? other->text : "";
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
    TipsBoxWindow* tips = nullptr;
    Control_SplitPropsProcess* bar = nullptr;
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
        const Ref<PropsTrigger> t = Item("Thing", k.props, {0.3f, 0, 0});
        t->IsItForSale = k.forSale;
        t->SaveStatus = true;
        const std::string id = t->ObjID();
        Runtime::Frame();
        box->ShowProps(&t->Owner(), k.props);
        HoldFor(1.4f);
        EXPECT_DOUBLE_EQ(heroine->Gold, k.goldAfter);
        EXPECT_EQ(Gone(t), k.sold);
        const auto saved = Saved(id);
        EXPECT_EQ(saved && saved->IsTrigger, k.sold);
        box->Hide();
        if (!Gone(t)) SceneObject::Destroy(t->Owner());
        LMapStatus::CurrentGateState->ObjectStatusList.clear();
        Runtime::Frame();
    }
}

TEST_F(ItemCard, ATapTakesTheItemAndAHoldThatEndsEarlyDoesNothing) {
    heroine->Gold = 0;
    const Ref<PropsTrigger> herb = Item("Herb", kHerb, {0.3f, 0, 0});
    Runtime::Frame();
    box->ShowProps(&herb->Owner(), kHerb);
    HoldFor(0.8f);
    EXPECT_FALSE(Gone(herb)) << "released between 0.3 and 1.3 s";
    HoldFor(0.1f);
    EXPECT_TRUE(Gone(herb)) << "a tap";
    EXPECT_DOUBLE_EQ(heroine->Gold, 0);
}

// After a sale the input may still be held when the next item comes into reach: that item waits for a hold of its
// own, and letting go is no tap.
TEST_F(ItemCard, ANewItemUnderAHeldInputNeedsAHoldOfItsOwn) {
    heroine->Gold = 0;
    const Ref<PropsTrigger> first = Item("First", kHerb, {0.3f, 0, 0});
    const Ref<PropsTrigger> second = Item("Second", kShard, {0.4f, 0, 0});
    Runtime::Frame();
    box->ShowProps(&first->Owner(), kHerb);
    Interact(KeyPressType::Press);
    Runtime::Frames(84);
    ASSERT_TRUE(Gone(first));
    box->ShowProps(&second->Owner(), kShard);
    EXPECT_FLOAT_EQ(box->pressTime, 0.3f);
    Runtime::Frames(3);
    EXPECT_FALSE(Gone(second)) << "not sold at once";
    Interact(KeyPressType::Up);
    Runtime::Frame();
    EXPECT_FALSE(Gone(second)) << "letting go is no tap";
    EXPECT_DOUBLE_EQ(heroine->Gold, 19);
}

// The bar comes up at 0.3 s of holding and drains towards the sale; an item that cannot be sold here gets none.
TEST_F(ItemCard, TheHoldBarShowsFrom0_3sOnlyForAnItemThatCanBeSold) {
    const struct {
        int props;
        bool forSale;
        bool bar;
    } cases[] = {{kHerb, false, true}, {kHerb, true, false}, {kShopGem, false, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.props << (k.forSale ? " for sale" : ""));
        heroine->Gold = 0;
        const Ref<PropsTrigger> t = Item("Thing", k.props, {0.3f, 0, 0});
        t->IsItForSale = k.forSale;
        Runtime::Frame();
        box->ShowProps(&t->Owner(), k.props);
        Interact(KeyPressType::Press);
        Runtime::Frames(15);
        EXPECT_FALSE(BarShown()) << "0.25 s";
        Runtime::Frames(9);
        EXPECT_EQ(BarShown(), k.bar) << "0.4 s";
        Runtime::Frames(30);
        EXPECT_EQ(BarShown(), k.bar) << "0.9 s";
        if (k.bar) {
            EXPECT_NEAR(bar->ProssImage->FillAmount(), 0.7f / 1.3f, 0.03f) << "draining";
            Runtime::Frames(30);
            EXPECT_TRUE(Gone(t)) << "sold";
            EXPECT_FALSE(BarShown());
        }
        Interact(KeyPressType::Up);
        Runtime::Frame();
        Interact(KeyPressType::None);
        Runtime::Frame();
        EXPECT_EQ(Gone(t), k.bar) << "a long hold is no tap";
        box->Hide();
        if (!Gone(t)) SceneObject::Destroy(t->Owner());
        Runtime::Frame();
    }
}

// The tip's second line offers the sale, with a fifth of the price, only where a hold would sell.
TEST_F(ItemCard, TheTipOffersTheSaleOnlyWhereAHoldSells) {
    const struct {
        int props;
        bool forSale;
        const char* line;
    } cases[] = {
        {kHerb, false, "ui_12964 +19"}, {kShard, false, "ui_12964 +2"}, {kHerb, true, ""}, {kShopGem, false, ""}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.props);
        PropsTrigger& t = Item("Thing", k.props, {0.3f, 0, 0});
        t.IsItForSale = k.forSale;
        Runtime::Frame();
        box->ShowProps(&t.Owner(), k.props);
        EXPECT_EQ(SecondLine(), k.line);
        box->Hide();
        SceneObject::Destroy(t.Owner());
        Runtime::Frame();
    }
}

// In the tutorial gate there is no sale: no offer, no bar, and letting go after any hold takes the item.
TEST_F(ItemCard, InTheTutorialGateAHoldNeverSellsAndLettingGoTakesTheItem) {
    // Asleep: only its gate row is read here.
    SceneObject& gateObject = SceneObject::Create("TeachGate");
    gateObject.SetActive(false);
    auto& gate = gateObject.AddComponent<GateController>();
    gate.MyGate = std::make_shared<Model::Entity::EGate>();
    gate.MyGate->IsTeachGate = true;
    LMapStatus::GateObjController = &gate;
    heroine->Gold = 0;
    const Ref<PropsTrigger> herb = Item("Herb", kHerb, {0.3f, 0, 0});
    Runtime::Frame();
    box->ShowProps(&herb->Owner(), kHerb);
    EXPECT_EQ(SecondLine(), "");
    Interact(KeyPressType::Press);
    Runtime::Frames(100);
    EXPECT_FALSE(Gone(herb));
    EXPECT_FALSE(BarShown());
    HoldFor(0.1f);
    EXPECT_TRUE(Gone(herb)) << "taken";
    EXPECT_DOUBLE_EQ(heroine->Gold, 0) << "not sold";
    LMapStatus::GateObjController = nullptr;
}

// A shop item she cannot pay puts a red note without icon into the tip for as long as the box stands; enough gold
// or the box going takes it down.
TEST_F(ItemCard, AShopItemSheCannotPayShowsTheNotEnoughNoteWhileTheBoxStands) {
    PropsTrigger& gem = Item("Gem", kShopGem, {0.3f, 0, 0});
    gem.IsItForSale = true;
    Runtime::Frame();
    for (const bool byGold : {true, false}) {
        SCOPED_TRACE(byGold ? "gold" : "hide");
        heroine->Gold = 49;
        box->ShowProps(&gem.Owner(), kShopGem);
        Runtime::Frames(2);
        ASSERT_TRUE(tips->Owner().ActiveSelf());
        EXPECT_EQ(tips->TipsContent->text, "ui_1181");
        EXPECT_EQ(tips->TipsContent->GetColor(), (zn::Color{1, 0, 0, 1}));
        EXPECT_EQ(SecondLine(), "");
        EXPECT_TRUE(box->isShowTipsBox);
        if (byGold) {
            heroine->Gold = 50;
            Runtime::Frame();
        } else {
            box->Hide();
        }
        EXPECT_FALSE(tips->Owner().ActiveSelf());
        EXPECT_FALSE(box->isShowTipsBox);
        box->Hide();
        Runtime::Frame();
    }
}

// A chip or a side weapon is taken on the page that lets her choose its slot; while the game has no such page the
// tap says so once and the item stays where it lies.
TEST_F(ItemCard, ATapOnAChipOrASideWeaponOpensItsPageAndAMissingPageIsReported) {
    const struct {
        int props;
        const char* page;
    } cases[] = {{kChip1, "Page_MchipChage"}, {kKnife, "Page_WeaponChage"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.page);
        const std::string warning = std::string("no page \"") + k.page + "\" to open";
        log.Expect(warning);
        PropsTrigger& t = Item("Thing", k.props, {0.3f, 0, 0});
        Runtime::Frame();
        box->ShowProps(&t.Owner(), k.props);
        HoldFor(0.1f);
        HoldFor(0.1f);
        EXPECT_FALSE(t.IsDestroyed());
        EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), warning), 1);
        box->Hide();
        SceneObject::Destroy(t.Owner());
        Runtime::Frame();
    }
}

TEST_F(ItemCard, TheCardStaysOnTheScreenAndWithin200OfItsItem) {
    const struct { float item, card; } cases[] = {{-100, 100}, {100, 250}, {960, 960}, {1800, 1670}, {2000, 1800}};
    for (const auto& k : cases) EXPECT_FLOAT_EQ(PropInfoBoxWindow::CardX(k.item), k.card) << k.item;
}

}  // namespace
