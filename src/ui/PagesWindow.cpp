#include "ui/PagesWindow.h"

#include "Model/Logic/gate/LGame.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "ui/SignalObjectManager.h"

using Model::Logic::LGame;

namespace {

SignalObjectManager& Holder() { return SignalObjectManager::Instance.Checked(); }

}  // namespace

void PagesWindow::ShowPage(const std::string& name, bool isMain, const std::vector<std::any>& pars) {
    if (isMain) {
        // Every child goes back, whether or not it is on the list.
        while (Owner().ChildCount() > 0) {
            zn::SceneObject& child = Owner().Child(0);
            if (auto* page = child.GetComponent<PageBase>()) page->ExcuteFree();
            Holder().Despawn(child);
        }
        _PageList.clear();
    }
    ShowNewPage(name, pars);
}

// The holder is asked first: a name it lacks, or a page that is already open, leaves the shown pages as they are.
void PagesWindow::ShowNewPage(const std::string& name, const std::vector<std::any>& pars) {
    zn::SceneObject* obj = Holder().Spawn(name);
    if (!obj) {
        WarnMissingPage(name);
        return;
    }
    const auto children = Owner().Children();
    for (zn::SceneObject* child : children)
        if (child != obj) child->SetActive(false);

    obj->SetParent(&Owner(), false);
    auto& rect = zn::UiRect::Of(*obj);
    rect.SetAnchoredPosition(zn::Vec2(0));
    rect.SetOffsetMin(zn::Vec2(0));
    rect.SetOffsetMax(zn::Vec2(0));

    PageBase& page = zn::Deref(obj->GetComponent<PageBase>(), "page component");
    for (size_t i = 0; i < pars.size(); ++i) page.SetPar(static_cast<int>(i), pars[i]);
    try {
        page.ExcuteInit(true);
    } catch (const std::exception& e) {
        if (LGame::ShowLogInfo) zn::Log::Info("{} {}", e.what(), name);
    }
    _PageList.emplace_back(&page);
}

// A page that is open is not with the holder: only a name that is neither there nor open is missing. A tap that
// opens a page that does not exist must not pass in silence; once per name keeps a held key from flooding the log.
void PagesWindow::WarnMissingPage(const std::string& name) {
    for (const auto& page : _PageList)
        if (page && page->Owner().Name() == name) return;
    if (!missingPages_.insert(name).second) return;
    zn::Log::Warn("no page \"{}\" to open", name);
}

void PagesWindow::FreeTopPage() {
    PageBase& top = _PageList.back().Checked();
    top.ExcuteFree();
    Holder().Despawn(top.Owner());
    _PageList.pop_back();
}

void PagesWindow::ClosePage() {
    if (_PageList.empty()) return;
    FreeTopPage();
    if (_PageList.empty()) return;
    PageBase& page = _PageList.back().Checked();
    // A fresh bag holding the same entries, so that Init sees the parameters the page was opened with.
    auto kept = page._Pars;
    page._Pars = std::move(kept);
    page.Owner().SetActive(true);
    page.ExcuteInit(false);
}

void PagesWindow::ReplacePage(const std::string& name, const std::vector<std::any>& pars) {
    if (!_PageList.empty()) FreeTopPage();
    ShowNewPage(name, pars);
}

int PagesWindow::PageCount() const { return static_cast<int>(_PageList.size()); }
