#pragma once
// Small helpers that the front pages share.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

class PageBase;

namespace FrontPageKit {

// Shows or hides the object when there is one.
inline void SetShown(const zn::Ref<zn::SceneObject>& obj, bool shown) {
    if (zn::SceneObject* o = obj.Get()) o->SetActive(shown);
}

// Opens a page of the page stack by its object name; a root page frees every open page first.
void ShowPage(const std::string& name, bool isMain);
void ClosePage();
// The page on top of the stack, or none.
PageBase* TopPage();

// The text of a key in the current language.
std::string Text(std::string_view key);
// The text of a key with "{0}", "{1}" ... replaced by the arguments.
std::string Format(std::string_view key, const std::vector<std::string>& args);

}  // namespace FrontPageKit
