/*
 * Fills a title bar with its text, colours, back and menu buttons, and extra buttons cloned from a
 * template. Init removes the extra buttons of an earlier call and stores the font colour that
 * AddButton uses, so buttons are added after Init.
 */
#include "ui/controls/PageTitleControl.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace {

// Shows the button with the event as its one click handler, or hides it when there is no event.
void BindButton(zn::Button* button, PageTitleControl::ButtonEvent event) {
    if (!button) return;
    button->Owner().SetActive(static_cast<bool>(event));
    // Earlier handlers are removed even when the button is hidden, so calling Init again does not
    // stack them.
    button->onClick.UnlistenAll();
    if (event) button->onClick.Listen(std::move(event));
}

}  // namespace

void PageTitleControl::Init(const std::string& title, zn::Color colorBg, zn::Color colorFont, ButtonEvent backEvent,
                            ButtonEvent menuEvent) {
    ExcuteInit(true);
    if (zn::SceneObject* right = TitleRight.Get()) {
        const auto children = right->Children();
        // The template is spared because AddButton clones it later.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (*it != BtnTemplated.Get()) zn::SceneObject::Destroy(**it);
    }
    ColorFont = colorFont;
    if (auto* background = GetComponent<zn::Image>()) background->SetColor(colorBg);
    if (zn::Text* label = LbTitle.Get()) {
        label->SetColor(colorFont);
        label->text = title;
    }
    BindButton(BtnBack.Get(), std::move(backEvent));
    BindButton(BtnMenu.Get(), std::move(menuEvent));
}

void PageTitleControl::AddButton(const std::string& text, std::shared_ptr<zn::Sprite> img, ButtonEvent btnEvent) {
    zn::SceneObject& copy = zn::SceneObject::Clone(BtnTemplated.Checked());
    copy.SetActive(true);
    if (auto* image = copy.GetComponent<zn::Image>()) {
        if (img)
            image->sprite = std::move(img);
        else
            image->SetEnabled(false);
    }
    if (!text.empty())
        if (auto* label = copy.GetComponentInChildren<zn::Text>(true)) {
            label->text = text;
            label->SetColor(ColorFont);
        }
    copy.SetParent(TitleRight.Get(), false);
    copy.SetLocalScale(zn::Vec3(1));
    zn::UiRect::Of(copy).SetAnchoredPosition(zn::Vec2(0));
    if (auto* button = copy.GetComponent<zn::Button>()) {
        // Unlike the back and menu buttons, a button with an empty event stays visible and its
        // click does nothing.
        button->onClick.UnlistenAll();
        if (btnEvent) button->onClick.Listen(std::move(btnEvent));
    }
}
