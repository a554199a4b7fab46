#pragma once
// The magic chip pages. Chips are installed on a honeycomb of slots and together may not draw more power than
// she has. The chip page of the character menu shows what is installed and takes a chip off; the change page
// installs or exchanges one offered chip (taken from the ground, bought, or chosen); the choice page offers one
// of several items behind a door. Also here: the slots, the battle page's chip counter, a bag entry and a small
// info panel.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
namespace Model::InstanceModel {
class IMRoleEquipment;
}

namespace chipslots {
// The anchored position of slot number i: eight to a row, odd rows shifted half a slot to the left.
zn::Vec2 SlotPosition(int i);
// The power in use with chips of this much power installed.
int PowerInUse(int chipPow);
// The sum of the installed chips' power.
int InstalledPow();
}  // namespace chipslots

// The chip page of the character menu.
class Page_MChips : public ContentPage {
public:
    zn::Ref<Control_TouchTextButton> BackObj;
    zn::Ref<zn::Image> ImagePowTJ;
    zn::Ref<zn::Text> TextPowTJ;
    zn::Ref<zn::Text> TextCount;
    zn::Ref<zn::SceneObject> InstallChipsGroupObj;
    zn::Ref<Control_PropInfo> PropInfo;
    zn::Ref<Control_Menu> control_Menu;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        using P = Page_MChips;
        f("BackObj", &P::BackObj)("ImagePowTJ", &P::ImagePowTJ)("TextPowTJ", &P::TextPowTJ)("TextCount", &P::TextCount);
        f("InstallChipsGroupObj", &P::InstallChipsGroupObj)("PropInfo", &P::PropInfo)("control_Menu", &P::control_Menu);
    }

    void Init() override;
    void Free() override;
    void OnFrame() override;
    void Close();
    void UpdataAllData();
    void ClearInstallChips();
    void UpdateInstallChips();
    void OnItemClicked(zn::SceneObject& sender);
};

// Installs or exchanges one offered chip.
class Page_MChipsChange : public ContentPage {
public:
    zn::Ref<zn::Image> JT;
    zn::Ref<Control_TouchImageButton> BtnClose;
    zn::Ref<zn::Image> ImagePowTJ;
    zn::Ref<zn::Text> TextPowTJ;
    zn::Ref<zn::Image> PropsIcon;
    zn::Ref<Control_PropInfo> DropPropInfo;
    zn::Ref<Control_PropInfo> SelectPropInfo;
    zn::Ref<zn::SceneObject> InstallChipsGroupObj;
    // The offered chip; none once it is installed in the free slot.
    std::shared_ptr<Model::Entity::EProps> TheProps;
    // The pickup lying in the world that holds the offered chip.
    zn::Ref<zn::SceneObject> PropsTriggerObj;
    // Runs after every completed install or exchange; the openers set it anew each time.
    std::function<void()> OnChangeFinished;
    // The offered chip is bought for its price.
    bool IsItForSale = false;
    zn::Ref<Control_ListViewItem> currentListItem;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        using P = Page_MChipsChange;
        f("JT", &P::JT)("BtnClose", &P::BtnClose)("ImagePowTJ", &P::ImagePowTJ)("TextPowTJ", &P::TextPowTJ);
        f("PropsIcon", &P::PropsIcon)("DropPropInfo", &P::DropPropInfo)("SelectPropInfo", &P::SelectPropInfo);
        f("InstallChipsGroupObj", &P::InstallChipsGroupObj);
    }

    void Init() override;
    void Free() override;
    void OnFrame() override;
    // Does nothing while a chip is on its way into a slot.
    void Close();
    void ChangeProp(int pid, const zn::Ref<zn::SceneObject>& propsTriggerObj);
    void ShowPropInfo(int propsid);
    void HidePropInfo();
    void UpdataAllData();
    void ClearInstallChips();
    void UpdateInstallChips();
    zn::SceneObject* CreateItem(float firstP1, float firstP2, float w, float h, int i,
                                const std::shared_ptr<Model::InstanceModel::IMRoleEquipment>& chip);
    void OnItemClicked(zn::SceneObject& sender);
    void UpdataPageUI();
    // True from the start of a chip's flight until it is installed.
    bool IsChanging() const { return changing_; }

private:
    void StartInstall(Control_ListViewItem& slot, bool exchange);
    bool changing_ = false;
    // Counts the flights and the page's leavings: a flight that ends after its page was freed installs nothing.
    int flight_ = 0;
    bool exchanging_ = false;
};

// One of several items to choose behind a door.
class Page_MchipSelectOne : public ContentPage {
public:
    zn::Ref<Control_TouchImageButton> BtnClose;
    zn::Ref<Control_ListView> MchipListView;
    std::vector<std::string> propsIds;
    std::string doorName;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        f("BtnClose", &Page_MchipSelectOne::BtnClose)("MchipListView", &Page_MchipSelectOne::MchipListView);
    }

    void Init() override;
    void Free() override;
    void OnFrame() override;
    void Close();
    void UpdataAllData();
    void OnItemClicked(zn::SceneObject& sender);
    // The rows offered for these ids, chips at the level she has raised their family to.
    static std::vector<std::shared_ptr<Model::Entity::EProps>> OfferedRows(const std::vector<std::string>& ids);
};

// A slot of the chip page: the installed chip's icon.
class Control_InstallChipItem : public Control_ListViewItem {
public:
    zn::Ref<zn::Image> Icon;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        Control_ListViewItem::DescribeFields(f);
        f("Icon", &Control_InstallChipItem::Icon);
    }
    void LoadData(std::any data) override;
};

// A slot of the change page; the free slot shows an empty socket.
class Control_InstallChipItemChange : public Control_ListViewItem {
public:
    zn::Ref<zn::Image> Icon;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        Control_ListViewItem::DescribeFields(f);
        f("Icon", &Control_InstallChipItemChange::Icon);
    }
    void LoadData(std::any data) override;
};

// A chip of the bag: installs itself on a click, without the power and copy checks of the change page.
class Control_MChipItem : public Control_ListViewItem {
public:
    zn::Ref<zn::Image> Icon;
    zn::Ref<zn::Text> Name, Level, Pow;
    std::string newEquipmentID;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        Control_ListViewItem::DescribeFields(f);
        using T = Control_MChipItem;
        f("Icon", &T::Icon)("Name", &T::Name)("Level", &T::Level)("Pow", &T::Pow)("newEquipmentID", &T::newEquipmentID);
    }
    void LoadData(std::any data) override;
    void SetSelected(bool isSelected) override;
    void OnClicked() override;
    void UpdataPageUI();
};

// A small panel of a chip's name, overview, power and introduction, faded in.
class Control_MChipInfo : public ObjectBase {
public:
    zn::Ref<zn::Text> TextName, TextOverview, TextPow, TextIntroduction;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        using T = Control_MChipInfo;
        f("TextName", &T::TextName)("TextOverview", &T::TextOverview)("TextPow", &T::TextPow);
        f("TextIntroduction", &T::TextIntroduction);
    }
    void OnFirstFrame() override;
    void ShowInfo(const std::string& name, const std::string& overview, const std::string& pow,
                  const std::string& introduction);
    void Hide();
};
