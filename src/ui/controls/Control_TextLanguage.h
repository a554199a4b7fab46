#pragma once
// A label that shows the text of its key in the current language, on its interface text and its world text.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Control_TextLanguage : public zn::Component {
public:
    // Every live label, shown or not.
    static inline std::vector<zn::Ref<Control_TextLanguage>> control_TextLanguagesCache;
    std::string Tag;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("Tag", &Control_TextLanguage::Tag);
    }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void ShowText();
    // After the language changed.
    static void ReloadAll();
};
