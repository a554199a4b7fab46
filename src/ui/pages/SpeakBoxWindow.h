#pragma once
// The speech box: a drama line in a bubble over the speaking character, typed out, with its choices. A tap
// anywhere on the box confirms: it completes the typing, goes on to the next line or closes; a choice is taken
// with two taps on it, one to select and one to confirm.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Events.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Visual.h"
#include "ui/WindowBase.h"

namespace Model::Entity {
class EDrama;
}

// Types a label's text out, one character per step.
class Typewriter : public zn::Component {
public:
    // Seconds per character in Chinese; twice as fast in other languages.
    float fSpeed = 0.1f;
    zn::Ref<zn::Text> Showtext;
    std::string sContent;
    int curPos = 0;
    std::function<void()> OnFinished;
    bool isFinished = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("fSpeed", &Typewriter::fSpeed);
    }
    // Types the label's current text out again from the start.
    void ReStart();
    // Shows the whole text at once.
    void SetFinished();
    bool GetIsFinished() const { return isFinished; }

    // Typing begins when it first runs, unless it was started already.
    void OnFirstFrame() override {
        if (!begun_) ReStart();
    }
    void OnFrame() override;

private:
    void Begin();
    void Step();
    void Finish();
    std::u32string content_;
    bool begun_ = false;
};

class SpeakBoxWindow : public WindowBase, public zn::PointerDownHandler, public zn::PointerUpHandler {
public:
    zn::Ref<zn::Image> ImageSpeakerFace;
    zn::Ref<zn::Text> TextSpeakName;
    zn::Ref<zn::Text> TextSpeakContent;
    zn::Ref<zn::Image> ImageBtnNext;
    zn::Ref<zn::SceneObject> Arrow;
    zn::Ref<zn::VerticalLayoutGroup> SelectItems;
    zn::Ref<zn::SceneObject> BoxObj;
    std::shared_ptr<Model::Entity::EDrama> dramaData;
    zn::Ref<zn::SceneObject> targetObj;
    zn::Ref<Typewriter> typeWriter;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        WindowBase::DescribeFields(f);
        using T = SpeakBoxWindow;
        f("ImageSpeakerFace", &T::ImageSpeakerFace)("TextSpeakName", &T::TextSpeakName);
        f("TextSpeakContent", &T::TextSpeakContent)("ImageBtnNext", &T::ImageBtnNext)("Arrow", &T::Arrow);
        f("SelectItems", &T::SelectItems)("BoxObj", &T::BoxObj);
    }

    void Show(const std::shared_ptr<Model::Entity::EDrama>& drama);
    // The confirm step: completes the typing, goes on, takes the selected choice or closes.
    void SpeakBoxComplated();
    // Closes the box and ends drama mode.
    void Hide();
    void OnItemClicked(zn::SceneObject& sender, zn::PointerEvent& eventData);
    void SetSelectedItem(zn::SceneObject* slot);
    void SetSelectedItemIndex(int index);
    zn::SceneObject* FindSelectedItem() const;
    int FindSelectedItemIndex() const;

    void OnFrame() override;
    void OnPointerDown(zn::PointerEvent& e) override;
    void OnPointerUp(zn::PointerEvent& e) override;

private:
    void UpdateByData();
    void PlayOpen();
    void UpdatePosition();
    void ShowNext(bool show);
};
