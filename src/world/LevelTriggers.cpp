/*
 * Runs the general trigger as a cycle around one held body. Contact reports go through Touch,
 * which either tries to take a body or refreshes the frame stamp of the one held; OnFrame then
 * counts down the delay, fires the events and lets the body go once its reports stop. While a body
 * is held, no other is accepted. Load has to run before the first frame, because the number of
 * firings is copied from the settings there unless a saved state supplies it.
 */
#include "world/LevelTriggers.h"

#include <string_view>
#include <vector>

#include "Model/Entity/EventRecords.h"
#include "Model/Entity/GateModelType.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/MoveType.h"
#include "Model/InstanceModel/IMObjectBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/events/ConditionsManager.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/PlayerController.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "utility/Utility.h"
#include "world/GateController.h"

using Model::Logic::LGame;
using Model::Logic::LMapStatus;

namespace {

// Trigger volumes sit on their own layer, which only bodies meet.
constexpr int kTriggerLayer = 21;
// A body that has sent no contact report for this many frames has left.
constexpr int kLeaveFrames = 11;
// The push that keeps a held heroine from hanging in the air.
constexpr zn::Vec3 kPushDown{0, -50, 0};

int FrameNow() { return static_cast<int>(zn::Time::FrameCount()); }

bool Airborne(const CharCtr& ctr) {
    const auto& s = ctr.m_CharStatesParams;
    return s && (s->m_JumpTimes > 0 || s->m_FloatPara >= 1);
}

// Without a gate controller nothing counts as loading, so bodies are accepted there too.
bool GateLoading() {
    const GateController* gate = LMapStatus::GateObjController.Get();
    return gate && !gate->IsAllLoadComplated;
}

}  // namespace

void NormalTriger::Load(const std::shared_ptr<Model::Entity::EGateObject>& row) {
    const auto& r = zn::Deref(row.get(), "gate-object row");
    GateObj = row;
    Tag = r.Paramet1;
    Layer = Utility::ToInt(OptText(r.Paramet2));
    CanTrigerTimes = Utility::ToInt(OptText(r.Paramet3));
    SaveStatus = Utility::ToBool(OptText(r.Paramet4));
    // An empty cell among 5 to 7 is not converted; the field keeps the value it had.
    if (!r.Paramet5.empty()) DelayTime = Utility::ToFloat(OptText(r.Paramet5));
    if (!r.Paramet6.empty()) IsNotDiablePlayerAndDrag = Utility::ToBool(OptText(r.Paramet6));
    if (!r.Paramet7.empty()) SaveGlobalStatus = Utility::ToBool(OptText(r.Paramet7));
    CharName = r.Paramet8;
    IntervalTime = Utility::ToFloat(OptText(r.Paramet9));
}

void NormalTriger::OnFirstFrame() {
    auto* box = GetComponent<zn::BoxCollider>();
    if (!box) box = &Owner().AddComponent<zn::BoxCollider>();
    box->IsTrigger = true;
    Owner().SetLayer(kTriggerLayer);

    const std::string& name = Owner().Name();
    if (LMapStatus::IsHaveObjectStatus(name, SaveStatus)) {
        // The saved Tag holds the firings left, not the total: a trigger allowed 3 that has fired
        // once comes back with 2, and one saved with 0 removes itself here.
        const auto state = LMapStatus::FindObjectStatus<Model::InstanceModel::IMObjectBase>(name, "");
        CurrentTrigerTimes = state ? state->Tag : CanTrigerTimes;
        if (CurrentTrigerTimes < 1) zn::SceneObject::Destroy(*this);
    } else {
        CurrentTrigerTimes = CanTrigerTimes;
    }
}

void NormalTriger::Touch(const zn::Contact& contact) {
    if (LMapStatus::InGateChange || !contact.other) return;
    if (!TriggerObj) {
        // Stay reports arrive here as well, so a body refused now is tried again at its next
        // report and can be taken once the interval or the conditions allow it.
        EnterTrigger(contact.other);
    } else if (TriggerObj == contact.other) {
        LastEnterFrame = FrameNow();
    }
}

bool NormalTriger::HoldsPlayer() const {
    return TriggerObj && TriggerObj == Model::Logic::LPlayerStatus::GetCurrentPlayer() && !IsNotDiablePlayerAndDrag;
}

