// Traps and arenas: the trap's timed hits on the bodies inside, and the arena that bars the heroine in.
#include <algorithm>
#include <any>
#include <vector>

#include "Model/Entity/EventRecords.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/PlayerStopCtr.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderers.h"
#include "npc/AIContorller.h"
#include "utility/ZkrvResource.h"
#include "world/GateController.h"
#include "world/LevelTriggers.h"
#include "world/Spawners.h"

using Model::Logic::LGame;
using Model::Logic::LMapStatus;

namespace {

constexpr int kTriggerLayer = 21;
// A body that has sent no contact report for more than this many frames has left.
constexpr int kStaleFrames = 10;
// Camera stops stand this far in front of the play plane and are never wider than this.
constexpr float kCameraStopZ = -8.5f, kCameraStopWidth = 15;
// The gameplay camera finds its stops by looking this far forward from where it would stand.
constexpr float kCameraLook = 2.5f;
// The rescue of NPCs that the geometry hides from her runs this seldom.
constexpr int kRescueFrames = 600;

int FrameNow() { return static_cast<int>(zn::Time::FrameCount()); }

bool GateLoading() {
    const GateController* gate = LMapStatus::GateObjController.Get();
    return gate && !gate->IsAllLoadComplated;
}

// Not the opposite of GateLoading: without a gate controller both are false, so traps take bodies
// there while arenas do not check for their end.
bool GateReady() {
    const GateController* gate = LMapStatus::GateObjController.Get();
    return gate && gate->IsAllLoadComplated;
}

// Reuses a box that the object already has and turns it into a trigger, so its size is kept; only
// an object without one gets a new box.
void EnsureTriggerVolume(zn::Component& c) {
    auto* box = c.GetComponent<zn::BoxCollider>();
    if (!box) box = &c.Owner().AddComponent<zn::BoxCollider>();
    box->IsTrigger = true;
    c.Owner().SetLayer(kTriggerLayer);
}

bool IsGhost(const zn::SceneObject& obj) { return obj.Name().find("_Goust") != std::string::npos; }

using zn::ListHas;

}  // namespace

// ---- Trap ----

void TrapTrigger::OnFirstFrame() { EnsureTriggerVolume(*this); }

void TrapTrigger::Touch(const zn::Contact& contact) {
    if (LMapStatus::InGateChange || GateLoading() || LGame::IsStop) return;
    zn::SceneObject* body = contact.other.Get();
    if (!body || body->Tag() != Tag || body->Layer() != Layer || IsGhost(*body)) return;
    const int id = body->InstanceId();
    // A body already listed only has its frame stamp renewed, so its timers run on through the
    // repeated stay reports.
    for (auto& [key, record] : TriggerObjList) {
        if (key == id) {
            record.LastTriggerFrame = FrameNow();
            return;
        }
    }
    TrigerObj record;
    record.obj = contact.other;
    record.IntervalTime = 0;
    record.LastTriggerFrame = FrameNow();
    // Each body counts down its own copy, so one that enters later also waits the full start time.
    record.StartTime = StartTime;
    TriggerObjList.emplace_back(id, record);
}

void TrapTrigger::OnFrame() {
    if (LGame::IsStop || LMapStatus::InGateChange || TriggerObjList.empty()) return;
    const float dt = zn::Time::Delta();
    // A hit may end the trap, or its events may touch the list: walk by index and stop when it is gone.
    for (size_t i = 0; i < TriggerObjList.size() && !IsDestroyed(); ++i) {
        TrigerObj& record = TriggerObjList[i].second;
        // Held separately from the record, because the events of a hit may change the list and
        // leave the record's reference dangling.
        const zn::Ref<zn::SceneObject> body = record.obj;
        if (record.IsStarted) {
            record.IntervalTime += dt;
            if (record.IntervalTime >= IntervalTime) {
                // Reset before the hit, since the record must not be touched after it. The
                // overshoot is dropped: with an interval of 0.5 and frames of 0.2, the hit comes
                // at 0.6 and the count starts again from 0.
                record.IntervalTime = 0;
                TriggerEvent(body);
            }
        } else {
            record.StartTime -= dt;
            // A start time of 0 hits on the first running frame after the entry.
            if (record.StartTime <= 0) {
                record.IsStarted = true;
                TriggerEvent(body);
            }
        }
    }
    // With the last report on frame 100, a body is kept on frame 110 and dropped on 111; until
    // then it can still be hit. If it comes back later, it begins with the start time again.
    const int now = FrameNow();
    std::erase_if(TriggerObjList,
                  [now](const auto& entry) { return now - entry.second.LastTriggerFrame > kStaleFrames; });
}

