#pragma once
// A debugging label of a character's fight figures: the attack figures against it, or its drop list.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class CharAttributeCtr : public zn::Component {
public:
    zn::Ref<zn::SceneObject> AttackCharObj;
    zn::Ref<zn::SceneObject> charObj;
    // The label object it creates.
    zn::Ref<zn::SceneObject> lab;
    float attackScale = 0;
    int attackValue = 0;
    std::string attackType;
    // 1 the attack figures, any other value the drop list; 2 also shifts the label right.
    int ShowType = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("AttackCharObj", &CharAttributeCtr::AttackCharObj)("charObj", &CharAttributeCtr::charObj);
        f("attackScale", &CharAttributeCtr::attackScale)("attackValue", &CharAttributeCtr::attackValue);
        f("attackType", &CharAttributeCtr::attackType)("ShowType", &CharAttributeCtr::ShowType);
    }

    // Makes the label the first time, then writes the figures into it.
    void ShowStatusInfo(const zn::Ref<zn::SceneObject>& charObj);

    // Engine callbacks.
    // Shows the label while the examined character is there and active; hides it otherwise.
    void OnFrame() override;
    // Takes the label with it.
    void OnDestroy() override;
};
