#pragma once
// The saved and conditional state of a level object that a gate-object row of kind ObjStatus names: once
// triggered (a character's death, a story, a pick-up) the object stays away on every later load, and the row's
// gate conditions decide whether it is switched on at all.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Model::Entity {
class EGameCondition;
}

class ObjStatus : public zn::Component {
public:
    bool SaveStatus = true;
    // Far from the camera the object is switched off even when its conditions hold.
    bool IsFarDisable = true;
    // The record outlives the clearing of a run's object states.
    bool SaveGlobalStatus = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("SaveStatus", &ObjStatus::SaveStatus)("IsFarDisable", &ObjStatus::IsFarDisable);
        f("SaveGlobalStatus", &ObjStatus::SaveGlobalStatus);
    }

    // Records the object as triggered, so that it is gone on the next load.
    void Die();
    // The gate conditions of the row, looked up once and kept.
    const std::vector<std::shared_ptr<Model::Entity::EGameCondition>>& getConditionList(int id);

    void OnFirstFrame() override;

private:
    std::vector<std::shared_ptr<Model::Entity::EGameCondition>> conditionList_;
    bool conditionListBuilt_ = false;
};
