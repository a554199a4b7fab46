#pragma once
// The page stack. Its children are exactly the pages taken from the page holder and not yet given back; the
// top page is shown, the ones below stay on the list, hidden.
#include <any>
#include <set>
#include <string>
#include <vector>

#include "ui/PageBase.h"
#include "ui/WindowBase.h"

class PagesWindow : public WindowBase {
public:
    // Bottom first, top last.
    std::vector<zn::Ref<PageBase>> _PageList;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        WindowBase::DescribeFields(f);
    }

    // Opens a page on top; a root page (isMain) frees every open page first.
    void ShowPage(const std::string& name, bool isMain, const std::vector<std::any>& pars = {});
    // Closes the top page and shows the one below, whose Init runs again.
    void ClosePage();
    // Closes the top page without showing the one below, then opens the named one.
    void ReplacePage(const std::string& name, const std::vector<std::any>& pars = {});
    int PageCount() const;

private:
    void ShowNewPage(const std::string& name, const std::vector<std::any>& pars);
    void FreeTopPage();
    void WarnMissingPage(const std::string& name);

    // The names asked for that no page answers; each is reported once.
    std::set<std::string> missingPages_;
};
