#pragma once
// A door of a gate: it moves through steps up to MaxSetp, where it stands open, opened by switches, rules or
// scripted events, and keeps its step in the gate's saved object states. Leaving the open step runs the door's
// before-open events; each arrival at it runs the opened events once the opening has nearly played out.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "world/AutoOpenDoor.h"

namespace Model::Entity {
class EGateGameEvent;
}
namespace zn {
class Animator;
}

class DoorObj : public zn::Component {
public:
    int CurrentStep = 0;
    // Keep the step in the saved object states.
    bool SaveStatus = true;
    std::vector<AutoOpenDoor> AutoOpenDoorList;
    // The step of a door without saved state.
    int DefaultStep = 0;
    int MaxSetp = 1;
    // The door's kind label, stored as the Value of its saved state.
    std::optional<std::string> Tag;
    std::vector<std::shared_ptr<Model::Entity::EGateGameEvent>> DoorOpenedEventList;
    std::vector<std::shared_ptr<Model::Entity::EGateGameEvent>> DoorOpeningEventList;
    // The opened events of the current opening have run.
    bool IsOpened = false;
    // Seconds left after a step change before the opening may count as finished.
    float OpendMinLastTime = 0.1f;
    bool IsStarted = false;
    // The first initialisation found a saved state, one made before this load: what the save point beside the door
    // asks, since the door records its own state at once.
    bool StartedFromSave = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("CurrentStep", &DoorObj::CurrentStep)("SaveStatus", &DoorObj::SaveStatus);
        f("DefaultStep", &DoorObj::DefaultStep)("MaxSetp", &DoorObj::MaxSetp);
    }

    // Takes the step from the saved state (or, when initStep, the default step), shows it at once and records it.
    void InitStep(bool initStep);
    // Moves to a step; the same step does nothing at all.
    void Step(int step);
    // The next step, or 0 after the last.
    void StepAddUp();
    // Tells the tasks where the door stands.
    void SweepTask();

    void OnFirstFrame() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    zn::Animator* Anim() const;
    void Record();
    void ShowStepAtOnce();
    void OpenByRules();
};
