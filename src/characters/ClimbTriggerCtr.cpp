// The climb sensors: ladders within reach and ledges to hang from.
#include "characters/ClimbTriggerCtr.h"

#include <string>

#include "Model/Logic/gate/LGame.h"
#include "characters/ASNH.h"
#include "characters/LandingTriggerCtr.h"
#include "characters/SensorSupport.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderers.h"

using Model::Logic::LGame;
using namespace sensors;

namespace {

constexpr int kHeadroomMask = 8193;  // level geometry and breakable objects
constexpr float kHeadroomBehind = 0.5f;
constexpr float kHeadroomHeight = 0.5f;

// The digit that ends the sensor's name: 1 or 2, or 0 for a name that does not end in one.
int SensorIndex(const zn::SceneObject& obj) {
    const std::string& name = obj.Name();
    if (name.empty()) return 0;
    const char last = name.back();
    return last == '1' || last == '2' ? last - '0' : 0;
}

// Only walkers climb; a character without a role row is not refused.
bool RefusesClimbing(const CharCtr& c) {
    return c.roleEntity && c.roleEntity->ActivityRange != Model::Entity::SpaceRange::Ground;
}

LadderType LadderTypeOf(const zn::SceneObject& ladder, LadderType current) {
    if (ladder.CompareTag("RockLadder")) return LadderType::Rock;
    if (ladder.CompareTag("GrassLadder")) return LadderType::Grass;
    if (ladder.CompareTag("MetalLadder")) return LadderType::Metal;
    if (ladder.CompareTag("WoodLadder")) return LadderType::Wood;
    return current;
}

// The landing sensor stays off from a ledge grab until the hold is released: by the climb-up's end, by something
// above her head, or by a hit in the air.
void SwitchOffLandingSensor(CharCtr& c) {
    if (LandingTriggerCtr* landing = LandingSensorOf(c)) landing->SetEnabled(false);
}

}  // namespace

void ClimbTriggerCtr::OnFirstFrame() {
    PutOnSensorLayer(Owner(), Layer::GroundSensor);
    if (auto* mesh = GetComponent<zn::MeshRenderer>()) mesh->SetEnabled(false);
}

void ClimbTriggerCtr::OnFrame() {
    if (LGame::IsStop) return;
    const int index = SensorIndex(Owner());
    if (index == 0) return;
    CharCtr* c = ParentCtr(*this);
    if (!c || RefusesClimbing(*c)) return;
    if (m_ClimbTriggerState && FramesSince(static_cast<float>(m_LastClimbTriggerFrame), 10)) TriggerExit();
    StateOf(*c).m_ClimbTriggerState.at(index - 1) = m_ClimbTriggerState;
}

void ClimbTriggerCtr::OnTriggerStay(const zn::Contact& contact) {
    if (LGame::IsStop || !Enabled() || !contact.other) return;
    CharCtr* c = ParentCtr(*this);
    if (!c || c->Owner().CompareTag("NPC") || RefusesClimbing(*c)) return;
    CharStatesParams& s = StateOf(*c);
    if (s.m_IgnoreHoldingEdgeTime > 0) return;
    zn::SceneObject& other = *contact.other;

    if (other.Layer() == Layer::Ladder) {
        if (c->IsInterrupt() || !CanClimb(c, contact.otherCollider)) {
            m_ClimbTriggerState = false;
            return;
        }
        c->CurrentLadder = contact.other;
        m_ClimbTriggerState = true;
        m_LastClimbTriggerFrame = static_cast<int>(zn::Time::FrameCount());
        c->CurrentLadderType = LadderTypeOf(other, c->CurrentLadderType);
        return;
    }
    if (other.Layer() != Layer::Edge || Owner().Name() != "ClimbTrigger1") return;
    // Something just above the point behind the sensor leaves no room to hang.
    const zn::Vec3 at = Owner().Position();
    const zn::Vec3 from(s.IsCharForword ? at.x - kHeadroomBehind : at.x + kHeadroomBehind, at.y, at.z);
    if (zn::Physics::Raycast(from, zn::Vec3(0, 1, 0), kHeadroomHeight, kHeadroomMask)) return;
    if (s.m_IsHoldingEdge || !CanClimb(c, contact.otherCollider)) return;
    if (s.m_FloatPara == 0) c->PlayAnimator(ASNH::StandBy);
    s.m_IsHoldingEdge = true;
    c->PlayAnimator(ASNH::HoldEdge);
    s.m_ClimbTrigger1TouchObj = contact.other;
    SwitchOffLandingSensor(*c);
    s.m_ClimbEnd = 1;
    if (StateHashOf(*c) == ASNH::Climb) c->PlayAnimator(ASNH::ClimbEnd);
}

void ClimbTriggerCtr::OnTriggerExit(const zn::Contact& contact) {
    // A switched-off sensor ignores the contacts that still reach it, exits included.
    if (!Enabled()) return;
    if (contact.other && contact.other->Layer() == Layer::Ladder) TriggerExit();
}

void ClimbTriggerCtr::TriggerExit() {
    CharCtr* c = ParentCtr(*this);
    if (c && RefusesClimbing(*c)) return;
    m_ClimbTriggerState = false;
    if (!c) return;
    c->CurrentLadderType = LadderType::None;
    c->CurrentLadder = {};
}

bool ClimbTriggerCtr::CanClimb(CharCtr* ctr, const zn::Ref<zn::Collider>& collider) {
    if (!ctr) return false;
    const CharStatesParams& s = StateOf(*ctr);
    if (s.m_InSkill) return false;
    if (StateHashOf(*ctr) == ASNH::FloatInterupt) return false;
    if (!collider) return true;
    const std::string& name = collider->Owner().Name();
    auto has = [&name](const char* part) { return name.find(part) != std::string::npos; };
    const bool left = has("Climb_Left") || has("Hang_Left");
    const bool right = has("Climb_Right") || has("Hang_Right");
    if (left && right) return true;
    if (left) return s.IsCharForword;
    if (right) return !s.IsCharForword;
    return true;
}

void ClimbTriggerCtr::SetClimbTriggerState(bool b) { m_ClimbTriggerState = b; }