void TrapTrigger::TriggerEvent(const zn::Ref<zn::SceneObject>& body) {
    if (IsDestroyed()) return;
    // The count is shared by all bodies: with 3 allowed and two bodies inside, the third hit ends
    // the trap, whichever body takes it.
    ++CurrentTrigerTimes;
    std::vector<std::shared_ptr<Model::Logic::EOtherGameEvent>> rows;
    const auto all = Model::Logic::LBase::ListAll<Model::Logic::EOtherGameEvent>();
    for (auto it = all.begin(); it != all.end(); ++it)
        if (it->OwnerID == EnvetGroupID) rows.push_back(it.Shared());
    Model::Logic::EventManager::ExcuteAllEvent(rows, OwnerRef(), std::vector<std::any>{body});
    if (CurrentTrigerTimes >= CanTrigerTimes) zn::SceneObject::Destroy(*this);
}

// ---- Obstacle ----

void ObstacleTrigger::OnFirstFrame() {
    // Children under OtherObjsRoot are hidden from the first frame until Trigger shows them, and
    // the reference kept here is how Trigger finds them.
    EnsureTriggerVolume(*this);
    if (zn::SceneObject* hidden = Owner().FindChild("OtherObjsRoot")) {
        OtherObjsRoot = zn::Ref<zn::SceneObject>(hidden);
        hidden->SetActive(false);
    }
}

void ObstacleTrigger::OnTriggerEnter(const zn::Contact& contact) {
    const zn::SceneObject* body = contact.other.Get();
    if (LGame::IsStop || NeedEventTrigger || IsTriggered || !body) return;
    if (body->CompareTag("Player") && !IsGhost(*body)) Trigger();
}

