/*
 * Halts an NPC's walk, starts its birth motion, tells whether it fights and varies its move power,
 * each giving up early where the record, character or animator it needs is missing.
 */
#include "npc/AIContorller.h"

#include <cmath>
#include <exception>

#include "Model/Logic/gate/LGame.h"
#include "characters/CharCtr.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

void AIContorller::Stop() {
    if (!imNPC) return;
    const NPCAnimatorState s = imNPC->NPCAnimatorState;
    if (s == NPCAnimatorState::NPCRun || s == NPCAnimatorState::NPCWalk)
        ForcePlayMotion("NPCStandBy", NPCAnimatorState::NPCStandBy);
}

void AIContorller::Born() {
    // The birth state is set before the animator is looked up, so it holds even when no motion can
    // be played.
    IsAfterBorn = false;
    MinBornTime = 0.08f;
    zn::Animator* ani = charCtr ? charCtr->ani.Get() : GetComponent<zn::Animator>();
    if (!ani) return;
    try {
        ani->Play("Born", 0.f);
    } catch (const std::exception& e) {
        if (Model::Logic::LGame::ShowLogInfo) zn::Log::Info("{} Born {}", Owner().Name(), e.what());
    }
}

bool AIContorller::IsInFighting() const {
    const auto fight = imNPC ? imNPC->FindByType(Model::Entity::NPCActionType::Fight) : nullptr;
    return fight && fight->State == NPCActionState::Run;
}

void AIContorller::NPCRandomMoveSpeed() {
    CharCtr* c = charCtr.Get();
    if (!c) {
        if (Model::Logic::LGame::ShowLogInfo) zn::Log::Info("{} has no character controller", Owner().Name());
        return;
    }
    // The result replaces the old power, so repeated calls compound. A power of 7 at 1.1 gives
    // 7.7, cut to 7.
    c->m_MovePower = std::trunc(c->m_MovePower * zn::Random::Range(0.85f, 1.15f));
}
