#pragma once
// The UI root: registers the pages and windows placed under it.
#include "engine/core/Ref.h"
#include "ui/ObjectBase.h"

class AppUI : public ObjectBase {
public:
    static inline zn::Ref<AppUI> Instance;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    void OnCreate() override { Instance = this; }
    // Activates and deactivates the UI root's object.
    void Show();
    void Hide();
};
