/*
 * Fills one reused box for each question and routes its two buttons and the Escape key to the
 * caller's handlers. Show sets the texts, the size, the hosted page and the buttons; OnSubmit and
 * OnCancel call the stored handler and then Hide, which frees the page and clears the static
 * IsShow flag. ShowImportBox builds on Show and then swaps the message for the input field.
 */
#include "ui/Windows/DialogBoxWindow.h"

#include "engine/core/Check.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "ui/SignalObjectManager.h"
#include "ui/Windows/DialogPage.h"
#include "ui/controls/Control_TouchTextButton.h"

namespace {

// Tolerates null, so callers can pass the pointer from MessageArea unchecked.
void SetShown(zn::SceneObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

zn::SceneObject* MessageArea(const zn::Ref<zn::Text>& label) { return label->Owner().Parent(); }

}  // namespace

void DialogBoxWindow::Show(const std::string& title, const std::string& contentName, const std::string& content,
                           float w, float h, Handler submitEvent, Handler cancelEvent,
                           const std::vector<std::any>& pars) {
    // Undoes what ShowImportBox leaves behind, since it turns the field on and the message off on
    // this same box.
    if (Field) Field->Owner().SetActive(false);
    LbMsg->Owner().SetActive(true);
    ExcuteInit(true);

    SubmitEvent = std::move(submitEvent);
    CancelEvent = std::move(cancelEvent);
    PageTitle->text = title;
    IsShow = true;
    Owner().SetActive(true);
    shownFrame_ = zn::Time::FrameCount();

    BoxContent->GetComponent<zn::UiRect>()->SetSizeDelta({w, h});
    if (!content.empty()) {
        LbMsg->text = content;
        SetShown(MessageArea(LbMsg), true);
    } else {
        SetShown(MessageArea(LbMsg), false);
    }

    if (!contentName.empty()) {
        // A content name that no parked page has is a fault of the caller, not a null page.
        zn::SceneObject& page = zn::Deref(SignalObjectManager::Instance->Spawn(contentName), "dialog content page");
        page.SetParent(Content.Get(), true);
        ContentPage = zn::Deref(page.GetComponent<DialogPage>(), "dialog content page script");
        // Item i of pars becomes parameter i, so two items fill parameters 0 and 1. They are set
        // before ExcuteInit so that the page can use them there; without a hosted page they are
        // ignored.
        for (size_t i = 0; i < pars.size(); ++i) ContentPage->SetPar(static_cast<int>(i), pars[i]);
        ContentPage->ExcuteInit(true);
    }

    const zn::Ref<DialogBoxWindow> self(this);
    // The click goes through OnSubmit and not straight to the handler, so closing the box is not
    // left to the caller.
    if (SubmitEvent) {
        BtnSubmit->Owner().SetActive(true);
        BtnSubmit->OnClicked = [self](zn::SceneObject& obj) { self->OnSubmit(obj); };
    } else {
        BtnSubmit->Owner().SetActive(false);
    }
    if (CancelEvent) {
        BtnCancel->Owner().SetActive(true);
        BtnCancel->OnClicked = [self](zn::SceneObject& obj) { self->OnCancel(obj); };
    } else {
        BtnCancel->Owner().SetActive(false);
    }
}

void DialogBoxWindow::ShowImportBox(const std::string& title, float w, float h, Handler submitEvent,
                                    Handler cancelEvent, const std::vector<std::any>&) {
    // Show has to run first: with no page and no message it hides the message area, turns the
    // field off and the label on, and the lines below reverse all three.
    Show(title, "", "", w, h, std::move(submitEvent), std::move(cancelEvent), {});
    SetShown(MessageArea(LbMsg), true);
    Field->Owner().SetActive(true);
    LbMsg->Owner().SetActive(false);
}

void DialogBoxWindow::OnSubmit(zn::SceneObject& obj) {
    // The handler may show the next question on this box; copy it before calling.
    const Handler handler = SubmitEvent;
    // Handlers expect a pointer event, but neither the button callback nor the key supplies one,
    // so they get an empty one.
    zn::PointerEvent none;
    if (handler) handler(obj, none);
    Hide();
}

// Escape gets here even when CancelEvent is empty; the call is then skipped and the box just
// closes.
void DialogBoxWindow::OnCancel(zn::SceneObject& obj) {
    const Handler handler = CancelEvent;
    zn::PointerEvent none;
    if (handler) handler(obj, none);
    Hide();
}

void DialogBoxWindow::Close(zn::SceneObject&, zn::PointerEvent&) { Hide(); }

void DialogBoxWindow::Hide() {
    ExcuteFree();
    if (DialogPage* page = ContentPage.Get()) {
        SignalObjectManager::Instance->Despawn(page->Owner());
        page->ExcuteFree();
    }
    IsShow = false;
    Owner().SetActive(false);
}

void DialogBoxWindow::OnLateFrame() {
    // The press that opened the box is not the one that closes it.
    if (shownFrame_ == zn::Time::FrameCount()) return;
    // Passes the cancel button's object as the sender, so a handler sees the same sender for the
    // key as for a click.
    if (zn::Input::GetKeyDown(zn::Key::Escape)) OnCancel(BtnCancel->Owner());
}
