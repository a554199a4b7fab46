// The triggers that tell the story where the heroine goes: tips, stories, dramas, plots, greetings and the
// dialogue-box volumes.
#include <algorithm>
#include <string_view>
#include <vector>

#include "Model/Entity/CampType.h"
#include "Model/Entity/EventRecords.h"
#include "Model/Entity/GateModelType.h"
#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Entity/MoveType.h"
#include "Model/Entity/StoryRecords.h"
#include "Model/Entity/TaskExcuteType.h"
#include "Model/Entity/TipsShowType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/events/ConditionsManager.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/input/InputManager.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/player/LPlayerTaskStatus.h"
#include "Model/Logic/player/TaskContext.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/PlayerController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Scene.h"
#include "npc/AIContorller.h"
#include "presentation/CameraHelpers.h"
#include "presentation/Sound.h"
#include "skills/CharSkillCtr.h"
#include "ui/AppUI.h"
#include "ui/pages/PropInfoBoxWindow.h"
#include "ui/pages/SpeakBoxWindow.h"
#include "ui/pages/TipsBoxWindow.h"
#include "world/GateController.h"
#include "world/LevelTriggers.h"
#include "world/ObjStatus.h"
#include "world/StoryObj.h"

using Model::Entity::CampType;
using Model::Entity::GateModelType;
using Model::Logic::LGame;
using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

namespace {

constexpr int kTriggerLayer = 21;
// A tips trigger rests while the gate camera is farther than this.
constexpr float kTipsCameraRange = 20;
// The glow's step per frame, the level past which it turns down, and its rest after three pulses.
constexpr float kShineStep = 0.015f, kShinePeak = 0.3f, kShineRest = 7;
constexpr int kShinePulses = 3;

// True for an object tagged Player whose name has no "_Goust" anywhere in it; null counts as no
// player. The enter and exit handlers below use it as their filter, so a tagged copy with that
// mark in its name sets nothing off.
bool IsPlayerBody(const zn::SceneObject* obj) {
    return obj && obj->CompareTag("Player") && obj->Name().find("_Goust") == std::string::npos;
}

// A character without state parameters counts as not on the ground, so callers that wait for a
// landing keep waiting for it. A float value of 0.5 still counts as ground here, while 1 does not.
bool OnGround(const CharCtr& ctr) {
    const auto& s = ctr.m_CharStatesParams;
    return s && s->m_JumpTimes <= 0 && s->m_FloatPara < 1;
}

// Reuses a box collider already on the object and adds one only when there is none. The layer is
// set on the whole owner object, so it holds for its other components too.
void EnsureTriggerVolume(zn::Component& c) {
    auto* box = c.GetComponent<zn::BoxCollider>();
    if (!box) box = &c.Owner().AddComponent<zn::BoxCollider>();
    box->IsTrigger = true;
    c.Owner().SetLayer(kTriggerLayer);
}

std::vector<std::shared_ptr<Model::Entity::EGameCondition>> AsConditions(
    const std::vector<std::shared_ptr<Model::Entity::EGateGameCondition>>& rows) {
    // The shared pointers are copied into a vector of the base type; the condition records
    // themselves are shared, not cloned.
    return {rows.begin(), rows.end()};
}

bool GateConditionsHold(GateModelType type, int owner, const zn::Ref<zn::SceneObject>& sender) {
    const auto& rows = Model::Logic::LObjectIndex::ListGateGameConditionByTypeAndOwnerID(type, owner);
    return Model::Logic::ConditionsManager::AllConditionsAgreedEx(AsConditions({rows.begin(), rows.end()}), sender);
}

// The side of a character's role record; none for an object without one.
std::optional<CampType> SideOf(const CharInstanceModel* model) {
    // No model and no role record both give an empty side, which SidesAgree takes as agreement.
    if (!model || !model->RoleStatus) return std::nullopt;
    return model->RoleStatus->SideNum;
}

// Both sides known and taking a stand: they must be equal.
bool SidesAgree(std::optional<CampType> a, std::optional<CampType> b) {
    // An unknown or neutral side on either end lets the trigger work, so one placed on an object
    // without a role answers to whoever is near. Only two known, differing stands refuse.
    if (!a || !b || *a == CampType::NonStandPoint || *b == CampType::NonStandPoint) return true;
    return *a == *b;
}

void SwitchBlur(bool on) {
    zn::SceneObject* camera = Model::Logic::LWeather::GateCameraObj.Get();
    if (!camera) return;
    if (auto* blur = camera->GetComponent<RadialBlurEffect>()) blur->SetEnabled(on);
}

bool ItemInfoShowing() {
    // The window may exist while hidden, so its place in the active hierarchy decides and not the
    // pointer alone.
    const auto* box = AppUI::PropInfoBoxWindow();
    return box && box->Owner().ActiveInHierarchy();
}

}  // namespace

