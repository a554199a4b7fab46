/*
 * Keeps the list of hostile characters an NPC knows of and picks the one it fights. WarnDetection
 * first weeds out entries that no longer qualify, then looks through the game's characters for new
 * ones; AddToHostilityList enters one given object directly. FindTarget takes the nearest entry by
 * the distances those two stored, and CallAllies hands that choice to nearby characters of the
 * same side. The add and remove hooks keep a boss's health bar in step with HostilityList.
 */
#include <algorithm>
#include <cmath>

#include "Model/Entity/RoleRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "npc/AIContorller.h"
#include "npc/IMNPC.h"
#include "npc/NPCFightAction.h"
#include "ui/AppUI.h"
#include "ui/pages/BattlePanels.h"
#include "ui/pages/Page_BattleUI.h"

using Model::Entity::CampType;
using Model::Entity::SpaceRange;
using Model::Entity::StatusFuncType;

namespace {

constexpr float kCliffLookAhead = 0.1f;
// A character dropped for an obstacle is not noticed again for this many rendered frames.
constexpr int kObstacleForgetFrames = 30;
// The battle position lies this far along x per unit of depth (the tangent of 20 degrees).
constexpr float kBattleSlope = 0.36397022f;
// The ray starts 1.7 above the NPC's height and, being 3.4 long, ends 1.7 below it, so ground is
// found equally far up and down.
constexpr float kBattleRayLift = 1.7f;
constexpr float kBattleRayLength = 3.4f;
constexpr int kGroundMask = 1;

using ObjRef = zn::Ref<zn::SceneObject>;

Model::InstanceModel::IMRole* RoleOf(const CharCtr& c) {
    const CharInstanceModel* m = c.model.Get();
    return m ? m->RoleStatus.get() : nullptr;
}

int Frame() { return static_cast<int>(zn::Time::FrameCount()); }

bool HasStatus(const CharCtr& c, StatusFuncType kind) {
    const CharInstanceModel* m = c.model.Get();
    return m && m->IsHaveCurrentStatus(kind);
}

// The player is out of the NPC's chase range; without a player nobody is.
bool PlayerBeyond(const zn::SceneObject& npc, float limit) {
    const zn::SceneObject* player = Model::Logic::LPlayerStatus::GetCurrentPlayer().Get();
    return player && glm::distance(player->Position(), npc.Position()) > limit;
}

bool Walks(const CharCtr& c) { return c.roleEntity && c.roleEntity->ActivityRange == SpaceRange::Ground; }

bool IgnoresBlocks(const NPCFightAction& a, const CharCtr& c) {
    return a.IgnoreObstacles || (c.roleEntity && c.roleEntity->FindIgnoreBlock);
}

bool Listed(const std::vector<std::shared_ptr<TargetInfo>>& list, const CharCtr& c) {
    return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e && e->TargetChar == &c; });
}

bool IsBoss(const CharCtr& c) { return c.roleEntity && c.roleEntity->Type == Model::Entity::CharType::Boss; }

Control_BossHP* BossBar() {
    AppUI* ui = AppUI::Instance.Get();
    Page_BattleUI* page = ui ? ui->GetPage<Page_BattleUI>() : nullptr;
    return page ? page->BossHP.Get() : nullptr;
}

}  // namespace

// The answer is the same both ways round: two different sides are hostile unless either of them is
// NonStandPoint.
bool NPCFightAction::IsHostile(CampType a, CampType b) {
    return a != b && a != CampType::NonStandPoint && b != CampType::NonStandPoint;
}

