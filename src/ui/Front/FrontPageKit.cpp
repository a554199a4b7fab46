/*
 * Gives the front pages free functions over the page stack and the language table. The stack is
 * looked up through AppUI on every call, so nothing is cached here, and without a root or a stack
 * the page calls do nothing.
 */
#include "ui/Front/FrontPageKit.h"

#include "Model/Logic/data/LLanguageInfo.h"
#include "ui/AppUI.h"
#include "ui/PagesWindow.h"

namespace FrontPageKit {

namespace {

PagesWindow* Stack() {
    AppUI* ui = AppUI::Instance.Get();
    return ui ? ui->GetWindow<PagesWindow>() : nullptr;
}

}  // namespace

void ShowPage(const std::string& name, bool isMain) {
    if (PagesWindow* stack = Stack()) stack->ShowPage(name, isMain);
}

void ClosePage() {
    if (PagesWindow* stack = Stack()) stack->ClosePage();
}

PageBase* TopPage() {
    PagesWindow* stack = Stack();
    return stack && !stack->_PageList.empty() ? stack->_PageList.back().Get() : nullptr;
}

// A key without a text comes back as itself.
std::string Text(std::string_view key) { return Model::Logic::LLanguageInfo::GetValue(key).value_or(std::string(key)); }

std::string Format(std::string_view key, const std::vector<std::string>& args) {
    std::string text = Text(key);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // The search goes on behind the inserted text, so an argument that contains its own mark
        // cannot loop forever.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + args[i].size()))
            text.replace(at, mark.size(), args[i]);
    }
    return text;
}

}  // namespace FrontPageKit
