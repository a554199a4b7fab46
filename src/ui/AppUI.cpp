#include "ui/AppUI.h"

#include "engine/render/Window.h"
#include "engine/ui/UiRect.h"
#include "ui/PagesWindow.h"
#include "ui/pages/PropInfoBoxWindow.h"
#include "ui/pages/TipsBoxWindow.h"
#include "utility/NotBuilt.h"

void AppUI::OnCreate() { Instance = this; }

// The first frame comes after every object of the scene was created, so the page holder has parked its pages.
void AppUI::OnFirstFrame() {
    WindowsList.clear();
    for (WindowBase* w : Owner().GetComponentsInChildren<WindowBase>(true)) WindowsList.emplace_back(w);
    PageList.clear();
    for (PageBase* p : Owner().GetComponentsInChildren<PageBase>(true)) PageList.emplace_back(p);
    if (!FirstPageName.empty())
        if (auto* stack = GetWindow<PagesWindow>()) stack->ShowPage(FirstPageName, true);
    const zn::IVec2 screen = zn::Window::Size();
    zn::UiRect::Of(Owner()).SetSizeDelta(zn::Vec2(static_cast<float>(screen.x), static_cast<float>(screen.y)));
}

namespace {

// The cached window, looked up again once its object is gone.
template <class T>
T* CachedWindow(zn::Ref<T>& cache) {
    if (T* w = cache.Get(); w && !w->IsDestroyed()) return w;
    AppUI* root = AppUI::Instance.Get();
    cache = root ? root->GetWindow<T>() : nullptr;
    return cache.Get();
}

bool IsShown(const zn::Component* c) { return c && c->IsActiveAndEnabled(); }

// Exact class names, as the type test of the root's lists is exact.
bool IsNamed(const zn::Component& c, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        if (c.Type().Name() == n) return true;
    return false;
}

}  // namespace

::PropInfoBoxWindow* AppUI::PropInfoBoxWindow() { return CachedWindow(_PropInfoBoxWindow); }

::TipsBoxWindow* AppUI::TipsBoxWindow() { return CachedWindow(_TipsBoxWindow); }

bool AppUI::IsHavePageOpen() {
    AppUI* root = Instance.Get();
    if (!root) return false;
    for (const auto& p : root->PageList)
        if (IsShown(p.Get()) && !IsNamed(*p, {"Page_BattleUI", "Page_MaxMap"})) return true;
    for (const auto& w : root->WindowsList)
        if (IsShown(w.Get()) && IsNamed(*w, {"SpeakBoxWindow", "DialogBoxWindow"})) return true;
    return false;
}

void AppUI::Show() { Owner().SetActive(true); }
void AppUI::Hide() { Owner().SetActive(false); }

void AppUI::ShowImage(zn::Image&, const std::string&) { NotBuilt("AppUI::ShowImage"); }
