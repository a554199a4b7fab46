#pragma once
// The rows of the settings page: a value picked from a list with a left and a right arrow, a slider, and the tab
// item with a normal and a selected look.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"
#include "ui/controls/Control_ListViewItem.h"

class Control_SetTableRowEnum : public Control_ListViewItem {
public:
    using ChangedHandler = std::function<void(zn::SceneObject&, const std::string&)>;

    zn::Ref<zn::Text> CurrentText;
    zn::Ref<zn::Image> LeftArrow;
    zn::Ref<zn::Image> RightArrow;
    // The values, each a text key.
    std::vector<std::string> TextList;
    ChangedHandler OnChanged;
    std::string currentTag;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        Control_ListViewItem::DescribeFields(f);
        using R = Control_SetTableRowEnum;
        f("CurrentText", &R::CurrentText)("LeftArrow", &R::LeftArrow)("RightArrow", &R::RightArrow);
        f("TextList", &R::TextList)("currentTag", &R::currentTag);
    }

    void OnCreate() override;
    void SetData(const std::string& text, std::vector<std::string> textList, ChangedHandler onChanged);
    // Shows or hides both arrows.
    void SetEnable(bool enabled);
    // Reads the current value's text again, after a language change.
    void UpdateText();
    void UpdateUI();
    // One value back or on; nothing at either end.
    void StepLeft();
    void StepRight();
    // A click on the row itself picks nothing: only its arrows do.
    void OnClicked() override {}

private:
    int CurrentIndex() const;
    void Pick(int index);
};

class Control_SetTableRowFloat : public Control_ListViewItem {
public:
    using ChangedHandler = std::function<void(zn::SceneObject&, float)>;

    zn::Ref<zn::Slider> ProcessVal;
    ChangedHandler OnChanged;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        Control_ListViewItem::DescribeFields(f);
        f("ProcessVal", &Control_SetTableRowFloat::ProcessVal);
    }

    void OnCreate() override;
    // The slider moves first, so the handler set before hears the new value; then the new handler is kept.
    void SetData(float val, ChangedHandler onChanged);
};

class Control_SystemTabItem : public Control_ListViewItem {
public:
    zn::Ref<zn::Image> ImageIcon;
    std::shared_ptr<zn::Sprite> NormalSprite;
    std::shared_ptr<zn::Sprite> SelectedSprite;
    zn::Ref<zn::Text> TextName;
    Handler OnItemClicked;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        Control_ListViewItem::DescribeFields(f);
        using T = Control_SystemTabItem;
        f("ImageIcon", &T::ImageIcon)("NormalSprite", &T::NormalSprite)("SelectedSprite", &T::SelectedSprite);
        f("TextName", &T::TextName);
    }

    void SetSelected(bool isSelected) override;
    void SetClickedEvent(Handler handler) { OnItemClicked = std::move(handler); }
    void OnClicked() override;
};
