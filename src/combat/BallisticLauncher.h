#pragma once
// A launcher that a skill binds to an object: for its life it turns towards the nearest enemy (the player, for a
// launcher of another side) and fires the binding event's launch request at a fixed interval.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class SkillEventAnalysisInfo;

class BallisticLauncher : public zn::Component {
public:
    // Seconds left; the launcher removes itself at 0, the object stays.
    float LifeTime = 0;
    // Seconds between two volleys.
    float FireInterval = 0;
    // Without it the launcher never fires.
    bool IsLookAtEnemies = false;
    // The character that bound the launcher.
    zn::Ref<zn::SceneObject> SkillCaster;
    // The binding event; its first eleven parameters are the launch request.
    std::shared_ptr<SkillEventAnalysisInfo> EventInfo;
    // Seconds since the last volley.
    float CurrentInterval = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("LifeTime", &BallisticLauncher::LifeTime)("FireInterval", &BallisticLauncher::FireInterval);
        f("IsLookAtEnemies", &BallisticLauncher::IsLookAtEnemies);
    }

    // The enemy to aim at, or none.
    zn::Ref<zn::SceneObject> FindFirstTarget();
    // Aims the launcher's object at the target.
    void ChangeLookAtByTarget(const zn::Ref<zn::SceneObject>& targetObj);

    // How far a player-side launcher sees, and what hides an enemy from it: level geometry, breakable objects,
    // walls and hanging edges.
    static constexpr float kSightRange = 20;
    static constexpr int kSightMask = 565249;

    // Engine callbacks: the first volley, then aiming, firing and the end of its life.
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Fire(const zn::Ref<zn::SceneObject>& target);
};
