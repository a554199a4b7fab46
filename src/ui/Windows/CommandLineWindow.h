#pragma once
// The developer console over play: one typed line runs one scripted event, its first word the event type (by
// name or number) and the other words its parameters. Opening it stops the game and labels the gate's objects
// and every character with their names.
#include <vector>

#include "engine/ui/Selectable.h"
#include "ui/WindowBase.h"

class CommandLineWindow : public WindowBase {
public:
    zn::Ref<zn::InputField> CommandInput;
    // The name labels it made.
    std::vector<zn::Ref<zn::SceneObject>> objs;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        WindowBase::DescribeFields(f);
        f("CommandInput", &CommandLineWindow::CommandInput);
    }

    void Show();
    void Hide();
    // Labels the objects, or removes the labels when there are some.
    void CreateAllObjName();
    void ClearAllObjName();

    void OnFrame() override;

private:
    void Label(zn::SceneObject& obj, const std::shared_ptr<zn::SceneObject>& labelTemplate);
};