void ObstacleTrigger::Trigger() {
    // Set first, as it both stops OnTriggerEnter from closing the arena again and lets OnFrame
    // begin to look for its end.
    IsTriggered = true;
    zn::SceneObject& me = Owner();
    // The barriers are found by child order, not by name: child 0 is the left one and child 1 the
    // right one. A missing child counts as a side not in use.
    left = me.ChildCount() > 0 ? zn::Ref<zn::SceneObject>(&me.Child(0)) : zn::Ref<zn::SceneObject>();
    right = me.ChildCount() > 1 ? zn::Ref<zn::SceneObject>(&me.Child(1)) : zn::Ref<zn::SceneObject>();
    const bool useLeft = UseLeft && left, useRight = UseRight && right;

    for (zn::SceneObject* barrier : {useLeft ? left.Get() : nullptr, useRight ? right.Get() : nullptr}) {
        if (!barrier) continue;
        auto* box = barrier->GetComponent<zn::BoxCollider>();
        if (!box) box = &barrier->AddComponent<zn::BoxCollider>();
        box->SetEnabled(true);
        // A trigger box would let bodies through; the barrier has to be solid to bar the way and
        // to raise the contacts that ObstacleEffectCtr answers.
        box->IsTrigger = false;
        if (!barrier->GetComponent<ObstacleEffectCtr>()) barrier->AddComponent<ObstacleEffectCtr>();
        if (!barrier->GetComponent<PlayerStopCtr>()) barrier->AddComponent<PlayerStopCtr>();
    }
    if (useLeft && useRight)
        if (zn::Ref<CharCtr> player = Model::Logic::LPlayerStatus::GetCurrentPlayerCharCtr())
            player->ResetTimeShiftStaus();
    if (auto* own = GetComponent<zn::BoxCollider>()) own->SetEnabled(false);

    float width = kCameraStopWidth;
    if (useLeft && useRight) {
        // Barriers 10 apart give a half of 5 and a width of 10; barriers 20 apart give a half of
        // 10, which is capped to a width of 15. With one barrier the full 15 is used.
        const float half = std::abs(left->Position().x - right->Position().x) * 0.5f;
        width = half < kCameraStopWidth * 0.5f ? half * 2 : kCameraStopWidth;
    }
    // The stops stand in front of the play plane, where a camera up close looks into them. A camera that stands
    // farther back than its look reaches would never meet them: there they stand near the far end of its look,
    // beyond the gate's own stops in front of it, so that the arena's hold is the one it keeps.
    auto stopDepth = [](const zn::SceneObject* parent) {
        const zn::SceneObject* camera = Model::Logic::LWeather::GateCameraObj.Get();
        if (!camera) return kCameraStopZ;
        // Measured relative to the barrier's parent, because the result is used as a local
        // position under that same parent.
        const float cameraZ = camera->Position().z - (parent ? parent->Position().z : 0);
        // The limit is -8.5 - 2.5 = -11. A camera at -10 keeps the stop at -8.5, while one at -14
        // puts it at -14 + 2 = -12, still within its look.
        return cameraZ < kCameraStopZ - kCameraLook ? cameraZ + kCameraLook * 0.8f : kCameraStopZ;
    };
    auto makeStop = [width, &stopDepth](zn::SceneObject& barrier, const char* name, const char* tag) {
        zn::SceneObject& stop = zn::SceneObject::Create(name, barrier.Parent());
        stop.SetTag(tag);
        stop.SetLayer(0);
        auto& mesh = stop.AddComponent<zn::MeshRenderer>();
        // The stop works through its collider alone and is not drawn.
        mesh.SetEnabled(false);
        stop.AddComponent<zn::BoxCollider>();
        stop.SetLocalScale({width, 10, 0.1f});
        const zn::Vec3 at = barrier.LocalPosition();
        stop.SetLocalPosition({at.x, at.y, stopDepth(barrier.Parent())});
    };
    // Each stop is tagged for the side of the camera that it holds.
    if (useLeft) makeStop(*left, "cameraStopLeft", "CameraBlockXStopRight");
    if (useRight) makeStop(*right, "cameraStopRight", "CameraBlockXStopLeft");
    if (zn::SceneObject* hidden = OtherObjsRoot.Get()) hidden->SetActive(true);
}

void ObstacleTrigger::OnFrame() {
    // An arena that has not been closed is left alone even when it is empty; otherwise it would
    // vanish before the heroine reached it.
    if (LGame::IsStop || !GateReady() || !IsTriggered) return;
    bool anyLair = false;
    for (MonsterLairObj* lair : Owner().GetComponentsInChildren<MonsterLairObj>(false))
        if (lair) anyLair = true;
    std::vector<zn::SceneObject*> npcs;
    for (AIContorller* ai : Owner().GetComponentsInChildren<AIContorller>(true)) npcs.push_back(&ai->Owner());
    if (!anyLair && npcs.empty()) {
        // Removes the object, not just this component. The camera stops were made under the
        // barriers' parent, which is this same object.
        zn::SceneObject::Destroy(Owner());
        return;
    }
    CheckInOrOutObstacle(npcs);
}

void ObstacleTrigger::CheckInOrOutObstacle(const std::vector<zn::SceneObject*>& npcs) {
    // Uses the global frame count, not the time since closing: it runs on frames 600, 1200 and so
    // on, so the first check may come at once or up to 600 frames later. A multiple that falls in
    // a stop is skipped.
    if (FrameNow() % kRescueFrames != 0) return;
    const zn::Ref<zn::SceneObject> player = Model::Logic::LPlayerStatus::GetCurrentPlayer();
    CharCtr* ctr = player ? player->GetComponent<CharCtr>() : nullptr;
    if (!ctr) return;
    for (zn::SceneObject* npc : npcs)
        if (ctr->CheckObstacle(zn::Ref<zn::SceneObject>(npc), 1)) npc->SetPosition(player->Position());
}

// ---- Barrier effects ----