// ---- Tips ----

void TipsTrigger::OnFirstFrame() {
    charCtr = GetRef<CharCtr>();
    // An ID of 0 means that no tip is set. For another ID a failed lookup is not final: OnFrame
    // tries again until the record is found.
    if (m_TipsID == 0) return;
    tipsEntity = Model::Logic::LBase::Get<Model::Entity::ETips>(m_TipsID);
    if (!tipsEntity && LGame::ShowLogInfo) zn::Log::Info("Tips ID={} 数据对象未知道{}", m_TipsID, Owner().Name());
}

void TipsTrigger::OnDisable() {
    // Destruction closes the tip itself; a timed call would not outlive the component.
    if (!IsDestroyed()) CallLater("CloseTips", 0.16f, [this] { CloseTips(); });
}

// The glow sits on other scene objects found by name, which can outlive this trigger, so they must
// be darkened here.
void TipsTrigger::OnDestroy() { CloseTips(); }

bool TipsTrigger::CampAllows() const {
    const zn::Ref<CharCtr> player = LPlayerStatus::GetCurrentPlayerCharCtr();
    if (!player || !charCtr) return true;
    return SidesAgree(SideOf(player->model.Get()), SideOf(charCtr->model.Get()));
}

void TipsTrigger::OnFrame() {
    const float dt = zn::Time::Delta();
    // The pause between two key presses runs down before the early returns, so it goes on during
    // stories and open windows. The wait before reopening, further down, only counts on frames
    // that get past those checks.
    EventExcutedIntervalTime = std::max(0.f, EventExcutedIntervalTime - dt);
    if (const GateController* gate = LMapStatus::GateObjController.Get(); gate && !gate->IsSelfLoadComplated) return;
    // CloseTips runs on each story frame and refills the reopening wait, so a tip with
    // ScopeIsRepeat waits its full interval once the story is over.
    if (LGame::InStory) {
        CloseTips();
        return;
    }
    // This returns without closing: a tip that is showing stays up, and its remaining time stands
    // still because CloseCheck is not reached.
    if (LGame::IsStop || LGame::IsPaused || LGame::IsUIOpen) return;
    const zn::SceneObject* camera = Model::Logic::LWeather::GateCameraObj.Get();
    if (!camera || glm::distance(camera->Position(), Owner().Position()) > kTipsCameraRange) return;
    CurrentIntervalTime -= dt;
    if (!tipsEntity) {
        if (m_TipsID == 0) return;
        tipsEntity = Model::Logic::LBase::Get<Model::Entity::ETips>(m_TipsID);
        if (!tipsEntity) return;
    }
    if (!LPlayerStatus::GetCurrentPlayer()) return;
    // The order matters. A tip opened on this frame can take a key press on the same frame, and
    // one just closed by distance or time can not. KeyDown comes last because it may destroy this
    // component.
    OpenCheck();
    CloseCheck();
    if (m_IsShowTips && tipsEntity && !tipsEntity->SpriteName.empty()) ObjBodyShine();
    KeyDown();
}

void TipsTrigger::OpenCheck() {
    if (m_IsShowTips || !tipsEntity) return;
    const zn::Ref<CharCtr> player = LPlayerStatus::GetCurrentPlayerCharCtr();
    if (!player || LGame::InDrama) return;
    // The wait binds only tips with ScopeIsRepeat; for the others the interval is not consulted at
    // all.
    if (tipsEntity->ScopeIsRepeat && CurrentIntervalTime > 0) return;
    if (!CampAllows()) return;
    if (LGame::IsUIOpen || ItemInfoShowing()) return;
    // Opening needs a distance strictly below the range and closing one strictly above it.
    // Standing exactly on the edge changes nothing, so the tip does not flicker there. A range of
    // 0 never opens.
    if (!(glm::distance(player->Owner().Position(), Owner().Position()) < m_DetectionDistance)) return;
    if (Model::Logic::ConditionsManager::AllConditionsAgreedEx(AsConditions(tipsEntity->Conditions()), OwnerRef()))
        OpenTips();
}

