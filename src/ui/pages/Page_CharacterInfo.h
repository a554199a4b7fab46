#pragma once
// The read-only pages of the character menu: her own skills with their commands, the licence ranks with the cups
// she holds, and her player card (gold, time in the Zintel, difficulty, installed chips and their power).
#include <any>
#include <string>

#include "engine/ui/Visual.h"
#include "ui/PageBase.h"
#include "ui/controls/Control_ListViewItem.h"

class Control_KeyHints;
class Control_ListView;
class Control_Menu;
class Control_TouchTextButton;

namespace Model::Entity {
class ELicense;
}
namespace Model::InstanceModel {
class IMRole;
}

class Page_Skill : public ContentPage {
public:
    zn::Ref<Control_TouchTextButton> BackObj;
    zn::Ref<Control_ListView> SkillList;
    zn::Ref<Control_Menu> Menu;
    // Its parent carries the picture of the description box.
    zn::Ref<zn::Text> SkillInfo;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        f("BackObj", &Page_Skill::BackObj)("SkillList", &Page_Skill::SkillList)("Menu", &Page_Skill::Menu);
        f("SkillInfo", &Page_Skill::SkillInfo);
    }

    void Init() override;
    void OnFrame() override;
    void Close();
    void OnItemClicked(zn::SceneObject& sender);
    void ShowSkillInfo(const std::string& description);
};

// One skill: its place, name, level, command (up to three directions and the attack key, the jump key for air
// commands), damage strength and energy cost.
class Control_SkillItem : public Control_ListViewItem {
public:
    zn::Ref<zn::Text> IndexNum, Name, Level;
    zn::Ref<zn::Image> Command1, Command2, Command3;
    zn::Ref<Control_KeyHints> Command4;
    zn::Ref<zn::Image> Damage;
    zn::Ref<zn::Text> SPConsume;
    zn::Ref<zn::SceneObject> Space;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        Control_ListViewItem::DescribeFields(f);
        using T = Control_SkillItem;
        f("IndexNum", &T::IndexNum)("Name", &T::Name)("Level", &T::Level)("Command1", &T::Command1);
        f("Command2", &T::Command2)("Command3", &T::Command3)("Command4", &T::Command4)("Damage", &T::Damage);
        f("SPConsume", &T::SPConsume)("Space", &T::Space);
    }

    void LoadData(std::any data) override;
    // The picture address of a command's direction character; "DirectionIcon/" alone for any other character.
    static std::string GetSprite(char32_t dir);
};

class Page_License : public ContentPage {
public:
    zn::Ref<Control_TouchTextButton> BackObj;
    zn::Ref<Control_Menu> Menu;
    zn::Ref<Control_ListView> LicenseListView;
    zn::Ref<zn::Image> InfoBox;
    zn::Ref<zn::Text> InfoText, TextCopperDescription, TextSilverDescription, TextGoldDescription;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        using P = Page_License;
        f("BackObj", &P::BackObj)("Menu", &P::Menu)("LicenseListView", &P::LicenseListView)("InfoBox", &P::InfoBox);
        f("InfoText", &P::InfoText)("TextCopperDescription", &P::TextCopperDescription);
        f("TextSilverDescription", &P::TextSilverDescription)("TextGoldDescription", &P::TextGoldDescription);
    }

    void Init() override;
    void OnFrame() override;
    void Close();
    void BindLicenseData();
    void ShowInfo(const std::shared_ptr<Model::Entity::ELicense>& data);
    void OnItemClicked(zn::SceneObject& sender);
};

// One licence rank as a card: empty with its name until she holds it, then its face, her best cup and its lines.
class Control_LicenseItem : public Control_ListViewItem {
public:
    zn::Ref<zn::Image> CardBg, NoneBG, CupImage;
    zn::Ref<zn::Text> TextName, TextIntroduction, TextNameNone;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        Control_ListViewItem::DescribeFields(f);
        using T = Control_LicenseItem;
        f("CardBg", &T::CardBg)("NoneBG", &T::NoneBG)("CupImage", &T::CupImage)("TextName", &T::TextName);
        f("TextIntroduction", &T::TextIntroduction)("TextNameNone", &T::TextNameNone);
    }

    void LoadData(std::any data) override;
};

class Page_PlayerInfo : public ContentPage {
public:
    zn::Ref<Control_TouchTextButton> BackObj;
    zn::Ref<Control_Menu> Menu;
    zn::Ref<zn::Text> TextDiamon, TextTime, PlayerName, MagicChipCount, MagicChipTotalPow, NanDu;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        using P = Page_PlayerInfo;
        f("BackObj", &P::BackObj)("Menu", &P::Menu)("TextDiamon", &P::TextDiamon)("TextTime", &P::TextTime);
        f("PlayerName", &P::PlayerName)("MagicChipCount", &P::MagicChipCount);
        f("MagicChipTotalPow", &P::MagicChipTotalPow)("NanDu", &P::NanDu);
    }

    void Init() override;
    void OnFrame() override;
    void Close();
    void LoadInfo(const std::shared_ptr<Model::InstanceModel::IMRole>& playerStatus);
    // Hours, minutes and seconds without leading zeros: 3725.5 reads "1:2:5.5".
    static std::string TimeText(double seconds);
};
