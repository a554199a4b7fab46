// The card of an item as the item box shows it, from the shipped box and tables: name, description, the passive
// skill, the attribute lines and the cost, each line hidden when it has nothing to say, the lines of the item
// shown before cleared, and an id without a row leaving the card hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Model/DAL/DBase.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LConfig.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "support/ShippedGame.h"
#include "ui/UiRootFixture.h"
#include "ui/pages/Control_PropInfo.h"
#include "ui/pages/PropInfoBoxWindow.h"
#include "utility/ZkrvResource.h"

namespace {

class PropCard : public uitest::UiRootTest {
protected:
    void SetUp() override {
        UiRootTest::SetUp();
        zn::test::UseShippedContent();
        Model::Logic::LConfig::Language = "en";
        const auto box = ZkrvResource::Load("Prefabs/UI/Windows/PropInfoBoxWindow");
        ASSERT_NE(box, nullptr);
        zn::SceneObject& window = zn::SceneObject::Clone(*box, rootObject);
        window.SetActive(true);
        Start();
        card = window.GetComponent<PropInfoBoxWindow>()->CtrPropInfo.Get();
        ASSERT_NE(card, nullptr) << "the box wires its card";
    }
    static bool Shown(const zn::Component* c) { return c && c->Owner().ActiveSelf(); }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const zn::SceneObject* line : card->AttrObjTemplate->Parent()->Children())
            if (line != card->AttrObjTemplate.Get()) out.push_back(line->GetComponent<zn::Text>()->text);
        return out;
    }
    bool AttributesShown() const { return card->AttrObjTemplate->Parent()->Parent()->ActiveSelf(); }

    Control_PropInfo* card = nullptr;
};

}  // namespace

TEST_F(PropCard, TheCardShowsWhatTheItemRowSaysAndHidesTheLinesWithNothingToSay) {
    const struct {
        int id;
        const char* icon;
        const char* name;
        const char* introduction;
        const char* passive;  // empty: hidden
        std::vector<std::string> lines;
        const char* cost;  // empty: hidden
    } cases[] = {
        {120, "sword3", "Gate Blade 3", "Hums near the gates.", "", {"Critical Chance +4%", "Attack +28"}, ""},
        {212,
         "chip_power3",
         "Power Chip 3",
         "Raises attack and focuses the blade.",
         "Attack +5%.",
         {"Attack +8"},
         "Cost:4"},
        {700, "iron_ore", "Iron Ore", "Strengthens equipment.", "", {}, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.id);
        card->ShowProps(k.id);
        EXPECT_TRUE(card->Owner().ActiveSelf());
        EXPECT_EQ(card->TextName->text, k.name);
        EXPECT_EQ(card->TextIntroduction->text, k.introduction);
        EXPECT_EQ(Shown(card->PassiveSkillIntroduction.Get()), *k.passive != 0);
        EXPECT_EQ(card->PassiveSkillIntroduction->text, k.passive);
        EXPECT_EQ(Lines(), k.lines) << "the lines of the item before are gone";
        EXPECT_EQ(AttributesShown(), !k.lines.empty());
        EXPECT_EQ(Shown(card->TextCost.Get()), *k.cost != 0);
        EXPECT_EQ(card->TextCost->text, k.cost);
        EXPECT_EQ(card->ImageIcon->sprite, ZkrvResource::Load<zn::Sprite>(std::string("PropsIcon/") + k.icon));
    }
    card->ShowProps(9999);
    EXPECT_FALSE(card->Owner().ActiveSelf()) << "no row: an empty, hidden card";
    for (const zn::SceneObject* part : card->Owner().Children()) EXPECT_FALSE(part->ActiveSelf()) << part->Name();
}

// The passive skill is the row the item's skill cell names, read as a number as every cell is: id 0 is a row
// like any other, and a cell that is no number (several skills) tells of none without keeping the card from
// showing.
TEST_F(PropCard, ThePassiveSkillLineIsTheRowTheSkillCellNames) {
    auto zero = std::make_shared<Model::Entity::EPassiveSkills>();
    zero->ID = 0;
    zero->Description = "passive_1_desc";
    Model::DAL::DBase::MakeSureToCache<Model::Entity::EPassiveSkills>().Save(zero);
    const auto chip = Model::Logic::LBase::Get<Model::Entity::EProps>(212);
    ASSERT_NE(chip, nullptr);
    const struct {
        const char* cell;
        const char* passive;  // empty: hidden
    } cases[] = {{"1", "Attack +5%."}, {"0", "Attack +5%."}, {" 1 ", "Attack +5%."}, {"1|2", ""}, {"", ""},
                 {"77", ""},           {"chip", ""}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.cell);
        chip->SkillIDs = k.cell;
        card->ShowProps(212);
        EXPECT_TRUE(card->Owner().ActiveSelf());
        EXPECT_EQ(card->TextName->text, "Power Chip 3");
        EXPECT_EQ(card->PassiveSkillIntroduction->text, k.passive);
        EXPECT_EQ(Shown(card->PassiveSkillIntroduction.Get()), *k.passive != 0);
    }
}

// The icon is looked up by its file name without folder or extension; the panel fades in in real time.
TEST_F(PropCard, TheIconIsFoundByItsBareNameAndThePanelFadesInWhileTheGameIsStopped) {
    card->ShowInfo("Icons/iron_ore.png", "Ore", {}, "  ", "", 0);
    EXPECT_EQ(card->ImageIcon->sprite, ZkrvResource::Load<zn::Sprite>("PropsIcon/iron_ore"));
    EXPECT_FALSE(Shown(card->TextIntroduction.Get())) << "white space only";
    const zn::Image& panel = *card->GetComponent<zn::Image>();
    EXPECT_EQ(panel.GetColor(), (zn::Color{1, 1, 1, 0}));
    zn::Time::SetScale(0);
    for (int i = 0; i < 5; ++i) zn::Runtime::Frame();
    EXPECT_FLOAT_EQ(panel.Alpha(), 1);
    zn::Time::SetScale(1);
}
