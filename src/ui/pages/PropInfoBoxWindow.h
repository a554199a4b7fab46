#pragma once
// The card of an item lying on the ground near the heroine: a tap takes it, a hold sells it for a fifth of its
// price, and a shop item she cannot pay for says so.
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Visual.h"
#include "ui/WindowBase.h"

#include "ui/pages/Control_PropInfo.h"

class PropInfoBoxWindow : public WindowBase {
public:
    zn::Ref<Control_PropInfo> CtrPropInfo;
    // The card's frame, with a child image "PropInfo".
    zn::Ref<zn::SceneObject> ContentObj;
    // The marker standing at the item.
    zn::Ref<zn::SceneObject> OtherObj;
    zn::Ref<zn::SceneObject> JtObj;
    zn::Ref<zn::SceneObject> TargetObj;
    // This box has put the not-enough note into the tip window.
    bool isShowTipsBox = false;
    // Seconds the interaction input has been held on this item.
    float pressTime = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        WindowBase::DescribeFields(f);
        using T = PropInfoBoxWindow;
        f("CtrPropInfo", &T::CtrPropInfo)("ContentObj", &T::ContentObj)("OtherObj", &T::OtherObj);
        f("JtObj", &T::JtObj);
    }
    void Hide();
    // Shows the card for the item object target, unless it shows that target already or a menu is open.
    void ShowProps(zn::SceneObject* target, int propsid);
    void ShowContent(bool isshow);
    // Keeps the card on the reference screen and near its item.
    void UpdatePosition();
    // Where the card's centre stands on the reference layout for an item at reference x itemX.
    static float CardX(float itemX);
    // Sells the item for a fifth of its price; false when it cannot be sold here.
    bool PropToGold();
    void ShowNotEnoughDiamon();
    void HideNotEnoughDiamon();

    void OnFrame() override;
    void OnStep() override;

private:
    // The item's trigger; none once the item is gone.
    class PropsTrigger* Trigger() const;
    bool CanBeSold() const;
    void TakeItem();
};
