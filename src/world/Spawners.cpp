/*
 * Creates the creatures of a gate in two ways, both through LMapStatus::CreateChar and both
 * leaving an AIContorller in place of any PlayerController. A spawn point is armed by canCreate,
 * which is set on entering range, by a trigger or by a reset; its OnFrame then runs the delay and
 * makes one weighted pick. CheckRange has to be called from outside, since OnFrame does nothing
 * while EnterOrExitRange is false. A lair needs one touch by the player, after which its own clock
 * releases batches as routines, and it destroys itself some time after the last.
 */
#include "world/Spawners.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/CharType.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/InstanceModel/DifficultType.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMObjectBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "characters/PlayerController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "npc/AIContorller.h"
#include "utility/Utility.h"

using Model::Logic::LGame;
using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

namespace {

constexpr float kSpawnRange = 50;
// Lookup and saving must use the same suffix, or the record written when a spawner is spent would
// not be the one OnFirstFrame asks for.
constexpr const char* kSpawnSuffix = "_npcborn";
constexpr int kSpawnerLayer = 21;
// Reach of a creature that has no role row.
constexpr float kDefaultDisableDistance = 25, kDefaultDisableDistanceY = 8;
// A lair entry without a place of its own comes this far from the player, where she looks.
constexpr float kNearPlayerOffset = 10;
constexpr float kClockFrame = zn::Time::kFrame;
// Clock frames that a lair stays after its last batch.
constexpr int kLairLingerFrames = 60;

// A clock frame number from seconds; the small margin keeps float sums from losing a frame.
int ClockFrames(float seconds) { return static_cast<int>(std::floor(seconds / kClockFrame + 1e-3f)); }

std::shared_ptr<Model::Entity::ERole> RoleOf(const CharCtr& ctr) {
    return Model::Logic::LObjectIndex::GetRoleByRoleName(ctr.m_RoleName);
}

void RemovePlayerController(zn::SceneObject& obj) {
    if (PlayerController* pc = obj.GetComponent<PlayerController>()) zn::SceneObject::DestroyNow(*pc);
}

// Reuses a controller the object already carries, so that two of them never drive one creature.
AIContorller& TakeOrAddAI(zn::SceneObject& obj) {
    if (AIContorller* ai = obj.GetComponent<AIContorller>()) return *ai;
    return obj.AddComponent<AIContorller>();
}

// The level part "lv3" as a number: lower-cased, leading "l" and "v" trimmed.
int LevelNumber(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    const size_t start = text.find_first_not_of("lv");
    return Utility::ToInt(start == std::string::npos ? std::string() : text.substr(start));
}

// A pair now and then on the hard difficulties, outside challenge gates, and never for a boss.
int CreatureCount(const Model::Entity::ERole* role) {
    const auto& game = Model::DAL::StatusManager::Instance().GStatus;
    if (!game || (role && role->Type == Model::Entity::CharType::Boss) || LMapStatus::IsTiaoZhanGate) return 1;
    using D = Model::InstanceModel::DifficultType;
    const D d = game->NewDifficultyType;
    if (d != D::B && d != D::A && d != D::S && d != D::SS) return 1;
    // The upper bound is left out, so the draw is 0 or 1 and a pair comes about half the time.
    return zn::Random::Range(0, 2) == 0 ? 2 : 1;
}

int DifficultyLevel() {
    const auto& game = Model::DAL::StatusManager::Instance().GStatus;
    return game ? game->DifficultyLevel : 0;
}

// Keeps the size of a box that is already there and only makes it a trigger; a missing one is
// added with its default size.
zn::BoxCollider& TriggerVolume(zn::SceneObject& obj) {
    zn::BoxCollider* box = obj.GetComponent<zn::BoxCollider>();
    if (!box) box = &obj.AddComponent<zn::BoxCollider>();
    box->IsTrigger = true;
    obj.SetLayer(kSpawnerLayer);
    return *box;
}

}  // namespace

