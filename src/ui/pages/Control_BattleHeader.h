#pragma once
// The HUD's top bar and its relatives: life and energy bars with their dividers, the low-life warning, the magic
// cores; the player summary, the attribute panel and the status row placed by other scenes.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Visual.h"
#include "ui/ObjectBase.h"
#include "ui/controls/Control_ListViewItem.h"

namespace Model::InstanceModel {
class IMRole;
}

class Control_BattleHeader : public ObjectBase {
public:
    zn::Ref<zn::Image> ImageBloodRed, ImageBloodGreen, ImageBloodLight, ImageMagic, ImageMagicSplitTemplated;
    zn::Ref<zn::HorizontalLayoutGroup> ImageMagicLimit;
    zn::Ref<zn::Text> TextBoold, TextMagic, TextTime;
    zn::Ref<zn::SceneObject> TimeIcon;
    zn::Ref<zn::Text> KilledNum;
    zn::Ref<zn::SceneObject> KilledIcon;
    // The trailing bar's value and limit; -1 before the first frame.
    float PreHP = -1;
    float PreHPLimit = -1;
    bool IsInit = false;
    // What the energy and core texts show; -1 before the first frame, so that the first always writes them.
    double preMp = -1;
    int preMPLimit = -1;
    int preMagicCoreNum = -1;
    int preNeedMagicCoreNum = -1;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        using T = Control_BattleHeader;
        f("ImageBloodRed", &T::ImageBloodRed)("ImageBloodGreen", &T::ImageBloodGreen);
        f("ImageBloodLight", &T::ImageBloodLight)("ImageMagic", &T::ImageMagic);
        f("ImageMagicSplitTemplated", &T::ImageMagicSplitTemplated)("ImageMagicLimit", &T::ImageMagicLimit);
        f("TextBoold", &T::TextBoold)("TextMagic", &T::TextMagic)("TextTime", &T::TextTime);
        f("TimeIcon", &T::TimeIcon)("KilledNum", &T::KilledNum)("KilledIcon", &T::KilledIcon);
    }

    void OnFrame() override;
    using ObjectBase::Init;
    void Init(const std::shared_ptr<Model::InstanceModel::IMRole>& playerStatus);
    void UpdateChange(const std::shared_ptr<Model::InstanceModel::IMRole>&) {}
    void UpdateLife(const Model::InstanceModel::IMRole& playerStatus);
    void UpdateEnergy(const Model::InstanceModel::IMRole& playerStatus);
    // Below a limit of 60 the old dividers go and none are made; padding and spacing stay as they are.
    void RebuildEnergyDividers(int energyLimit);
    void UpdateMagicCores();
};

class Control_PlayerHead : public ObjectBase {
public:
    zn::Ref<zn::Text> PlayerName;
    zn::Ref<zn::Image> ImageStar;
    zn::Ref<zn::Text> TextLicenseName, TextBoold;
    zn::Ref<zn::Image> ImageBloodGreen, ImageBloodLight, ImageMagic, ImageMagicFull;
    zn::Ref<zn::SceneObject> ShortcutBarObj, MainWeapon, OtherWeapon1, OtherWeapon2;
    std::shared_ptr<zn::Sprite> SpriteGoldStar, SpriteSilverStar, SpriteCopperStar;
    zn::Ref<zn::Image> PowSplitTemplated;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        using T = Control_PlayerHead;
        f("PlayerName", &T::PlayerName)("ImageStar", &T::ImageStar)("TextLicenseName", &T::TextLicenseName);
        f("TextBoold", &T::TextBoold)("ImageBloodGreen", &T::ImageBloodGreen)("ImageBloodLight", &T::ImageBloodLight);
        f("ImageMagic", &T::ImageMagic)("ImageMagicFull", &T::ImageMagicFull)("ShortcutBarObj", &T::ShortcutBarObj);
        f("MainWeapon", &T::MainWeapon)("OtherWeapon1", &T::OtherWeapon1)("OtherWeapon2", &T::OtherWeapon2);
        f("SpriteGoldStar", &T::SpriteGoldStar)("SpriteSilverStar", &T::SpriteSilverStar);
        f("SpriteCopperStar", &T::SpriteCopperStar)("PowSplitTemplated", &T::PowSplitTemplated);
    }

    // Runs whenever the control is enabled.
    void OnEnable() override;
    void Init() override;
    void UpdatePlayer(const std::shared_ptr<Model::InstanceModel::IMRole>& playerStatus);
    void UpdateHP(const std::shared_ptr<Model::InstanceModel::IMRole>& playerStatus);
    void UpdateMagic(const std::shared_ptr<Model::InstanceModel::IMRole>& playerStatus);
};

class Control_PlayerAttr : public ObjectBase {
public:
    zn::Ref<zn::Text> ATKValue, DEFValue, ARPValue, POWValue, CritValue, CHDValue, SATKValue;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        using T = Control_PlayerAttr;
        f("ATKValue", &T::ATKValue)("DEFValue", &T::DEFValue)("ARPValue", &T::ARPValue)("POWValue", &T::POWValue);
        f("CritValue", &T::CritValue)("CHDValue", &T::CHDValue)("SATKValue", &T::SATKValue);
    }
    // At the first frame and every tenth frame.
    void OnFirstFrame() override;
    void OnFrame() override;
    void UpdatePlayerAttr(const std::shared_ptr<Model::InstanceModel::IMRole>& playerStatus);
};

// One active status of the player in a list: icon and layers.
class Control_BufferItem : public Control_ListViewItem {
public:
    zn::Ref<zn::Image> Icon;
    zn::Ref<zn::Text> Level;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        Control_ListViewItem::DescribeFields(f);
        f("Icon", &Control_BufferItem::Icon)("Level", &Control_BufferItem::Level);
    }
    // data: a std::shared_ptr<CharStatusRes>.
    void LoadData(std::any data) override;
};

// Hides a label once its character is gone.
class ViewStatusInfo : public zn::Component {
public:
    std::string CharName;
    zn::Ref<zn::SceneObject> lab;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("CharName", &ViewStatusInfo::CharName)("lab", &ViewStatusInfo::lab);
    }
    void OnFrame() override;
};

// Declared for the scenes; no behaviour.
class Control_HpRecover : public ObjectBase {
public:
    zn::Ref<zn::Image> ImageGuide;
    zn::Ref<zn::Text> TextKeyName;
    zn::Ref<zn::Image> ImageProcess;
    zn::Ref<zn::Text> TextNum;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        using T = Control_HpRecover;
        f("ImageGuide", &T::ImageGuide)("TextKeyName", &T::TextKeyName)("ImageProcess", &T::ImageProcess);
        f("TextNum", &T::TextNum);
    }
};

class CharUICtr : public zn::Component {
public:
    zn::Ref<zn::SceneObject> PlayerObject;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("PlayerObject", &CharUICtr::PlayerObject);
    }
};

struct ChipsNumItem {
    int Num = 0;
    bool IsChange = false;
};
