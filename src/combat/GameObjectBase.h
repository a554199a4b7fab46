#pragma once
// A missile: a world object that a skill or a level object launches from the missile pool. It reads its table row,
// sets itself up at its first run, moves in one of its ways, runs the row's frame events and ends itself.
#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/AttackForwad.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace zn {
class Collider;
}
namespace Model::Entity {
class EGameObject;
class EGameObjectEvent;
}  // namespace Model::Entity
class SkillEventAnalysisInfo;

// A playing sound started by one of the missile's events, and how long it may outlive the missile.
struct MissileSound {
    zn::Ref<zn::SceneObject> soundObj;
    float delayDestoryTime = 0;
};

class GameObjectBase : public zn::Component {
public:
    // ---- Set by the launcher before the first run ----
    // The character the missile belongs to.
    zn::Ref<zn::SceneObject> SkillCaster;
    // What launched it: the caster or a level object.
    zn::Ref<zn::SceneObject> MissleCaster;
    // Recorded only.
    zn::Ref<zn::SceneObject> AttackTarget;
    // Launch angle in degrees.
    float BirthAngle = 0;
    // The homing target.
    zn::Ref<zn::SceneObject> FollowTarget;
    int CastedSkillID = 0;
    int OtherWeaponID = 0;
    bool IsNearPlayerX = false;
    Model::Entity::AttackForwad attackForward{};
    // Fixed start angle offset of a homing arc; 0 draws one.
    int AddAngle = 0;
    // Height change of a homing missile without a target.
    float FollowY = 0;

    // ---- From the template ----
    // The missile row.
    int MissileID = 0;

    // ---- Changed by others while it flies ----
    // Seconds the missile holds still; a paused missile neither ages nor runs its events.
    float PauseMoveTime = 0;
    // Seconds added to its life.
    float ExtraLifeTime = 0;
    // The missile faces right.
    bool StartForward = false;
    // The collider that a collision trigger met.
    zn::Ref<zn::Collider> colliderToDestory;

    // ---- Working state ----
    std::shared_ptr<Model::Entity::EGameObject> MissileObj;
    float v_x = 10;
    float F = 0;
    float g = -10;
    // 1 outbound, -1 returning.
    int MoveForward = 1;
    float CurrentLifeTime = 0;
    float TotalLifeTime = 0;
    // The last standard frame whose events ran.
    int LastFrameExcuted = 0;
    zn::Vec3 StartPosition{0};
    zn::Vec3 BornPositon{0};
    zn::Vec3 BornAttackTargetPosition{0};
    float MoveBackDelayTime = 0;
    float randFollowSpeedX = 0;
    int followMoveWay = 1;
    int followXForward = 1;
    float currentFollowTime = 0;
    zn::Vec3 speed{0};
    int lastUpdateFrame = 0;
    int DeltaUpdateFrame = 2;
    float currentNearPlayerXTime = 0;
    std::vector<zn::Vec3> BreakPointList;
    int BreakPointIndex = 0;
    float OldAngle = 0;
    zn::Vec3 lineNewTargetPosition{0};
    // Run the end steps when the missile ends.
    bool isExcuteDestory = true;
    std::vector<MissileSound> SoundObjManager;
    // Effects played for the missile; they end with it.
    std::vector<zn::Ref<zn::SceneObject>> EffectObjManager;
    // On ending, the missile's sounds get their delayed end time.
    bool isInterrupt = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("MissileID", &GameObjectBase::MissileID);
    }

    // Unless already returning, makes a boomerang turn now (after the row's delay).
    void MoveBack();
    // Ends the missile: its end steps, then back to the pool.
    void DestroySelf();
    // The missile's table row.
    std::shared_ptr<Model::Entity::EGameObject> GetMissleInfo();
    // An angle mirrored at the vertical.
    static float GetReflectAngle(float currentAngle);
    // Does nothing.
    void FlyToTarget();
    // Runs one event in its text form: as an area riding on the missile when it has area settings, else directly.
    void Event(const std::string& eventParams);
    // Records a sound of the missile that ends `time` seconds after the missile does.
    void AddSoundObj(const zn::Ref<zn::SceneObject>& obj, float time);
    void SetExcuteEvent(bool isFlag);
    // The event's text without its event id (see the skill events' rule).
    static std::string RemoveEventIDFromParamStr(const std::string& paramstr);
};