// ---- Spawn point ----

void NPCBorn::OnCreate() {
    if (zn::BoxCollider* box = Owner().GetComponent<zn::BoxCollider>()) zn::SceneObject::DestroyNow(*box);
}

void NPCBorn::OnFirstFrame() {
    objStatus = LMapStatus::FindObjectStatus<Model::InstanceModel::IMObjectBase>(Owner().Name(), kSpawnSuffix);
}

void NPCBorn::CheckRange() {
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    if (!player) return;
    // Culling comes first because ExitRange looks at which creatures are still switched on.
    DisableCreatedNPC();
    if (glm::length(player->Position() - Owner().Position()) < kSpawnRange)
        EnterRange();
    else
        ExitRange();
}

void NPCBorn::DisableCreatedNPC() {
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    if (!player) return;
    const zn::Vec3 p = player->Position();
    // Walks a copy, so that a change to npc while creatures are switched on or off cannot
    // invalidate the loop.
    for (const zn::Ref<CharCtr>& c : std::vector(npc)) {
        if (!c) continue;
        const auto role = RoleOf(*c);
        const float reachX = role ? role->DisableDistance : kDefaultDisableDistance;
        const float reachY = role ? role->DisableDistanceY : kDefaultDisableDistanceY;
        const zn::Vec3 at = c->Owner().Position();
        // Both axes must be within reach. Without a role row, a creature 20 away in x and 9 in y
        // is switched off: 20 is within 25, but 9 is beyond 8.
        c->Owner().SetActive(std::abs(at.x - p.x) <= reachX && std::abs(at.y - p.y) <= reachY);
    }
}

void NPCBorn::EnterRange() {
    if (EnterOrExitRange) return;
    EnterOrExitRange = true;
    // Creatures still tracked from the last visit are kept and block a new creation;
    // DisableCreatedNPC switches them on again as the player comes near.
    if (AutoBorn && npc.empty() && EnterRangeCanCreate) {
        CreatedNPC = false;
        canCreate = true;
        time = 0;
    }
}

void NPCBorn::ExitRange() {
    if (!EnterOrExitRange || !LPlayerStatus::GetCurrentPlayer()) return;
    EnterOrExitRange = false;
    // One creature still switched on keeps the whole group. The range flag is already cleared, so
    // removal is not tried again until the player has entered and left once more.
    for (const zn::Ref<CharCtr>& c : npc)
        if (c && c->Owner().ActiveInHierarchy()) return;
    // Read before the list is cleared. A spawner that tracks nothing when the player leaves will
    // not arm itself on the next entry; a delay already running is kept, because canCreate and
    // time are left alone.
    EnterRangeCanCreate = !npc.empty();
    bool removedLiving = false;
    for (const zn::Ref<CharCtr>& c : std::vector(npc)) {
        if (!c) continue;
        removedLiving = true;
        c->DestoryChar();
    }
    npc.clear();
    // Culled creatures come back on the next entry; nothing was killed, so the spawner is not spent.
    if (removedLiving) CreatedNPC = false;
}

void NPCBorn::ClearNPC() {
    willRemove.clear();
    for (const zn::Ref<CharCtr>& c : npc)
        if (!c || !RoleOf(*c)) willRemove.push_back(c);
    // Gathered first and erased afterwards, since erasing inside the loop over npc would
    // invalidate its iterators.
    for (const zn::Ref<CharCtr>& c : willRemove) std::erase(npc, c);
    willRemove.clear();
}

