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
class CharCtr;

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

    // The template's settings, copied onto the component made for each launch.
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("MissileID", &GameObjectBase::MissileID)("isInterrupt", &GameObjectBase::isInterrupt);
    }

    // Engine callbacks: the row at creation, the set-up at the first run, ageing, moving and frame events each
    // frame, pushes, homing and turning each physics step.
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnStep() override;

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
    // The event's text without its event id, as direct events are run.
    static std::string RemoveEventIDFromParamStr(const std::string& paramstr);
    // The skill-event text of an event row, with its area settings when isRange.
    static std::string ConvertToEventParams(const Model::Entity::EGameObjectEvent& gEvent, bool isRange);
    // Makes one attack area of the missile under (isfollow) or at parentTransform.
    void CreateArea(const zn::Ref<zn::SceneObject>& skillCaster,
                    const std::vector<std::shared_ptr<SkillEventAnalysisInfo>>& paramsInfos,
                    const std::shared_ptr<SkillEventAnalysisInfo>& paramsinfo,
                    const zn::Ref<zn::SceneObject>& parentTransform, bool isfollow);
    // Runs the events of standard frame n of the flight.
    void ExcuteFrameEvents(int frame);
    // Whether the missile has set itself up; one without a caster or character controller never does.
    bool IsSetUp() const { return isSetUp_; }
    // Whether it has ended in this launch, by its own end or by its object being destroyed (an area that takes
    // its parent with it); an ended missile does nothing more.
    bool HasEnded() const { return ended_ || Owner().IsDestroyed(); }

private:
    // The row's events run during the flight (frame not -1), in index order.
    std::vector<std::shared_ptr<Model::Entity::EGameObjectEvent>> frameEvents_;
    bool isSetUp_ = false;
    bool ended_ = false;
    bool lineOffsetMade_ = false;
    bool madeTween_ = false;
    // The end offset of a straight flight as the row gives it, read once.
    zn::Vec3 lineOffset_{0};
    float rollSpeed_ = 0;

    CharCtr* CasterCtr() const;
    void FindRow();
    void SetUpFacing();
    void SetUpMoveWay();
    void SetUpFollow();
    void SetUpLine();
    void SetUpParabola();
    void SetUpRotation();
    void SetUpGroundRoll();
    void SetUpBrokenLine();
    void SetUpRandomAngleLine();
    void SetUpStartRotation();
    void CountDownPause();
    bool AgeRunsOut() const;
    void TurnBoomerang();
    void Move();
    zn::Vec3 LineOffset();
    void MoveLine();
    void MoveLineNearPlayer();
    void MoveBrokenLine();
    void RunDueFrameEvents();
    void CarryGravityParent();
    bool StepFollow();
    void StepGroundRoll();
    void Turn();
    // Homing: the point aimed at, an aim and the per-step drive of each mode. isDo aims whatever the target did
    // since the last aim (the first aim, and one forced by the physics step); a later aim of the frame has neither.
    zn::Vec3 FollowTargetPoint() const;
    void Aim(bool isDo, bool isFirst);
    void DriveHoming();
    void RunEvent(const std::string& text, const zn::Ref<zn::SceneObject>& caster, bool isRange,
                  const std::vector<std::shared_ptr<SkillEventAnalysisInfo>>* list, bool isfollow);
    void EndSteps();
    void RunEndEvents();
};
