/*
 * Reacts to contacts with volumes in the scene by changing camera, music, weather or the heroine's
 * position. Most triggers prepare their own box volume at their first frame, and contacts are
 * ignored while LGame::IsStop is set, apart from the weather exit. Camera, transform and bridge
 * act directly in the contact call. Music and weather only note part of the state there and finish
 * the work in OnFrame, through a frame stamp and a pair of flags.
 */
#include "world/SceneTriggers.h"

#include "Model/DAL/StatusManager.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/PlayerController.h"
#include "combat/ReplisomeObj.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "presentation/Sound.h"
#include "world/GateController.h"

using Model::Logic::LGame;
using Model::Logic::LWeather;

namespace {

constexpr int kTriggerLayer = 21;
// The heroine counts as gone once she has sent no contact report for more than this many frames.
constexpr float kStaleFrames = 10;

// Turns the object's box into a trigger, adding one if needed, and moves the whole object to the
// trigger layer.
void EnsureTriggerVolume(zn::Component& c) {
    auto* box = c.GetComponent<zn::BoxCollider>();
    if (!box) box = &c.Owner().AddComponent<zn::BoxCollider>();
    box->IsTrigger = true;
    c.Owner().SetLayer(kTriggerLayer);
}

// The tag alone is not enough: objects with "_Goust" in their name can carry it too and are left
// out here.
bool IsPlayerBody(const zn::SceneObject* obj) {
    return obj && obj->CompareTag("Player") && obj->Name().find("_Goust") == std::string::npos;
}

float FrameNow() { return static_cast<float>(zn::Time::FrameCount()); }

void PlayGateMusic(float fade) {
    const auto& game = Model::DAL::StatusManager::Instance().GStatus;
    if (game) Sound::PlayBackGroundMusic(game->BackGroundMusic, fade, true);
}

}  // namespace

// ---- Camera ----

void CameraTrigger::OnFirstFrame() { EnsureTriggerVolume(*this); }

void CameraTrigger::OnTriggerEnter(const zn::Contact& contact) {
    const zn::SceneObject* body = contact.other.Get();
    // Bodies with a ReplisomeObj are refused even when tagged "Player", so they don't move the
    // camera.
    if (LGame::IsStop || !body || !body->CompareTag("Player") || body->GetComponent<ReplisomeObj>()) return;
    LWeather::ChangeCameraOffset(MiddleOffset);
}

// ---- Music ----

void MusicTrigger::OnFirstFrame() { EnsureTriggerVolume(*this); }

void MusicTrigger::OnTriggerEnter(const zn::Contact& contact) {
    if (LGame::IsStop || !IsPlayerBody(contact.other.Get())) return;
    IsEnter = true;
    // The object is looked up by name on entry, and again on later entries as long as it was not
    // found.
    if (!LifeObj) LifeObj = zn::Ref<zn::SceneObject>(zn::Scene::Find(LifeObjName));
    if (LifeObj) Sound::PlayBackGroundMusic(MusicName, ExcessiveTime, false);
    LastTriggerStayFrame = FrameNow();
}

void MusicTrigger::OnTriggerStay(const zn::Contact& contact) {
    if (LGame::IsStop || !IsPlayerBody(contact.other.Get())) return;
    // Each contact report renews the stamp, which keeps OnFrame from treating her as gone.
    LastTriggerStayFrame = FrameNow();
    const zn::SceneObject* life = LifeObj.Get();
    if (IsEnter && life && !life->ActiveInHierarchy()) BackToGateMusic();
}

// Clearing IsEnter first makes the return happen once per entry, whether the stay or the frame
// check asks for it.
void MusicTrigger::BackToGateMusic() {
    IsEnter = false;
    PlayGateMusic(ExcessiveTime);
}

void MusicTrigger::OnFrame() {
    if (LGame::IsStop) return;
    // There is no exit handler, so leaving is told by silence. With the last report on frame 100,
    // frame 110 gives a difference of 10 and still waits; frame 111 gives 11 and brings the gate's
    // music back. A stamp of 0 means no report has come yet.
    if (IsEnter && LastTriggerStayFrame != 0 && FrameNow() - LastTriggerStayFrame > kStaleFrames) BackToGateMusic();
}

// ---- Weather ----

void WeatherTrigger::OnFirstFrame() { EnsureTriggerVolume(*this); }

// Called on entry and on every stay, so a heroine who already stands inside while the gate loads
// is still noticed once loading is done.
void WeatherTrigger::Touch(const zn::Contact& contact) {
    if (LGame::IsStop) return;
    const GateController* gate = Model::Logic::LMapStatus::GateObjController.Get();
    if (!gate || !gate->IsAllLoadComplated) return;
    zn::SceneObject* body = contact.other.Get();
    const zn::Ref<zn::SceneObject> player = Model::Logic::LPlayerStatus::GetCurrentPlayer();
    // The touching part must be tagged "EnvironmentAware" and have the current player as its root
    // object; her other parts don't count.
    if (!body || !player || &body->Root() != player.Get() || !body->CompareTag("EnvironmentAware")) return;
    IsOnTriggerEnter = true;
}