void NPCBorn::OnFrame() {
    if (!EnterOrExitRange || LGame::IsStop || LGame::IsPaused || !LPlayerStatus::GetCurrentPlayer()) return;
    if (objStatus && objStatus->IsDead) return;
    ClearNPC();
    // Relies on ClearNPC having just run, so that an empty list means that no creature is left.
    // CreatedNPC keeps a spawner that has not yet created anything from counting as spent.
    if (CreatedNPC && sureDestory && npc.empty()) {
        auto dead = std::make_shared<Model::InstanceModel::IMObjectBase>();
        dead->Name = Owner().Name();
        dead->IsDead = true;
        LMapStatus::ChangeObjectStatus(dead, true, kSpawnSuffix);
        if (!objStatus) objStatus = dead;
    } else if (canCreate) {
        // The delay advances only on frames that pass the checks above, so it halts while the game
        // is paused or the player is out of range. A BornTime of 0 creates on the first such
        // frame.
        time += zn::Time::Delta();
        if (time >= BornTime) {
            canCreate = false;
            CreatNpcRandom();
        }
    }
}

std::vector<std::string> NPCBorn::Comma(const std::string& text) {
    // Each call overwrites m_number, so callers work on the returned copy.
    m_number = zn::text::Split(text, ':');
    return m_number;
}

void NPCBorn::CreatNpcRandom() {
    count = 0;
    // Set before the draw, so a draw that picks nothing still counts as this arming's creation.
    CreatedNPC = true;
    for (const std::string& candidate : m_MaybeEnemyList) {
        const auto parts = Comma(candidate);
        if (parts.size() > 2) count += Utility::ToInt(parts[2]);
    }
    // The draw leaves the total out, so the last candidate has one unit less than its weight.
    const int picked = PickCandidate(count > 1 ? zn::Random::Range(1, count) : 1);
    if (picked < 0) return;
    // PickCandidate returns only candidates with at least three fields, so the role name and level
    // exist here.
    const std::vector<std::string> chosen = Comma(m_MaybeEnemyList[static_cast<size_t>(picked)]);
    const std::string& roleName = chosen[0];
    const auto role = Model::Logic::LObjectIndex::GetRoleByRoleName(roleName);

    // The difficulty is added before the limits apply: "lv3" at difficulty 2 gives 5, and a role
    // with rows for levels 1 to 4 brings it back to 4. If every row is null, lo stays above hi and
    // the level is left as it is.
    int level = LevelNumber(chosen[1]) + DifficultyLevel();
    if (role && !role->LevelModelList().empty()) {
        int lo = std::numeric_limits<int>::max(), hi = std::numeric_limits<int>::min();
        for (const auto& row : role->LevelModelList()) {
            if (!row) continue;
            lo = std::min(lo, row->Level);
            hi = std::max(hi, row->Level);
        }
        if (lo <= hi) level = std::clamp(level, lo, hi);
    }
    // Cleared here for the next arming, because neither ResetStatus nor the trigger's Born clears
    // it.
    time = 0;

    const bool single = m_MaybeEnemyList.size() == 1;
    const int n = CreatureCount(role.get());
    for (int i = 0; i < n; ++i) {
        const zn::Ref<zn::SceneObject> made =
            LMapStatus::CreateChar(LMapStatus::GetCurrentGateController(), roleName, std::nullopt, level, "StandBy");
        zn::SceneObject* obj = made.Get();
        if (!obj) {
            zn::Log::Info("Can not Instantiate enemy{}", roleName);
            continue;
        }
        // The parent is set before the local position and rotation: those are relative to it, and
        // sharing the spawner's parent puts the creature exactly on the spawn point.
        obj->SetParent(Owner().Parent(), false);
        obj->SetLocalPosition(Owner().LocalPosition());
        obj->SetLocalRotation(Owner().LocalRotation());
        obj->SetTag("NPC");
        obj->SetActive(true);
        CharCtr* ctr = obj->GetComponent<CharCtr>();
        if (ctr) {
            ctr->InitCharForword();
            // Only objects with a CharCtr are tracked; others are made but neither culled nor
            // counted when the spawner checks whether it is empty.
            npc.emplace_back(ctr);
        }
        RemovePlayerController(*obj);
        AIContorller& ai = TakeOrAddAI(*obj);
        ai.SetEnabled(true);
        ai.WarnDistanceX = WarnDistanceX;
        ai.WarnDistanceY = WarnDistanceY;
        ai.ChaseDistanceLimit = ChaseDistanceLimit;
        ai.DeathEvents = DeathEvents;
        ai.IsOnlyUseSelfDrop = IsOnlyUseSelfDrop;
        ai.SelfDropName = SelfDropName.value_or("");
        ai.IsNpcBorn = true;
        ai.ShowBossBloodVolume = ShowBossBloodVolume;
        if (InitCampType && *InitCampType != Model::Entity::CampType::None) ai.InitSideNum = *InitCampType;
        if (single) {
            ai.WorkPosition = WorkPosition;
            ai.WalkGuardPointList = WalkGuardPointList;
            if (ActionModel) ai.AppointModel = std::string(zn::text::Trim(*ActionModel));
        } else if ((WorkPosition != zn::Vec3(0) || !WalkGuardPointList.empty() || ActionModel) && LGame::ShowLogInfo) {
            zn::Log::Info("{} 刷怪列表是多个，工作地点、巡逻位置、行为模型不会被应用！", Owner().Name());
        }
        // Spawners without AutoBorn always call Born on the creature; automatic ones do so only
        // when PlayBornMotion asks for it.
        if (!AutoBorn || PlayBornMotion) ai.Born();
    }
}

