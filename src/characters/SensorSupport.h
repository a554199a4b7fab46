#pragma once
// What the contact sensors of a character share: finding the character they serve and reading its state.
#include "Model/Entity/RoleRecords.h"
#include "characters/CharCtr.h"
#include "characters/CharParts.h"
#include "characters/LandingTriggerCtr.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace sensors {

// Physics layers the sensors tell apart.
namespace Layer {
constexpr int Level = 0;
constexpr int SkillObstacle = 2;
constexpr int Character = 8;
constexpr int AttackArea = 9;
constexpr int Ladder = 11;
constexpr int Breakable = 13;
constexpr int Wall = 15;
constexpr int Edge = 19;
constexpr int TriggerVolume = 21;
constexpr int MovingPlatform = 22;
constexpr int PlayerStop = 24;
// The sensors' own layers. The wall and overlap sensors feel the bodies of other characters; the landing, head and
// climb sensors feel the level alone.
constexpr int CharacterSensor = 20;
constexpr int GroundSensor = 23;
}  // namespace Layer

// Puts a sensor on its layer and keeps the sensor layers from meeting what no sensor reacts to: another sensor,
// attack areas and missiles (which pass sensors by as well), and for the ground sensors the bodies of characters.
// A crowd, or a volley flying through one, would otherwise pay for every such pair.
void PutOnSensorLayer(zn::SceneObject& sensor, int layer);

inline bool IsGroundLayer(int layer) {
    return layer == Layer::Level || layer == Layer::Breakable || layer == Layer::MovingPlatform ||
           layer == Layer::PlayerStop;
}

// The controller on the sensor's parent, or none.
inline CharCtr* ParentCtr(const zn::Component& sensor) {
    const zn::SceneObject* parent = sensor.Owner().Parent();
    return parent ? parent->GetComponent<CharCtr>() : nullptr;
}

// Looks the character up once and keeps it.
inline CharCtr* KeptCtr(const zn::Component& sensor, zn::Ref<CharCtr>& kept) {
    if (!kept) kept = ParentCtr(sensor);
    return kept.Get();
}

// The landing sensor: the child the controller found when it started, or else the one named "LandingTrigger1".
// Every switch of the sensor goes through this one look-up.
inline LandingTriggerCtr* LandingSensorOf(const CharCtr& c) {
    const zn::SceneObject* sensor =
        c.m_LandingTrigger ? c.m_LandingTrigger.Get() : c.Owner().FindChild("LandingTrigger1");
    return sensor ? sensor->GetComponent<LandingTriggerCtr>() : nullptr;
}

// A released hold gives the landing sensor back; it stays off while the climb up a ledge runs.
inline void SwitchOnLandingSensor(const CharCtr& c) {
    if (c.ClimbEndState != 0) return;
    if (LandingTriggerCtr* sensor = LandingSensorOf(c); sensor && !sensor->Enabled()) sensor->SetEnabled(true);
}

inline float FrameNow() { return static_cast<float>(zn::Time::FrameCount()); }

// More than n frames have gone by since the stamp.
inline bool FramesSince(float stamp, int n) { return FrameNow() - stamp > static_cast<float>(n); }

using ::AnimatorOf;
using ::StateHashOf;

// Only walkers use the landing, overlap and climb sensors.
inline bool IsGroundRole(const CharCtr& c) {
    return c.roleEntity && c.roleEntity->ActivityRange == Model::Entity::SpaceRange::Ground;
}

// A walker whose main body can be hit: only such characters lose their landing and overlap states.
inline bool ClearsOnExit(const CharCtr& c) { return IsGroundRole(c) && c.roleEntity->MainBodyCanBeHit; }

// The role names this object among those it never collides with.
inline bool IsIgnoredObject(const CharCtr& c, const zn::SceneObject& obj) {
    if (!c.roleEntity || c.roleEntity->IgnoreObjectsCollider.empty()) return false;
    for (const auto& name : c.roleEntity->GetIgnoreObjectsCollider())
        if (name == obj.Name()) return true;
    return false;
}

inline CharStatesParams& StateOf(const CharCtr& c) { return *c.m_CharStatesParams; }

}  // namespace sensors
