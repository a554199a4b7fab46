#pragma once
// The head sensor: sits just above the character's box and stops an upward move that hits level geometry.
#include "engine/scene/Component.h"

class CharHeadTriggerCtr : public zn::Component {
public:
    zn::Ref<zn::SceneObject> charObj;  // the character (the sensor's parent)

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    void OnFirstFrame() override;
    // Fits itself to the character's box, also while the game is stopped.
    void OnFrame() override;
    void OnTriggerEnter(const zn::Contact& contact) override;
};