void TipsTrigger::OpenTips() {
    if (!tipsEntity) return;
    m_IsSoundOpen = false;
    m_IsShowTips = true;
    // Cleared at each opening, so every showing of the tip can take one key press.
    m_IsEventExcuted = false;
    CurrentLastTime = tipsEntity->GetShowTime();
    // Only the Tips type with some content fills the box. Other tips still count as shown, with
    // their glow, their time limit and their key press, but without a box from here.
    if (!tipsEntity->Content.empty() && tipsEntity->ShowType == Model::Entity::TipsShowType::Tips) {
        if (auto* box = AppUI::TipsBoxWindow()) {
            const std::string text = Model::Logic::LLanguageInfo::GetValue(tipsEntity->Content).value_or("");
            box->Show(&Owner(), tipsEntity->TipsType, text, zn::Color(1, 1, 1, 1), std::nullopt, "");
        }
    }
    if (!tipsEntity->Sound.empty()) m_IsSoundOpen = true;
}

void TipsTrigger::CloseCheck() {
    // The counter also runs while no tip is up; OpenTips sets it afresh, so what is left in it
    // does not matter.
    CurrentLastTime -= zn::Time::Delta();
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    if (!m_IsShowTips || !player || !tipsEntity) return;
    // Walking out of range closes a tip of either kind, while the run-out time counts only for
    // tips that close by time.
    const bool far = glm::distance(player->Position(), Owner().Position()) > m_DetectionDistance;
    if (far || (CurrentLastTime <= 0 && tipsEntity->ClosesByTime())) CloseTips();
}

void TipsTrigger::CloseTips() {
    // This is also called when nothing is showing, so the flag is cleared before the test for a
    // record and the rest must bear being repeated.
    m_IsShowTips = false;
    if (!tipsEntity) return;
    CurrentIntervalTime = tipsEntity->ScopeIsRepeat ? tipsEntity->IntervalTime : 0;
    ObjBodyDeShine();
    if (auto* box = AppUI::TipsBoxWindow()) box->Hide(&Owner());
    if (auto* source = GetComponent<zn::AudioSource>()) source->volume = 0.5f;
}

namespace {

// The glowing parts: the named objects in order, up to the first name that names nothing.
std::vector<zn::SceneObject*> GlowObjects(const Model::Entity::ETips& tips) {
    std::vector<zn::SceneObject*> out;
    for (const std::string& name : tips.GetSpriteNames()) {
        // An empty name is passed over but an unknown one ends the list. With A, an empty name, B,
        // a name not in the scene and C, the result is A and B, and C stays dark.
        if (name.empty()) continue;
        zn::SceneObject* obj = zn::Scene::Find(name);
        if (!obj) break;
        out.push_back(obj);
    }
    return out;
}

// The lit materials are the ones that glow.
void SetGlow(zn::SceneObject& obj, bool enabledOnly, zn::Color c) {
    for (zn::MeshRenderer* r : obj.GetComponentsInChildren<zn::MeshRenderer>(false)) {
        // Shining skips renderers that are switched off. Darkening takes them as well, or one
        // switched off in mid-pulse would still glow when it came back on.
        if (enabledOnly && !r->Enabled()) continue;
        for (const auto& m : r->materials)
            if (m && m->Shader() == zn::ShaderKind::Lit) m->SetColor("_EmissionColor", c);
    }
}

}  // namespace

void TipsTrigger::ObjBodyShine() {
    ShineIntervalTime -= zn::Time::Delta();
    if (ShineIntervalTime > 0 || !tipsEntity) return;
    if (CurrentColor > kShinePeak) {
        // Marks that the peak was reached. Without it the very first frame, which also starts from
        // level 0, would count as a finished pulse.
        IsOneLoop = true;
        CurrentIsUp = false;
    }
    float step;
    if (CurrentColor <= 0) {
        CurrentIsUp = true;
        if (IsOneLoop) {
            IsOneLoop = false;
            // On the third return to the bottom the rest is set and the count starts over. The
            // step below is still added on that frame, so the parts rest at a faint glow of about
            // one step, not fully dark.
            if (++ShineIntervalCount >= kShinePulses) {
                ShineIntervalTime = kShineRest;
                ShineIntervalCount = 0;
            }
        }
        step = kShineStep;
    } else {
        step = CurrentIsUp ? kShineStep : -kShineStep;
    }
    CurrentColor += step;
    const zn::Color glow(CurrentColor, CurrentColor, CurrentColor, 1);
    for (zn::SceneObject* obj : GlowObjects(*tipsEntity)) SetGlow(*obj, true, glow);
}

