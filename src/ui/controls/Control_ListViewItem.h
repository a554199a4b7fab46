#pragma once
// The base of every list item: pointer handling with the click sound, the selection mark and the bound row.
#include <any>
#include <functional>

#include "engine/ui/Events.h"
#include "engine/ui/Visual.h"
#include "ui/ObjectBase.h"

class Control_ListViewItem : public ObjectBase,
                             public zn::PointerDownHandler,
                             public zn::PointerUpHandler,
                             public zn::PointerClickHandler {
public:
    using Handler = std::function<void(zn::SceneObject&)>;

    // Seconds before the selection mark grows on a press; 0 grows it at once.
    float LazyPlaySelectedTime = 0;
    zn::Ref<zn::Image> SelectedImage;
    Handler onclick, ondown, onup;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        f("LazyPlaySelectedTime", &Control_ListViewItem::LazyPlaySelectedTime);
        f("SelectedImage", &Control_ListViewItem::SelectedImage);
    }

    bool IsSelected() const { return isSelected_; }
    const std::any& Data() const { return data_; }

    void OnCreate() override;
    void OnPointerDown(zn::PointerEvent& eventData) override;
    void OnPointerUp(zn::PointerEvent& eventData) override;
    void OnPointerClick(zn::PointerEvent& eventData) override;
    virtual void LoadData(std::any data);
    virtual void SetSelected(bool isSelected);
    // Shows the selection mark and grows it across from nothing in unscaled time, after the delay.
    static void GrowMark(zn::SceneObject& mark, float seconds, float delay);
    virtual void OnClicked() {}

private:
    bool isSelected_ = false;
    std::any data_;
};
