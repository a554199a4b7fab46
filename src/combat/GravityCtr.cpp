// The gravity field's body: catching, pulling, its life and its end.
#include "combat/GravityCtr.h"

#include <algorithm>
#include <cmath>

#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LGame.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "combat/SkillObjectEvents.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "skills/CharSkillCtr.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "utility/Utility.h"

using Model::Entity::CampType;
using Model::Entity::SpeciesType;
using Model::Entity::StatusFuncType;
using Model::Logic::LGame;

namespace {

constexpr int kCharacterLayer = 8;

// False for a null object or one without a CharInstanceModel, so callers may pass an empty caster.
bool Has(const zn::SceneObject* obj, StatusFuncType kind) {
    auto* model = obj ? obj->GetComponent<CharInstanceModel>() : nullptr;
    return model && model->IsHaveCurrentStatus(kind);
}

// The point of a character that is pulled: its feet raised by half its box.
zn::Vec3 PullPoint(const zn::SceneObject& obj) {
    zn::Vec3 p = obj.Position();
    if (auto* box = obj.GetComponent<zn::BoxCollider>()) p.y += box->WorldHalfSize().y;
    return p;
}

}  // namespace

// Only a first value: Init moves the body afterwards, and OnLateFrame reads the position again
// before it pulls.
void GravityCtr::OnCreate() { StartPosition = Owner().Position(); }

void GravityCtr::Init(const ObjRef& caster, int resistibility, zn::Vec3 bindObj, CampType side, int max, float, float,
                      float speed, bool, float time, const std::string& skillName, float charGravityTime,
                      int otherWeaponID) {
    Caster = caster;
    Resistibility = resistibility;
    SkillName = skillName;
    MaxNum = max;
    casterSide = side;
    MoveSpeed = speed;
    LifeTime = time;
    CharGravityTime = charGravityTime;
    OtherWeaponID = otherWeaponID;
    Owner().SetPosition(bindObj);
    // Clears the list without releasing anyone, so Init belongs before the first catch.
    objList.clear();
}

void GravityCtr::Event(const EventPtr& paramsinfo, bool isRange, const std::vector<EventPtr>& paramsInfos,
                       bool isfollow) {
    SkillObjectEvents::Run(paramsinfo, isRange, paramsInfos, OwnerRef(), Caster, isfollow);
}

bool GravityCtr::CanCatch(const ObjRef& obj) const {
    if (!obj || !(obj->CompareTag("Player") || obj->CompareTag("NPC")) || obj->Layer() != kCharacterLayer) return false;
    // Names stay in objList until the field is gone, so a character is caught at most once by a
    // field and keeps using up one of its MaxNum places.
    if (std::find(objList.begin(), objList.end(), obj) != objList.end()) return false;
    auto* ctr = obj->GetComponent<CharCtr>();
    auto* model = obj->GetComponent<CharInstanceModel>();
    if (!ctr || !model || !model->RoleStatus) return false;
    const CharStatesParams& state = *ctr->m_CharStatesParams;
    // m_IsGravity keeps a character from being held by two fields at once. A MaxNum of 0 catches
    // nobody.
    if (static_cast<int>(objList.size()) >= MaxNum || state.m_IsGravity) return false;
    // A Tolerance equal to Resistibility is still caught, and a character without FightAttribute
    // skips this test.
    if (model->RoleStatus->FightAttribute && model->RoleStatus->FightAttribute->Tolerance > Resistibility) return false;
    const CampType side = model->RoleStatus->SideNum;
    if (side == casterSide || side == CampType::NonStandPoint || !state.m_DeadSkill.empty()) return false;
    // Invincible protects a character unless the caster has InvalidInvincible.
    if (Has(obj.Get(), StatusFuncType::Invincible) && !Has(Caster.Get(), StatusFuncType::InvalidInvincible))
        return false;
    const auto role = Model::Logic::LBase::Get<Model::Entity::ERole>(model->RoleStatus->RoleID);
    return role && role->Species != SpeciesType::Plant;
}

void GravityCtr::OnTriggerStay(const zn::Contact& contact) {
    // Asked again at each contact, so a character refused earlier can be caught once its state
    // changes. A pass also guarantees the CharCtr used below.
    if (LGame::IsStop || !CanCatch(contact.other)) return;
    objList.push_back(contact.other);
    CharStatesParams& state = *contact.other->GetComponent<CharCtr>()->m_CharStatesParams;
    state.m_IsGravity = true;
    // Set once at the catch; later contacts do not renew it, since CanCatch refuses a character
    // already listed.
    state.m_GravityLastTime = CharGravityTime;
}

void GravityCtr::OnFrame() {
    if (LGame::IsStop) return;
    // The heroine's field keeps real time through her own time stop.
    const bool ownTime = Caster && Caster->CompareTag("Player") && Has(Caster.Get(), StatusFuncType::TimeStop);
    LifeTime -= ownTime ? zn::Time::UnscaledDelta() : zn::Time::Delta();
    // LifeTime starts at 0, so a field must have had its Init before its first running frame or it
    // ends there.
    if (LifeTime <= 0) End();
}

