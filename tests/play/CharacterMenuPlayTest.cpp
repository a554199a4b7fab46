// The character menu in the creek: her card opens on the menu key, its tabs lead to the skill and licence pages
// (by touch and by the tab keys) and back to play; the strengthen page spends gold, refuses when gold is short,
// and the bought double and triple jumps really lift her; every page reads without raw keys, clipped lines or
// missing pictures in English and in Chinese.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/GameSettingManager.h"
#include "Model/Entity/LicenseCupType.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"
#include "support/PlayFixture.h"
#include "ui/AppUI.h"
#include "ui/PagesWindow.h"
#include "ui/Windows/HintBoxWindow.h"
#include "ui/controls/Control_ListViewItem.h"
#include "ui/controls/Control_TextLanguage.h"
#include "ui/pages/Page_CharacterInfo.h"
#include "ui/pages/Page_StrengthenDetail.h"
#include "utility/ZkrvResource.h"

namespace zn::test {
namespace {

using Model::Logic::LGame;
using Model::Logic::LPlayerStatus;

class CharacterMenuPlay : public PlayFixture {
protected:
    static Model::InstanceModel::IMRole& Record() { return *LPlayerStatus::GetCurrentPlayerStatus(); }

    // The page object on top of the stack.
    static SceneObject& Top() {
        SceneObject* page = AppUI::Instance->GetWindow<PagesWindow>()->Owner().FindChild(TopPage());
        EXPECT_NE(page, nullptr) << TopPage();
        return *page;
    }
    static SceneObject& Child(SceneObject& root, const std::string& path) {
        SceneObject* o = root.FindChild(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    static void Press(SceneObject& obj) {
        TapObject(obj);
        Runtime::Frames(3);
    }
    static std::shared_ptr<Sprite> Picture(const char* address) { return ZkrvResource::Load<Sprite>(address); }
    static std::string HintText() {
        auto* hint = AppUI::Instance->GetWindow<HintBoxWindow>();
        return hint && hint->Owner().ActiveInHierarchy() && hint->LbMsg ? hint->LbMsg->text : "";
    }

    // A text key shown as it stands: one of the tables' prefixes, an underscore and a word.
    static bool LooksLikeTextKey(const std::string& text) {
        for (const char* prefix : {"ui_", "emph_", "func_", "skill_", "license_", "props_", "dn_"}) {
            const std::string_view p(prefix);
            if (text.size() > p.size() && text.starts_with(p) &&
                std::all_of(text.begin() + static_cast<std::ptrdiff_t>(p.size()), text.end(),
                            [](unsigned char c) { return std::isalnum(c) || c == '_'; }))
                return true;
        }
        return false;
    }

    // Every shown label of the page carries a real text that fits its box, and every shown picture has one.
    static void ExpectReadable(SceneObject& page, const std::string& where) {
        for (Text* text : page.GetComponentsInChildren<Text>()) {
            if (!text->Owner().ActiveInHierarchy() || text->text.empty()) continue;
            EXPECT_FALSE(LooksLikeTextKey(text->text)) << where << ": " << text->Owner().Name();
            const Rect box = UiRect::Of(text->Owner()).LocalRect();
            // A best-fit label is measured at the size it is drawn in.
            const int size = text->fontSize;
            text->fontSize = text->ShownFontSize();
            const float height = text->PreferredHeightFor(box.width);
            text->fontSize = size;
            EXPECT_LE(height, box.height + 2)
                << where << ": \"" << text->text << "\" in " << text->Owner().Name() << " overflows";
        }
        for (Image* image : page.GetComponentsInChildren<Image>()) {
            if (!image->Owner().ActiveInHierarchy()) continue;
            // Pictures that are plain colour panels carry no sprite on purpose: only the named ones must have one.
            const std::string& name = image->Owner().Name();
            if (name == "Icon" || name.starts_with("Command") || name == "CardBg" || name == "CupImage") {
                EXPECT_TRUE(image->sprite) << where << ": " << name << " has no picture";
            }
        }
    }
    void ShotInBothLanguages(const std::string& name) {
        auto& setting = *Model::DAL::GameSettingManager::Instance().GameSetting;
        for (const char* language : {"en", "zh_CN"}) {
            setting.Language = language;
            Control_TextLanguage::ReloadAll();
            // Reopening the page rebuilds what the page wrote itself in the new language.
            Top().GetComponent<ObjectBase>()->ExcuteInit(false);
            Runtime::Frames(12);
            ExpectReadable(Top(), name + "/" + language);
            Shot(name + "_" + language);
        }
        setting.Language = "en";
        Control_TextLanguage::ReloadAll();
    }
};

TEST_F(CharacterMenuPlay, TheMenuKeyOpensHerCardAndItsTabsLeadOnAndBackToPlay) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    Runtime::Frames(30);
    Tap(Key::Home, 5);
    ASSERT_EQ(TopPage(), "Page_PlayerInfo");
    EXPECT_TRUE(LGame::IsUIOpen);
    SceneObject& card = Top();
    Record().Gold = 345;
    Top().GetComponent<Page_PlayerInfo>()->ExcuteInit(false);
    EXPECT_EQ(Child(card, "Card/Gold/TextDiamon").GetComponent<Text>()->text, "345");
    EXPECT_EQ(Child(card, "Card/Power/MagicChipTotalPow").GetComponent<Text>()->text,
              "0/" + std::to_string(Record().MaxPow));
    ShotInBothLanguages("player_info");

    // A tap on a tab opens its page on top; the next tab replaces it rather than stacking.
    Press(Child(card, "MenuBar/skills"));
    ASSERT_EQ(TopPage(), "Page_Skill");
    Tap(Key::E, 3);
    ASSERT_EQ(TopPage(), "Page_License");
    Tap(Key::Q, 3);
    ASSERT_EQ(TopPage(), "Page_Skill");
    EXPECT_TRUE(Child(Top(), "MenuBar/skills").GetComponent<Control_ListViewItem>()->IsSelected());

    // Back twice: to her card, then to play.
    Tap(Key::Escape, 3);
    ASSERT_EQ(TopPage(), "Page_PlayerInfo");
    Tap(Key::Escape, 3);
    EXPECT_EQ(TopPage(), "Page_BattleUI");
    EXPECT_FALSE(LGame::IsUIOpen);
}

TEST_F(CharacterMenuPlay, TheSkillPageShowsHerCommandsAndTheLicencePageHerCups) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    auto licence = std::make_shared<Model::InstanceModel::IMRoleLicense>();
    licence->LicenseID = 1;
    licence->CupType = Model::Entity::LicenseCupType::Silver;
    auto better = std::make_shared<Model::InstanceModel::IMRoleLicense>(*licence);
    better->CupType = Model::Entity::LicenseCupType::Gold;
    Record().LicenseList = {licence, better};
    Tap(Key::Home, 5);
    Press(Child(Top(), "MenuBar/skills"));
    ASSERT_EQ(TopPage(), "Page_Skill");

