// The overlap sensor: characters in the air pass through the characters they overlap.
#include "characters/CharColliderTriggerCtr.h"

#include <algorithm>
#include <cmath>

#include "Model/Logic/gate/LGame.h"
#include "characters/ASNH.h"
#include "characters/SensorSupport.h"
#include "engine/render/Renderers.h"
#include "utility/Utility.h"

using Model::Logic::LGame;
using namespace sensors;

void CharColliderTriggerCtr::OnFirstFrame() {
    PutOnSensorLayer(Owner(), Layer::CharacterSensor);
    if (auto* mesh = GetComponent<zn::MeshRenderer>()) mesh->SetEnabled(false);
    KeptCtr(*this, CharCtr);
}

// Counts down the time left by the last overlap contact and ends the overlap through TriggerExit;
// nothing runs down while the game is stopped.
void CharColliderTriggerCtr::OnFrame() {
    if (LGame::IsStop) return;
    if (!KeptCtr(*this, CharCtr)) return;
    // Clamping at zero lets the equality test below hold whatever the frame length.
    m_LastStateTrueFrame = std::max(0.f, m_LastStateTrueFrame - zn::Time::Delta());
    // If ClearsOnExit refuses inside TriggerExit, m_State stays true and the time stays at zero,
    // so the exit is tried again next frame.
    if (m_LastStateTrueFrame == 0 && m_State) TriggerExit();
    if (!m_State) TriggerExit();
}

// Switches off collisions with the touched character and renews the time OnFrame counts down. An
// early return leaves both flag and time alone, so a running overlap simply runs out.
void CharColliderTriggerCtr::OnTriggerStay(const zn::Contact& contact) {
    if (LGame::IsStop || !Enabled() || !contact.other) return;
    ::CharCtr* c = KeptCtr(*this, CharCtr);
    if (!c || !IsGroundRole(*c)) return;
    zn::SceneObject& other = *contact.other;
    if (IsIgnoredObject(*c, other)) return;
    const CharStatesParams& s = StateOf(*c);
    if (s.m_IsHoldingEdge || s.m_LastIgloreLandingTime > 0) return;
    if (AnimatorOf(*c) && StateHashOf(*c) == ASNH::ClimbEnd) return;
    if (s.m_FloatPara == 0 || other.Layer() != Layer::Character) return;
    if (!other.CompareTag("Player") && !other.CompareTag("NPC")) return;

    const zn::Ref<zn::SceneObject> ref(&other);
    // Contacts repeat while the overlap lasts; a listed character is neither switched off nor
    // added twice.
    const bool listed = std::find(TouchCharList.begin(), TouchCharList.end(), ref) != TouchCharList.end();
    const zn::Collider* own = c->charCollider.Get();
    const zn::Collider* theirs = contact.otherCollider.Get();
    if (!listed && &other != &c->Owner() && own && theirs && other.ActiveInHierarchy() &&
        c->Owner().ActiveInHierarchy() && own->Enabled() && theirs->Enabled()) {
        Utility::PhysicsIgnoreCollosion(&c->Owner(), &other, true);
        TouchCharList.push_back(ref);
    }
    m_State = true;
    // At 0.02 s per frame this gives 0.06 s, used up after about three frames without a renewing
    // contact.
    m_LastStateTrueFrame = 3.0f * zn::Time::Delta();
}

void CharColliderTriggerCtr::TriggerExit() {
    ::CharCtr* c = KeptCtr(*this, CharCtr);
    if (!c || !ClearsOnExit(*c)) return;
    m_State = false;
    // Walking a copy keeps the loop valid if TouchCharList changes meanwhile.
    const auto list = TouchCharList;
    for (const auto& ref : list) {
        zn::SceneObject* other = ref.Get();
        if (!other || other->IsDestroyed()) continue;
        if (other->Name().find("_Caster") != std::string::npos) continue;
        // Those that pass through everyone for a while, or for good, keep doing so.
        if (const auto* oc = other->GetComponent<::CharCtr>()) {
            if (oc->IgnoreCharColliderLastTime > 0) continue;
            if (oc->roleEntity && oc->roleEntity->IgnoreCharCollider) continue;
        }
        if (!c->Owner().GetComponent<zn::Collider>() || !other->GetComponent<zn::Collider>()) continue;
        if (c->Owner().ActiveInHierarchy() && other->ActiveInHierarchy())
            Utility::PhysicsIgnoreCollosion(&c->Owner(), other, false);
    }
    // Skipped characters are dropped too, so a later exit restores their collisions only if a new
    // overlap lists them again.
    TouchCharList.clear();
}
