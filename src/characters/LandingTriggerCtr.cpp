// The landing sensor: ground contacts, landing, ground kinds and moving platforms.
#include "characters/LandingTriggerCtr.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/ASNH.h"
#include "characters/PlayerStopCtr.h"
#include "characters/SensorSupport.h"
#include "engine/render/Renderers.h"
#include "npc/CharPartCtr.h"
#include "skills/CharSkillCtr.h"
#include "utility/Utility.h"

using Model::Logic::LGame;
using Model::Logic::LPlayerStatus;
using namespace sensors;

namespace {

// Largest gap in height between the character's position and a box's top at which OnFrame still
// moves her onto it: with the top at 2.0, a character at 1.85 is snapped and one at 1.75 is left
// alone.
constexpr float kSnapReach = 0.2f;

GroundType GroundTypeOf(const zn::SceneObject& ground) {
    const std::string& tag = ground.Tag();
    if (tag == "GrainsOfSandGround") return GroundType::GrainsOfSand;
    if (tag == "RockGround") return GroundType::Rock;
    if (tag == "WoodGround") return GroundType::Wood;
    if (tag == "MetalGround") return GroundType::Metal;
    if (tag == "ShallowWaterGround") return GroundType::ShallowWater;
    if (tag == "GrassGround") return GroundType::Grass;
    return GroundType::Default;
}

// A body part whose row says that standing on it is no landing; `isPart` tells that the part was found so.
bool IsNotLandingPart(const zn::SceneObject& obstacle) {
    const zn::SceneObject* parent = obstacle.Parent();
    std::string name = obstacle.Name();
    // Erasing shifts the rest of the name left, so the search resumes at the same index:
    // "Arm_Obs_Obs" becomes "Arm", the name then looked up under the obstacle's parent.
    for (auto at = name.find("_Obs"); at != std::string::npos; at = name.find("_Obs", at)) name.erase(at, 4);
    const zn::SceneObject* part = Utility::FindChild(parent, name);
    const CharPartCtr* ctr = part ? part->GetComponent<CharPartCtr>() : nullptr;
    return ctr && ctr->CharPartEntity && ctr->CharPartEntity->IsNotTriggerLanding;
}

bool IsPlayer(const CharCtr& c) {
    const auto player = LPlayerStatus::GetCurrentPlayer();
    return player && player.Get() == &c.Owner();
}

}  // namespace

void LandingTriggerCtr::OnFirstFrame() {
    PutOnSensorLayer(Owner(), Layer::GroundSensor);
    if (auto* mesh = GetComponent<zn::MeshRenderer>()) mesh->SetEnabled(false);
    KeptCtr(*this, CharCtr);
}

void LandingTriggerCtr::OnFrame() {
    if (LGame::IsStop) return;
    ::CharCtr* c = KeptCtr(*this, CharCtr);
    if (!c) return;
    // Contacts change m_State between frames; comparing it here with PreState makes the snap run
    // once per landing instead of on each frame spent on the ground.
    if (m_State != PreState) {
        PreState = m_State;
        const auto* box = dynamic_cast<const zn::BoxCollider*>(CurrentCollider.Get());
        if (m_State && box && IsPlayer(*c)) {
            // Lands her exactly on top of an unrotated box, so that she never sinks into it.
            const zn::SceneObject& ground = box->Owner();
            // Half the scaled height above the centre, which counts on a box one unit high centred
            // on its object: position 1 with scale 2 gives a top at 2. A rotated box would break
            // this sum, hence the angle test below.
            const float top = ground.Position().y + 0.5f * ground.LossyScale().y;
            const zn::Vec3 at = c->Owner().Position();
            if (std::fabs(at.y - top) <= kSnapReach && zn::NearlyEqual(ground.Euler(), zn::Vec3(0))) {
                c->SetVelocity(zn::Vec3(0));
                c->Owner().SetPosition(zn::Vec3(at.x, top, 0));
            }
        }
    }
    // Clamping at zero lets the next line compare with exactly 0. Every counted contact refills
    // the timer in TriggerUpdate, so it only runs out when contacts stop.
    m_LastStateTrueFrame = std::max(0.f, m_LastStateTrueFrame - zn::Time::Delta());
    if (m_LastStateTrueFrame == 0 && m_State) TriggerExit();
    if (m_State) return;
    if (IsPlayer(*c)) c->SetTouchPlatform({});
    // Runs on each frame without ground, so the state record and TouchGroundObj are cleared again
    // even if something else set them meanwhile.
    TriggerExit();
}

