#pragma once
// Elements the player presses: the shared state machine (normal, highlighted, pressed, disabled) with its colour
// tint, and the button, toggle, slider, scrollbar, text field and drop-down built on it.
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/ui/Events.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiPrivate.h"

namespace zn {

class Visual;
class Image;
class Text;
class UiRect;

#define ZN_SELECTABLE_TRANSITION(X) X(None, 0) X(ColorTint, 1)
ZN_ENUM(SelectableTransition, int, ZN_SELECTABLE_TRANSITION)
#define ZN_SELECTION_STATE(X) X(Normal, 0) X(Highlighted, 1) X(Pressed, 2) X(Selected, 3) X(Disabled, 4)
ZN_ENUM(SelectionState, int, ZN_SELECTION_STATE)

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler {
public:
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("interactable", &Selectable::interactable_)("transition", &Selectable::transition);
        f("tintTarget", &Selectable::tintTarget)("normalColor", &Selectable::normalColor);
        f("highlightedColor", &Selectable::highlightedColor)("pressedColor", &Selectable::pressedColor);
        f("selectedColor", &Selectable::selectedColor)("disabledColor", &Selectable::disabledColor);
        f("colorMultiplier", &Selectable::colorMultiplier);
    }

    SelectableTransition transition = SelectableTransition::ColorTint;
    Ref<Visual> tintTarget;  // the element on the same object when not set
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Its own flag and the groups above it.
    bool IsInteractable() const;
    SelectionState State() const;
    bool IsPressed() const { return pressCount_ > 0; }
    void Select();

    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnPointerEnter(PointerEvent& e) override;
    void OnPointerExit(PointerEvent& e) override;
    void OnSelect(PointerEvent& e) override;
    void OnDeselect(PointerEvent& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

protected:
    void UpdateTint();
    Visual* Target() const;

private:
    bool interactable_ = true;
    int pressCount_ = 0;  // pointers holding it
    int hoverCount_ = 0;
    bool selected_ = false;
};

class Button : public Selectable, public PointerClickHandler {
public:
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        Selectable::DescribeFields(f);
        f("onClick", &Button::onClick);
    }
    UiEvent<> onClick;
    // Clicks it as the player would, when it is interactable.
    void Press();
    void OnPointerClick(PointerEvent& e) override;
};

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        Selectable::DescribeFields(f);
        f("isOn", &Toggle::isOn_)("group", &Toggle::group_)("graphic", &Toggle::graphic);
        f("onChange", &Toggle::onChange);
    }
    Ref<Visual> graphic;  // the mark shown while on
    UiEvent<bool> onChange;

    bool IsOn() const { return isOn_; }
    // Fires onChange when the value changes.
    void SetIsOn(bool on);
    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEvent& e) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void ShowMark();
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

// At most one toggle of a group is on; with allowSwitchOff false, clicking the one that is on keeps it on.
class ToggleGroup : public Component {
public:
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    }
    bool allowSwitchOff = false;
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;

private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    void TurnedOn(Toggle& t);
    std::vector<Ref<Toggle>> toggles_;
};

#define ZN_SLIDER_DIRECTION(X) X(LeftToRight, 0) X(RightToLeft, 1) X(BottomToTop, 2) X(TopToBottom, 3)
ZN_ENUM(SliderDirection, int, ZN_SLIDER_DIRECTION)

class Slider : public Selectable, public DragPendingHandler, public DragHandler {
public:
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        Selectable::DescribeFields(f);
        f("fillRect", &Slider::fillRect)("handleRect", &Slider::handleRect)("direction", &Slider::direction_);
        f("minValue", &Slider::minValue_)("maxValue", &Slider::maxValue_)("wholeNumbers", &Slider::wholeNumbers_);
        f("value", &Slider::value_)("onChange", &Slider::onChange);
    }
    Ref<UiRect> fillRect;
    Ref<UiRect> handleRect;
    UiEvent<float> onChange;

    float Value() const { return value_; }
    // Clamps (and rounds for whole numbers); a change fires onChange.
    void SetValue(float v);
    void SetValueQuietly(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float v);
    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool v);
    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection d);

    void OnPointerDown(PointerEvent& e) override;
    void OnDragPending(PointerEvent&) override {}
    void OnDrag(PointerEvent& e) override;
    void OnFirstFrame() override;

private:
    void Set(float v, bool notify);
    float Clamped(float v) const;
    void UpdateVisuals();
    void FollowPointer(const PointerEvent& e);
    SliderDirection direction_ = SliderDirection::LeftToRight;
    float minValue_ = 0, maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
};

#define ZN_SCROLLBAR_DIRECTION(X) X(LeftToRight, 0) X(RightToLeft, 1) X(BottomToTop, 2) X(TopToBottom, 3)
ZN_ENUM(ScrollbarDirection, int, ZN_SCROLLBAR_DIRECTION)

