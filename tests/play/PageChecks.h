#pragma once
// Checks that a page reads well: every shown label carries a real text (no raw language key) that fits its box,
// and every icon, command, card and cup picture has its picture; and the same in English and in Chinese, with a
// picture of each when pictures are asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <string_view>

#include "Model/DAL/GameSettingManager.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"
#include "ui/ObjectBase.h"
#include "ui/controls/Control_TextLanguage.h"

namespace zn::test::PageChecks {

// A text key shown as it stands: one of the tables' prefixes, an underscore and a word.
inline bool LooksLikeTextKey(const std::string& text) {
    for (const char* prefix : {"ui_", "emph_", "func_", "skill_", "license_", "props_", "dn_"}) {
        const std::string_view p(prefix);
        if (text.size() > p.size() && text.starts_with(p) &&
            std::all_of(text.begin() + static_cast<std::ptrdiff_t>(p.size()), text.end(),
                        [](unsigned char c) { return std::isalnum(c) || c == '_'; }))
            return true;
    }
    return false;
}

inline void ExpectReadable(SceneObject& page, const std::string& where) {
    for (Text* text : page.GetComponentsInChildren<Text>()) {
        if (!text->Owner().ActiveInHierarchy() || text->text.empty()) continue;
        EXPECT_FALSE(LooksLikeTextKey(text->text)) << where << ": " << text->Owner().Name();
        const Rect box = UiRect::Of(text->Owner()).LocalRect();
        // A best-fit label is measured at the size it is drawn in.
        const int size = text->fontSize;
        text->fontSize = text->ShownFontSize();
        const float height = text->PreferredHeightFor(box.width);
        text->fontSize = size;
        EXPECT_LE(height, box.height + 2)
            << where << ": \"" << text->text << "\" in " << text->Owner().Name() << " overflows";
    }
    for (Image* image : page.GetComponentsInChildren<Image>()) {
        if (!image->Owner().ActiveInHierarchy()) continue;
        // Plain colour panels carry no picture on purpose: only the named ones must have one.
        const std::string& name = image->Owner().Name();
        if (name == "Icon" || name.starts_with("Command") || name == "CardBg" || name == "CupImage" ||
            name == "PropsIcon") {
            EXPECT_TRUE(image->sprite) << where << ": " << name << " has no picture";
        }
    }
}

// Opens the page again in each language (it rebuilds what it wrote itself), checks it and keeps a picture.
template <class Fixture>
void ShotInBothLanguages(const Fixture& fixture, const std::string& name, SceneObject& (*top)()) {
    auto& setting = *Model::DAL::GameSettingManager::Instance().GameSetting;
    for (const char* language : {"en", "zh_CN"}) {
        setting.Language = language;
        Control_TextLanguage::ReloadAll();
        top().GetComponent<ObjectBase>()->ExcuteInit(false);
        Runtime::Frames(12);
        ExpectReadable(top(), name + "/" + language);
        fixture.TakeShot(name + "_" + language);
    }
    setting.Language = "en";
    Control_TextLanguage::ReloadAll();
}

}  // namespace zn::test::PageChecks
