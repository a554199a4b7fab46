/*
 * Carries out scripted events that steer characters: forced motions, side changes, skills,
 * missiles, stops and the creation of new ones. The target is found by scene name, as the current
 * heroine, or as the event's sender, and the handler then changes its controller, state record or
 * AI component directly. Some events work in pairs on the same state, such as forcing and
 * cancelling a motion or stopping and releasing a character. Work that finishes later, like the
 * delayed move or a motion's callback, holds references and checks its target again before
 * touching it.
 */
#include "Model/Logic/events/EventProcessor.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/CampType.h"
#include "Model/Entity/MoveType.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/InstanceModel/CharInteractionType.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/events/EventVectors.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/skills/LCharSkillExecutor.h"
#include "characters/AutoAnimatorCtr.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharStatesParams.h"
#include "characters/PlayerController.h"
#include "combat/LGameObjectManager.h"
#include "engine/core/Check.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIContorller.h"
#include "skills/CharActionCallBacks.h"
#include "skills/CharSkillCtr.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"
#include "utility/ZkrvResource.h"
#include "world/GateController.h"

namespace Model::Logic {

namespace {

using Obj = zn::Ref<zn::SceneObject>;

constexpr int kCharacterLayer = 8;
// The role row whose name the shared launcher of scripted missiles carries.
constexpr int kSharedLauncherRole = 8;
// Used both to search for the launcher and to name a new one. The two must agree, or every launch
// that needs the launcher would add another to the scene.
constexpr const char* kSharedLauncher = "LaunchMissileShareChar";

void LogInfo(const std::string& message) {
    if (LGame::ShowLogInfo) zn::Log::Info("{}", message);
}

// Fails the event when there is no current heroine, so callers use the result without a null
// check. Handlers that must tolerate her absence ask LPlayerStatus themselves, as
// CancelAllHandControl does.
zn::SceneObject& Heroine() { return zn::Deref(LPlayerStatus::GetCurrentPlayer().Get(), "heroine"); }

CharCtr& ControllerOf(const zn::SceneObject& obj) {
    return zn::Deref(obj.GetComponent<CharCtr>(), "character controller");
}

// The reference does not keep the record alive, so use it at once and do not store it.
CharStatesParams& StateOf(const CharCtr& ctr) { return zn::Deref(ctr.GetCharStateParams().get(), "state record"); }

// Rows give such values by name. A name that ParseEnum does not know goes to zn::Fail instead of
// passing as the zero value that `value` starts with.
template <class E>
E ParseName(const std::string& name) {
    E value{};
    if (!zn::ParseEnum(name, value)) zn::Fail("\"{}\" names no value of its kind", name);
    return value;
}

// A scene object by name, or none after the log line `missing` plus the name.
zn::SceneObject* FindNamed(const std::string& name, const char* missing) {
    zn::SceneObject* obj = zn::Scene::Find(name);
    if (!obj) LogInfo(missing + name);
    return obj;
}

// Missiles raised by doors and triggers need a character to launch them: one shared, still stand-in.
Obj SharedLauncher() {
    // Searching first is what keeps the launcher shared: the first launch creates it and later
    // ones find it by name.
    if (zn::SceneObject* found = zn::Scene::Find(kSharedLauncher)) return Obj(found);
    zn::SceneObject& made = zn::SceneObject::Create(kSharedLauncher);
    made.SetLayer(kCharacterLayer);
    auto& ctr = made.AddComponent<CharCtr>();
    // The role name goes onto the controller before InitRoleData, which is handed only the object
    // and a number. Without the role row the name is left as it was and the setup goes on.
    if (const auto role = LBase::Get<Entity::ERole>(kSharedLauncherRole)) ctr.m_RoleName = role->RoleName;
    ctr.IsStatic = true;
    LPlayerStatus::InitRoleData(Obj(&made), 1);
    return Obj(&made);
}

}  // namespace

void EventProcessor::ChangeSide(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const std::string name = e.GetParamsValue<std::string>(0);
    // Only an NPC of the loaded gate can change sides; when GetGeteObj gives none, the event fails
    // here. A missing CharInstanceModel, in contrast, is only logged.
    zn::SceneObject& npc = zn::Deref(GetGeteObj(name, Entity::GateObjectType::NPC).Get(), "loaded NPC");
    const CharInstanceModel* holder = npc.GetComponent<CharInstanceModel>();
    if (!holder) {
        LogInfo("CharInstanceModel Can not find Obj " + name);
        return;
    }
    // The side comes as a number here and is cast without a range check, while CreateChar takes it
    // by name.
    const auto side = static_cast<Entity::CampType>(e.GetParamsValue<int>(1));
    // The side is held in two places, as the controller's initial side and in the live role
    // record. Both are written, since changing one alone would leave them in disagreement.
    zn::Deref(npc.GetComponent<AIContorller>(), "NPC controller").InitSideNum = side;
    zn::Deref(holder->RoleStatus.get(), "role record").SideNum = side;
}

void EventProcessor::ForcePlayMotion(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const std::string name = e.GetParamsValue<std::string>(0);
    zn::SceneObject* obj = FindNamed(name, "can not find obj ");
    if (!obj) return;
    CharCtr* ctr = obj->GetComponent<CharCtr>();
    if (!ctr) {
        LogInfo("can not find CharCtr ");
        return;
    }
    // The character is released from its other activities before the new motion starts: the AI is
    // told, the stand-by flag is cleared and the skill controller is told that its skill ends. A
    // character lacking the AI or the skill controller misses just that step.
    if (AIContorller* ai = obj->GetComponent<AIContorller>()) ai->SetForcePlayMotionState();
    StateOf(*ctr).TimeOutPlayStandBy = false;
    if (CharSkillCtr* skills = obj->GetComponent<CharSkillCtr>()) skills->OnSkillEnds(std::nullopt, false, false, true);
    // True unless the row says otherwise, which sends the character back to stand-by afterwards.
    // With false the callback still runs but does nothing.
    const bool standAfter = e.GetParamsValue<bool>(3, true);
    // The callback can run long after this handler has returned, when the character may be gone.
    // It therefore holds a reference that is checked again, and its own copy of the flag instead
    // of the event.
    const zn::Ref<CharCtr> ref(ctr);
    ctr->ForcePlayMotion(e.GetParamsValue<std::string>(1), e.GetParamsValue<float>(2), [ref, standAfter] {
        if (CharCtr* c = ref.Get(); c && standAfter) c->PlayStandBy();
    });
}

// The parameters are taken by value on purpose: the coroutine is still waiting when PlayerBack has
// returned, and references to that caller's locals would dangle.
zn::Routine EventProcessor::PlayerBackTo(zn::Ref<zn::SceneObject> obj, zn::Vec3 position, float lazyTime) {
    co_await zn::WaitSeconds(lazyTime);
    // The object is looked up again after the wait, as it may have been destroyed in the meantime.
    if (zn::SceneObject* o = obj.Get()) o->SetLocalPosition(position);
}

void EventProcessor::PlayerBack(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const zn::Vec3 position = EventVectors::Plain(e.GetParamsValue<std::string>(0));
    zn::SceneObject& heroine = Heroine();
    ControllerOf(heroine).StartRoutine(PlayerBackTo(Obj(&heroine), position, e.GetParamsValue<float>(1)));
}

void EventProcessor::LaunchMissile(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const zn::SceneObject* sender = e.Sender.Get();
    // A sender that is itself a character launches its own missile; a door, a trigger or an event
    // with no sender borrows the shared launcher. The sender is still passed on separately below,
    // so the two can differ.
    const Obj launcher = sender && sender->GetComponent<CharCtr>() ? e.Sender : SharedLauncher();
    auto info = std::make_shared<SkillEventAnalysisInfo>();
    // The fixed first entry moves the event's own parameters up by one: {"a", "b"} becomes
    // {"childnode", "a", "b"}.
    info->EventParams.push_back("childnode");
    info->EventParams.insert(info->EventParams.end(), e.Params.begin(), e.Params.end());
    LGameObjectManager::CreatObjectMultiple(launcher, e.Sender, info,
                                            zn::Ref<zn::Component>(launcher->GetComponent<CharCtr>()), {});
}

void EventProcessor::ChangePlayerMoveType(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const auto kind = ParseName<Entity::MoveType>(e.GetParamsValue<std::string>(0));
    // Walk switches walking on and every other valid name switches it off. An unknown name has
    // already failed the event above, before the heroine is touched.
    StateOf(ControllerOf(Heroine())).m_IsWalk = kind == Entity::MoveType::Walk;
}

void EventProcessor::CancelAllHandControl(const Event&) {
    // A heroine driven by an AIContorller is left to the loop below, which cancels its hand
    // control; only one without it is put into stand-by here. No heroine at all is accepted.
    if (const Obj heroine = LPlayerStatus::GetCurrentPlayer(); heroine && !heroine->GetComponent<AIContorller>())
        if (CharCtr* ctr = heroine->GetComponent<CharCtr>()) ctr->PlayStandBy();
    for (AIContorller* ai : zn::Scene::FindComponents<AIContorller>()) ai->CancelHandControl(true);
}

void EventProcessor::SkillEventTrigger(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const std::string clip = e.GetParamsValue<std::string>(0);
    // An empty clip ends the event before the sender is demanded, so such a row does no harm even
    // when the event has no sender.
    if (clip.empty()) return;
    zn::SceneObject& sender = zn::Deref(e.Sender.Get(), "sender");
    const CharCtr& ctr = ControllerOf(sender);
    if (sender.Name() == LPlayerStatus::CurrentPlayer) {
        // Her Q/E exchange skills run only while a skill is being broken off.
        const auto skill = LObjectIndex::GetSkillByClipName(clip);
        // A clip without a row in the index is not held back here.
        if (skill && skill->IsQEReplisome && StateOf(ctr).BreakSkillName.empty()) return;
    }
    // Applies to any sender that has an instance model, the heroine included. A clip still cooling
    // is dropped without a log line, not queued for later.
    if (const CharInstanceModel* holder = sender.GetComponent<CharInstanceModel>();
        holder && holder->IsCoolingTimeOfNoMotionTime(clip))
        return;
    // The frame is the first extra value of the event: 12 there gives frame 12, and an event
    // without extra values gives 1.
    const int frame = e.OtherPars.empty() ? 1 : e.GetOtherParamsValue<int>(0);
    LCharSkillExecutor::Executor(zn::Ref<CharActionCallBacks>(sender.GetComponent<CharActionCallBacks>()),
                                 ctr.m_RoleName, clip, 0, frame, 0);
}

void EventProcessor::PlayRobotBallAnimation(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const std::string name = e.GetParamsValue<std::string>(0);
    const std::shared_ptr<zn::SceneObject> source = ZkrvResource::Load("Prefabs/Other/Alpha/" + name);
    if (!source) {
        LogInfo("Find  Animation failed :" + name);
        return;
    }
    // The loaded resource serves as a template. Renaming, scaling and moving are done on the
    // clone, so the next event starts from an unchanged source.
    zn::SceneObject& shown = zn::SceneObject::Clone(*source);
    shown.SetName(name);
    shown.SetLocalScale(zn::Vec3(1));
    shown.SetPosition(source->Position());
    zn::SceneObject& heroine = Heroine();
    PlayerController& player = zn::Deref(heroine.GetComponent<PlayerController>(), "player controller");
    // When the ball exists, the animation takes its place: the ball is hidden and the clone moves
    // to where it was. Otherwise the clone keeps the position stored in the resource.
    if (zn::SceneObject* ball = player.robatBall.Get()) {
        ball->SetActive(false);
        shown.SetPosition(ball->Position());
    }
    if (auto* cues = shown.GetComponent<AutoAnimatorCtr>()) {
        // References are captured because the player may be gone when the animation completes. If
        // she is still there, ActiveRobotBall shows the ball again and is handed the clone it
        // replaces.
        const zn::Ref<PlayerController> owner(&player);
        const Obj made(&shown);
        cues->OnCompleated = [owner, made] {
            if (PlayerController* p = owner.Get()) p->ActiveRobotBall(true, made);
        };
    }
}

void EventProcessor::ShowRobot(const Event&) {
    // Same call as at the end of PlayRobotBallAnimation, but with no animation object to hand
    // over.
    zn::Deref(Heroine().GetComponent<PlayerController>(), "player controller").ActiveRobotBall(true, {});
}

void EventProcessor::CloseRobot(const Event&) {
    zn::Deref(Heroine().GetComponent<PlayerController>(), "player controller").ActiveRobotBall(false, {});
}

void EventProcessor::SetInteractionCooling(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    // Parsed before anything is set, so an unknown kind fails the event and leaves the cooling
    // times alone.
    const auto kind = ParseName<InstanceModel::CharInteractionType>(e.GetParamsValue<std::string>(1));
    LPlayerStatus::SetInteractionCooling(e.GetParamsValue<std::string>(0), kind, e.GetParamsValue<float>(2));
}

void EventProcessor::ClearSkillCoolingTime(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const auto record = LPlayerStatus::GetCurrentPlayerStatus();
    // Without a heroine, her record or her list of skills there is nothing to clear, and the event
    // ends quietly instead of failing.
    if (!LPlayerStatus::GetCurrentPlayer() || !record || !record->SkillCastList) return;
    const int skillID = e.GetParamsValue<int>(0);
    // Stops at the first entry with the ID, so a second entry of the same skill would keep its
    // time. Empty entries are passed over, and an ID that is not in the list changes nothing.
    for (const auto& cast : *record->SkillCastList)
        if (cast && cast->SkillID == skillID) {
            cast->CurrentCoolingTime = 0;
            return;
        }
}

void EventProcessor::CreateChar(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const std::string name = e.GetParamsValue<std::string>(0);
    const std::string role = e.GetParamsValue<std::string>(1);
    // The side, position and rotation are read before the character is made, so a wrong side name
    // fails the event without leaving a half-prepared character in the scene.
    const auto side = ParseName<Entity::CampType>(e.GetParamsValue<std::string>(3));
    const zn::Vec3 position = EventVectors::Typed(e.GetParamsValue<std::string>(4));
    const zn::Vec3 rotation = EventVectors::Typed(e.GetParamsValue<std::string>(5));
    // The gate may be missing. The character is then still created and set up, but it is neither
    // entered in a gate's list nor attached to a gate's root.
    GateController* gate = LMapStatus::GateObjController.Get();
    const auto& archive = zn::Deref(DAL::StatusManager::Instance().GStatus.get(), "archive");
    const Obj made = LMapStatus::CreateChar(gate, role, name, archive.DifficultyLevel, "StandBy");
    if (!made) {
        LogInfo("创建角色失败！角色名：" + role);
        return;
    }
    made->SetName(name);
    if (gate) {
        // The newest of that name is the one the gate's events reach; an older one stays in the scene.
        auto& list = gate->allObjList;
        const auto entry = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.first == name; });
        if (entry != list.end())
            entry->second = made;
        else
            list.emplace_back(name, made);
    }
    made->SetPosition(position);
    made->SetEuler(rotation);
    made->SetLocalScale(zn::Vec3(1));
    made->SetTag("NPC");
    if (gate) made->SetParent(&gate->Owner().Root());
    // The created object may already bring its controller; another is added only when it does not,
    // so the settings below always have exactly one to land on.
    AIContorller* ai = made->GetComponent<AIContorller>();
    if (!ai) ai = &made->AddComponent<AIContorller>();
    ai->SetEnabled(true);
    ai->AppointModel = e.GetParamsValue<std::string>(2);
    ai->SaveStatus = false;
    ai->InitSideNum = side;
    // The row's flag is the reverse of the field: true switches ShowBossBloodVolume off, and a row
    // that leaves it out switches it on.
    ai->ShowBossBloodVolume = !e.GetParamsValue<bool>(6, false);
}

