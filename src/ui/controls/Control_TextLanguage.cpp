/*
 * A label sits in a shared register from creation to destruction and writes its key's value, or an
 * empty text for a key without one, to whichever text components its object has.
 */
#include "ui/controls/Control_TextLanguage.h"

#include <algorithm>

#include "Model/Logic/data/LLanguageInfo.h"
#include "engine/render/Renderers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Visual.h"

void Control_TextLanguage::OnCreate() { control_TextLanguagesCache.emplace_back(this); }

void Control_TextLanguage::OnDestroy() {
    const zn::Ref<Control_TextLanguage> self(this);
    std::erase(control_TextLanguagesCache, self);
}

void Control_TextLanguage::OnFirstFrame() { ShowText(); }

void Control_TextLanguage::ShowText() {
    const std::string value = Model::Logic::LLanguageInfo::GetValue(Tag).value_or("");
    if (auto* label = GetComponent<zn::Text>()) label->text = value;
    if (auto* mesh = GetComponent<zn::TextLabel>()) mesh->text = value;
}

void Control_TextLanguage::ReloadAll() {
    // The copy keeps the loop valid if a label is created or destroyed while the texts change.
    const auto labels = control_TextLanguagesCache;
    for (const auto& ref : labels)
        if (Control_TextLanguage* label = ref.Get()) label->ShowText();
}