// With weights 30 and 70, a draw of 45 leaves 15 after the first and -55 after the second, so
// index 1 is picked; a draw of 30 reaches 0 at index 0. Candidates with fewer than three fields
// are passed over and add nothing to the total either. If all weights are 0, the draw of 1 never
// runs out and the result is -1.
int NPCBorn::PickCandidate(int draw) {
    for (size_t i = 0; i < m_MaybeEnemyList.size(); ++i) {
        const auto parts = Comma(m_MaybeEnemyList[i]);
        if (parts.size() < 3) continue;
        draw -= Utility::ToInt(parts[2]);
        if (draw <= 0) return static_cast<int>(i);
    }
    return -1;
}

void NPCBorn::ResetStatus() {
    if (!npc.empty()) return;
    if (objStatus) objStatus->IsDead = false;
    CreatedNPC = false;
    // Arms the spawner directly, even without AutoBorn, but the delay still waits for the player
    // to be in range.
    canCreate = true;
    EnterRangeCanCreate = true;
}

// ---- Spawn trigger ----

void NPCBornTrigger::OnFirstFrame() { TriggerVolume(Owner()); }

void NPCBornTrigger::OnFrame() {
    if (LGame::IsStop || !IsEnable) return;
    // Runs on below zero, which TryFire takes as ready.
    CurrentCoolingTime -= zn::Time::Delta();
}

void NPCBornTrigger::OnDisable() { CoolingTime = 0; }

void NPCBornTrigger::OnTriggerEnter(const zn::Contact& contact) { TryFire(contact); }

void NPCBornTrigger::OnTriggerStay(const zn::Contact& contact) {
    if (InRangeTrigger) TryFire(contact);
}

void NPCBornTrigger::TryFire(const zn::Contact& contact) {
    // A trigger that has used up its firings stays quiet even when it has no cooldown to hold it back.
    if (!IsEnable || LGame::IsStop || CurrentCoolingTime > 0) return;
    const zn::SceneObject* other = contact.other.Get();
    // An object with "_Goust" in its name does not fire the trigger, even when tagged as the
    // player.
    if (!other || other->Tag() != "Player" || other->Name().find("_Goust") != std::string::npos) return;
    Born();
}

void NPCBornTrigger::Born() {
    // This only arms: each spawn point still waits for its own range check and delay before it
    // creates anything.
    for (NPCBorn* spawner : Owner().GetComponentsInChildren<NPCBorn>())
        if (spawner->npc.empty()) spawner->canCreate = true;
    CurrentCoolingTime = CoolingTime;
    // A firing counts even if every spawn point was occupied and none was armed. With a limit of
    // 1, the first firing switches the trigger off.
    ++CurrentTriggerCount;
    if (CurrentTriggerCount >= LimitEffCount) IsEnable = false;
}

