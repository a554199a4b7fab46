#pragma once
// A missile spawner of a gate, for traps and turrets that the level places: when the gameplay camera comes near
// it waits a set time and then makes one missile, chosen by weight from its list, at its own position and
// rotation. It can remove itself afterwards; otherwise it fires again each time the camera comes back.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class MissileBorn : public zn::Component {
public:
    // Remove the spawner's object once it has made its missile.
    bool SureDestory = false;
    // Entries of a missile row id, ":" and a whole-number weight.
    std::vector<std::string> ObjectList;
    // Seconds between the camera's arrival and the missile.
    float BornLazyTime = 0;
    // The camera's arrival starts the wait.
    bool AutoBorn = false;

    // ---- State ----
    // The wait runs.
    bool IsBornStart = false;
    // Seconds waited.
    float CurrentTime = 0;
    // The camera is within range.
    bool EnterOrExitRange = false;
    // The missile has been made.
    bool IsCreated = false;

    // How near the camera must come, in world units, and how often (in frames) the spawner looks.
    static constexpr float kCameraRange = 30;
    static constexpr int kRangeCheckFrames = 30;
    // The scene object that owns the missiles of level objects without a character of their own.
    static constexpr const char* kShareCharName = "LaunchMissileShareChar";
    static constexpr int kShareCharRole = 8;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("SureDestory", &MissileBorn::SureDestory)("ObjectList", &MissileBorn::ObjectList);
        f("BornLazyTime", &MissileBorn::BornLazyTime)("AutoBorn", &MissileBorn::AutoBorn);
    }

    // Starts the wait when AutoBorn is set and none runs.
    void EnterRange();
    // Stops the wait.
    void ExitRange();
    // Makes the chosen missile.
    void CreateObject();
    // The missile row id that a draw picks from the list by weight, or 0 for none.
    static int ChooseMissile(const std::vector<std::string>& list);

    // The shared owner of level missiles ("LaunchMissileShareChar"), made the first time: a static character of
    // role row 8 with its role data at level 1.
    static zn::Ref<zn::SceneObject> ShareLauncher();

    // Engine callback: the camera check, the wait and the removal.
    void OnFrame() override;

private:
    void CheckCameraRange();
};
