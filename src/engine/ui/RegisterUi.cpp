/*
 * Registers the UI component types under text names equal to their class names, and attaches named
 * operations to two of them. It keeps no state of its own.
 */
#include "engine/scene/ComponentType.h"
#include "engine/scene/EngineComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Events.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"

namespace zn {

// The base class Selectable has no entry here. Button, Toggle, Slider, Scrollbar, InputField and
// Dropdown call Selectable::DescribeFields from their own DescribeFields, so its fields are
// described as part of each of them.
void RegisterUiComponents() {
    ComponentType::Register<UiRect>("UiRect");
    ComponentType::Register<Canvas>("Canvas");
    ComponentType::Register<CanvasGroup>("CanvasGroup");
    ComponentType::Register<ClipArea>("ClipArea");
    ComponentType::Register<Image>("Image");
    ComponentType::Register<Text>("Text");
    ComponentType::Register<Button>("Button").Operation("Press", &Button::Press);
    ComponentType::Register<Toggle>("Toggle");
    ComponentType::Register<ToggleGroup>("ToggleGroup");
    ComponentType::Register<Slider>("Slider");
    ComponentType::Register<Scrollbar>("Scrollbar");
    ComponentType::Register<InputField>("InputField");
    // Chained calls add several operations to one type. Each pairs a name with a member function
    // that takes no arguments.
    ComponentType::Register<Dropdown>("Dropdown").Operation("Show", &Dropdown::Show).Operation("Hide", &Dropdown::Hide);
    ComponentType::Register<ScrollRect>("ScrollRect");
    ComponentType::Register<PointerTrigger>("PointerTrigger");
    ComponentType::Register<EventListener>("EventListener");
    ComponentType::Register<LayoutElement>("LayoutElement");
    ComponentType::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentType::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentType::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentType::Register<ContentSizeFitter>("ContentSizeFitter");
}

}  // namespace zn