// The level goes back to 0, while the pulse count and any rest still running carry over to the
// next showing.
void TipsTrigger::ObjBodyDeShine() {
    if (!tipsEntity || tipsEntity->SpriteName.empty()) return;
    CurrentColor = 0;
    for (zn::SceneObject* obj : GlowObjects(*tipsEntity)) SetGlow(*obj, false, zn::Color(0, 0, 0, 1));
}

void TipsTrigger::KeyDown() {
    if (IsDestroyed() || LGame::IsUIOpen || ItemInfoShowing()) return;
    if (!Model::Logic::InputManager::HaveInput(Model::Entity::InputCode::GameInteraction,
                                               Model::Entity::KeyPressType::Up, true))
        return;
    if (m_IsEventExcuted || !m_IsShowTips) return;
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    const CharCtr* ctr = player ? player->GetComponent<CharCtr>() : nullptr;
    if (!ctr) return;
    if (const zn::Animator* ani = ctr->ani.Get(); ani && ani->GetCurrentStateInfo().nameHash == ASNH::Warp_in) return;
    // Stricter than OnGround: any float value above 0 refuses the press, so 0.5 passes there and
    // fails here.
    if (LGame::InDrama || (ctr->m_CharStatesParams && ctr->m_CharStatesParams->m_FloatPara > 0)) return;
    if (EventExcutedIntervalTime > 0) return;

    // A tip without ScopeIsRepeat may reopen on the very next frame, which clears the executed
    // flag. This half second is then what keeps quick presses from running the events again.
    EventExcutedIntervalTime = 0.5f;
    CloseTips();
    m_IsEventExcuted = true;
    LGame::CurrentTipsObj = OwnerRef();
    LGame::CurrentTargetObj = player;
    // Held in a local so that the IsRepeat test after the events reads the same record, whatever
    // the events do to the member.
    const auto tips = tipsEntity;
    // The conditions are asked again because they may have changed since the tip opened. If they
    // now refuse, only the events are left out; the task sweep and the check of conditional
    // objects below still run.
    if (tips && Model::Logic::ConditionsManager::AllConditionsAgreedEx(AsConditions(tips->Conditions()), OwnerRef()))
        Model::Logic::EventManager::ExcuteAllEvent(tips->Events(), OwnerRef(), {player});

    Model::Logic::TaskContext context;
    context.SetParamsValue("TipsHappened", m_TipsID);
    Model::Logic::LPlayerTaskStatus::TaskExcuteSweep(context, Model::Entity::TaskExcuteType::TipsHappened);
    if (GateController* gate = LMapStatus::GateObjController.Get())
        LMapStatus::ActiveReachesConditionalObj(gate, gate->allObjList);
    // Only the component goes, not its object. OnDestroy then calls CloseTips once more.
    if (tips && !tips->IsRepeat) zn::SceneObject::Destroy(*this);
}

// ---- Story ----

void StoryTrigger::OnFirstFrame() { EnsureTriggerVolume(*this); }

// Starts the sequence that OnFrame carries on through m_IsTriggered: 0 is ready, 1 waits for the
// landing, 2 for the camera to come to rest, 3 decides on the story, and 4 idles until the trigger
// is cleared. Bodies entering in any state but 0 are ignored.
void StoryTrigger::OnTriggerEnter(const zn::Contact& contact) {
    const zn::SceneObject* body = contact.other.Get();
    if (LGame::IsStop || LGame::InStory || !IsPlayerBody(body)) return;
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    if (!player || m_IsTriggered != 0) return;
    m_IsTriggered = 1;
    if (auto* control = player->GetComponent<PlayerController>()) control->SetEnabled(false);
    if (auto* ctr = player->GetComponent<CharCtr>()) {
        if (CharSkillCtr* skills = ctr->skillCtr.Get()) skills->OnSkillEnds(std::nullopt, false, false, true);
        if (ctr->m_CharStatesParams) ctr->m_CharStatesParams->SetMoving(Model::Entity::MoveType::None);
        ctr->SetVelocity(zn::Vec3(0));
        ctr->ResetTimeShiftStaus();
    }
    // The camera test in state 2 compares with this, so a camera away from the origin needs at
    // least two frames there before it counts as still.
    PreCameraPosition = zn::Vec3(0);
}

