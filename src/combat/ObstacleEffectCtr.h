#pragma once
// The hit effect of a raised arena barrier (a player stop under a gate obstacle): the barrier's side's effect
// shows where something hits it. A grab whose line to the grip point meets such a barrier is refused. Its work is
// done with the gate's obstacles, which add it to their barriers; the game has this one class of the name.
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class ObstacleEffectCtr : public zn::Component {
public:
    // The effects of the left and the right barrier, copied each frame from the parent's obstacle trigger.
    std::optional<std::string> LiftEffectName;
    std::optional<std::string> RightEffectName;
    // The parent scene object (the obstacle).
    zn::Ref<zn::SceneObject> Father;
    // Seconds of cool-down of the left barrier's effect, and whether it counts.
    float time = 0;
    bool GoTime = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("LiftEffectName", &ObstacleEffectCtr::LiftEffectName)("RightEffectName", &ObstacleEffectCtr::RightEffectName);
        f("Father", &ObstacleEffectCtr::Father)("time", &ObstacleEffectCtr::time)("GoTime", &ObstacleEffectCtr::GoTime);
    }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnContactEnter(const zn::Contact& contact) override;
    void OnContactStay(const zn::Contact& contact) override;

private:
    void ShowEffect(const zn::Contact& contact, bool enter);
};
