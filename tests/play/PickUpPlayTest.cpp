// The items lying west of the start of the first gate, taken with the interaction key alone: a tap takes the ore,
// a hold sells the other for a fifth of its price, the blade on sale shows a price she cannot pay in red and stays
// when she taps it, and crystal gold flies to her once she can draw it in. The card names and shows each item.
// Once she can pay, the blade takes the place of the sword in her hand, which drops; after a save a new process
// finds the ores and the blade gone, the blade in her hand and the old sword lying where it fell.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Model/DAL/OtherStatusManager.h"
#include "Model/Entity/EquipmentSlot.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/InstanceModel/IMObjectBase.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/events/LTeachGate.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerPropsStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/player/LUpgradeFunctional.h"
#include "engine/input/Input.h"
#include "engine/render/Renderers.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "support/LogWatch.h"
#include "support/SecondProcess.h"
#include "support/ShippedGame.h"
#include "support/TestWindow.h"
#include "ui/AppUI.h"
#include "ui/Windows/HintBoxWindow.h"
#include "ui/pages/BattlePanels.h"
#include "ui/pages/Control_PropInfo.h"
#include "ui/pages/Page_BattleUI.h"
#include "ui/pages/PropInfoBoxWindow.h"
#include "world/PropsTrigger.h"

namespace {

using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

constexpr int kOre = 700, kBlade = 120, kGoldPull = 11;
constexpr const char* kGate = "Silent_Creek";
constexpr const char* kArchive = "SaveGameStatus_CreekItems";

class PickUpPlay : public ::testing::Test {
protected:
    void SetUp() override {
        log.Expect("Materials/");
        ASSERT_TRUE(zn::test::OpenShotWindowWhenAsked());
        if (user.IsSecond()) {
            ASSERT_TRUE(zn::test::LoadShippedMainScene());
            ASSERT_TRUE(EnterSavedGate());
        } else {
            ASSERT_TRUE(zn::test::LoadShippedMainScene(0));
            ASSERT_TRUE(zn::test::EnterGateAsNewGame(kGate));
        }
        player = LPlayerStatus::GetCurrentPlayer();
        role = LPlayerStatus::GetCurrentPlayerStatus();
        ASSERT_TRUE(player && role);
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        if (user.IsSecond() && !HasFailure()) user.MarkPassed();
        zn::Runtime::Quit();
    }
    // The title is up: the saved gate is entered as continuing a game does.
    static bool EnterSavedGate() { return zn::test::EnterSavedGate(kGate, kArchive); }
    bool RunSecondProcess(const std::string& test) const { return user.RunSecond(test); }
    // The weapon in her hand, 0 for none.
    int WeaponInHand() const {
        for (const auto& e : *role->EquipmentList)
            if (e && e->Slot == Model::Entity::EquipmentSlot::Weapon) return e->PropsID;
        return 0;
    }
    // The card of the box: its name line and whether it shows.
    static const Control_PropInfo& Card() { return *AppUI::PropInfoBoxWindow()->CtrPropInfo.Get(); }
    // Walks left until the item card shows the item.
    bool WalkTo(const char* item) {
        zn::SceneObject* target = zn::Scene::Find(item);
        if (!target) return false;
        zn::Input::InjectKey(zn::Key::A, true);
        const bool reached = zn::test::RunUntil(
            [target] {
                const PropInfoBoxWindow* box = AppUI::PropInfoBoxWindow();
                return box && box->TargetObj.Get() == target;
            },
            600);
        zn::Input::InjectKey(zn::Key::A, false);
        zn::Runtime::Frames(20);
        const PropInfoBoxWindow* box = AppUI::PropInfoBoxWindow();
        return reached && box && box->TargetObj.Get() == target;
    }
    static void Shot(const char* name) { zn::test::KeepShot(name); }
    static bool Taken(const char* name) {
        const auto s =
            LMapStatus::FindObjectStatus<Model::InstanceModel::IMObjectBase>(std::string("props_") + name, "");
        return s && s->IsTrigger;
    }