class Scrollbar : public Selectable, public DragPendingHandler, public DragHandler {
public:
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        Selectable::DescribeFields(f);
        f("handleRect", &Scrollbar::handleRect)("direction", &Scrollbar::direction)("value", &Scrollbar::value_);
        f("size", &Scrollbar::size_)("onChange", &Scrollbar::onChange);
    }
    Ref<UiRect> handleRect;
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    UiEvent<float> onChange;

    float Value() const { return value_; }
    void SetValue(float v);  // 0..1; a change fires onChange
    void SetValueQuietly(float v);
    float Size() const { return size_; }
    void SetSize(float v);  // the handle's share, 0..1

    void OnDragPending(PointerEvent&) override {}
    void OnPointerDown(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FollowPointer(const PointerEvent& e);
    float value_ = 0;
    float size_ = 0.2f;
};

#define ZN_INPUT_CONTENT_TYPE(X) \
    X(Standard, 0)               \
    X(IntegerNumber, 1) X(DecimalNumber, 2) X(Alphanumeric, 3) X(Name, 4) X(EmailAddress, 5) X(Password, 6) X(Pin, 7)
ZN_ENUM(InputContentType, int, ZN_INPUT_CONTENT_TYPE)
#define ZN_INPUT_LINE_TYPE(X) X(OneLine, 0) X(ManyLinesSubmit, 1) X(ManyLines, 2)
ZN_ENUM(InputLineType, int, ZN_INPUT_LINE_TYPE)

// A text field: typed text arrives as text events while it has the focus. The character limit counts characters,
// not bytes.
class InputField : public Selectable, public PointerClickHandler, public UpdateSelectedHandler, public UiOverlay {
public:
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        Selectable::DescribeFields(f);
        f("textComponent", &InputField::textComponent)("placeholder", &InputField::placeholder);
        f("text", &InputField::text_)("characterLimit", &InputField::characterLimit_);
        f("contentType", &InputField::contentType)("lineType", &InputField::lineType);
        f("readOnly", &InputField::readOnly)("onChange", &InputField::onChange);
        f("onEditEnd", &InputField::onEditEnd)("onSubmit", &InputField::onSubmit);
    }
    Ref<Text> textComponent;
    Ref<Visual> placeholder;  // shown while the field is empty
    InputContentType contentType = InputContentType::Standard;
    InputLineType lineType = InputLineType::OneLine;
    bool readOnly = false;
    UiEvent<std::string> onChange;
    UiEvent<std::string> onEditEnd;  // the focus left, by submit, escape or another selection
    UiEvent<std::string> onSubmit;   // return pressed on a single-line field

    const std::string& GetText() const { return text_; }
    // Cut to the limit and filtered by the content type; a change fires onChange.
    void SetText(const std::string& text);
    void SetCharacterLimit(int limit);            // 0 is none
    int CaretPosition() const { return caret_; }  // in characters
    void SetCaretPosition(int position);
    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEvent& e) override;
    void OnUpdateSelected(PointerEvent& e) override;
    void OnDeselect(PointerEvent& e) override;
    void OnDisable() override;
    void OnFirstFrame() override { Refresh(); }
    void DrawOverlay(const UiDrawState& state) const override;

private:
    void Insert(std::string_view typed);
    bool Accepts(char32_t c, size_t at) const;
    std::string Filtered(std::string_view s) const;
    void Commit(std::string next);
    void EndEdit();
    void Refresh();
    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
    int caret_ = 0;
};

// A drop-down list of text options. Its list is built when it opens and removed when it closes.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        Selectable::DescribeFields(f);
        f("captionText", &Dropdown::captionText)("options", &Dropdown::options_)("value", &Dropdown::value_);
        f("itemHeight", &Dropdown::itemHeight)("fontSize", &Dropdown::fontSize)("onChange", &Dropdown::onChange);
        f("visibleRows", &Dropdown::visibleRows)("listColor", &Dropdown::listColor)("textColor", &Dropdown::textColor);
        f("chosenTextColor", &Dropdown::chosenTextColor);
    }
    Ref<Text> captionText;
    float itemHeight = 60;
    int fontSize = 28;
    // With more options than this the list shows this many rows and scrolls, the chosen one in view; 0 shows all.
    int visibleRows = 0;
    Color listColor = Color::White();
    Color textColor = Color::Black();
    Color chosenTextColor{0.2f, 0.4f, 0.9f, 1};
    UiEvent<int> onChange;

    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return value_; }
    // Clamped to the options; a change fires onChange.
    void SetValue(int v);
    void SetValueQuietly(int v);
    void RefreshShownValue();

    bool IsExpanded() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEvent& e) override;
    void OnFirstFrame() override { RefreshShownValue(); }
    void OnDisable() override;

private:
    void Set(int v, bool notify);
    std::vector<std::string> options_;
    int value_ = 0;
    Ref<SceneObject> list_;
    Ref<SceneObject> blocker_;
};

}  // namespace zn
