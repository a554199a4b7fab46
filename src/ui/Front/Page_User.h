#pragma once
// The account page: the account centre, the help page and logging out.
#include "engine/ui/Visual.h"
#include "ui/PageBase.h"
#include "ui/controls/Control_ListViewItem.h"

#include "ui/controls/Control_PressToMove.h"
#include "ui/controls/Control_TouchTextButton.h"

class Page_User : public ContentPage {
public:
    zn::Ref<Control_PressToMove> Menu;
    // Optional.
    zn::Ref<Control_TouchTextButton> BackObj;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
        f("Menu", &Page_User::Menu)("BackObj", &Page_User::BackObj);
    }

    void Init() override;
    void OnFrame() override;
    void Close();
};

// An entry of the account menu, recognised by its object name.
class Control_UserMenuItem : public Control_ListViewItem {
public:
    zn::Ref<zn::Text> text;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        Control_ListViewItem::DescribeFields(f);
        f("text", &Control_UserMenuItem::text);
    }

    void OnClicked() override;
    // A selected entry shows its mark growing across from nothing.
    void SetSelected(bool isSelected) override;
    // What logging out does once the platform has answered: back to the title's login step.
    static void OnLoggedOut(const std::string& answer);

private:
    int64_t actedFrame_ = -1;
};