    // The second half is handed the first half's user folder.
    zn::test::SharedUserFolder user{"ZN_PICKUP_USER_DIR", "pickup"};
    zn::test::LogWatch log;
    zn::Ref<zn::SceneObject> player;
    std::shared_ptr<Model::InstanceModel::IMRole> role;
};

TEST_F(PickUpPlay, ATapTakesAHoldSellsForAFifthAndAPriceSheCannotPayIsRed) {
    const int ores = Model::Logic::LPlayerPropsStatus::GetPropNum(kOre);
    ASSERT_TRUE(WalkTo("Ore_Take"));
    Shot("pickup_card.png");
    ASSERT_NE(AppUI::PropInfoBoxWindow()->CtrPropInfo.Get(), nullptr);
    EXPECT_TRUE(Card().Owner().ActiveInHierarchy());
    EXPECT_EQ(Card().TextName->text, "Iron Ore");
    EXPECT_EQ(Card().TextIntroduction->text, "Strengthens equipment.");
    EXPECT_NE(Card().ImageIcon->sprite, nullptr);
    EXPECT_FALSE(Card().TextCost->Owner().ActiveSelf());
    zn::test::Tap(zn::Key::R, 5);
    EXPECT_EQ(zn::Scene::Find("Ore_Take"), nullptr);
    EXPECT_EQ(Model::Logic::LPlayerPropsStatus::GetPropNum(kOre), ores + 1);
    EXPECT_TRUE(Taken("Ore_Take"));

    ASSERT_TRUE(WalkTo("Ore_Sell"));
    const double gold = role->Gold;
    zn::Input::InjectKey(zn::Key::R, true);
    zn::Runtime::Frames(40);
    Shot("pickup_hold.png");
    const Control_SplitPropsProcess* bar = AppUI::Instance->GetPage<Page_BattleUI>()->SplitPropsProcess.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->Owner().ActiveInHierarchy()) << "the hold bar runs";
    zn::Runtime::Frames(50);
    zn::Input::InjectKey(zn::Key::R, false);
    zn::Runtime::Frames(2);
    EXPECT_EQ(zn::Scene::Find("Ore_Sell"), nullptr);
    EXPECT_DOUBLE_EQ(role->Gold, gold + 2) << "a fifth of 10";
    EXPECT_EQ(Model::Logic::LPlayerPropsStatus::GetPropNum(kOre), ores + 1) << "sold, not taken";
    EXPECT_TRUE(Taken("Ore_Sell"));

    ASSERT_TRUE(WalkTo("Blade_OnSale"));
    Shot("pickup_price.png");
    EXPECT_EQ(Card().TextName->text, Model::Logic::LBase::Get<Model::Entity::EProps>(kBlade)->GetName());
    EXPECT_TRUE(Card().AttrObjTemplate->Parent()->Parent()->ActiveSelf()) << "the blade's figures";
    const zn::SceneObject* price = zn::Scene::Find("Blade_OnSale")->FindChild("StoreUI/DiamonText");
    ASSERT_NE(price, nullptr);
    const auto* label = price->GetComponent<zn::TextLabel>();
    EXPECT_EQ(label->text, "500");
    EXPECT_FLOAT_EQ(label->color.r, 1);
    EXPECT_FLOAT_EQ(label->color.g, 0);
    zn::test::Tap(zn::Key::R, 5);
    EXPECT_NE(zn::Scene::Find("Blade_OnSale"), nullptr) << "she cannot pay it";
    EXPECT_TRUE(AppUI::Instance->GetWindow<HintBoxWindow>()->Owner().ActiveSelf());
    EXPECT_FALSE(Taken("Blade_OnSale"));
    role->Gold = 600;
    zn::Runtime::Frames(2);
    EXPECT_FLOAT_EQ(label->color.r, 0.5294118f) << "blue once she can";
}

