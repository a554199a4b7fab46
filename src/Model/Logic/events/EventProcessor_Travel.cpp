#include "Model/Logic/events/EventProcessor.h"

#include "Model/Logic/data/OneParamet.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void EventProcessor::WarpGate(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const int gateID = e.GetParamsValue<int>(0);
    // The target is a typed vector: anything but three numbers joined by "*" is the origin.
    std::optional<std::string_view> at;
    if (e.Params.size() > 1) at = e.Params[1];
    const ParamValue target = OneParamet::GetParametValue(at, ParametType::Vector3, zn::Vec3(0));
    const bool playEffect = e.GetParamsValue<bool>(2);
    const bool forceReplace = e.Params.size() >= 4 && e.GetParamsValue<bool>(3);
    LMapStatus::WarpActionName(e.GetParamsValue<std::string>(5));
    LMapStatus::WarpGateStart(gateID, ParamAs<zn::Vec3>(target), playEffect, forceReplace, std::nullopt, "");
}

void EventProcessor::EnterChallengeGate(const Event&) { NotBuilt("EventProcessor::EnterChallengeGate"); }

void EventProcessor::ExitChallengeGate(const Event&) { NotBuilt("EventProcessor::ExitChallengeGate"); }

// Has no effect.
void EventProcessor::ShowChallengeGateResult(const Event&) {}

// Has no effect.
void EventProcessor::GamePassAllGate(const Event&) {}

// Has no effect.
void EventProcessor::ShowBoss(const Event&) {}

void EventProcessor::BossBattleStart(const Event&) { NotBuilt("EventProcessor::BossBattleStart"); }

void EventProcessor::BossBattleEnd(const Event&) { NotBuilt("EventProcessor::BossBattleEnd"); }

void EventProcessor::EnterMagicZintel(const Event&) { NotBuilt("EventProcessor::EnterMagicZintel"); }

void EventProcessor::FightLastBoss(const Event&) { NotBuilt("EventProcessor::FightLastBoss"); }

void EventProcessor::ShowTiaoZhanBoCi(const Event&) { NotBuilt("EventProcessor::ShowTiaoZhanBoCi"); }

void EventProcessor::ShowTiaoZhanEnd(const Event&) { NotBuilt("EventProcessor::ShowTiaoZhanEnd"); }

void EventProcessor::ChangeDifficultyType(const Event&) { NotBuilt("EventProcessor::ChangeDifficultyType"); }

void EventProcessor::BossBattleTimeEnd(const Event&) { NotBuilt("EventProcessor::BossBattleTimeEnd"); }

}  // namespace Model::Logic
