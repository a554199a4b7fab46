#pragma once
// The modal confirm box: a title, a message or a hosted page, and a submit and a cancel button, each shown only
// when the caller gives its handler. The back key cancels the box, whether or not it has a cancel button, and
// pages leave the back key alone while IsShow is set, so one press closes the box and nothing under it.
#include <any>
#include <string>
#include <vector>

#include "engine/ui/Events.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Visual.h"
#include "ui/WindowBase.h"

#include "ui/Windows/DialogPage.h"
#include "ui/controls/Control_TouchTextButton.h"

class DialogBoxWindow : public WindowBase {
public:
    using Handler = zn::EventListener::Handler;

    // True from Show until Hide.
    static inline bool IsShow = false;

    zn::Ref<zn::Text> PageTitle;
    // Where a hosted page is placed.
    zn::Ref<zn::SceneObject> Content;
    zn::Ref<Control_TouchTextButton> BtnSubmit;
    zn::Ref<Control_TouchTextButton> BtnCancel;
    // The box's frame, sized per showing.
    zn::Ref<zn::SceneObject> BoxContent;
    // The message; its parent object is the message area.
    zn::Ref<zn::Text> LbMsg;
    zn::Ref<zn::InputField> Field;
    // The page hosted by the last showing that named one; it stays set after the box closes.
    zn::Ref<DialogPage> ContentPage;
    Handler SubmitEvent;
    Handler CancelEvent;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        WindowBase::DescribeFields(f);
        f("PageTitle", &DialogBoxWindow::PageTitle)("Content", &DialogBoxWindow::Content);
        f("BtnSubmit", &DialogBoxWindow::BtnSubmit)("BtnCancel", &DialogBoxWindow::BtnCancel);
        f("BoxContent", &DialogBoxWindow::BoxContent)("LbMsg", &DialogBoxWindow::LbMsg)("Field",
                                                                                        &DialogBoxWindow::Field);
    }

    // Any text may be empty; w and h in interface units; pars go to a hosted page.
    void Show(const std::string& title, const std::string& contentName, const std::string& content, float w, float h,
              Handler submitEvent, Handler cancelEvent, const std::vector<std::any>& pars = {});
    // A box with the input field in place of the message. pars is not used.
    void ShowImportBox(const std::string& title, float w, float h, Handler submitEvent, Handler cancelEvent,
                       const std::vector<std::any>& pars = {});
    // The handler first, while IsShow still holds, then Hide.
    void OnSubmit(zn::SceneObject& obj);
    void OnCancel(zn::SceneObject& obj);
    // Hides the box; for binding in the scene.
    void Close(zn::SceneObject& obj, zn::PointerEvent& eventData);
    void Hide();

    // The back key is read after the pages' own frame, so a page that reads IsShow this frame saw the box up.
    void OnLateFrame() override;

private:
    int64_t shownFrame_ = -1;
};
