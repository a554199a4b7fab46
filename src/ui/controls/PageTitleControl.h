/*
 * Declares a control whose parts are refs described by field name, with one call to set up the bar
 * and another to extend it.
 */
#pragma once
// A page's title bar: back and menu buttons, the title and extra buttons on the right.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Visual.h"
#include "ui/ObjectBase.h"

class PageTitleControl : public ObjectBase {
public:
    using ButtonEvent = std::function<void()>;

    zn::Ref<zn::Button> BtnBack;
    zn::Ref<zn::Button> BtnMenu;
    zn::Ref<zn::SceneObject> BtnTemplated;
    zn::Ref<zn::Text> LbTitle;
    zn::Ref<zn::SceneObject> TitleRight;
    // Written by Init and read by AddButton; labels added earlier keep the old colour.
    zn::Color ColorFont = zn::Color::White();

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        f("BtnBack", &PageTitleControl::BtnBack)("BtnMenu", &PageTitleControl::BtnMenu);
        f("BtnTemplated", &PageTitleControl::BtnTemplated)("LbTitle", &PageTitleControl::LbTitle);
        f("TitleRight", &PageTitleControl::TitleRight)("ColorFont", &PageTitleControl::ColorFont);
    }

    using ObjectBase::Init;
    // The using line above keeps the base class's Init overloads visible, which this one would
    // hide. An empty event hides its button.
    void Init(const std::string& title, zn::Color colorBg, zn::Color colorFont, ButtonEvent backEvent,
              ButtonEvent menuEvent);
    // An empty text leaves the template's label unchanged.
    void AddButton(const std::string& text, std::shared_ptr<zn::Sprite> img, ButtonEvent btnEvent);
};