// Called on every frame of states 1 to 3, so a controller that something else switches on
// meanwhile is off again by the trigger's next running frame.
void StoryTrigger::HoldPlayer(PlayerController* control) {
    if (control) control->SetEnabled(false);
}

void StoryTrigger::OnFrame() {
    const GateController* gate = LMapStatus::GateObjController.Get();
    if (LGame::IsStop || !gate || !gate->IsAllLoadComplated) return;
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    PlayerController* control = player ? player->GetComponent<PlayerController>() : nullptr;
    CharCtr* ctr = player ? player->GetComponent<CharCtr>() : nullptr;
    switch (m_IsTriggered) {
        case 1:
            HoldPlayer(control);
            if (!ctr) break;
            if (OnGround(*ctr)) {
                m_IsTriggered = 2;
                break;
            }
            // The short disable and the end of forced movement happen once per landing. The fall
            // speed below is set on each frame, with no sideways part, so she comes straight down.
            if (!IsAddedPower) {
                IsAddedPower = true;
                if (ctr->m_CharStatesParams) {
                    ctr->m_CharStatesParams->m_IsDisable = true;
                    ctr->m_CharStatesParams->m_DisableLastTime = 0.2f;
                }
                ctr->CancelForceMove(true, true);
                ctr->SetVelocity(zn::Vec3(0));
            }
            ctr->SetVelocity(zn::Vec3(0, -9, 0));
            break;
        case 2: {
            HoldPlayer(control);
            const zn::SceneObject* camera = Model::Logic::LWeather::GateCameraObj.Get();
            const zn::Vec3 now = camera ? camera->Position() : PreCameraPosition;
            // The limit is per frame: a camera that moved 0.3 since the last one is still
            // travelling, one that moved 0.02 is at rest. Without a camera the position equals the
            // stored one, and the state moves on at once.
            if (glm::distance(now, PreCameraPosition) > 0.05f)
                PreCameraPosition = now;
            else
                m_IsTriggered = 3;
            break;
        }
        case 3:
            HoldPlayer(control);
            IsAddedPower = false;
            m_IsTriggered = 4;
            // A second after the story began (or was refused) the trigger may take her again.
            Invoke("ClearTriggered", 1);
            // The conditions are tested only now, after landing and camera rest, so what counts is
            // the state at this moment and not the one at entry.
            if (GateConditionsHold(GateModelType::Story, m_StoryID, OwnerRef())) {
                zn::SceneObject& story = zn::SceneObject::Create("StoryObj");
                story.AddComponent<StoryObj>().SetStory(m_StoryID);
                // From here the story's own pause holds her, and its end gives her back. A pause takes only the
                // controllers that are on, so hers is handed over to it, not left off where no one would turn it on.
                // Under another pause she goes back with that pause's end, and the story then takes her.
                if (control && !LGame::IsPaused) {
                    control->SetEnabled(true);
                    LGame::Pause(zn::Ref<zn::SceneObject>(&story), true, false);
                } else if (control) {
                    LGame::GiveControlBack(*control);
                }
                // Only stories that began are counted; a refusal costs nothing. A limit of 1 ends
                // the trigger with its first story, and so does 0, because the count is raised
                // before it is compared.
                if (++m_CurrentTriggerTimes >= m_CanTriggerTimes) {
                    if (auto* status = GetComponent<ObjStatus>()) status->Die();
                    zn::SceneObject::Destroy(*this);
                }
            } else if (control && (LGame::IsPaused || !LGame::InStory)) {
                // No story of this trigger holds her, so nothing else would give the control back: now, or at the
                // end of the pause that holds the game.
                LGame::GiveControlBack(*control);
            }
            break;
        default:
            break;
    }
}

// ---- Drama ----

void DramaTrigger::OnFrame() {
    if (!LGame::IsStop) TaskDramaTrigger();
}

void DramaTrigger::ReleaseControl(PlayerController* control) {
    // The flag makes the handover happen once per hold, and leaves alone a controller that this
    // trigger did not take. It is cleared even when the controller is gone.
    if (!m_HoldsControl) return;
    m_HoldsControl = false;
    if (control) LGame::GiveControlBack(*control);
}

