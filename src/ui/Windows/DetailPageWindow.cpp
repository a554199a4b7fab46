/*
 * Spawns a parked page into the frame, sizes the frame and pops it up; on closing it returns the
 * page to SignalObjectManager and hands the page's SelectedData to the caller. Show stores the
 * callback and the page, and Hide reads both. The window's object stays active until the shrinking
 * tween ends, although IsShow is already false by then.
 */
#include "ui/Windows/DetailPageWindow.h"

#include "engine/core/Check.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Events.h"
#include "engine/ui/UiRect.h"
#include "ui/SignalObjectManager.h"
#include "ui/Windows/DetailPage.h"
#include "ui/controls/Control_TouchTextButton.h"

void DetailPageWindow::OnCreate() {
    if (Control_TouchTextButton* close = BtnClose.Get()) {
        const zn::Ref<DetailPageWindow> self(this);
        close->OnClicked = [self](zn::SceneObject& obj) { self->OnBtnCloseClicked(obj); };
    }
}

zn::SceneObject* DetailPageWindow::Show(const std::string& contentName, zn::Vec2 size,
                                        std::function<void(const std::string&)> onClosed, std::any data) {
    IsShow = true;
    ExcuteInit(true);
    OnClosed = std::move(onClosed);
    Owner().SetActive(true);

    if (!contentName.empty()) {
        // A content name that no parked page has is a fault of the caller, not a null page.
        zn::SceneObject& page = zn::Deref(SignalObjectManager::Instance->Spawn(contentName), "detail page");
        page.SetParent(BoxContent.Get(), false);
        if (auto* rect = page.GetComponent<zn::UiRect>()) {
            // With both corner offsets at zero the page sits on its anchors inside the new parent,
            // without a margin.
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
        }
        DetailPage& detail = zn::Deref(page.GetComponent<DetailPage>(), "detail page script");
        // The parameter goes in before ExcuteInit, so the page can already read it while it
        // initialises.
        detail.SetPar(0, std::move(data));
        detail.ExcuteInit(true);
        ContentChild = detail;
    }

    zn::Deref(Box->GetComponent<zn::UiRect>(), "detail box rectangle").SetSizeDelta(size);
    const zn::Ref<DetailPageWindow> self(this);
    zn::EventListener::Get(Owner()).onClick = [self](zn::SceneObject& obj, zn::PointerEvent& e) {
        self->OnBackGroundClicked(obj, e);
    };

    Box->SetLocalScale(zn::Vec3(0));
    zn::Tween::Scale(*Box, 1.f, 0.06f).SetUpdate(true);
    DetailPage* page = ContentChild.Get();
    return page ? &page->Owner() : nullptr;
}

void DetailPageWindow::Hide() {
    IsShow = false;
    ExcuteFree();
    // Without a hosted page nothing is reported and OnClosed is not called. With one, SelectedData
    // is read after ExcuteFree and Despawn, so a page must not clear it there if the caller needs
    // it.
    if (DetailPage* page = ContentChild.Get()) {
        page->ExcuteFree();
        SignalObjectManager::Instance->Despawn(page->Owner());
        // Runs a copy: a handler that calls Show assigns OnClosed and would otherwise destroy the
        // function it is running in.
        const auto onClosed = OnClosed;
        if (onClosed) onClosed(page->SelectedData);
    }
    const zn::Ref<zn::SceneObject> box = Box;
    const zn::Ref<zn::SceneObject> window = OwnerRef();
    // Switching the window off waits for the shrink, which could not be seen otherwise. Both
    // references are checked because the objects may be gone by the time the tween ends.
    zn::Tween::Scale(*Box, 0.f, 0.06f).SetUpdate(true).OnComplete([box, window] {
        if (box) box->SetLocalScale(zn::Vec3(1));
        if (window) window->SetActive(false);
    });
}

void DetailPageWindow::OnBtnCloseClicked(zn::SceneObject&) { Hide(); }

void DetailPageWindow::OnBackGroundClicked(zn::SceneObject&, zn::PointerEvent&) {}
