/*
 * Plays a group's event rows in a loop while the player is near. Each frame adds to the time, runs
 * the rows of the frames passed, and starts over past the end or when the player is out of reach.
 */
#include "npc/CharGroupObj.h"

#include <glm/geometric.hpp>

#include "Model/Entity/EventRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "npc/FrameScript.h"
#include "utility/Utility.h"

void CharGroupObj::SetCharGroup(int storyID, float enableDistance) {
    m_EnableDistance = enableDistance;
    m_StoryID = storyID;
    // With a frame time of 0.02 s, 300 frames give 6 s. A missing row leaves the length unchanged.
    if (const auto group = Model::Logic::LBase::Get<Model::Entity::ECharGroup>(storyID))
        MaxLiftTime = static_cast<float>(group->MaxLiftFrame) * Utility::GetStandardFrameTime();
}

void CharGroupObj::ClearState() {
    // Both values go back together, since RunPassedFrames works from the pair.
    LastFrameExcuted = 0;
    CurrentLifeTime = 0;
}

void CharGroupObj::ExcuteEvent(int frame) {
    const auto& rows = Model::Logic::LObjectIndex::ListCharGroupEventByOwnerIDAndFrame(m_StoryID, frame);
    if (!rows.empty()) Model::Logic::EventManager::ExcuteAllEvent(rows, OwnerRef(), {});
}

void CharGroupObj::OnFrame() {
    if (!PlayerIsNear()) {
        ClearState();
        return;
    }
    CurrentLifeTime += zn::Time::Delta();
    FrameScript::RunPassedFrames(CurrentLifeTime, LastFrameExcuted, [this](int frame) { ExcuteEvent(frame); });
    // The script loops while the player stays.
    if (CurrentLifeTime > MaxLiftTime) ClearState();
}

bool CharGroupObj::PlayerIsNear() const {
    // A stopped game counts as the player being away, so the script restarts and does not resume.
    if (Model::Logic::LGame::IsStop) return false;
    const zn::Ref<zn::SceneObject> player = Model::Logic::LPlayerStatus::GetCurrentPlayer();
    if (!player) return false;
    return glm::distance(player->Position(), Owner().Position()) <= m_EnableDistance;
}
