#pragma once
// The on-screen controls of the battle page: a direction pad and ten buttons. They move nothing themselves: each
// press and release becomes a state of an input code in the touch table, which the player controller reads like
// a bound key. Also the key hints that show which key or pad button an input code is bound to.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Model/Entity/InputCode.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Events.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"
#include "ui/ObjectBase.h"

class Control_TouchOperating : public ObjectBase {
public:
    zn::Ref<zn::SceneObject> Attack1, Attack2, Jump, Sprint;
    // Shown only while an interaction tip offers something.
    zn::Ref<zn::Image> PickUp;
    zn::Ref<zn::SceneObject> AddLife, OpenUI, OpenMap, FWQ1, FWQ2;
    // The pad's arrow, turned to the held direction.
    zn::Ref<zn::UiRect> RightSignal;
    // The pad's base; its anchored position is the pad's centre.
    zn::Ref<zn::Image> Signal;
    // The current touch began within reach of the pad's centre.
    bool CanInETCPointer = false;
    // The finger that steers the pad, or -1 while none does; other fingers leave its direction alone.
    int SteeringPointerId = -1;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        using T = Control_TouchOperating;
        f("Attack1", &T::Attack1)("Attack2", &T::Attack2)("Jump", &T::Jump)("Sprint", &T::Sprint);
        f("PickUp", &T::PickUp)("AddLife", &T::AddLife)("OpenUI", &T::OpenUI)("OpenMap", &T::OpenMap);
        f("FWQ1", &T::FWQ1)("FWQ2", &T::FWQ2)("RightSignal", &T::RightSignal)("Signal", &T::Signal);
    }

    // Hooks the ten buttons' press and release.
    void OnFirstFrame() override;
    // Hidden (a menu over the battle page) while fingers hold a button or the pad: a finger lifted meanwhile
    // never reaches the hidden control, so it lets go of what it holds now.
    void OnDisable() override;
    // Shows the interact button with the sprite, or hides it (and drops a held interaction) for none.
    void SetInteraction(const std::shared_ptr<zn::Sprite>& sprite);
    void OnETCPointerDown(zn::PointerEvent& eventData);
    void OnETCPointerMove(zn::PointerEvent& eventData);
    void OnETCPointerUp(zn::PointerEvent& eventData);
    void OnETCPointerExit(zn::PointerEvent& eventData);
    // Holds the direction of the sector that the touch point lies in.
    void InETCCheck(zn::PointerEvent& eventData);
    // Releases all four directions.
    void OutETCCheck();
    void OnDownEvent(zn::SceneObject& obj, zn::PointerEvent& e);
    void OnUpEvent(zn::SceneObject& obj, zn::PointerEvent& e);
    // The input code that a button records, or none for another object.
    Model::Entity::InputCode CodeOf(const zn::SceneObject& obj) const;

private:
    // Puts a button back to its released look.
    static void ShowReleased(zn::SceneObject& button);
    // The buttons pressed and not yet released, with the codes they recorded Down.
    std::vector<std::pair<zn::Ref<zn::SceneObject>, Model::Entity::InputCode>> pressed_;
};

// The pad's touch area: forwards the pointer events to the control set on the same object.
class Control_DirectionTouch : public zn::PointerTrigger {
public:
    zn::Ref<::Control_TouchOperating> Control_TouchOperating;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    void OnCreate() override;
    void OnPointerDown(zn::PointerEvent& e) override;
    void OnDrag(zn::PointerEvent& e) override;
    void OnPointerUp(zn::PointerEvent& e) override;
    void OnPointerExit(zn::PointerEvent& e) override;
};

// A key or pad mark that is also a touch button for its code; refreshed when the bindings change.
class Control_KeyHints : public ObjectBase {
public:
    zn::Ref<zn::Image> ImageBg;
    zn::Ref<zn::Text> TextKeyName;
    Model::Entity::InputCode InputCode{};
    int handlePlan = 0;
    int UIKeyUpdateSignal = 1;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        using T = Control_KeyHints;
        f("ImageBg", &T::ImageBg)("TextKeyName", &T::TextKeyName)("InputCode", &T::InputCode);
    }
    void OnFirstFrame() override;
    void OnFrame() override;
    // Hidden while pressed: lets go of its code, as the touch controls do.
    void OnDisable() override;
    void SetInputCode(Model::Entity::InputCode inputCode);
    void UpdateUI();

private:
    // The code recorded Down by a press not yet released.
    std::optional<Model::Entity::InputCode> pressedCode_;
    // The picture the layout gave the mark, shown again when a button's own picture is no longer wanted, and the
    // height it gave it.
    bool layoutRead_ = false;
    std::shared_ptr<zn::Sprite> layoutSprite_;
    float layoutHeight_ = 0;
};

// A pad or key mark with its label, refreshed every frame.
class Control_HandleKey : public ObjectBase {
public:
    zn::Ref<zn::Text> TextKeyName;
    Model::Entity::InputCode InputCode{};
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        f("TextKeyName", &Control_HandleKey::TextKeyName)("InputCode", &Control_HandleKey::InputCode);
    }
    void OnFrame() override;

private:
    std::optional<zn::Color> boxColour_;
};

// The keyboard key's name in a box sized to it, refreshed every frame.
class Control_KeyboardKey : public ObjectBase {
public:
    zn::Ref<zn::Text> TextKeyName;
    Model::Entity::InputCode InputCode{};
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        f("TextKeyName", &Control_KeyboardKey::TextKeyName)("InputCode", &Control_KeyboardKey::InputCode);
    }
    void OnFrame() override;
};
