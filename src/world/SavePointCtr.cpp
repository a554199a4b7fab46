/*
 * Drives a save point from the door on the same object and keeps the rest flag of the player up to
 * date. ReadState takes the step and the drama items once the door is found, and OnFrame repeats
 * it until that has worked. Each running frame then goes from activation to the condition test to
 * the prompt, with isCheckedTaskEff carrying the test's result to ShowPrompt. The rest trigger
 * works apart from this and only sets PlayerController::InRestPoint.
 */
#include "world/SavePointCtr.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "Model/Entity/EventRecords.h"
#include "Model/Entity/StoryRecords.h"
#include "Model/InstanceModel/IMObjectBase.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/events/ConditionsManager.h"
#include "Model/Logic/events/LGuide.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/PlayerController.h"
#include "characters/SensorSupport.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "presentation/EffectPoolManager.h"
#include "world/DoorObj.h"

using Model::Logic::LGame;
using Model::Logic::LMapStatus;

namespace {

constexpr const char* kPromptEffect = "Scene_SavePoint_Prompt";
constexpr const char* kFirstMeetGuide = "FirstMeetBalcony";

// Table authors write "1| 2": the spaces around an id are not part of it.
std::optional<int> WholeNumber(std::string_view text) {
    text = zn::text::Trim(text);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it can't use, so the end check refuses "12x", while
    // a number too large for int comes back as an error. Either way the id is dropped instead of
    // being cut short.
    const auto [at, err] = std::from_chars(text.data(), end, value);
    if (err != std::errc() || at != end) return std::nullopt;
    return value;
}

}  // namespace

void SavePointCtr::OnFirstFrame() { ReadState(); }

// Without a door it returns before isSetInfo is set, so OnFrame tries again on the next running
// frame.
void SavePointCtr::ReadState() {
    DoorObj* door = Owner().GetComponent<DoorObj>();
    doorInfo = zn::Ref<DoorObj>(door);
    if (!door) return;
    const std::string& name = Owner().Name();
    // The door records its state at its own first frame, which may run before this one; whether the point had a
    // saved state is what the door found then.
    const bool haveSaved =
        door->IsStarted ? door->StartedFromSave : LMapStatus::IsHaveObjectStatus(name, door->SaveStatus);
    if (haveSaved) {
        if (auto saved = LMapStatus::FindObjectStatus<Model::InstanceModel::IMObjectBase>(name, "")) {
            // A saved Tag of 0 or more means the point was activated earlier, so it starts active
            // and the hint is not asked for again. A negative Tag leaves it waiting for its door.
            CurrentStatus = saved->Tag;
            if (saved->Tag >= 0) isActivePoint = true;
        }
    } else {
        CurrentStatus = door->DefaultStep;
    }
    isSetInfo = true;
    if (dramaItemList) return;
    dramaItemList.emplace();
    // The list already exists here, though empty, so a point without ids never shows a prompt.
    if (CheckItemIDs.empty()) return;
    for (const std::string& item : zn::text::Split(CheckItemIDs, '|'))
        if (const auto id = WholeNumber(item))
            dramaItemList->push_back(Model::Logic::LBase::Get<Model::Entity::EDramaItem>(*id));
}

void SavePointCtr::OnFrame() {
    if (LGame::IsStop) return;
    if (!isSetInfo) ReadState();
    DoorObj* door = doorInfo.Get();
    if (!door) return;
    // Only a point with a negative status can be activated here. ActivePoint copies the door's
    // step, 1, into CurrentStatus and sets isActivePoint, so the hint is asked for once.
    if (!isActivePoint && CurrentStatus < 0 && door->CurrentStep == 1) ActivePoint();
    TestPrompt();
    ShowPrompt();
}

void SavePointCtr::ActivePoint() {
    isActivePoint = true;
    if (const DoorObj* door = doorInfo.Get()) CurrentStatus = door->CurrentStep;
    Model::Logic::LGuide::Guide(kFirstMeetGuide, Model::Logic::LLanguageInfo::GetValue(kFirstMeetGuide).value_or(""),
                                0);
}

// Stops at the first item whose conditions all hold. Without the early return, a later item that
// fails would overwrite the true result.
void SavePointCtr::TestPrompt() {
    if (!dramaItemList) return;
    const zn::Ref<zn::SceneObject> self(&Owner());
    for (const auto& item : *dramaItemList) {
        // Ids without a row left an empty entry, which has no conditions to test.
        if (!item) continue;
        const auto& rows = item->Conditions();
        const std::vector<std::shared_ptr<Model::Entity::EGameCondition>> conditions(rows.begin(), rows.end());
        isCheckedTaskEff = Model::Logic::ConditionsManager::AllConditionsAgreedEx(conditions, self);
        if (isCheckedTaskEff) return;
    }
}

// The effect is made the first time it is needed, then only hidden and shown again. SetActive is
// called just when the state differs.
void SavePointCtr::ShowPrompt() {
    zn::SceneObject* effect = effectObj.Get();
    if (!isCheckedTaskEff) {
        if (effect && effect->ActiveSelf()) effect->SetActive(false);
        return;
    }
    if (effect) {
        if (!effect->ActiveSelf()) effect->SetActive(true);
        return;
    }
    if (promptMissing_) return;
    effectObj =
        EffectPoolManager::CreateEffect(kPromptEffect, zn::Ref<zn::SceneObject>(&Owner()), Owner().Position(), false);
    zn::SceneObject* made = effectObj.Get();
    if (!made) {
        promptMissing_ = true;
        return;
    }
    made->SetLocalScale({0.5f, 0.5f, 0.5f});
    made->SetLocalRotation(zn::Quat(1, 0, 0, 0));
    made->SetActive(true);
}

namespace {

// A collider attached to a rigidbody is judged by the body's owner, so a collider on a child
// object of the player still counts. Without a rigidbody the touching object itself must be the
// player.
bool IsPlayerBody(const zn::Contact& contact) {
    const zn::Ref<zn::SceneObject> player = Model::Logic::LPlayerStatus::GetCurrentPlayer();
    if (!player) return false;
    const zn::Collider* collider = contact.otherCollider.Get();
    const zn::Rigidbody* body = collider ? collider->AttachedRigidbody() : nullptr;
    return body ? &body->Owner() == player.Get() : contact.other == player;
}

// SharedBattleCtr::CountZintelTime reads this flag and adds no play time while it is set. Without
// a current player or controller nothing changes.
void SetResting(bool resting) {
    const zn::Ref<zn::SceneObject> player = Model::Logic::LPlayerStatus::GetCurrentPlayer();
    if (auto* controller = player ? player->GetComponent<PlayerController>() : nullptr)
        controller->InRestPoint = resting;
}

}  // namespace

void RestPointTrigger::OnFirstFrame() {
    auto* box = Owner().GetComponent<zn::BoxCollider>();
    // A box already on the object keeps its size; one is added only when there is none.
    if (!box) box = &Owner().AddComponent<zn::BoxCollider>();
    box->IsTrigger = true;
    Owner().SetLayer(sensors::Layer::TriggerVolume);
}

// Overlapping volumes are not counted: leaving any of them ends the rest.
void RestPointTrigger::OnTriggerEnter(const zn::Contact& contact) {
    if (IsPlayerBody(contact)) SetResting(true);
}

void RestPointTrigger::OnTriggerExit(const zn::Contact& contact) {
    if (IsPlayerBody(contact)) SetResting(false);
}