// Works by distance on each frame, without a collider. In range she is first brought to the
// ground, then the drama is tried once; she must leave the range before it is tried again.
void DramaTrigger::TaskDramaTrigger() {
    zn::SceneObject* player = zn::Scene::FindWithTag("Player");
    if (!player) return;
    auto* control = player->GetComponent<PlayerController>();
    const zn::Ref<zn::SceneObject> playerRef(player);
    // A trigger that stops watching her lets go of her first.
    if (zn::Scene::Find("PlotRoot(Clone)") ||
        !SidesAgree(SideOf(CharCtr::GetCharInstanceModel(playerRef)), SideOf(GetComponent<CharInstanceModel>()))) {
        // m_IsTaskTrigger is left as it is, so a plot that opens and closes while she stands here
        // does not start the drama a second time.
        ReleaseControl(control);
        return;
    }
    CharCtr* ctr = player->GetComponent<CharCtr>();
    if (!(glm::distance(player->Position(), Owner().Position()) < m_DetectionDistance)) {
        // This happens on each frame out of range, not just on leaving, so this trigger also turns
        // off a blur that something else put on the gate camera.
        SwitchBlur(false);
        m_IsTaskTrigger = false;
        // She left while this trigger held her in the air: she gets the control back once.
        ReleaseControl(control);
        return;
    }
    // A player without a CharCtr counts as landed, since there is nothing to bring down.
    if (!ctr || OnGround(*ctr)) {
        if (control && !LGame::IsPaused) control->SetEnabled(true);
        ReleaseControl(control);
        if (!m_IsTaskTrigger) {
            // Set before the attempt, so a drama refused by its conditions is not asked for again
            // on every frame she stays.
            m_IsTaskTrigger = true;
            ExcuteTask();
        }
        return;
    }
    if (control) control->SetEnabled(false);
    m_HoldsControl = true;
    if (ctr->m_CharStatesParams) {
        ctr->m_CharStatesParams->SetMoving(Model::Entity::MoveType::None);
        ctr->m_CharStatesParams->m_IsDisable = true;
        // Renewed on each frame in the air, so the disable runs out within a tenth of a second of
        // the last one.
        ctr->m_CharStatesParams->m_DisableLastTime = 0.1f;
    }
    ctr->CancelForceMove(true, true);
    ctr->SetVelocity(zn::Vec3(0));
    ctr->SetVelocity(zn::Vec3(0, -50, 0));
}

void DramaTrigger::OnDestroy() {
    // If the trigger goes away while she is still falling, no later frame would return the
    // control, so it is given back here.
    if (!m_HoldsControl) return;
    zn::SceneObject* player = zn::Scene::FindWithTag("Player");
    ReleaseControl(player ? player->GetComponent<PlayerController>() : nullptr);
}

void DramaTrigger::ExcuteTask() {
    const auto drama = Model::Logic::LBase::Get<Model::Entity::EDrama>(m_DramaID);
    // An unknown drama ID and a drama already running both end here without effect.
    if (!drama || LGame::InDrama) return;
    if (!Model::Logic::ConditionsManager::AllConditionsAgreedEx(AsConditions(drama->Conditions()), OwnerRef())) return;
    AppUI* root = AppUI::Instance.Get();
    if (SpeakBoxWindow* box = root ? root->GetWindow<SpeakBoxWindow>() : nullptr) box->Show(drama);
}

// ---- Plot ----

void PlotTrigger::OnTriggerEnter(const zn::Contact& contact) {
    if (LGame::IsStop || !IsPlayerBody(contact.other.Get())) return;
    // Removes the whole object with all its components, not just this trigger.
    zn::SceneObject::Destroy(Owner());
}

void PlotTrigger::OnTriggerExit(const zn::Contact& contact) {
    if (IsPlayerBody(contact.other.Get())) SwitchBlur(false);
}

