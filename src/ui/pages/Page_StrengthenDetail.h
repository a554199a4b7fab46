#pragma once
// The strengthen page, where the heroine spends gold on four kinds of upgrade: functional enhancements, her own
// skills, her weapons and her magic chips. A category list on the left, the entries of the chosen category in
// two columns, and the current and next level of the selected entry. Also here: the entry of that list and the
// small panel of her records that the rest menu shows.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Visual.h"
#include "ui/PageBase.h"
#include "ui/controls/Control_ListViewItem.h"

class Control_ListView;
class Control_TouchImageButton;
class Control_TouchTextButton;
class Control_UpgradeItem;

class Page_StrengthenDetail : public ContentPage {
public:
    zn::Ref<Control_TouchTextButton> BackObj;
    // Run once when the page closes, then cleared; the scripts that open the page set it first.
    static inline std::function<void()> OnPageClosed;
    zn::Ref<Control_ListView> Menu;
    zn::Ref<Control_ListView> UpgradeList;
    zn::Ref<zn::ScrollRect> ScrollRect;
    zn::Ref<zn::SceneObject> ItemInfoPanel;
    zn::Ref<zn::Text> InfoName, InfoCurrentText, InfoNextText;
    zn::Ref<zn::SceneObject> CurrentItemTemplate, NextItemTemplate;
    zn::Ref<zn::Text> Title;
    zn::Ref<zn::Text> BFB;
    zn::Ref<zn::Text> DiamonText;
    zn::Ref<zn::Image> DiamonIcon;
    zn::Ref<zn::SceneObject> MenuItemInfoPanel;
    zn::Ref<zn::Text> MenuInfoName, MenuInfoBFB, MenuInfoDescription;
    // The category item chosen last: "general", "skills", "equipmen" or "mchip".
    std::string type;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        using P = Page_StrengthenDetail;
        f("BackObj", &P::BackObj)("Menu", &P::Menu)("UpgradeList", &P::UpgradeList)("ScrollRect", &P::ScrollRect);
        f("ItemInfoPanel", &P::ItemInfoPanel)("InfoName", &P::InfoName)("InfoCurrentText", &P::InfoCurrentText);
        f("InfoNextText", &P::InfoNextText)("CurrentItemTemplate", &P::CurrentItemTemplate);
        f("NextItemTemplate", &P::NextItemTemplate)("Title", &P::Title)("BFB", &P::BFB)("DiamonText", &P::DiamonText);
        f("DiamonIcon", &P::DiamonIcon)("MenuItemInfoPanel", &P::MenuItemInfoPanel);
        f("MenuInfoName", &P::MenuInfoName)("MenuInfoBFB", &P::MenuInfoBFB);
        f("MenuInfoDescription", &P::MenuInfoDescription);
    }

    void Init() override;
    void Free() override;
    void OnFrame() override;
    void Close();
    void OnMenuItemClicked(zn::SceneObject& sender);
    void LoadData();
    void UpdateUI();
    void OnListItemClicked(zn::SceneObject& sender);
    void OnSelectedChange(Control_UpgradeItem* item);
    void OnItemBtnUpgradeClicked(zn::SceneObject& sender);
    void Upgrade(Control_UpgradeItem* item);
    void ShowInfo(const std::string& name, const std::string& currentText, const std::vector<std::string>& currentAttrs,
                  const std::string& nextText, const std::vector<std::string>& nextAttrs);
    void ShowMenuItemInfo(const std::string& name, const std::string& bfb, const std::string& ds);
    // One active copy of the template per line under the template's parent, which hides when there are none.
    static void BindAttrs(const std::vector<std::string>& attrs, zn::SceneObject* templateObj);
    // The attribute lines of an item's own attribute set; none without one.
    static std::vector<std::string> GetPropsAttrs(int propsid);

    // The progress of a category as the page shows it ("12.50%"); empty for another name.
    static std::string ProgressText(const std::string& category);
    // The entries a category lists, in the order it lists them.
    static std::vector<std::any> EntriesOf(const std::string& category);
};

// One upgrade entry: its icon, name, level, cost, whether it is finished, and the button that buys the next level.
class Control_UpgradeItem : public Control_ListViewItem, public zn::DragHandler {
public:
    zn::Ref<zn::Image> Icon;
    zn::Ref<zn::Text> Name, Level;
    zn::Ref<zn::SceneObject> DonePanel, NotDonePanel;
    zn::Ref<zn::Text> NeedUse;
    zn::Ref<Control_TouchImageButton> BtnUpgrade;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        Control_ListViewItem::DescribeFields(f);
        using T = Control_UpgradeItem;
        f("Icon", &T::Icon)("Name", &T::Name)("Level", &T::Level)("DonePanel", &T::DonePanel);
        f("NotDonePanel", &T::NotDonePanel)("NeedUse", &T::NeedUse)("BtnUpgrade", &T::BtnUpgrade);
    }

    void LoadData(std::any data) override;
    void SetSelected(bool isSelected) override;
    void OnDrag(zn::PointerEvent&) override {}
    // Whether the entry has reached its last level.
    bool IsDone() const;
};

// The heroine's records: how far she came, what she felled, how often she fell, and her best licence.
class Control_GradePanel : public ObjectBase {
public:
    zn::Ref<zn::Text> Name, FarthestArrival, KilledTotalNum, DeadTotalNum, MaxLicenseTitle, MaxLicense;
    zn::Ref<zn::Image> CupImage;
    zn::Ref<zn::HorizontalLayoutGroup> HorizontalLayoutGroup;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        using T = Control_GradePanel;
        f("Name", &T::Name)("FarthestArrival", &T::FarthestArrival)("KilledTotalNum", &T::KilledTotalNum);
        f("DeadTotalNum", &T::DeadTotalNum)("MaxLicenseTitle", &T::MaxLicenseTitle)("MaxLicense", &T::MaxLicense);
        f("CupImage", &T::CupImage)("HorizontalLayoutGroup", &T::HorizontalLayoutGroup);
    }

    void OnFirstFrame() override;
    void UpdateText();
};
