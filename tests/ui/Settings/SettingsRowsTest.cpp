// The arrow row, the slider row and the tab item of the settings page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Visual.h"
#include "support/LogWatch.h"
#include "ui/settings/SettingsRows.h"

namespace {

// Exercises the settings rows alone, on objects built by hand, with no page or shipped scene
// around them. An arrow row holds a list of keys and a current one; a step moves by one place,
// updates text and arrows and reports the new key together with the row's object. A slider row
// passes on the slider's moves, and a tab switches its picture and name. The handlers collect what
// they are told in vectors, so the tests can check the number and order of reports. The runtime is
// shut down after each test, so rows never carry over.
const std::vector<std::string> kQualities{"ui_Fast", "ui_Good", "ui_Beautiful"};

class SettingsRows : public ::testing::Test {
protected:
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        zn::Runtime::Quit();
    }
    // A row named `name` with its label and arrows, its fields set before it wakes, as a placed row is.
    Control_SetTableRowEnum& EnumRow(const std::string& name = "quality") {
        zn::SceneObject& o = zn::SceneObject::Create(name);
        o.SetActive(false);
        auto& row = o.AddComponent<Control_SetTableRowEnum>();
        row.CurrentText = &zn::SceneObject::Create("CurrentText", &o).AddComponent<zn::Text>();
        row.LeftArrow = &zn::SceneObject::Create("LeftArrow", &o).AddComponent<zn::Image>();
        row.RightArrow = &zn::SceneObject::Create("RightArrow", &o).AddComponent<zn::Image>();
        o.SetActive(true);
        return row;
    }
    // Left first, then right. ActiveSelf reads each arrow's own switch, so the state of the row
    // above it plays no part.
    static std::pair<bool, bool> Arrows(const Control_SetTableRowEnum& row) {
        return {row.LeftArrow->Owner().ActiveSelf(), row.RightArrow->Owner().ActiveSelf()};
    }

    zn::test::LogWatch log;
    // The values reported by the arrow rows, in order; the handlers append to it.
    std::vector<std::string> picked;
};

TEST_F(SettingsRows, TheArrowsShowOnlyWhereThereIsAValueToStepTo) {
    struct Case {
        std::string value;
        bool left, right;
    };
    // A value outside the list counts as standing just before its first entry. So "ui_Simple" has
    // nothing on its left and "ui_Fast" on its right, which gives the same arrows as "ui_Fast"
    // itself.
    for (const Case& c : std::vector<Case>{{"ui_Fast", false, true},
                                           {"ui_Good", true, true},
                                           {"ui_Beautiful", true, false},
                                           {"ui_Simple", false, true}}) {
        Control_SetTableRowEnum& row = EnumRow();
        // A row can be filled without a handler, as long as only its look matters.
        row.SetData(c.value, kQualities, nullptr);
        EXPECT_EQ(Arrows(row), std::make_pair(c.left, c.right)) << c.value;
        EXPECT_EQ(row.CurrentText->text, c.value) << "a key no text row carries shows as itself";
    }
}

TEST_F(SettingsRows, StepsMoveOneValueReportTheRowAndStopAtBothEnds) {
    Control_SetTableRowEnum& row = EnumRow();
    std::vector<std::string> senders;
    row.SetData("ui_Simple", kQualities, [&](zn::SceneObject& sender, const std::string& value) {
        senders.push_back(sender.Name());
        picked.push_back(value);
    });
    EXPECT_TRUE(picked.empty()) << "filling the row reports nothing";
    row.StepLeft();
    EXPECT_TRUE(picked.empty()) << "nothing lies left of a value outside the list";
    // From before the list, four steps reach places 0, 1 and 2, and the fourth finds nothing more.
    // Only real moves are reported, hence three values.
    row.StepRight();
    row.StepRight();
    row.StepRight();
    row.StepRight();
    EXPECT_EQ(picked, (std::vector<std::string>{"ui_Fast", "ui_Good", "ui_Beautiful"})) << "no wrap-around";
    EXPECT_EQ(senders, (std::vector<std::string>(3, "quality")));
    EXPECT_EQ(row.currentTag, "ui_Beautiful");
    EXPECT_EQ(row.CurrentText->text, "ui_Beautiful");
    EXPECT_EQ(Arrows(row), std::make_pair(true, false));
    // From place 2, three steps left reach 1 and 0 and then stop. Two more reports on top of the
    // three make five.
    row.StepLeft();
    row.StepLeft();
    row.StepLeft();
    EXPECT_EQ(picked.back(), "ui_Fast");
    EXPECT_EQ(picked.size(), 5u) << "no wrap-around on the left either";
    EXPECT_EQ(Arrows(row), std::make_pair(false, true));
}

