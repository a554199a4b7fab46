#pragma once
// The developer console over play: one typed line runs one scripted event, its first word the event type (by
// name or number) and the other words its parameters. Opening it stops the game and labels the gate's objects
// and every character with their names.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "ui/WindowBase.h"

namespace Model::Logic {
class OneEvent;
}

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

    // The event a line names: the first word is the type by name or number, the other words its parameters
    // (empty ones between double blanks too); none when the first word names no type.
    static std::shared_ptr<Model::Logic::OneEvent> ParseCommand(const std::string& line);

    void OnFrame() override;

private:
    void Label(zn::SceneObject& obj, const std::shared_ptr<zn::SceneObject>& labelTemplate);
};