// Takes back only the AI state set by ForcePlayMotion; the character's stand-by flag and the
// motion's callback are not touched here. An object without an AIContorller is skipped without a
// log line.
void EventProcessor::CancelForcePlayMotion(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    if (zn::SceneObject* obj = FindNamed(e.GetParamsValue<std::string>(0), "can not find obj "))
        if (AIContorller* ai = obj->GetComponent<AIContorller>()) ai->CancelForcePlayMotionState();
}

void EventProcessor::ChangeNPCActionModel(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    zn::SceneObject* obj = FindNamed(e.GetParamsValue<std::string>(0), "没找到对象");
    if (!obj) return;
    AIContorller& ai = zn::Deref(obj->GetComponent<AIContorller>(), "NPC controller");
    // The model has to be stored first, because ChangeActionModel is not given the name.
    ai.AppointModel = e.GetParamsValue<std::string>(1);
    ai.ChangeActionModel(false);
}

void EventProcessor::CharStop(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    zn::SceneObject* obj = FindNamed(e.GetParamsValue<std::string>(0), "未找到对象");
    if (!obj) return;
    // One handler both stops and releases. Stopping switches the AI off, clears the velocity and
    // freezes the animator at speed 0. Releasing sets the speed to 1, whatever it was before, and
    // does not bring the old velocity back.
    const bool stop = e.GetParamsValue<bool>(1);
    zn::Deref(obj->GetComponent<AIContorller>(), "NPC controller").DisableAI = stop;
    CharCtr& ctr = ControllerOf(*obj);
    if (stop) ctr.SetVelocity(zn::Vec3(0));
    if (zn::Animator* ani = ctr.ani.Get()) ani->Speed = stop ? 0.f : 1.f;
}

void EventProcessor::EnablePlayerController(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    zn::Deref(Heroine().GetComponent<PlayerController>(), "player controller").SetEnabled(e.GetParamsValue<bool>(0));
}

void EventProcessor::ChangePlayerForword(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    ControllerOf(Heroine()).SetCharForword(e.GetParamsValue<bool>(0), true, false, true);
}

void EventProcessor::ExcuteOneOtherSkill(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const std::string name = e.GetParamsValue<std::string>(0);
    Obj character;
    // With an empty name the character is taken from the event's first extra value, so code that
    // raises the event can pass an object directly. The check below covers both ways, and its log
    // line then ends without a name.
    if (name.empty())
        character = e.GetOtherParamsValue<Obj>(0);
    else
        character = Obj(zn::Scene::Find(name));
    if (!character) {
        LogInfo("未找到对象" + name);
        return;
    }
    SkillEventsAct::ExcuteOneOtherSkill(character, e.GetParamsValue<int>(1), e.GetParamsValue<float>(2));
}

// The event is not read, so rows need no parameters, but a current heroine with a CharCtr is
// required.
void EventProcessor::ResetPlayerStatus(const Event&) { ControllerOf(Heroine()).ResetGameStatusGameEnd(); }

}  // namespace Model::Logic