TEST_F(SettingsRows, ArrowClicksStepTheRowAndDisablingHidesBothArrows) {
    Control_SetTableRowEnum& row = EnumRow("languageSound");
    row.SetData("en", {"en", "ja"}, [&](zn::SceneObject&, const std::string& value) { picked.push_back(value); });
    zn::PointerEvent click;
    // Calls the arrow's listener directly, so no pointer position or hit test is involved, only
    // the link from arrow to step.
    zn::EventListener::Get(row.RightArrow->Owner()).OnPointerClick(click);
    EXPECT_EQ(picked, std::vector<std::string>{"ja"});
    zn::EventListener::Get(row.LeftArrow->Owner()).OnPointerClick(click);
    EXPECT_EQ(picked, (std::vector<std::string>{"ja", "en"}));
    // At "en" the right arrow would normally show, so this proves that disabling overrides the
    // arrow rule.
    row.SetEnable(false);
    EXPECT_EQ(Arrows(row), std::make_pair(false, false));
    row.OnClicked();
    EXPECT_EQ(picked.size(), 2u) << "a click on the row itself picks nothing";
}

TEST_F(SettingsRows, TheSliderReportsEveryMoveAndAValueSetGoesToTheHandlerBefore) {
    zn::SceneObject& o = zn::SceneObject::Create("musicvolume");
    o.SetActive(false);
    auto& row = o.AddComponent<Control_SetTableRowFloat>();
    auto& slider = zn::SceneObject::Create("ProcessVal", &o).AddComponent<zn::Slider>();
    // The range is set before any value, so that 0.25, 0.5 and 0.75 all lie inside it.
    slider.SetMinValue(0);
    slider.SetMaxValue(1);
    row.ProcessVal = &slider;
    o.SetActive(true);
    std::vector<std::pair<std::string, float>> first, second;
    row.SetData(0.5f, [&](zn::SceneObject& s, float v) { first.emplace_back(s.Name(), v); });
    // SetData moves the slider while the earlier handler is still attached and only then puts in
    // the new one. So 0.25 reaches `first`, and `second` hears nothing until the slider moves
    // again. The 0.5 of the first call had no handler to go to. Swapping the two steps would
    // change who hears of a refill.
    row.SetData(0.25f, [&](zn::SceneObject& s, float v) { second.emplace_back(s.Name(), v); });
    EXPECT_EQ(first, (std::vector<std::pair<std::string, float>>{{"musicvolume", 0.25f}}));
    slider.SetValue(0.75f);
    EXPECT_EQ(second, (std::vector<std::pair<std::string, float>>{{"musicvolume", 0.75f}}));
}

TEST_F(SettingsRows, ASelectedTabShowsItsNameAndSelectedLook) {
    zn::SceneObject& o = zn::SceneObject::Create("tab");
    auto& tab = o.AddComponent<Control_SystemTabItem>();
    tab.ImageIcon = &zn::SceneObject::Create("Icon", &o).AddComponent<zn::Image>();
    tab.TextName = &zn::SceneObject::Create("Name", &o).AddComponent<zn::Text>();
    // Two empty sprites are enough: the checks compare pointers, so only which object is shown
    // matters.
    tab.NormalSprite = std::make_shared<zn::Sprite>();
    tab.SelectedSprite = std::make_shared<zn::Sprite>();
    tab.SetSelected(true);
    EXPECT_TRUE(tab.TextName->Owner().ActiveSelf());
    EXPECT_EQ(tab.ImageIcon->sprite, tab.SelectedSprite);
    tab.SetSelected(false);
    EXPECT_FALSE(tab.TextName->Owner().ActiveSelf());
    EXPECT_EQ(tab.ImageIcon->sprite, tab.NormalSprite);
    // No handler is set yet, so this click must pass without a call; the single entry at the end
    // comes from the second click.
    tab.OnClicked();
    std::vector<std::string> clicked;
    tab.SetClickedEvent([&](zn::SceneObject& s) { clicked.push_back(s.Name()); });
    tab.OnClicked();
    EXPECT_EQ(clicked, std::vector<std::string>{"tab"});
}

}  // namespace