TEST_F(PickUpPlay, CrystalGoldFliesToHerOnceSheCanDrawItIn) {
    zn::SceneObject* gold = zn::Scene::Find("Gold_West_1");
    ASSERT_NE(gold, nullptr);
    const float lying = gold->Position().x;
    zn::Input::InjectKey(zn::Key::A, true);
    zn::test::RunUntil([this] { return player->Position().x < -6.5f; }, 600);
    zn::Input::InjectKey(zn::Key::A, false);
    zn::Runtime::Frames(60);
    ASSERT_NE(zn::Scene::Find("Gold_West_1"), nullptr);
    EXPECT_NEAR(gold->Position().x, lying, 0.05f) << "without the enhancement it stays";

    const double before = role->Gold;
    Model::Logic::LUpgradeFunctional::Upgrade(
        Model::Logic::LBase::Get<Model::Entity::EFunctionalEnhancement>(kGoldPull), 1);
    ASSERT_TRUE(role->CanAbsorbGold) << "the gold pull enhancement";
    zn::Runtime::Frames(8);
    EXPECT_GT(gold->Position().x, lying + 0.1f) << "on its way";
    Shot("pickup_gold.png");
    EXPECT_TRUE(zn::test::RunUntil([] { return zn::Scene::Find("Gold_West_1") == nullptr; }, 240));
    EXPECT_GT(role->Gold, before);
}

// Taking, selling and buying leave their marks in the save: in a new process the ores and the blade are gone,
// she holds the blade and the sword she held lies where it dropped.
TEST_F(PickUpPlay, WhatSheTookSoldAndBoughtStaysSoInANewProcess) {
    const int ores = Model::Logic::LPlayerPropsStatus::GetPropNum(kOre);
    const int sword = WeaponInHand();
    ASSERT_NE(sword, 0);
    ASSERT_NE(sword, kBlade);
    ASSERT_TRUE(WalkTo("Ore_Take"));
    zn::test::Tap(zn::Key::R, 5);
    ASSERT_TRUE(WalkTo("Ore_Sell"));
    zn::Input::InjectKey(zn::Key::R, true);
    zn::Runtime::Frames(90);
    zn::Input::InjectKey(zn::Key::R, false);
    zn::Runtime::Frames(2);
    ASSERT_EQ(zn::Scene::Find("Ore_Sell"), nullptr);

    // The blade: once she has the price, a tap buys it and it takes the sword's place in her hand.
    role->Gold = 600;
    ASSERT_TRUE(WalkTo("Blade_OnSale"));
    Shot("pickup_blade_card.png");
    Model::Logic::TeachSystem::Instance().IsPickedUpWeapon = false;
    zn::test::Tap(zn::Key::R, 5);
    EXPECT_EQ(zn::Scene::Find("Blade_OnSale"), nullptr);
    EXPECT_DOUBLE_EQ(role->Gold, 100);
    EXPECT_EQ(WeaponInHand(), kBlade);
    EXPECT_TRUE(Model::Logic::TeachSystem::Instance().IsPickedUpWeapon);
    const auto dropped = [sword] {
        for (const auto& t : PropsTrigger::AllPropsTrigger)
            if (t && t->PropsID == sword) return true;
        return false;
    };
    EXPECT_TRUE(zn::test::RunUntil(dropped, 30)) << "the sword she held drops";

    LMapStatus::SaveGame(kArchive, kGate);
    ASSERT_TRUE(LMapStatus::WaitForArchiveSave(kArchive));
    std::ofstream(user.Path() / "before.txt") << ores + 1 << ' ' << sword;
    EXPECT_TRUE(RunSecondProcess("PickUpPlay.DISABLED_ANewProcessFindsTheItemsAsSheLeftThem"));
}

TEST_F(PickUpPlay, DISABLED_ANewProcessFindsTheItemsAsSheLeftThem) {
    int ores = 0, sword = 0;
    std::ifstream(user.Path() / "before.txt") >> ores >> sword;
    ASSERT_NE(sword, 0);
    zn::test::RunUntil([] { return false; }, 30);
    for (const char* gone : {"Ore_Take", "Ore_Sell", "Blade_OnSale"}) EXPECT_EQ(zn::Scene::Find(gone), nullptr) << gone;
    EXPECT_EQ(Model::Logic::LPlayerPropsStatus::GetPropNum(kOre), ores);
    EXPECT_EQ(WeaponInHand(), kBlade);
    bool swordLies = false;
    for (const auto& t : PropsTrigger::AllPropsTrigger) swordLies |= t && t->PropsID == sword;
    EXPECT_TRUE(swordLies);
}

}  // namespace
