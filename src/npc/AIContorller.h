#pragma once
// The NPC controller: drives a monster or townsperson through its action tables. This part holds the fields that
// the role records and the attribute recalculation read.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Model/Entity/CampType.h"
#include "Model/Entity/NpcType.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "npc/IMNPC.h"

namespace Model::Entity {
class EGateGameEvent;
}

class AIContorller : public zn::Component {
public:
    // A level model that replaces the role's own when not blank.
    std::string GrowthModel;
    bool IsOnlyUseSelfDrop = false;
    // A drop model that replaces the level row's when not empty.
    std::string SelfDropName;
    // The NPC keeps a saved role record.
    bool SaveStatus = false;
    // The fraction of the life limit below which the HP-step events run.
    float LimitHP = 0;
    // Run once by the role record, which then empties the list.
    std::vector<std::shared_ptr<Model::Entity::EGateGameEvent>> HPStepEvents;
    // The controller does nothing while set.
    bool DisableAI = false;
    // An action model that overrides the role's.
    std::optional<std::string> AppointModel;
    Model::Entity::CampType ChangeSideNum = Model::Entity::CampType::Monster;
    // Overrides of the fight model's distances when not 0.
    float WarnDistanceX = 0;
    float WarnDistanceY = 0;
    float ChaseDistanceLimit = 0;
    zn::Vec3 WorkPosition{0};
    std::vector<zn::Vec3> WalkGuardPointList;
    // The side written into the role record when the NPC first becomes active; none keeps the role's.
    std::optional<Model::Entity::CampType> InitSideNum;
    Model::Entity::NpcType SelfType = Model::Entity::NpcType::None;
    bool ShowBossBloodVolume = true;
    std::vector<std::shared_ptr<Model::Entity::EGateGameEvent>> DeathEvents;
    std::vector<std::shared_ptr<Model::Entity::EGateGameEvent>> EnterFightEvents;
    std::vector<std::shared_ptr<Model::Entity::EGateGameEvent>> ExitFightEvents;
    // The NPC's running state.
    std::shared_ptr<IMNPC> imNPC = std::make_shared<IMNPC>();
    // A raised imp that dies with its master.
    bool IsCharDeadDeadNetherImp = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("GrowthModel", &AIContorller::GrowthModel)("IsOnlyUseSelfDrop", &AIContorller::IsOnlyUseSelfDrop);
        f("SelfDropName", &AIContorller::SelfDropName)("SaveStatus", &AIContorller::SaveStatus);
        f("LimitHP", &AIContorller::LimitHP);
    }

    // Stops the current action.
    void Stop();

    // ---- Summoned by skills ----
    // The fight action a summon starts with.
    int CurrentFightActionID = 0;
    // Starts the NPC's behaviour.
    void Born();
};
