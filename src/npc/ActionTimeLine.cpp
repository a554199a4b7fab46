/*
 * Runs an action's event rows as time passes and destroys its own object when the life time is
 * over or the bound action is gone. Both ways lead through OnDestroy, which runs the exit rows.
 */
#include "npc/ActionTimeLine.h"

#include <utility>

#include "Model/Entity/EventRecords.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "npc/FrameScript.h"

void ActionTimeLine::SetAction(int actionid, float lifeTime) {
    m_ActionID = actionid;
    MaxLiftTime = lifeTime;
}

void ActionTimeLine::BindTo(std::weak_ptr<const void> action) {
    action_ = std::move(action);
    bound_ = true;
}

void ActionTimeLine::ExcuteEvent(int frame) {
    const auto& rows = Model::Logic::LObjectIndex::ListActionEventByOwnerIDAndFrame(m_ActionID, frame);
    if (!rows.empty()) Model::Logic::EventManager::ExcuteAllEvent(rows, OwnerRef(), {});
}

void ActionTimeLine::OnFrame() {
    if (Model::Logic::LGame::IsStop) return;
    // An empty weak pointer also reads as expired, so bound_ keeps a time line that was never
    // bound from ending at once.
    if (bound_ && action_.expired()) {
        zn::SceneObject::Destroy(Owner());
        return;
    }
    CurrentLifeTime += zn::Time::Delta();
    // Runs before the life test, so events due in the last stretch still happen.
    FrameScript::RunPassedFrames(CurrentLifeTime, LastFrameExcuted, [this](int frame) { ExcuteEvent(frame); });
    if (CurrentLifeTime > MaxLiftTime) zn::SceneObject::Destroy(Owner());
}

void ActionTimeLine::OnDestroy() {
    // Leaving the gate takes its camera first: the exit rows must not act on a world that is going.
    if (Model::Logic::LWeather::GateCameraObj) ExcuteEvent(0);
}
