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
#include "Model/Entity/InputCode.h"
#include "Model/Entity/LicenseCupType.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LGameSetting.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"
#include "play/PageChecks.h"
#include "support/PlayFixture.h"
#include "ui/AppUI.h"
#include "ui/PagesWindow.h"
#include "ui/Windows/HintBoxWindow.h"
#include "ui/controls/Control_ListViewItem.h"
#include "ui/controls/Control_TextLanguage.h"
#include "ui/pages/Control_TouchOperating.h"
#include "ui/pages/Page_CharacterInfo.h"
#include "ui/pages/Page_StrengthenDetail.h"
#include "utility/ZkrvResource.h"

namespace zn::test {
namespace {

using Model::Logic::LGame;
using Model::Logic::LPlayerStatus;

class CharacterMenuPlay : public PlayFixture {
public:
    void TakeShot(const std::string& name) const { Shot(name); }

protected:
    static void Press(SceneObject& obj) {
        TapObject(obj);
        Runtime::Frames(3);
    }
    static std::shared_ptr<Sprite> Picture(const char* address) { return ZkrvResource::Load<Sprite>(address); }
    static std::string HintText() {
        auto* hint = AppUI::Instance->GetWindow<HintBoxWindow>();
        return hint && hint->Owner().ActiveInHierarchy() && hint->LbMsg ? hint->LbMsg->text : "";
    }

    void ShotInBothLanguages(const std::string& name) { PageChecks::ShotInBothLanguages(*this, name, Top); }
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

// A player may bind the menu key to Escape, the key that also closes the card. The card opens when the key is let
// go; the press that closes it must not open it again when it is let go.
TEST_F(CharacterMenuPlay, AMenuKeyBoundToEscapeOpensHerCardOnOnePressAndClosesItOnTheNext) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    Runtime::Frames(30);
    Model::Logic::LGameSetting::SetKeyboardKey(Model::Entity::InputCode::UIOpen, "Escape");
    Runtime::Frames(2);
    for (int round = 0; round < 2; ++round) {
        Input::InjectKey(Key::Escape, true);
        Runtime::Frames(4);
        EXPECT_EQ(TopPage(), "Page_BattleUI") << "round " << round << ": held, not yet let go";
        Input::InjectKey(Key::Escape, false);
        Runtime::Frames(4);
        ASSERT_EQ(TopPage(), "Page_PlayerInfo") << "round " << round;
        EXPECT_TRUE(LGame::IsUIOpen);

        Input::InjectKey(Key::Escape, true);
        Runtime::Frames(4);
        EXPECT_EQ(TopPage(), "Page_BattleUI") << "round " << round << ": the press closes it";
        Input::InjectKey(Key::Escape, false);
        Runtime::Frames(10);
        ASSERT_EQ(TopPage(), "Page_BattleUI") << "round " << round << ": letting go keeps it closed";
        EXPECT_FALSE(LGame::IsUIOpen);
    }
    // A quick tap does the same as a long press.
    Tap(Key::Escape, 5);
    ASSERT_EQ(TopPage(), "Page_PlayerInfo");
    Tap(Key::Escape, 10);
    EXPECT_EQ(TopPage(), "Page_BattleUI");

    // A press whose start the game never sees, the menu button's press and release within one frame, is not taken
    // for the last press that closed the card: it opens the card.
    auto* touch = Scene::FindComponent<Control_TouchOperating>();
    ASSERT_NE(touch, nullptr);
    const Rect box = UiRect::Of(touch->OpenUI.Checked()).ScreenRect();
    const Vec2 on{box.x + box.width / 2, box.y + box.height / 2};
    Input::InjectTouchDown(1, on);
    Input::InjectTouchUp(1, on);
    Runtime::Frames(5);
    EXPECT_EQ(TopPage(), "Page_PlayerInfo");
}

// A finger on the attack button as the menu key opens her card: the press starts her charge, which lasts while the
// button is held, in the frame the card stops play; the card hides the battle page, so the finger's lift never
// reaches the button. Once the card closes the charge must end, and she walks on.
TEST_F(CharacterMenuPlay, AnAttackButtonHeldAsHerCardOpensLetsHerChargeEndOnceItCloses) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    Runtime::Frames(30);
    auto* touch = Scene::FindComponent<Control_TouchOperating>();
    ASSERT_NE(touch, nullptr);
    const Rect box = UiRect::Of(touch->Attack2.Checked()).ScreenRect();
    const Vec2 on{box.x + box.width / 2, box.y + box.height / 2};
    // The finger lands as the menu key comes up, and lifts while the card stands.
    Input::InjectKey(Key::Home, true);
    Runtime::Frames(2);
    Input::InjectKey(Key::Home, false);
    Input::InjectTouchDown(2, on);
    Runtime::Frames(4);
    ASSERT_EQ(TopPage(), "Page_PlayerInfo");
    ASSERT_TRUE(Heroine().GetCurrentPlayingAnimationClip().starts_with("CS_Charge_1401"))
        << "the press began her charge, not " << Heroine().GetCurrentPlayingAnimationClip();
    Input::InjectTouchUp(2, on);
    Runtime::Frames(4);
    Tap(Key::Escape, 0);
    ASSERT_EQ(TopPage(), "Page_BattleUI");
    // The charge ends in the blow its length gives: a short one, a plain slash.
    const auto inASkill = [] {
        return Heroine().GetCurrentPlayingAnimationClip().starts_with("CS_") || Heroine().m_CharStatesParams->m_InSkill;
    };
    EXPECT_TRUE(RunUntil([&] { return !inASkill(); }, 180)) << "the charge ends: the button was let go";
    const float from = Heroine().Owner().Position().x;
    Input::InjectKey(Key::D, true);
    Runtime::Frames(40);
    Input::InjectKey(Key::D, false);
    EXPECT_GT(Heroine().Owner().Position().x - from, 0.5f) << "she walks again";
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
    // The other categories read as well: her skills, her weapons and her chips.
    for (const char* category : {"skills", "equipmen", "mchip"}) {
        Press(Child(page, std::string("Menu/Content/") + category));
        EXPECT_EQ(page.GetComponent<Page_StrengthenDetail>()->type, category);
        Runtime::Frames(12);
        PageChecks::ExpectReadable(page, category);
        TakeShot(std::string("strengthen_") + category);
    }
    Press(Child(page, "Menu/Content/general"));
    twice = entry("Double Jump");
    ASSERT_NE(twice, nullptr);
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