void NPCBornTrigger::ResetStatus() {
    IsEnable = true;
    // After a reset the full cooldown must pass before the first firing, whereas a new trigger
    // starts at 0 and is ready at once.
    CurrentCoolingTime = CoolingTime;
    CurrentTriggerCount = 0;
}

// ---- Lair ----

void MonsterLairObj::OnFirstFrame() { TriggerVolume(Owner()); }

void MonsterLairObj::OnTriggerEnter(const zn::Contact& contact) {
    const zn::SceneObject* other = contact.other.Get();
    // Nothing in the lair clears this flag, so its clock keeps running after the player has left
    // the volume.
    if (!LGame::IsStop && other && other->Tag() == "Player") m_IsTriggered = true;
}

int MonsterLairObj::BornMonstersNum() const {
    int n = 0;
    for (const zn::Ref<zn::SceneObject>& m : BornMonsters)
        if (m && m->ActiveInHierarchy() && m->GetComponent<AIContorller>()) ++n;
    return n;
}

bool MonsterLairObj::FieldIsClear() const {
    const zn::SceneObject* root = Owner().Parent();
    if (!root) return BornMonstersNum() == 0;
    // Looks at everything below the lair's parent, so creatures placed there by other spawners
    // also keep the field from being clear.
    return root->GetComponentsInChildren<AIContorller>(true).empty();
}

void MonsterLairObj::OnFrame() {
    // More than MaxCount stops the clock, while exactly MaxCount only holds back a batch further
    // down. Room is checked per batch, not per creature: with 49 alive and a limit of 50, a batch
    // of 10 still comes out whole and the clock then stands until 50 or fewer remain.
    if (LGame::IsStop || !m_IsTriggered || BornMonstersNum() > MaxCount) return;
    CurrentLifeTime += zn::Time::Delta();

    // With the field clear the next batch comes at once instead of at its time.
    if (IsEventExcuted && FieldIsClear()) {
        // Finds the earliest batch not yet due and moves the clock to it. With batches at frames
        // 60 and 300 and the field cleared at 120, the clock jumps to 300. The first batch is
        // never hurried, since IsEventExcuted is still false.
        const MonsterObj* next = nullptr;
        for (const MonsterObj& m : MonsterObjs)
            if (static_cast<float>(m.BornFrame) * kClockFrame >= CurrentLifeTime &&
                (!next || m.BornFrame < next->BornFrame))
                next = &m;
        if (next) CurrentLifeTime = static_cast<float>(next->BornFrame) * kClockFrame;
    }

    const int upTo = ClockFrames(CurrentLifeTime);
    // Visits every clock frame since the last one handled, so a slow frame or a jump of the clock
    // skips no batch.
    for (int i = LastFrameExcuted + 1; i <= upTo; ++i) {
        LastFrameExcuted = i;
        const bool hasBatch =
            std::any_of(MonsterObjs.begin(), MonsterObjs.end(), [i](const MonsterObj& m) { return m.BornFrame == i; });
        if (hasBatch && BornMonstersNum() >= MaxCount) {
            // Stepping back makes the next OnFrame start at this same frame again.
            --LastFrameExcuted;  // the batch waits for room
            break;
        }
        ExcuteEvent(i);
    }

    // The lair goes a second after its last batch, and never while a batch is still coming out: its routine
    // would die with it and the rest of the batch with it.
    int last = 0;
    for (const MonsterObj& m : MonsterObjs) last = std::max(last, m.BornFrame);
    // With the last batch due at frame 300 but finished at 318, the lair goes at 378. A lair with
    // no batches goes 60 clock frames after it was triggered.
    if (batchesRunning_ == 0 && LastFrameExcuted >= std::max(last, lastBatchDoneFrame_) + kLairLingerFrames)
        zn::SceneObject::Destroy(Owner());
}

