#pragma once
// Checks that a page reads well: every shown label carries a real text (no raw language key) that fits its box and
// its parent, stays on the screen and clears its neighbours, and every icon, command, card and cup picture has its
// picture; and the same in English and in Chinese, with a picture of each when pictures are asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Model/DAL/GameSettingManager.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"
#include "ui/ObjectBase.h"
#include "ui/controls/Control_TextLanguage.h"

namespace zn::test::PageChecks {

// The languages and screen shapes every page is looked at in: English and Chinese, at 16:9 and at 19.5:9.
struct Look {
    const char* language;
    int width;
};
inline const Look kLooks[] = {{"en", 1280}, {"zh_CN", 1280}, {"en", 1560}, {"zh_CN", 1560}};

// A test's name for its look, such as "en1280" or "zhCN1560".
inline std::string LookName(const ::testing::TestParamInfo<Look>& info) {
    std::string name = info.param.language;
    std::erase(name, '_');
    return name + std::to_string(info.param.width);
}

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

// Shown: active, enabled and not faded out.
inline bool Shown(const Visual& visual) {
    return visual.IsActiveAndEnabled() && visual.GetColor().a > 0.01f && CanvasGroup::AlphaOf(visual.Owner()) > 0.01f;
}

// Under a clipping rectangle (a scrolled list): what lies outside it is hidden on purpose.
inline bool Clipped(const SceneObject& object) {
    for (const SceneObject* o = object.Parent(); o; o = o->Parent())
        if (o->GetComponent<ClipArea>() || o->GetComponent<ScrollRect>()) return true;
    return false;
}

// Where the letters of a label land on the screen, in window pixels: measured at the size they are drawn in and
// placed by the label's alignment, as drawing places them.
inline Rect InkRect(const Text& text) {
    const UiRect& rect = *UiRect::Find(text.Owner());
    const Rect box = rect.ScreenRect();
    const float height = rect.Size().y;
    const float scale = height > 0 ? box.height / height : 1;
    const TextStyle style = text.Style(static_cast<int>(std::lround(static_cast<float>(text.ShownFontSize()) * scale)));
    const bool wrap = text.horizontalOverflow == HorizontalWrap::Wrap;
    const Vec2 size = Draw2D::MeasureText(wrap ? box.width : std::numeric_limits<float>::infinity(), text.text, style);
    const int align = static_cast<int>(text.alignment);
    const float x = box.x + (box.width - size.x) * 0.5f * static_cast<float>(align % 3);
    const float top = box.y + box.height - (box.height - size.y) * 0.5f * static_cast<float>(align / 3);
    return {x, top - size.y, size.x, size.y};
}

inline bool Inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

inline bool Overlap(const Rect& a, const Rect& b, float slack) {
    return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width && a.y + slack < b.y + b.height &&
           b.y + slack < a.y + a.height;
}

inline std::string Describe(const Rect& r) {
    return "[" + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
           std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height)) + "]";
}

// A shown label carries a real text: no raw language key, and no translated label left empty. False for an empty
// label, which has nothing more to look at.
inline bool ExpectRealText(const Text& text, const std::string& where) {
    const std::string& name = text.Owner().Name();
    if (text.text.empty()) {
        EXPECT_EQ(text.Owner().GetComponent<Control_TextLanguage>(), nullptr)
            << where << ": the translated label " << name << " is empty";
        return false;
    }
    EXPECT_FALSE(LooksLikeTextKey(text.text)) << where << ": " << name << " shows " << text.text;
    return true;
}

// Every shown label of the page carries a real text. For a layout whose labels cross their frames on purpose, as
// the battle page's key badges sit on the corners of their buttons.
inline void ExpectWords(SceneObject& page, const std::string& where) {
    for (const Text* text : page.GetComponentsInChildren<Text>())
        if (Shown(*text)) ExpectRealText(*text, where);
}

// Every shown label of the page carries a real text (no raw language key, no empty translated label) whose lines
// fit its box, whose letters stay inside its parent and on the screen and cross no sibling label's; every icon,
// command, card and cup picture has its picture, and no panel shows a bare white box where a picture belongs.
inline void ExpectReadable(SceneObject& page, const std::string& where) {
    const IVec2 window = Window::Size();
    const Rect screen{0, 0, static_cast<float>(window.x), static_cast<float>(window.y)};
    std::vector<std::pair<const Text*, Rect>> inks;
    for (Text* text : page.GetComponentsInChildren<Text>()) {
        if (!Shown(*text) || !ExpectRealText(*text, where)) continue;
        const std::string& name = text->Owner().Name();
        const Rect box = UiRect::Of(text->Owner()).LocalRect();
        // A best-fit label is measured at the size it is drawn in.
        const int size = text->fontSize;
        text->fontSize = text->ShownFontSize();
        const float height = text->PreferredHeightFor(box.width);
        text->fontSize = size;
        EXPECT_LE(height, box.height + 2) << where << ": \"" << text->text << "\" in " << name << " overflows";
        if (window.x <= 0) continue;
        // Drawn at whole pixels the lines may wrap otherwise than measured on the layout's scale.
        const Rect ink = InkRect(*text);
        EXPECT_LE(ink.height, UiRect::Of(text->Owner()).ScreenRect().height + 2)
            << where << ": \"" << text->text << "\" in " << name << " overflows on the screen";
        if (!Clipped(text->Owner())) {
            EXPECT_TRUE(Inside(ink, screen, 1))
                << where << ": \"" << text->text << "\" in " << name << " leaves the screen " << Describe(ink);
        }
        // Inside its parent, and inside the nearest panel under it that shows.
        const SceneObject* panel = nullptr;
        for (const SceneObject* o = text->Owner().Parent(); o && !panel; o = o->Parent())
            if (const Image* back = o->GetComponent<Image>(); back && Shown(*back)) panel = o;
        for (const SceneObject* outerObject : {static_cast<const SceneObject*>(text->Owner().Parent()), panel}) {
            const UiRect* outerRect = outerObject ? UiRect::Find(*outerObject) : nullptr;
            if (!outerRect) continue;
            const Rect outer = outerRect->ScreenRect();
            EXPECT_TRUE(outer.width <= 0 || outer.height <= 0 || Inside(ink, outer, 3))
                << where << ": \"" << text->text << "\" in " << name << " spills out of " << outerObject->Name() << " "
                << Describe(ink) << " in " << Describe(outer);
        }
        for (const auto& [other, otherInk] : inks)
            if (other->Owner().Parent() == text->Owner().Parent()) {
                EXPECT_FALSE(Overlap(ink, otherInk, 1))
                    << where << ": \"" << text->text << "\" in " << name << " " << Describe(ink) << " runs into \""
                    << other->text << "\" in " << other->Owner().Name() << " " << Describe(otherInk);
            }
        inks.emplace_back(text, ink);
    }
    for (Image* image : page.GetComponentsInChildren<Image>()) {
        if (!Shown(*image)) continue;
        // Plain colour panels carry no picture on purpose: only the named ones must have one.
        const std::string& name = image->Owner().Name();
        if (name == "Icon" || name.starts_with("Command") || name == "CardBg" || name == "CupImage" ||
            name == "PropsIcon") {
            EXPECT_TRUE(image->sprite) << where << ": " << name << " has no picture";
        }
        const Color c = image->GetColor();
        const Vec2 size = UiRect::Of(image->Owner()).Size();
        EXPECT_FALSE(!image->sprite && c.r > 0.95f && c.g > 0.95f && c.b > 0.95f && c.a > 0.5f && size.x > 8 &&
                     size.y > 8)
            << where << ": " << name << " is a bare white box";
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