void WeatherTrigger::OnFrame() {
    // Works on the change of the flag, not on its value, so staying inside doesn't restart the
    // transitions. A change made during a stop is handled on the first running frame after it.
    if (LGame::IsStop || IsOnTriggerEnter == OldIsOnTriggerEnter) return;
    OldIsOnTriggerEnter = IsOnTriggerEnter;
    // Leaving only resets the pair for the next entry; the weather that was applied stays.
    if (IsOnTriggerEnter) ChangeWeather();
}

void WeatherTrigger::ChangeWeather() {
    const auto& game = Model::DAL::StatusManager::Instance().GStatus;
    // When the game status holds no weather yet, the gate's own is loaded first, so that the
    // settings below come after it and are not replaced by it.
    if (game && !game->WeatherStatus && LWeather::GateWeatherObj) LWeather::LoadWeather(LWeather::GateWeatherObj);
    LWeather::ChangeAmbientLightIntensity(AmbientIntensity, ChangeDuration);
    LWeather::ChangeSunLightIntensity(SunIntensity, ChangeDuration);
    LWeather::ChangeSunLightShadow(static_cast<int>(SunShadowType));
    LWeather::OpenOrCloseRobotLamp(RobotLampIsOpen);
    LWeather::ChangeSunLightColor(SunLightColor, ChangeDuration);
    LWeather::ChangeAmbientLightColor(AmbientLightColor, ChangeDuration);
    LWeather::ChangeWeatherType(WeatherType);
    LWeather::ChangeSunTransform(SunPosition, SunRotation);
    LWeather::ChangeSunShaftsPosition(SunShaftsPosition);
    // Fog is optional: without settings the current fog is left alone. The leading :: is needed
    // because the member FogSetting hides the type of the same name.
    if (const ::FogSetting* fog = FogSetting.get()) {
        LWeather::ChangeFog(static_cast<int>(fog->FogMode), fog->FogDensity, fog->FogStartDistance, fog->FogEndDistance,
                            fog->FogColor, fog->ShowStartDistance, ChangeDuration);
    } else if (LGame::ShowLogInfo) {
        zn::Log::Info("weather trigger {} has no fog settings", Owner().Name());
    }
    LWeather::ChangeCamera(static_cast<int>(CameraClearFlags), CameraBackground);
}

// ---- Transform ----

void TransformTrigger::OnFirstFrame() { player = zn::Ref<zn::SceneObject>(zn::Scene::FindWithTag("Player")); }

// No volume is prepared for this trigger, so its object must bring its own trigger collider.
void TransformTrigger::OnTriggerEnter(const zn::Contact& contact) {
    if (LGame::IsStop || !IsPlayerBody(contact.other.Get())) return;
    // A trigger of a gate's scene wakes before she is placed in the gate: it looks for her again when she comes.
    if (!player) player = zn::Ref<zn::SceneObject>(zn::Scene::FindWithTag("Player"));
    if (zn::SceneObject* p = player.Get()) {
        // Moves the object found by tag, which is kept between entries, not the body from the
        // contact.
        p->SetPosition(playerTransformVect3);
    } else if (LGame::ShowLogInfo) {
        zn::Log::Info("Transform can not find player");
    }
}

// ---- Bridge and transport ----

void BridgeTrigger::OnFirstFrame() { EnsureTriggerVolume(*this); }

namespace {
// Gives null during a stop or for any object other than the current player, so neither bridge call
// is made then.
PlayerController* PlayerControlOf(const zn::Contact& contact) {
    const zn::Ref<zn::SceneObject> player = Model::Logic::LPlayerStatus::GetCurrentPlayer();
    if (LGame::IsStop || !player || contact.other != player) return nullptr;
    return player->GetComponent<PlayerController>();
}
}  // namespace

void BridgeTrigger::OnTriggerEnter(const zn::Contact& contact) {
    if (PlayerController* control = PlayerControlOf(contact)) control->EnterBridge();
}

void BridgeTrigger::OnTriggerExit(const zn::Contact& contact) {
    if (PlayerController* control = PlayerControlOf(contact)) control->ExitBridge();
}

void TransportTrigger::OnFirstFrame() {
    // The "Target" child is needed only for a transport within the same stage.
    if (!m_SameStage) return;
    m_TargetPoint = zn::Ref<zn::SceneObject>(Owner().FindChild("Target"));
    if (!m_TargetPoint && LGame::ShowLogInfo)
        zn::Log::Info(
            "Faild to find transport target, if you want to transport to other maps, please make the [SameStage] "
            "false ");
}
