#pragma once
// A missile spawner of a gate: creates its missile objects a while after the camera comes near.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class MissileBorn : public zn::Component {
public:
    // Destroy the spawner once its objects are made and all of them are gone.
    bool SureDestory = false;
    std::vector<std::string> ObjectList;
    float BornLazyTime = 0;
    // Start the countdown by itself when the camera comes within 30 units.
    bool AutoBorn = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("SureDestory", &MissileBorn::SureDestory)("BornLazyTime", &MissileBorn::BornLazyTime);
        f("AutoBorn", &MissileBorn::AutoBorn);
    }
};
