#include "ui/AppUI.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/io/Http.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/ui/UiRect.h"
#include "ui/PagesWindow.h"
#include "ui/pages/PropInfoBoxWindow.h"
#include "ui/pages/TipsBoxWindow.h"
#include "utility/FileHelper.h"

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

namespace {

constexpr std::string_view kWebScheme = "http:";

// FNV-1a: the same number for the same address on every run and machine.
uint64_t StableHash(std::string_view text) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

std::string AppUI::LocalCopyPath(const std::string& address) {
    return FileHelper::GetWriteAblePath() + "/" + std::to_string(StableHash(address));
}

void AppUI::ShowImage(zn::Image& image, const std::string& path) {
    if (path.empty()) return;
    std::string address = path.starts_with(kWebScheme) ? path : ServiceUrl + path;
    const std::string localCopy = LocalCopyPath(address);
    if (zn::Files::Exists(localCopy)) address = "file://" + localCopy;
    StartRoutine(LoadImage(zn::Ref<zn::Image>(image), address, localCopy));
}

// A failed request or a picture that does not decode leaves the image as it was and writes no local copy, so the
// next call asks the web again.
zn::Routine AppUI::LoadImage(zn::Ref<zn::Image> image, std::string address, std::string localCopy) {
    std::shared_ptr<zn::Texture> texture;
    if (address.starts_with("file://")) {
        co_await zn::WaitFrame();
        std::vector<uint8_t> bytes;
        try {
            bytes = zn::Files::ReadBytes(localCopy);
        } catch (const std::exception& e) {
            zn::Log::Warn("the local copy of a picture cannot be read: {}", e.what());
            co_return;
        }
        texture = zn::Texture::Decode(bytes, localCopy);
    } else {
        auto request = zn::Http::Get(address);
        co_await zn::WaitFor(request);
        if (!request->Succeeded()) co_return;
        texture = zn::Texture::Decode(request->Body(), address);
    }
    if (!texture || !image) co_return;
    image->sprite = zn::Sprite::Whole(texture, address);
    if (address.starts_with(kWebScheme)) zn::Files::WriteSafely(localCopy, texture->EncodePng());
}