void MonsterLairObj::ExcuteEvent(int frameID) {
    std::vector<MonsterObj> batch;
    for (const MonsterObj& m : MonsterObjs)
        if (m.BornFrame == frameID) batch.push_back(m);
    if (!batch.empty()) IsEventExcuted = true;
    StartRoutine(CreateMonster(std::move(batch)));
}

// The entries are taken by value because the routine outlives the call: a reference to the
// caller's batch would dangle after the first pause.
zn::Routine MonsterLairObj::CreateMonster(std::vector<MonsterObj> monsters) {
    // The batch counts as coming out until its last creature is made, or until the routine is stopped.
    struct Running {
        MonsterLairObj* lair;
        explicit Running(MonsterLairObj& l) : lair(&l) { ++l.batchesRunning_; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        void Done() {
            // Makes Done harmless the second time, as the destructor calls it again after the
            // normal finish.
            if (!lair) return;
            --lair->batchesRunning_;
            lair->lastBatchDoneFrame_ = std::max(lair->lastBatchDoneFrame_, ClockFrames(lair->CurrentLifeTime));
            lair = nullptr;
        }
        // Covers a routine stopped halfway; without it batchesRunning_ would stay above 0 and the
        // lair would never go.
        ~Running() { Done(); }
    };
    int left = 0;
    for (const MonsterObj& entry : monsters) left += std::max(entry.Count, 0);
    // Leaves before Running is made, so frames without creatures do not push back the lair's end.
    if (left == 0) co_return;
    Running running(*this);
    for (const MonsterObj& entry : monsters) {
        for (int k = 0; k < entry.Count; ++k) {
            // Counted down before the creation, so an entry that fails to create still ends the
            // batch. The lair's linger time then outlasts the final pause of at most 0.3 seconds.
            if (--left == 0) running.Done();
            const zn::Ref<zn::SceneObject> made = LMapStatus::CreateChar(
                LMapStatus::GetCurrentGateController(), entry.CharName, std::nullopt, DifficultyLevel(), "StandBy");
            if (zn::SceneObject* obj = made.Get()) {
                BornMonsters.push_back(made);
                obj->SetActive(true);
                obj->SetParent(Owner().Parent());
                const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
                if (entry.BornPosition == zn::Vec3(0) && player) {
                    const CharCtr* pc = player->GetComponent<CharCtr>();
                    const bool facingRight = pc && pc->m_CharStatesParams && pc->m_CharStatesParams->IsCharForword;
                    // With the player at x 30, the creature stands at 20 if IsCharForword is set,
                    // otherwise at 40. Its height stays 0, not the player's.
                    const float x = player->Position().x + (facingRight ? -kNearPlayerOffset : kNearPlayerOffset);
                    obj->SetPosition({x, entry.BornPosition.y, 0});
                } else {
                    // The shift of up to half a unit keeps creatures of one entry from standing in
                    // exactly the same place. A zero position also ends up here when there is no
                    // player.
                    obj->SetPosition({entry.BornPosition.x + zn::Random::Range(-0.5f, 0.5f), entry.BornPosition.y,
                                      entry.BornPosition.z});
                }
                obj->SetTag("NPC");
                RemovePlayerController(*obj);
                AIContorller& ai = TakeOrAddAI(*obj);
                if (CharCtr* ctr = obj->GetComponent<CharCtr>()) ctr->InitPlayStandBy = false;
                ai.SetEnabled(true);
                ai.AppointModel = entry.ActionModel;
                ai.WarnDistanceX = static_cast<float>(entry.WarningDistanceX);
                ai.WarnDistanceY = static_cast<float>(entry.WarningDistanceY);
                ai.Born();
            } else if (LGame::ShowLogInfo) {
                zn::Log::Info("不能创建NPC：{}", entry.CharName);
            }
            co_await zn::WaitSeconds(zn::Random::Range(0.1f, 0.3f));
        }
    }
}
