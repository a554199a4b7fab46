#pragma once
// The pop-up that hosts a detail page: it pops up in 0.06 s of real time and, when closed, reports what the page
// selected.
#include <any>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "ui/WindowBase.h"

#include "ui/Windows/DetailPage.h"
#include "ui/controls/Control_TouchTextButton.h"

class DetailPageWindow : public WindowBase {
public:
    // The pop-up frame.
    zn::Ref<zn::SceneObject> Box;
    zn::Ref<Control_TouchTextButton> BtnClose;
    // Where the hosted page is placed.
    zn::Ref<zn::SceneObject> BoxContent;
    // The hosted page, kept after closing.
    zn::Ref<DetailPage> ContentChild;
    std::function<void(const std::string&)> OnClosed;
    bool IsShow = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        WindowBase::DescribeFields(f);
        f("Box", &DetailPageWindow::Box)("BtnClose", &DetailPageWindow::BtnClose)("BoxContent",
                                                                                  &DetailPageWindow::BoxContent);
    }

    // Hosts the page of that object name with data as its parameter 0; gives the page's object (null without a
    // page).
    zn::SceneObject* Show(const std::string& contentName, zn::Vec2 size,
                          std::function<void(const std::string&)> onClosed, std::any data);
    void Hide();
    void OnBtnCloseClicked(zn::SceneObject& obj);
    // Clicks beside the frame do nothing.
    void OnBackGroundClicked(zn::SceneObject& obj, zn::PointerEvent& eventData);

    // The close button is bound once, at the window's first activation.
    void OnCreate() override;
};
