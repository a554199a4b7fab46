#pragma once
// The floating number of an HP change, on the UI pool template "DamageNumber3D": it grows and rises over its
// life and then goes back to the pool. The grow and rise run in real time, the life in game time, so a number
// shown in slow motion rises at the usual speed and stays longer.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zn {
class TextLabel;
}

class DamageNumberCtr : public zn::Component {
public:
    zn::Ref<zn::TextLabel> damageObjText;
    // Seconds of the animation and of the life.
    float anitimeTime = 0.8f;
    float upHeight = 1.8f;
    float maxScale = 0.03f;
    float lifeTime = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("damageObjText", &DamageNumberCtr::damageObjText)("anitimeTime", &DamageNumberCtr::anitimeTime);
        f("upHeight", &DamageNumberCtr::upHeight)("maxScale", &DamageNumberCtr::maxScale);
    }

    // Shows |hpNumber| as a number of that kind (1 ordinary, 2 critical, 3 heal) at the position and starts its
    // grow and rise.
    void Init(int type, float x, float y, float z, int hpNumber, bool isPlayer);
    // Writes the text and its colour.
    void ShowNum(int type, int hpNumber, bool isPlayer);

    // Engine callbacks.
    // Draws the text at its font's own size and in the normal style.
    void OnCreate() override;
    // Counts the life down in game time and parks the number in its pool when it is over.
    void OnFrame() override;
};