bool NormalTriger::EnterTrigger(const zn::Ref<zn::SceneObject>& body) {
    if (TriggerObj || !body || GateLoading() || LGame::IsStop || CurrentIntervalTime > 0) return false;
    if (body->Tag() != Tag || body->Layer() != Layer) return false;
    if (body->Name().find("_Goust") != std::string::npos) return false;
    if (!CharName.empty()) {
        if (const CharCtr* ctr = body->GetComponent<CharCtr>(); ctr && ctr->m_RoleName != CharName) return false;
    }
    const int ownerID = GateObj ? GateObj->ID : 0;
    const auto& rows = Model::Logic::LObjectIndex::ListGateGameConditionByTypeAndOwnerID(
        Model::Entity::GateModelType::GateObj, ownerID);
    const std::vector<std::shared_ptr<Model::Entity::EGameCondition>> conditions(rows.begin(), rows.end());
    if (!Model::Logic::ConditionsManager::AllConditionsAgreedEx(conditions, OwnerRef())) return false;

    isTriggerEvent = false;
    LastEnterFrame = FrameNow();
    TriggerObj = body;
    CurrentDelayTime = DelayTime;
    // Runs from the entry, not from the exit: with 5 seconds, a body let go after 2 leaves the
    // trigger closed for 3 more.
    CurrentIntervalTime = IntervalTime;

    if (HoldsPlayer()) {
        // TriggerEvent is where this control is handed back, under the same HoldsPlayer test.
        if (auto* control = body->GetComponent<PlayerController>()) control->SetEnabled(false);
        if (auto* ctr = body->GetComponent<CharCtr>()) {
            if (ctr->m_CharStatesParams) ctr->m_CharStatesParams->SetMoving(Model::Entity::MoveType::None);
            ctr->CancelForceMove(true, true);
            ctr->SetVelocity(Airborne(*ctr) ? kPushDown : zn::Vec3(0));
        }
    }
    return true;
}

void NormalTriger::OnFrame() {
    if (LGame::IsStop || LMapStatus::InGateChange) return;
    CurrentIntervalTime -= zn::Time::Delta();
    if (!TriggerObj) return;
    if (isTriggerEvent) {
        // With the last report on frame 100, the body is let go on frame 111.
        if (FrameNow() - LastEnterFrame >= kLeaveFrames) ExitTrigger();
        return;
    }
    // The leave check above applies only after firing, so a body that walks out during the delay
    // still gets its events.
    CurrentDelayTime -= zn::Time::Delta();
    if (HoldsPlayer()) {
        if (auto* ctr = TriggerObj->GetComponent<CharCtr>(); ctr && Airborne(*ctr)) {
            // With the jumps cleared, only the float value can still mark her as airborne on the
            // next frame, unless a new jump is counted.
            if (ctr->m_CharStatesParams) ctr->m_CharStatesParams->m_JumpTimes = 0;
            ctr->SetVelocity(kPushDown);
        }
    }
    // A delay of 0 fires on the first running frame after the entry.
    if (CurrentDelayTime <= 0) TriggerEvent();
}

void NormalTriger::TriggerEvent() {
    // The body stays held after firing, so standing inside fires once per visit; ExitTrigger frees
    // the place for the next one.
    isTriggerEvent = true;
    const zn::Ref<zn::SceneObject> body = TriggerObj;
    // Paused, she gets the control back when the pause ends; a story that runs keeps her.
    if (HoldsPlayer() && (LGame::IsPaused || !LGame::InStory)) {
        if (auto* control = body->GetComponent<PlayerController>()) LGame::GiveControlBack(*control);
    }

    // Counted and saved before the events run, so an event that changes the gate finds this firing
    // already recorded.
    --CurrentTrigerTimes;
    if (SaveStatus) {
        auto state = std::make_shared<Model::InstanceModel::IMObjectBase>();
        state->Name = Owner().Name();
        state->Tag = CurrentTrigerTimes;
        state->SaveGlobalStatus = SaveGlobalStatus;
        LMapStatus::ChangeObjectStatus(state, SaveStatus, "");
    }

    const int ownerID = GateObj ? GateObj->ID : 0;
    const auto& rows =
        Model::Logic::LObjectIndex::ListGateGameEventByTypeAndOwnerID(Model::Entity::GateModelType::GateObj, ownerID);
    const std::vector<std::shared_ptr<Model::Entity::EGateGameEvent>> events(rows.begin(), rows.end());
    Model::Logic::EventManager::ExcuteAllEvent(events, OwnerRef(), {body});

    if (CurrentTrigerTimes < 1) zn::SceneObject::Destroy(*this);
}

void NormalTriger::ExitTrigger() { TriggerObj = nullptr; }
