#pragma once
// A touch button that glows and grows while pressed and clicks on release, wherever the pointer is released.
#include <functional>

#include "engine/core/Math.h"
#include "engine/ui/Visual.h"
#include "ui/ObjectBase.h"

class Control_TouchImageButton : public ObjectBase {
public:
    zn::Ref<zn::Image> SelfImage;
    zn::Vec3 rawLocalScale{1};
    std::function<void(zn::SceneObject&)> OnClicked;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
    }

    void OnCreate() override;
    void SetSelected(bool selected);

private:
    void Press(bool withSound);
    void Release();
};
