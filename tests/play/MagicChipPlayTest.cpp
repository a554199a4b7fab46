// Magic chips in the creek: the power chip past the dummy goes into the free slot; the soul-cage chip on sale
// will not fit beside it, costs gold, and replaces it in an exchange that leaves the old chip on the ground;
// neither the close button nor the back key cuts a chip's flight short, and a flight outliving its page installs
// nothing; the chip page of the character menu takes a chip off and drops it at her feet, once.
#include <gtest/gtest.h>

#include <string>

#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Visual.h"
#include "play/PageChecks.h"
#include "support/PlayFixture.h"
#include "ui/AppUI.h"
#include "ui/PagesWindow.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/Windows/HintBoxWindow.h"
#include "ui/controls/Control_ListViewItem.h"
#include "ui/pages/Page_MChipsChange.h"
#include "ui/pages/PropInfoBoxWindow.h"
#include "world/PropsTrigger.h"

namespace zn::test {
namespace {

using Model::Logic::LPlayerStatus;

constexpr int kPowerChip = 210, kSoulCage = 466;

class MagicChipPlay : public PlayFixture {
public:
    void TakeShot(const std::string& name) const { Shot(name); }

protected:
    static SceneObject& Slot(const std::string& name) {
        SceneObject* slot = Top().FindChild(
            std::string(TopPage() == "Page_Mchip" ? "Honeycomb/Slots/" : "Panel/Honeycomb/Slots/") + name);
        EXPECT_NE(slot, nullptr) << name;
        return *slot;
    }
    static SceneObject& InstalledSlot() { return Slot(Record().ListMChips().front()->ID); }
    static std::string HintText() {
        auto* hint = AppUI::Instance->GetWindow<HintBoxWindow>();
        return hint && hint->Owner().ActiveInHierarchy() && hint->LbMsg ? hint->LbMsg->text : "";
    }
    void ShotInBothLanguages(const std::string& name) { PageChecks::ShotInBothLanguages(*this, name, Top); }
    static void Confirm() {
        auto* box = AppUI::Instance->GetWindow<DialogBoxWindow>();
        ASSERT_TRUE(DialogBoxWindow::IsShow);
        TapObject(box->BtnSubmit->Owner());
    }
};

TEST_F(MagicChipPlay, TheFreeSlotTakesAChipAndAChipAboveThePowerLimitIsRefused) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    const int maxPow = Record().MaxPow;
    ASSERT_TRUE(WalkToAndTake("Chip_Power_Creek"));
    ASSERT_EQ(TopPage(), "Page_MchipChage");
    ShotInBothLanguages("chip_change");
    TapObject(Slot("new"));
    // In flight: neither the close button nor the back key closes the page, and a second tap changes nothing.
    TapObject(*Top().FindChild("Panel/BtnClose"));
    Tap(Key::Escape, 1);
    EXPECT_EQ(TopPage(), "Page_MchipChage");
    Runtime::Frames(20);
    ASSERT_EQ(Record().ListMChips().size(), 1u);
    EXPECT_EQ(Record().ListMChips().front()->PropsID, kPowerChip);
    EXPECT_EQ(Scene::Find("Chip_Power_Creek"), nullptr);
    EXPECT_EQ(TopPage(), "Page_BattleUI") << "the install closes the page and play goes on";

    // The soul cage draws 3 beside the chip's 2: more than she has.
    Record().Gold = 450;
    ASSERT_TRUE(WalkToAndTake("Chip_SoulCage_OnSale"));
    ASSERT_EQ(TopPage(), "Page_MchipChage");
    TapObject(Slot("new"));
    Runtime::Frames(3);
    EXPECT_EQ(HintText(), "Not enough power for this chip.");
    EXPECT_EQ(Record().ListMChips().size(), 1u);
    EXPECT_EQ(Top().FindChild("Panel/Gauge/TextPowTJ")->GetComponent<Text>()->text, "2/" + std::to_string(maxPow));

    // An exchange fits, but the chip is for sale: first short of gold, then bought.
    Record().Gold = 100;
    TapObject(InstalledSlot());
    TapObject(InstalledSlot());
    Runtime::Frames(3);
    EXPECT_EQ(HintText(), "Not enough gold");
    Record().Gold = 450;
    TapObject(InstalledSlot());
    Runtime::Frames(3);
    Confirm();
    Tap(Key::Escape, 1);
    TapObject(*Top().FindChild("Panel/BtnClose"));
    Runtime::Frames(25);
    ASSERT_EQ(Record().ListMChips().size(), 1u);
    EXPECT_EQ(Record().ListMChips().front()->PropsID, kSoulCage);
    EXPECT_EQ(Record().Gold, 50) << "bought at its price, closing in flight or not";
    EXPECT_EQ(TopPage(), "Page_BattleUI");
    EXPECT_EQ(Scene::Find("Chip_SoulCage_OnSale"), nullptr);
}

TEST_F(MagicChipPlay, AFlightWhosePageIsFreedMeanwhileInstallsNothing) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    ASSERT_TRUE(WalkToAndTake("Chip_Power_Creek"));
    ASSERT_EQ(TopPage(), "Page_MchipChage");
    TapObject(Slot("new"));
    // A root page frees every page while the chip is on its way.
    PagesWindow& stack = *AppUI::Instance->GetWindow<PagesWindow>();
    stack.ShowPage("Page_BattleUI", true);
    Runtime::Frames(25);
    EXPECT_TRUE(Record().ListMChips().empty());
    EXPECT_NE(Scene::Find("Chip_Power_Creek"), nullptr) << "the chip still lies where it was";
    EXPECT_EQ(stack.PageCount(), 1);
    EXPECT_EQ(TopPage(), "Page_BattleUI") << "nothing closes the page that came in its place";
}

TEST_F(MagicChipPlay, TheChipPageTakesAChipOffAndDropsItAtHerFeet) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    ASSERT_TRUE(WalkToAndTake("Chip_Power_Creek"));
    TapObject(Slot("new"));
    Runtime::Frames(25);
    ASSERT_EQ(Record().ListMChips().size(), 1u);

    Tap(Key::Home, 5);
    ASSERT_EQ(TopPage(), "Page_PlayerInfo");
    TapObject(*Top().FindChild("MenuBar/mchip"));
    Runtime::Frames(3);
    ASSERT_EQ(TopPage(), "Page_Mchip");
    EXPECT_EQ(Top().FindChild("Panel/Count/TextCount")->GetComponent<Text>()->text, "1");
    ShotInBothLanguages("chip_page");
    TapObject(InstalledSlot());
    Runtime::Frames(3);
    EXPECT_TRUE(Top().FindChild("PropInfo")->ActiveSelf());
    TapObject(InstalledSlot());
    Runtime::Frames(3);
    SceneObject& removed = InstalledSlot();
    Confirm();
    EXPECT_TRUE(Record().ListMChips().empty());
    // Until the slots rebuild, the taken-off chip's slot still shows: taking it off again drops nothing more.
    TapObject(removed);
    if (DialogBoxWindow::IsShow) Confirm();
    Runtime::Frames(20);
    EXPECT_EQ(Top().FindChild("Panel/Count/TextCount")->GetComponent<Text>()->text, "0");
    int dropped = 0;
    for (PropsTrigger* item : Scene::FindComponents<PropsTrigger>())
        if (item->PropsID == kPowerChip && item->Owner().ActiveInHierarchy()) ++dropped;
    EXPECT_EQ(dropped, 1) << "the chip lies in the world again, once";
}

}  // namespace
}  // namespace zn::test
