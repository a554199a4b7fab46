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

class Graphic;
class Image;
class Text;
class RectTransform;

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
        f("targetGraphic", &Selectable::targetGraphic)("normalColor", &Selectable::normalColor);
        f("highlightedColor", &Selectable::highlightedColor)("pressedColor", &Selectable::pressedColor);
        f("selectedColor", &Selectable::selectedColor)("disabledColor", &Selectable::disabledColor);
        f("colorMultiplier", &Selectable::colorMultiplier);
    }

    SelectableTransition transition = SelectableTransition::ColorTint;
    Ref<Graphic> targetGraphic;  // the element on the same object when not set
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

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(PointerEventData& e) override;
    void OnDeselect(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

protected:
    void UpdateTint();
    Graphic* Target() const;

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
    void OnPointerClick(PointerEventData& e) override;
};

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        Selectable::DescribeFields(f);
        f("isOn", &Toggle::isOn_)("group", &Toggle::group_)("graphic", &Toggle::graphic);
        f("onValueChanged", &Toggle::onValueChanged);
    }
    Ref<Graphic> graphic;  // the mark shown while on
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    // Fires onValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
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
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    void TurnedOn(Toggle& t, bool notify);
    std::vector<Ref<Toggle>> toggles_;
};

#define ZN_SLIDER_DIRECTION(X) X(LeftToRight, 0) X(RightToLeft, 1) X(BottomToTop, 2) X(TopToBottom, 3)
ZN_ENUM(SliderDirection, int, ZN_SLIDER_DIRECTION)

class Slider : public Selectable, public InitializePotentialDragHandler, public DragHandler {
public:
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        Selectable::DescribeFields(f);
        f("fillRect", &Slider::fillRect)("handleRect", &Slider::handleRect)("direction", &Slider::direction_);
        f("minValue", &Slider::minValue_)("maxValue", &Slider::maxValue_)("wholeNumbers", &Slider::wholeNumbers_);
        f("value", &Slider::value_)("onValueChanged", &Slider::onValueChanged);
    }
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float Value() const { return value_; }
    // Clamps (and rounds for whole numbers); a change fires onValueChanged.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float v);
    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection d);

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.used = false; }
    void OnDrag(PointerEventData& e) override;
    void OnFirstFrame() override;

private:
    void Set(float v, bool notify);
    float Clamped(float v) const;
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& e);
    SliderDirection direction_ = SliderDirection::LeftToRight;
    float minValue_ = 0, maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
};

#define ZN_SCROLLBAR_DIRECTION(X) X(LeftToRight, 0) X(RightToLeft, 1) X(BottomToTop, 2) X(TopToBottom, 3)
ZN_ENUM(ScrollbarDirection, int, ZN_SCROLLBAR_DIRECTION)

class Scrollbar : public Selectable, public InitializePotentialDragHandler, public DragHandler {
public:
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        Selectable::DescribeFields(f);
        f("handleRect", &Scrollbar::handleRect)("direction", &Scrollbar::direction)("value", &Scrollbar::value_);
        f("size", &Scrollbar::size_)("onValueChanged", &Scrollbar::onValueChanged);
    }
    Ref<RectTransform> handleRect;
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    UiEvent<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float v);  // 0..1; a change fires onValueChanged
    void SetValueWithoutNotify(float v);
    float Size() const { return size_; }
    void SetSize(float v);  // the handle's share, 0..1

    void OnInitializePotentialDrag(PointerEventData&) override {}
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& e);
    float value_ = 0;
    float size_ = 0.2f;
};

#define ZN_INPUT_CONTENT_TYPE(X) \
    X(Standard, 0)               \
    X(Autocorrected, 1)          \
    X(IntegerNumber, 2) X(DecimalNumber, 3) X(Alphanumeric, 4) X(Name, 5) X(EmailAddress, 6) X(Password, 7) X(Pin, 8)
ZN_ENUM(InputContentType, int, ZN_INPUT_CONTENT_TYPE)
#define ZN_INPUT_LINE_TYPE(X) X(SingleLine, 0) X(MultiLineSubmit, 1) X(MultiLineNewline, 2)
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
        f("readOnly", &InputField::readOnly)("onValueChanged", &InputField::onValueChanged);
        f("onEndEdit", &InputField::onEndEdit)("onSubmit", &InputField::onSubmit);
    }
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while the field is empty
    InputContentType contentType = InputContentType::Standard;
    InputLineType lineType = InputLineType::SingleLine;
    bool readOnly = false;
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;  // the focus left, by submit, escape or another selection
    UiEvent<std::string> onSubmit;   // return pressed on a single-line field

    const std::string& GetText() const { return text_; }
    // Cut to the limit and filtered by the content type; a change fires onValueChanged.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);            // 0 is none
    int CaretPosition() const { return caret_; }  // in characters
    void SetCaretPosition(int position);
    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnUpdateSelected(PointerEventData& e) override;
    void OnDeselect(PointerEventData& e) override;
    void OnDisable() override;
    void OnFirstFrame() override { Refresh(); }
    void DrawOverlay(const UiDrawState& state) const override;

private:
    void Insert(std::string_view typed);
    bool Accepts(char32_t c, size_t at) const;
    std::string Filtered(std::string_view s) const;
    void Commit(std::string next, bool notify);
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
        f("itemHeight", &Dropdown::itemHeight)("fontSize", &Dropdown::fontSize)("onValueChanged",
                                                                                &Dropdown::onValueChanged);
    }
    Ref<Text> captionText;
    float itemHeight = 60;
    int fontSize = 28;
    UiEvent<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions();
    int Value() const { return value_; }
    // Clamped to the options; a change fires onValueChanged.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void RefreshShownValue();

    bool IsExpanded() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& e) override;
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