void LandingTriggerCtr::OnTriggerEnter(const zn::Contact& contact) { TriggerUpdate(contact.otherCollider); }

void LandingTriggerCtr::OnTriggerStay(const zn::Contact& contact) { TriggerUpdate(contact.otherCollider); }

// When ClearsOnExit refuses, nothing changes: m_State stays true and OnFrame tries again on the
// next frame.
void LandingTriggerCtr::TriggerExit() {
    ::CharCtr* c = KeptCtr(*this, CharCtr);
    if (!c || !ClearsOnExit(*c)) return;
    StateOf(*c).m_LandingTriggerState = false;
    m_State = false;
    c->TouchGroundObj = {};
}

void LandingTriggerCtr::TriggerUpdate(const zn::Ref<zn::Collider>& collider) {
    // A sensor switched off during a ledge grab still receives contacts; it ignores them.
    if (LGame::IsStop || !Enabled() || !collider) return;
    ::CharCtr* c = KeptCtr(*this, CharCtr);
    if (!c || !IsGroundRole(*c)) return;
    zn::SceneObject& ground = collider->Owner();
    if (IsIgnoredObject(*c, ground)) return;
    CharStatesParams& s = StateOf(*c);
    const bool wasLanded = m_State;
    const bool groundLayer = IsGroundLayer(ground.Layer());
    // Set ahead of the checks below, so the ground kind follows the contact even when that contact
    // does not land the character, as during a ledge hold.
    if (groundLayer) c->CurrentGroundType = GroundTypeOf(ground);
    // Returning here leaves the timer unrenewed, so a landing already in force runs out through
    // OnFrame.
    if (s.m_IsHoldingEdge || !AnimatorOf(*c) || s.m_LastIgloreLandingTime > 0 || StateHashOf(*c) == ASNH::ClimbEnd)
        return;
    if (groundLayer) {
        bool counts = true;
        if (ground.Layer() == Layer::PlayerStop) {
            if (IsNotLandingPart(ground)) {
                s.m_LandingCharPart = true;
                counts = false;
            } else if (ground.GetComponent<PlayerStopCtr>()) {
                counts = false;
            }
        }
        // An object currently held as the touched wall cannot serve as ground at the same time.
        if (c->TouchWallObj.Get() == &ground) counts = false;
        if (counts) {
            s.m_LandingCharPart = false;
            s.m_LandingTriggerState = true;
            if (ground.Layer() == Layer::Level && !s.m_IsDisable && s.m_BoundFloatLastTime > 0)
                s.m_BoundFloatLastTime = 0;
            m_State = true;
            CharSkillCtr* skills = c->skillCtr.Get();
            if (!skills) skills = c->Owner().GetComponent<CharSkillCtr>();
            if (skills) skills->AirCanSprintTimes = 1;
            c->TouchGroundObj = ground;
            CurrentCollider = collider;
            s.SetJumping(false);
            s.m_JumpTimes = 0;
            // Three durations of the current frame: at 0.02 seconds a frame, 0.06 seconds of
            // grace, which bridges short gaps between contacts.
            m_LastStateTrueFrame = 3.0f * zn::Time::Delta();
            c->SetTouchPlatform(ground);
        }
    }
    // wasLanded was read before m_State could change, so this runs only for the contact that turns
    // the sensor from airborne to landed, not for the ones that renew it.
    if (!wasLanded && m_State && groundLayer && (!c->IsStatic || s.m_InJumpping)) {
        c->SetJumpState(false, 0);
        s.m_IsEnterTimeStop = false;
    }
}