void ObstacleEffectCtr::OnFirstFrame() { Father = zn::Ref<zn::SceneObject>(Owner().Parent()); }

void ObstacleEffectCtr::OnFrame() {
    if (LGame::IsStop) return;
    if (const zn::SceneObject* father = Father.Get())
        if (const auto* obstacle = father->GetComponent<ObstacleTrigger>()) {
            // Copied every frame, so a name changed on the arena reaches the barrier. Before the
            // first copy the names are unset and ShowEffect shows nothing.
            LiftEffectName = obstacle->LeftEffectName;
            RightEffectName = obstacle->RightEffectName;
        }
    // Starts with the first contact and then runs on below 0; any value of 0 or less lets the next
    // entering contact show an effect.
    if (GoTime) time -= zn::Time::Delta();
}

void ObstacleEffectCtr::OnContactEnter(const zn::Contact& contact) {
    if (LGame::IsStop) return;
    GoTime = true;
    if (time > 0) return;
    ShowEffect(contact, true);
}

void ObstacleEffectCtr::OnContactStay(const zn::Contact& contact) {
    // Effects are made as children of the barrier, so while one is there a lasting contact adds no
    // other. An entering contact is held back by the timer instead.
    if (LGame::IsStop || Owner().ChildCount() > 0) return;
    ShowEffect(contact, false);
}

void ObstacleEffectCtr::ShowEffect(const zn::Contact& contact, bool enter) {
    // The side is told by the object's name; a barrier with any other name shows no effect.
    const bool isLeft = Owner().Name() == "ObstacleLift";
    if (!isLeft && Owner().Name() != "ObstacleRight") return;
    const std::optional<std::string>& name = isLeft ? LiftEffectName : RightEffectName;
    const char* which = isLeft ? "LiftEffect" : "RightEffect";
    const auto effect = name ? ZkrvResource::Load<zn::SceneObject>("Prefabs/Effects/" + *name) : nullptr;
    if (!effect) {
        if (LGame::ShowLogInfo) zn::Log::Info("Can not Instantiate {} in Prefabs/Effects/", which);
        return;
    }
    try {
        zn::SceneObject& shown = zn::SceneObject::Clone(*effect, &Owner(), false);
        shown.SetPosition(contact.point);
    } catch (const std::exception&) {
        if (LGame::ShowLogInfo) zn::Log::Info("Creat {} error", which);
        return;
    }
    // Reached only after the effect was made, so a failed attempt does not start the wait. Only an
    // entering contact on the left side sets it; the right side has no such pause.
    if (isLeft && enter) time = 0.4f;
}

// ---- NPC search volume ----

void ObstacleNpcSeach::See(const zn::Contact& contact, bool enter) {
    const zn::SceneObject* body = contact.other.Get();
    if (LGame::IsStop || !body) return;
    if (body->CompareTag("NPC")) {
        // Without this flag the two empty lists would match, 0 to 0, and the countdown would begin
        // before any NPC was seen.
        star = true;
        // Stay reports repeat for the same object, so the check keeps the list to one entry per
        // NPC; a duplicate would upset the comparison of sizes in OnFrame.
        if (!ListHas(npc, contact.other)) npc.push_back(contact.other);
    } else if (enter && body->CompareTag("DeadBody")) {
        if (!ListHas(npcbody, contact.other)) npcbody.push_back(contact.other);
    }
}

void ObstacleNpcSeach::OnTriggerEnter(const zn::Contact& contact) { See(contact, true); }

void ObstacleNpcSeach::OnContactEnter(const zn::Contact& contact) { See(contact, true); }

void ObstacleNpcSeach::OnFrame() {
    if (LGame::IsStop || !star) return;
    // Compares counts, not which body belongs to which NPC: three NPCs seen need three dead
    // bodies. The time is a running total that pauses while the counts differ.
    if (npc.size() == npcbody.size()) time += zn::Time::Delta();
    // The parent is the arena itself, so this volume has to be its direct child.
    if (time >= 2)
        if (zn::SceneObject* parent = Owner().Parent()) zn::SceneObject::Destroy(*parent);
}
