#pragma once
// A text button: the label takes the pointer, a highlight grows under it while pressed, and release clicks.
#include <functional>

#include "engine/ui/Visual.h"
#include "ui/ObjectBase.h"

class Control_TouchTextButton : public ObjectBase {
public:
    zn::Ref<zn::Text> text;
    zn::Ref<zn::Image> SelectedImage;
    std::function<void(zn::SceneObject&)> OnClicked;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        f("text", &Control_TouchTextButton::text)("SelectedImage", &Control_TouchTextButton::SelectedImage);
    }

    void OnCreate() override;
    void SetSelected(bool selected);
    bool GetSelected() const;
};