void GravityCtr::End() {
    // The end action runs while the body still stands, so that its events can act from it.
    EndField();
    // OnDestroy calls EndField as well; the ended flag makes that second call do nothing.
    zn::SceneObject::Destroy(Owner());
}

void GravityCtr::OnLateFrame() {
    // OnFrame may have ended the field earlier in this same frame, hence the IsDestroyed test.
    if (LGame::IsStop || LGame::InStory || LGame::InDrama || Owner().IsDestroyed()) return;
    StartPosition = Owner().Position();
    // A caught character gone inactive ends the field, but only once this step has pulled the others: the end then
    // lets go of those whose caught time has run out, so that no pull outlives its field.
    bool ending = false;
    // A copy, so that the loop holds even if something called from it changes objList.
    const std::vector<ObjRef> caught = objList;
    for (const ObjRef& obj : caught) {
        if (!obj) continue;
        if (!obj->ActiveInHierarchy()) {
            ending = true;
            continue;
        }
        auto* ctr = obj->GetComponent<CharCtr>();
        if (!ctr) continue;
        const zn::Vec3 p = PullPoint(*obj);
        float dx = StartPosition.x - p.x;
        // The X distance is given relative to the character's facing: with the field at 5 and the
        // character at 2 it is 3, or -3 when IsCharForword is false. Y needs no such change.
        if (!ctr->m_CharStatesParams->IsCharForword) dx = -dx;
        const float dy = StartPosition.y - p.y;
        // Each axis has its own dead zone of half a unit, so a character already level with the
        // field can still be drawn sideways.
        if (std::fabs(dx) >= 0.5f)
            ctr->SetForceMove(dx, MoveSpeed, CharGravityTime, false, CharForceMoveType::X, true, false);
        if (std::fabs(dy) >= 0.5f)
            ctr->SetForceMove(dy, MoveSpeed, CharGravityTime, false, CharForceMoveType::Y, true, false);
        if (obj->CompareTag("Player") || ctr->m_CharStatesParams->m_FloatPara <= 0) continue;
        const zn::Animator* animator = ctr->ani ? ctr->ani.Get() : obj->GetComponent<zn::Animator>();
        // Without this, the Float animation would start over on every frame of the pull.
        if (animator && animator->GetCurrentStateInfo().IsName("Float")) continue;
        if (auto* skills = ctr->skillCtr ? ctr->skillCtr.Get() : obj->GetComponent<CharSkillCtr>())
            skills->OnSkillEnds(std::nullopt, false, false, true);
        ctr->PlayAnimator(zn::Animator::StringToHash("Float"));
    }
    if (ending) End();
}

// Covers a body destroyed by some way other than End, so that the caught are still released and
// the end action still runs.
void GravityCtr::OnDestroy() { EndField(); }

void GravityCtr::EndField() {
    if (ended) return;
    // Set before anything else, because an event run below could lead back here.
    ended = true;
    for (const ObjRef& obj : objList) {
        if (!obj || !obj->ActiveInHierarchy()) continue;
        auto* ctr = obj->GetComponent<CharCtr>();
        // A character whose caught time is still running keeps its caught state and its pull; only
        // those at 0 or less are released here.
        if (!ctr || ctr->m_CharStatesParams->m_GravityLastTime > 0) continue;
        ctr->m_CharStatesParams->m_IsGravity = false;
        ctr->CancelForceMove(true, true);
    }
    if (!SkillName.empty())
        if (const auto* found = SkillObjectEvents::ActionEvents(Caster, SkillName); found && !found->empty()) {
            // Sorting a copy leaves the caster's own list in its order, and the stable sort keeps
            // events of equal Index as they were listed. The copy shares the events themselves, so
            // OtherWeaponID below is written into the caster's own records.
            std::vector<EventPtr> events = *found;
            std::stable_sort(events.begin(), events.end(),
                             [](const EventPtr& a, const EventPtr& b) { return a->Index < b->Index; });
            for (const EventPtr& info : events) {
                // Caster is tested for each event because an earlier one may have removed it. The
                // m_EndSkillStatus test below is likewise repeated, and skips one event rather
                // than the rest.
                if (!info || !Caster) continue;
                auto* ownerCtr = Caster->GetComponent<CharCtr>();
                if (ownerCtr && ownerCtr->m_CharStatesParams->m_EndSkillStatus) continue;
                info->OtherWeaponID = OtherWeaponID;
                Event(info, info->BaseOnArea, {}, false);
            }
        }
    // The damage area has no life of its own, and a dead owner waits for what it has cast: both go with the field,
    // whether or not an end action ran.
    if (damageArea) Utility::Destroy(damageArea);
    if (Caster)
        if (auto* ownerCtr = Caster->GetComponent<CharCtr>()) std::erase(ownerCtr->m_CastedMissileList, OwnerRef());
}