void NPCFightAction::AddToHostilityList(const ObjRef& target) {
    CharCtr* self = GetCharCtr();
    zn::SceneObject* obj = target.Get();
    CharCtr* t = obj ? obj->GetComponent<CharCtr>() : nullptr;
    if (!self || !t) return;
    const auto* mine = RoleOf(*self);
    const auto* theirs = RoleOf(*t);
    if (!theirs || !mine) return;
    if (theirs->SideNum == CampType::NonStandPoint) return;
    if (mine->SideNum == theirs->SideNum || mine->SideNum == CampType::NonStandPoint) return;
    if (Listed(HostilityList, *t) || HasStatus(*t, StatusFuncType::Hide)) return;
    if (self->CheckObstacle(target)) return;
    auto entry = std::make_shared<TargetInfo>();
    entry->TargetChar = t;
    entry->TargetDistance = glm::distance(self->Owner().Position(), obj->Position());
    HostilityList.push_back(std::move(entry));
    OnAddToHostilityList();
}

void NPCFightAction::WarnDetection() {
    CharCtr* selfCtr = GetCharCtr();
    if (!selfCtr) return;
    CharCtr& self = *selfCtr;
    const zn::SceneObject& selfObj = self.Owner();
    const zn::Vec3 selfPos = selfObj.Position();
    const auto* mine = RoleOf(self);
    const CampType mySide = mine ? mine->SideNum : CampType::None;
    const CharStatesParams& p = *self.m_CharStatesParams;
    const bool ignoreBlocks = IgnoresBlocks(*this, self);

    // Keep, drop or turn at a cliff for each entry.
    willRemoveList.clear();
    // Dropped entries are only collected here and erased in the next loop, so the index stays
    // valid.
    for (size_t i = 0; i < HostilityList.size(); ++i) {
        const std::shared_ptr<TargetInfo> entry = HostilityList[i];
        if (Walks(self) && !p.m_InSkill && !self.FrontIsNotCliff(kCliffLookAhead)) {
            const Skill s = GetEnableSkill();
            bool reaches = false;
            if (s) {
                // Reach is measured per axis: with MinAttackX 1 and MaxAttackX 3, a target 2 away
                // in x is in reach and one 4 away is not. A zero in either Y limit switches the
                // height test off.
                const float ax = std::abs(CurrentTargetPosition.x - selfPos.x);
                const float ay = std::abs(CurrentTargetPosition.y - selfPos.y);
                reaches = ax >= s->MinAttackX && ax <= s->MaxAttackX &&
                          (s->MinAttackY == 0 || s->MaxAttackY == 0 || (ay >= s->MinAttackY && ay <= s->MaxAttackY));
            }
            if (!reaches) {
                self.SetCharForword(!p.IsCharForword, true, false, true);
                continue;
            }
        }
        CharCtr* t = entry ? entry->TargetChar.Get() : nullptr;
        const auto* theirs = t ? RoleOf(*t) : nullptr;
        // The null tests must stay in front, because later terms dereference t and theirs.
        // PlayerBeyond looks at the player and not at the entry, so a distant player drops every
        // entry that reaches this test.
        bool drop = !t || !theirs || !t->Owner().ActiveInHierarchy() || t->IsInDeading ||
                    PlayerBeyond(selfObj, ChaseDistanceLimit) || HasStatus(*t, StatusFuncType::Hide) ||
                    !IsHostile(mySide, theirs->SideNum) ||
                    (mySide == CampType::Player && t->roleEntity && !t->roleEntity->MainBodyCanBeHit);
        // Tested only for entries that passed everything above, so a frame mark in justRemoveList
        // stands for an obstacle and for no other reason.
        if (!drop && !ignoreBlocks && self.CheckObstacle(ObjRef(t->Owner()))) {
            drop = true;
            justRemoveList[ObjRef(t->Owner())] = Frame();
        }
        if (drop) willRemoveList.push_back(entry);
    }
    // The hook must follow the erase, because it reads whether HostilityList is empty; called
    // earlier, it would miss the last removal.
    for (const auto& gone : willRemoveList) {
        const auto it = std::find(HostilityList.begin(), HostilityList.end(), gone);
        if (it == HostilityList.end()) continue;
        HostilityList.erase(it);
        OnRemoveFromHostilityList();
    }
    // CurrentTarget shares its entry with the list, so without this reset a dropped entry would
    // stay alive and remain the target.
    if (CurrentTarget && std::find(HostilityList.begin(), HostilityList.end(), CurrentTarget) == HostilityList.end())
        CurrentTarget = nullptr;

    // Notice the characters of other sides in the warn area.
    tempAllChar = CharCtr::GameAllChar;
    // The ground probe does not depend on the candidate, so its result is kept and it runs at most
    // once in this loop, and only if a walking NPC has a candidate that gets that far.
    std::optional<bool> frontIsGround;
    const ObjRef player = Model::Logic::LPlayerStatus::GetCurrentPlayer();
    for (const zn::Ref<CharCtr>& ref : tempAllChar) {
        CharCtr* t = ref.Get();
        const auto* theirs = t ? RoleOf(*t) : nullptr;
        if (!theirs) continue;
        if (static_cast<int>(theirs->SideNum) < 0) {
            if (Model::Logic::LGame::ShowLogInfo) zn::Log::Info("{} has an invalid side number", t->Owner().Name());
            continue;
        }
        if (!IsHostile(mySide, theirs->SideNum) || t->isCaster) continue;
        // willRemoveList still holds the entries dropped above; without this test such a character
        // could be listed again in the same call.
        if (std::any_of(willRemoveList.begin(), willRemoveList.end(),
                        [&](const auto& e) { return e && e->TargetChar == t; }))
            continue;
        const zn::Vec3 pos = t->Owner().Position();
        const float distance = glm::distance(selfPos, pos);
        // A character already listed only has its distance renewed, which FindTarget later
        // compares. CurrentTarget may be the same entry and then sees the new value too.
        if (auto it = std::find_if(HostilityList.begin(), HostilityList.end(),
                                   [&](const auto& e) { return e && e->TargetChar == t; });
            it != HostilityList.end()) {
            (*it)->TargetDistance = distance;
            continue;
        }
        // The player's status may shorten the alert area; its chance is tried afresh for every character.
        const float alert = Model::Logic::Status::LowerAlertDistance(player, ObjRef(t->Owner()));
        // The area is a box on x and y that leaves out z and its own edge: if WarnDistanceX is 10
        // and alert is 0.5, a character 4.9 away in x passes and one 5 away does not.
        if (std::abs(pos.x - selfPos.x) >= WarnDistanceX * alert) continue;
        if (std::abs(pos.y - selfPos.y) >= WarnDistanceY * alert) continue;
        if (PlayerBeyond(selfObj, ChaseDistanceLimit) || HasStatus(*t, StatusFuncType::Hide)) continue;
        if (Walks(self)) {
            if (!frontIsGround) frontIsGround = self.FrontIsNotCliff(kCliffLookAhead);
            if (!*frontIsGround) continue;
        }
        const ObjRef tObj(t->Owner());
        // A character dropped at frame 100 is passed over through frame 129; from frame 130 its
        // mark is erased and it can be noticed again.
        if (auto mark = justRemoveList.find(tObj); mark != justRemoveList.end()) {
            if (Frame() - mark->second < kObstacleForgetFrames) continue;
            justRemoveList.erase(mark);
        }
        if (!ignoreBlocks && self.CheckObstacle(tObj)) continue;
        auto entry = std::make_shared<TargetInfo>();
        entry->TargetChar = t;
        entry->TargetDistance = distance;
        HostilityList.push_back(std::move(entry));
        OnAddToHostilityList();
    }
}

