#pragma once
// The player's input settings: the active input plan and the best challenge count.
#include "engine/core/Fields.h"

namespace Model::InstanceModel {

class IMOtherStatus {
public:
    int HandlePlan = 0;
    int MaxTiaoZhan = 0;

    // Switches the input plan and rebuilds the bindings.
    void SetHandlePlan(int handle);

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("HandlePlan", &IMOtherStatus::HandlePlan)("MaxTiaoZhan", &IMOtherStatus::MaxTiaoZhan);
    }
};

}  // namespace Model::InstanceModel