    // The ward's command: down, down-right, right and the light attack key.
    SceneObject* ward = nullptr;
    for (SceneObject* item : Child(Top(), "SkillList/Content").Children())
        if (item->FindChild("Name")->GetComponent<Text>()->text == "Ward") ward = item;
    ASSERT_NE(ward, nullptr);
    const char* arrows[] = {"DirectionIcon/down", "DirectionIcon/rightdown", "DirectionIcon/right"};
    for (int i = 0; i < 3; ++i) {
        Image* slot = ward->FindChild("Command/Command" + std::to_string(i + 1))->GetComponent<Image>();
        EXPECT_TRUE(slot->Owner().ActiveSelf());
        EXPECT_EQ(slot->sprite, Picture(arrows[i]));
    }
    EXPECT_FALSE(ward->FindChild("Command/Space")->ActiveSelf());
    Press(*ward);
    EXPECT_NE(Child(Top(), "InfoBox/SkillInfo").GetComponent<Text>()->text, "");
    ShotInBothLanguages("skills");

    Tap(Key::E, 3);
    ASSERT_EQ(TopPage(), "Page_License");
    SceneObject& first = Child(Top(), "LicenseList/Content").Child(0);
    EXPECT_FALSE(first.FindChild("NoneBG")->ActiveSelf());
    EXPECT_EQ(first.FindChild("CupImage")->GetComponent<Image>()->sprite, Picture("License/GoldCup"));
    EXPECT_TRUE(Child(Top(), "LicenseList/Content").Child(1).FindChild("NoneBG")->ActiveSelf());
    ShotInBothLanguages("licences");
}

TEST_F(CharacterMenuPlay, BoughtJumpsLiftHerAndShortGoldIsRefused) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    Record().Gold = 2400;
    AppUI::Instance->GetWindow<PagesWindow>()->ShowPage("Page_StrengthenDetail", false);
    Runtime::Frames(5);
    ASSERT_EQ(TopPage(), "Page_StrengthenDetail");
    SceneObject& page = Top();
    const auto entry = [&](const std::string& name) -> SceneObject* {
        for (SceneObject* item : Child(page, "UpgradeList/Content").Children())
            if (item->ActiveSelf() && item->FindChild("Name")->GetComponent<Text>()->text == name) return item;
        return nullptr;
    };
    EXPECT_EQ(entry("Triple Jump"), nullptr) << "the triple jump waits for the double jump";
    SceneObject* twice = entry("Double Jump");
    ASSERT_NE(twice, nullptr);
    ShotInBothLanguages("strengthen");
    Press(*twice);
    Press(*twice->FindChild("BtnUpgrade"));
    EXPECT_TRUE(Record().CanTwiceJump);
    EXPECT_EQ(Record().Gold, 1900);
    EXPECT_TRUE(twice->FindChild("DonePanel")->ActiveSelf());

    // The list is built again when the category is chosen again: the triple jump now shows.
    Press(Child(page, "Menu/Content/general"));
    SceneObject* thrice = entry("Triple Jump");
    ASSERT_NE(thrice, nullptr);
    Record().Gold = 1000;
    Press(*thrice);
    Press(*thrice->FindChild("BtnUpgrade"));
    EXPECT_EQ(HintText(), "Not enough gold.");
    EXPECT_FALSE(Record().CanTripleJump);
    EXPECT_EQ(Record().Gold, 1000);
    Record().Gold = 1500;
    Press(*thrice->FindChild("BtnUpgrade"));
    EXPECT_TRUE(Record().CanTripleJump);
    EXPECT_EQ(Record().Gold, 0);

    // Back in play she leaves the ground and jumps twice more in the air.
    Tap(Key::Escape, 5);
    ASSERT_EQ(TopPage(), "Page_BattleUI");
    Runtime::Frames(30);
    CharCtr& her = Heroine();
    const float ground = her.Owner().Position().y;
    for (int jump = 0; jump < 3; ++jump) Tap(Key::Space, 14);
    EXPECT_EQ(her.m_CharStatesParams->m_JumpTimes, 3);
    EXPECT_GT(her.Owner().Position().y, ground + 3);
}

}  // namespace
}  // namespace zn::test
