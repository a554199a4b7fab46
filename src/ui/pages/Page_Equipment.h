#pragma once
// What she carries and wears. The equipment page of the character menu shows the potion, the weapon in her hand
// and her two side weapons; the side-weapon page takes a side weapon lying in the gate into one of the two slots,
// buying it first when it is for sale and swapping out what the slot held; the wardrobe changes her hair, its
// colour and her clothes while the camera looks at her close up.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Visual.h"
#include "ui/PageBase.h"
#include "ui/controls/Control_ListViewItem.h"

class Control_ListView;
class Control_Menu;
class Control_PropInfo;
class Control_TouchImageButton;
class Control_TouchTextButton;

namespace Model::Entity {
class EProps;
}

// The character menu's equipment page: read only.
class Page_Equipment : public ContentPage {
public:
    zn::Ref<Control_TouchTextButton> BackObj;
    zn::Ref<Control_PropInfo> Prop1Info;
    zn::Ref<Control_PropInfo> Prop2Info;
    zn::Ref<Control_PropInfo> Prop3Info;
    zn::Ref<Control_PropInfo> Prop4Info;
    zn::Ref<Control_Menu> control_Menu;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        using P = Page_Equipment;
        f("BackObj", &P::BackObj)("Prop1Info", &P::Prop1Info)("Prop2Info", &P::Prop2Info);
        f("Prop3Info", &P::Prop3Info)("Prop4Info", &P::Prop4Info)("control_Menu", &P::control_Menu);
    }

    void Init() override;
    void OnFrame() override;
    // Never closes the last page; closing the only page over the battle page lets play go on.
    void Close();
};

// Takes a side weapon lying in the gate into one of her two side-weapon slots.
class Page_WeaponChage : public ContentPage {
public:
    zn::Ref<zn::Text> DropPropsTitle;
    zn::Ref<Control_PropInfo> DropPropInfo;
    zn::Ref<Control_ListView> WeaponListViewObj;
    zn::Ref<Control_TouchImageButton> BtnClose;
    // The weapon being taken and its item object in the gate.
    std::shared_ptr<Model::Entity::EProps> dropPropsEntity;
    zn::Ref<zn::SceneObject> dropPropsTriggerObj;
    // The last install filled an empty slot (false: it replaced a weapon).
    bool isNewOrReplace = true;
    bool IsItForSale = false;
    // The slot being filled; set while an install runs.
    zn::Ref<Control_ListViewItem> selectedItem;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        using P = Page_WeaponChage;
        f("DropPropsTitle", &P::DropPropsTitle)("DropPropInfo", &P::DropPropInfo);
        f("WeaponListViewObj", &P::WeaponListViewObj)("BtnClose", &P::BtnClose);
    }

    void OnCreate() override;
    void Init() override;
    void Free() override;
    void OnFrame() override;
    // Does nothing while an install runs: closing then would install a weapon for sale unpaid and close the
    // battle page after it.
    void Close();
    void ChangeProp(const zn::Ref<zn::SceneObject>& obj);
    void HidePropInfo();
    void UpdataAllData();
    void OnItemClicked(zn::SceneObject& slot);
    void DoInstallWeapon();
    void UpdataPageUI();

private:
    // Pays when the weapon is for sale and takes its item object out of the gate.
    void PayAndTake();
    // Drops the install that is running: the page can be closed and another slot tapped.
    void DropInstall();
    // Where the card stands when the page opens.
    zn::Vec2 cardHome_{};
    bool haveCardHome_ = false;
    // The replace question is up and not yet answered.
    bool asking_ = false;
    // The icons flying between the card and the slot.
    std::vector<zn::Tween> flights_;
};

// A cell of the wardrobe: a hair style, a hair colour or a piece of clothing.
class Control_ClothesItem : public Control_ListViewItem {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        Control_ListViewItem::DescribeFields(f);
    }
    void LoadData(std::any data) override;
    void SetSelected(bool isSelected) override { Control_ListViewItem::SetSelected(isSelected); }
};

// The wardrobe: hair styles, hair colours and clothes, with her shown close up.
class Page_ClothesChange : public ContentPage {
public:
    zn::Ref<Control_TouchImageButton> BtnClose;
    zn::Ref<Control_ListView> ClothesList;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        f("BtnClose", &Page_ClothesChange::BtnClose)("ClothesList", &Page_ClothesChange::ClothesList);
    }

    // Cells by position: ten hair styles, six hair colours, then clothes.
    static constexpr int kHairCells = 10;
    static constexpr int kHairColorCells = 6;
    // Never listed among what she owns: the old outfit she no longer has (listed only while she wears it).
    static constexpr int kRetiredPiece = 397;

    void Init() override;
    void Free() override;
    void OnFrame() override;
    void Close();
    void BindData();
    void OnItemClicked(zn::SceneObject& cell);
    void UpdateCameraAndPlayer();
    void PausePlayer();
    void ResumePlayer();

private:
    void BindOne(zn::SceneObject& cell, const std::shared_ptr<Model::Entity::EProps>& item, int index);
    void BindHairColor(zn::SceneObject& cell);
};
