#include "Model/Logic/events/EventProcessor.h"

#include "Model/Logic/events/OneEvent.h"
#include "utility/NotBuilt.h"

namespace Model::Logic {

void EventProcessor::WarpGate(const Event&) { NotBuilt("EventProcessor::WarpGate"); }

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
