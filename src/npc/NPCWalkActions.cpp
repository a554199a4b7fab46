#include <algorithm>

#include <glm/geometric.hpp>

#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "engine/core/Check.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "npc/IMNPC.h"
#include "npc/NPCTownActions.h"

using Model::Entity::MoveType;

namespace {

// A walk that has not made this much way since the last stuck test gives up.
constexpr float kStuckDistance = 0.3f;
constexpr float kStuckTestInterval = 3;
// The pause after a pacing turn, longer when the way back is blocked too.
constexpr float kTurnPauseBlockedBehind = 2;
constexpr float kTurnPause = 0.02f;

bool IsZero(zn::Vec3 v) { return v == zn::Vec3(0); }

}  // namespace

// ---- Walk to a point ----

bool NPCWalkToAction::CanAction() { return TargetPoint.has_value(); }

void NPCWalkToAction::Action(IMNPC& npcModel) {
    npcModel.CanNotBackToBorn = false;
    if (!TargetPoint) {
        EndAction();
        npcModel.IsBackToBorn = false;
        return;
    }
    NPCAction::Action(npcModel);

    const zn::Vec3 position = Self->Position();
    if (PrePositionTime > 0) PrePositionTime -= zn::Time::Delta();
    if (PrePositionTime <= 0) {
        if (PrePosition && glm::distance(position, *PrePosition) < kStuckDistance) {
            EndAction();
            npcModel.IsBackToBorn = false;
            // The controller puts the NPC back on its born point once the player is far away.
            npcModel.CanNotBackToBorn = true;
            return;
        }
        PrePositionTime = kStuckTestInterval;
        PrePosition = position;
    }

    const zn::Vec3 target = *TargetPoint;
    if (!IsMoveTo(target)) {
        MoveTo(target, MoveType);
        return;
    }
    npcModel.IsBackToBorn = false;
    EndAction();
}

void NPCWalkToAction::BreakAction() {
    const auto model = SelfAICtrNPCData();
    if (model && model->IsBackToBorn) return;
    NPCAction::BreakAction();
}

// PrePositionTime is left as it is: the next walk's first stuck test only records where it starts.
void NPCWalkToAction::EndAction() {
    PrePosition.reset();
    TargetPoint.reset();
    if (const auto model = SelfAICtrNPCData()) {
        model->CurrentLookAt.reset();
        model->NPCAnimatorState = NPCAnimatorState::Unknown;
    }
    NPCAction::EndAction();
}

// ---- Guard walk ----

bool NPCWalkGuardAction::CanAction() {
    if (PointList.empty()) {
        CurrentLastTime = RandomLastTime(MinLastTime, MaxLastTime);
        return true;
    }
    const zn::Vec3 next = FindNextPoint();
    if (IsZero(next)) return false;
    CurrentPoint = next;
    return true;
}

zn::Vec3 NPCWalkGuardAction::FindNextPoint() {
    if (CurrentPointList.empty()) {
        CurrentPointList = PointList;
        if (const auto model = SelfAICtrNPCData()) {
            const zn::Vec3 born = model->BornPosition;
            if (std::find(PointList.begin(), PointList.end(), born) == PointList.end())
                CurrentPointList.push_back(born);
        }
    }

    if (InOrderOf) {
        while (!CurrentPointList.empty() && IsMoveTo(CurrentPointList.front()))
            CurrentPointList.erase(CurrentPointList.begin());
        if (CurrentPointList.empty()) return zn::Vec3(0);
        const zn::Vec3 next = CurrentPointList.front();
        CurrentPointList.erase(CurrentPointList.begin());
        return next;
    }

    // At random the list keeps every point; only those the NPC does not stand on are candidates.
    std::vector<zn::Vec3> open;
    for (const zn::Vec3& p : CurrentPointList)
        if (!IsMoveTo(p)) open.push_back(p);
    if (open.empty()) return zn::Vec3(0);
    return open[static_cast<size_t>(zn::Random::Range(0, static_cast<int>(open.size())))];
}

void NPCWalkGuardAction::Action(IMNPC& npcModel) {
    if (!PointList.empty()) {
        if (IsZero(CurrentPoint)) CurrentPoint = FindNextPoint();
        NPCAction::Action(npcModel);
        // Each reached point ends the run; the chooser starts the next run toward the next point.
        if (IsMoveTo(CurrentPoint))
            EndAction();
        else
            MoveTo(CurrentPoint, MoveType);
        return;
    }

    NPCAction::Action(npcModel);
    if (CurrentLastTime <= 0) {
        EndAction();
        return;
    }
    CharCtr& charCtr = zn::Deref(GetCharCtr(), "character controller");
    CharStatesParams& states = zn::Deref(charCtr.m_CharStatesParams.get(), "character state");
    const bool frontIsOpen = charCtr.FrontIsNotCliff(0.1f) || states.m_IsTouchWall;

    // After a turn the last move goes on for a moment, so the NPC leaves the wall or edge before it looks again.
    TrunLastTime -= zn::Time::Delta();
    if (TrunLastTime > 0) return;

    const bool atWall = states.m_IsTouchWall && !states.m_IsTouchChar;
    const bool atCliff = !frontIsOpen && states.m_FloatPara == 0 && states.m_LandingTriggerState;
    if (atWall || atCliff) {
        TrunLastTime = charCtr.BackIsWallOrCliff(0.3f) ? kTurnPauseBlockedBehind : kTurnPause;
        states.m_ForbidChangeForwardTime = 0;
        charCtr.SetCharForword(!states.IsCharForword, false, false, true);
        npcModel.CurrentLookAt.reset();
        return;
    }

    const zn::Vec3 position = Self->Position();
    const zn::Vec3 ahead{position.x + (states.IsCharForword ? 1.f : -1.f), position.y, 0};
    CurrentPoint = ahead;
    MoveTo(ahead, MoveType);
}

void NPCWalkGuardAction::EndAction() {
    CurrentPoint = zn::Vec3(0);
    if (const auto model = SelfAICtrNPCData()) model->CurrentLookAt.reset();
    NPCAction::EndAction();
}