// Halts the player and the NPCs, and keeps references to both in the members. Her TimeOut flag is
// set before the controller is looked for, so without a controller she is flagged but the NPCs are
// left running.
void PlotTrigger::Timeout(const zn::Ref<zn::SceneObject>& playerObj) {
    if (!playerObj) return;
    player = playerObj;
    if (auto* ctr = playerObj->GetComponent<CharCtr>(); ctr && ctr->m_CharStatesParams)
        ctr->m_CharStatesParams->TimeOut = true;
    auto* control = playerObj->GetComponent<PlayerController>();
    if (!control) return;
    pc = zn::Ref<PlayerController>(control);
    control->SetEnabled(false);
    npcs.clear();
    for (zn::SceneObject* obj : zn::Scene::FindAllWithTag("NPC")) {
        // NPCs with "Caster" in the name keep acting and are not listed. The others are listed
        // even if they have no AI or CharCtr to stop.
        if (obj->Name().find("Caster") != std::string::npos) continue;
        npcs.emplace_back(obj);
        if (auto* ai = obj->GetComponent<AIContorller>()) ai->SetEnabled(false);
        if (auto* ctr = obj->GetComponent<CharCtr>(); ctr && ctr->m_CharStatesParams)
            ctr->m_CharStatesParams->TimeOut = true;
    }
}

// ---- Greeting ----

void GreetingTrigger::OnFirstFrame() {
    // Taken once and not looked up again; while this reference is empty, OnFrame does nothing.
    player = LPlayerStatus::GetCurrentPlayer();
    if (GreetingID == 0) return;
    const auto& rows = Model::Logic::LObjectIndex::ListGreetingByOwnerID(GreetingID);
    greetingList.assign(rows.begin(), rows.end());
}

void GreetingTrigger::OnFrame() {
    if (LGame::IsStop || !player) return;
    if (waitTime > 0) {
        waitTime = std::max(-1.f, waitTime - zn::Time::Delta());
        // The greeting object goes when the time is up, but isGreeting stays set, so she is not
        // greeted again until she has moved away sideways.
        if (waitTime <= 0) FinishGreeting();
    }
    CheckTriggerDistance();
}

void GreetingTrigger::CheckTriggerDistance() {
    const zn::Vec3 p = player->Position(), me = Owner().Position();
    if (!(std::abs(p.x - me.x) < TriggerDistanceX)) {
        // Must come before the flag is cleared, because FinishGreeting does nothing once
        // isGreeting is false.
        FinishGreeting();
        isGreeting = false;
        return;
    }
    // The wait survives her leaving. If a greeting lasts 5 seconds and she goes after 2 and
    // returns after 3, the next one starts only when the 5 are over. Height matters for starting a
    // greeting, not for ending it.
    if (waitTime <= 0 && !isGreeting && std::abs(p.y - me.y) < TriggerDistanceY) {
        isGreeting = true;
        TriggerGreeting();
        // Read after TriggerGreeting, which sets greetTime for the row it picked. If that call
        // returned early, the earlier value is used.
        waitTime = greetTime;
    }
}

void GreetingTrigger::TriggerGreeting() {
    // An empty list has to be turned away here, since there would be no valid index to pick.
    if (zn::Scene::Find("DialogBox(Clone)") || zn::Scene::Find("DialogCrt(Clone)") || greetingList.empty()) return;
    const int pick = zn::Random::Range(0, static_cast<int>(greetingList.size()));
    const auto& row = greetingList[static_cast<size_t>(pick)];
    // Two seconds for a row without sound. With a sound it is the clip's length, or 1 second if
    // the clip can not be found.
    greetTime = 2;
    if (row && !row->Sound.empty()) {
        greetTime = SoundTime(row->Sound);
        Sound::SayGreet(row->Sound, OwnerRef());
    }
}

void GreetingTrigger::FinishGreeting() {
    if (!isGreeting) return;
    if (zn::SceneObject* obj = zn::Scene::Find("GreetingObject")) zn::SceneObject::Destroy(*obj);
}

float GreetingTrigger::SoundTime(const std::string& clipName) {
    const auto clip = Sound::GetAudioClip("SoundClips/Greeting/" + clipName);
    return clip ? clip->Length() : 1.f;
}

// ---- Dialogue box ----

void DialogBoxTrigger::OnFirstFrame() {
    EnsureTriggerVolume(*this);
    LMapStatus::CheckObjectTriggerLife(zn::Ref<zn::Component>(this), Owner().Name(), SaveStatus,
                                       "_DialogBox" + groupName);
    // The life check above may have destroyed this trigger, in which case the lookups below are
    // skipped.
    if (IsDestroyed()) return;
    player = zn::Scene::FindWithTag("Player");
    uiroot = zn::Scene::Find("UI Root");
    if (!player && LGame::ShowLogInfo) zn::Log::Info("Transform can not find player");
}