bool NPCFightAction::FindTarget() {
    if (HostilityList.empty()) return false;

    // A taunting character draws the NPC: it moves to the front, where it wins ties of distance.
    for (size_t i = 0; i < HostilityList.size(); ++i) {
        const CharCtr* t = HostilityList[i] ? HostilityList[i]->TargetChar.Get() : nullptr;
        if (!t) {
            if (Model::Logic::LGame::ShowLogInfo) zn::Log::Info("Is Null? entry {}", i);
            continue;
        }
        if (HasStatus(*t, StatusFuncType::Taunt)) {
            // Moves entry i to the front and shifts those before it back by one, keeping their
            // order: with i = 2, A B C becomes C A B.
            std::rotate(HostilityList.begin(), HostilityList.begin() + static_cast<std::ptrdiff_t>(i),
                        HostilityList.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            break;
        }
    }

    std::shared_ptr<TargetInfo> nearest;
    for (const auto& e : HostilityList) {
        if (!e || !e->TargetChar) continue;
        if (!nearest || e->TargetDistance < nearest->TargetDistance) nearest = e;
    }
    CurrentTarget = nearest;
    if (!nearest) return false;

    const CharCtr& target = *nearest->TargetChar;
    const ObjRef targetObj(target.Owner());
    // The battle position is worked out only when the target changes; while the same target stays
    // nearest, the stored point is kept even if the NPC or the player moves.
    if (targetObj != CurrentTargetObj) {
        CurrentTargetObj = targetObj;
        const CharCtr* self = GetCharCtr();
        const zn::SceneObject* player = Model::Logic::LPlayerStatus::GetCurrentPlayer().Get();
        if (self && player) {
            const zn::Vec3 pos = self->Owner().Position();
            const zn::Vec3 playerPos = player->Position();
            // The step toward the player grows with depth but stops at the player's x: at z = 10
            // the slope gives about 3.64, so a player 2 away limits d to 2, while one 8 away
            // leaves 3.64.
            float d = std::min(std::abs(pos.z) * kBattleSlope, std::abs(playerPos.x - pos.x));
            if (playerPos.x < pos.x) d = -d;
            zn::RaycastHit hit;
            if (zn::Physics::Raycast({pos.x + d, pos.y + kBattleRayLift, 0}, {0, -1, 0}, hit, kBattleRayLength,
                                     kGroundMask))
                FindTargetInBattlePosition = {pos.x + d, hit.point.y, 0};
            else
                FindTargetInBattlePosition = playerPos;
        }
    }
    return true;
}

void NPCFightAction::OnAddToHostilityList() {
    const CharCtr* self = GetCharCtr();
    if (!self || !IsBoss(*self)) return;
    if (Control_BossHP* bar = BossBar()) bar->Show(*GetCharCtr());
}

// Only the removal that empties the list hides the bar; a boss with another enemy left keeps it.
void NPCFightAction::OnRemoveFromHostilityList() {
    const CharCtr* self = GetCharCtr();
    if (!HostilityList.empty() || !self || !IsBoss(*self)) return;
    if (Control_BossHP* bar = BossBar()) bar->Hide();
}

void NPCFightAction::CallAllies() {
    CharCtr* self = GetCharCtr();
    if (!self) return;
    const auto* mine = RoleOf(*self);
    // FindTarget renews CurrentTarget first, so the call is about the nearest enemy now, and with
    // no enemy nobody is called.
    if (!mine || !FindTarget()) return;
    const std::shared_ptr<TargetInfo> target = CurrentTarget;
    const zn::Vec3 pos = self->Owner().Position();
    tempAllChar = CharCtr::GameAllChar;
    for (const zn::Ref<CharCtr>& ref : tempAllChar) {
        CharCtr* ally = ref.Get();
        const auto* theirs = ally ? RoleOf(*ally) : nullptr;
        if (!theirs || theirs->SideNum != mine->SideNum) continue;
        if (glm::distance(ally->Owner().Position(), pos) >= CallDistance) continue;
        AIContorller* ai = ally->Owner().GetComponent<AIContorller>();
        // The entry passed on is this NPC's own, so its TargetDistance was measured from here and
        // not from the ally.
        if (ai && ai->imNPC) ai->imNPC->AddFightHostility(target);
    }
}
