/*
 * Turns scripted events about the camera, sound, weather and screen effects into calls on the
 * parts that carry them out. A handler reads its parameters by position, looks up its target at
 * that moment and forwards the values; nothing is kept here between events. Camera handlers reach
 * the rig through LWeather::GateCameraObj, and two effect handlers repack their parameters as a
 * skill event. A missing target is treated in one of three ways, depending on the handler: a log
 * line, a silent return, or a failed event through zn::Deref.
 */
#include "Model/Logic/events/EventProcessor.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/Logic/events/EventVectors.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "presentation/GamePlayCameraCtr.h"
#include "presentation/Sound.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"
#include "ui/AppUI.h"
#include "ui/Windows/SceneTransitionWindow.h"
#include "world/GateController.h"
#include "world/SceneTriggers.h"
#include "world/SharedBattleCtr.h"

namespace Model::Logic {

namespace {

// The caller has built the message before the flag is looked at, so switching the log off saves
// the output, not the string work.
void LogInfo(const std::string& message) {
    if (LGame::ShowLogInfo) zn::Log::Info("{}", message);
}

// Null stands both for no gate camera and for a camera without the rig, so a caller cannot tell
// the two apart. What follows is the caller's choice: ScreenShake logs it, CameraPlay ignores it,
// CameraMiddleOffset fails the event.
GamePlayCameraCtr* CameraRig() {
    zn::SceneObject* camera = LWeather::GateCameraObj.Get();
    return camera ? camera->GetComponent<GamePlayCameraCtr>() : nullptr;
}

// The rig of a gate camera that must be there: without the camera the handler says so and stops (false); a
// camera without its rig fails the event.
GamePlayCameraCtr* RigOfTheGateCamera() {
    zn::SceneObject* camera = LWeather::GateCameraObj.Get();
    if (!camera) {
        LogInfo("Faid to find main camera!");
        return nullptr;
    }
    return &zn::Deref(camera->GetComponent<GamePlayCameraCtr>(), "camera rig");
}

// Shortest decimal text for the value: 0.5 becomes "0.5", where std::to_string would give
// "0.500000".
std::string Number(float value) { return fmt::format("{}", value); }

// A skill event of the "SkillEvent" type and the given kind with these parameters, acted by `actor` alone.
void RunSkillEffect(const char* kind, std::vector<std::string> params, const zn::Ref<zn::SceneObject>& actor) {
    // A new info object is made for each call, so the parameters of one event cannot leak into
    // another that is still being acted.
    auto info = std::make_shared<SkillEventAnalysisInfo>();
    info->EventType = "SkillEvent";
    info->EventName = kind;
    info->EventParams = std::move(params);
    SkillEventsAct::ExecuteEvent(info, std::nullopt, actor, {}, {}, {});
}

// A volume bound: 1 when the row leaves it out or empty.
float VolumeBound(const OneEvent& e, int index) {
    // The text is looked at first because a number alone would not tell a bound that was left out
    // from a written 0. A row with "0.5" in one bound and nothing in the other gives 0.5 and 1.
    const std::string text = e.GetParamsValue<std::string>(index);
    return text.empty() ? 1.f : e.GetParamsValue<float>(index);
}

}  // namespace

void EventProcessor::CameraFocus(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const zn::Vec3 at = EventVectors::Plain(e.GetParamsValue<std::string>(0));
    if (GamePlayCameraCtr* rig = RigOfTheGateCamera())
        rig->SetCameraFocus(at, e.GetParamsValue<float>(1), true, e.GetParamsValue<float>(2), true);
}

void EventProcessor::PlayEffectBindObj(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    // The name is not checked: an object that is not in the scene gives an empty actor, and the
    // effect event is still sent.
    const zn::Ref<zn::SceneObject> actor(zn::Scene::Find(e.GetParamsValue<std::string>(0)));
    // Parameter 0 is used up by the lookup, so the rest move down by one: event parameter 1
    // becomes skill parameter 0, and 7 becomes 6. The numbers are read as numbers and written back
    // as text, since EventParams holds strings.
    RunSkillEffect(
        "PlayEffectBindObj",
        {e.GetParamsValue<std::string>(1), e.GetParamsValue<std::string>(2), e.GetParamsValue<std::string>(3),
         Number(e.GetParamsValue<float>(4)), Number(e.GetParamsValue<float>(5)), Number(e.GetParamsValue<float>(6)),
         std::to_string(e.GetParamsValue<int>(7))},
        actor);
}

void EventProcessor::PlaySoundEffect(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    // The volume is drawn anew for each playing. With both bounds left out the range is 1 to 1,
    // which leaves nothing to vary.
    const float volume = zn::Random::Range(VolumeBound(e, 6), VolumeBound(e, 7));
    const std::string sound = e.GetParamsValue<std::string>(1);
    const zn::Vec3 at(e.GetParamsValue<float>(3), e.GetParamsValue<float>(4), e.GetParamsValue<float>(5));
    zn::SceneObject* played = nullptr;
    // Position (0, 0, 0) counts as "no position given". A row with 0, 0, 0.5 plays at that point;
    // one with three zeros plays on the object named in parameter 0, so the exact origin cannot be
    // asked for.
    if (at.x != 0 || at.y != 0 || at.z != 0) {
        played = Sound::PlaySoundEffect(sound, at, true, "SoundClips/Scene/", volume, 0, -1);
    } else {
        const zn::Ref<zn::SceneObject> on(zn::Scene::Find(e.GetParamsValue<std::string>(0)));
        played = Sound::PlaySoundEffect(sound, on, true, "SoundClips/Scene/", 0, 0, 0, volume,
                                        e.GetParamsValue<bool>(8, true), false, 0, -1);
    }
    // Scene sounds are heard at the listener, wherever they were asked for.
    zn::SceneObject* listener = LWeather::SoundListener.Get();
    if (played && listener) {
        // The parent has to be set first: the local position then counts from the listener, half a
        // unit above its origin. In the other order the offset would be taken from the sound's
        // former parent.
        played->SetParent(listener);
        played->SetLocalPosition(zn::Vec3(0, 0.5f, 0));
    }
}

void EventProcessor::CameraFocusObj(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const std::string name = e.GetParamsValue<std::string>(0);
    const zn::Vec3 offset = EventVectors::Plain(e.GetParamsValue<std::string>(1));
    // The rig is looked up before the object. Without a gate camera the event ends with a log line
    // even when the object is missing too; with a camera, a missing object fails the event.
    GamePlayCameraCtr* rig = RigOfTheGateCamera();
    if (!rig) return;
    zn::SceneObject& target = zn::Deref(zn::Scene::Find(name), "object to focus on");
    rig->SetCameraFocus(zn::Ref<zn::SceneObject>(&target), e.GetParamsValue<float>(2), offset, true,
                        e.GetParamsValue<float>(3));
}

// Has no effect.
void EventProcessor::SetWeather(const Event&) {}

void EventProcessor::ScreenShake(const Event& oneEvent) {
    const OneEvent& e = *oneEvent;
    GamePlayCameraCtr* rig = CameraRig();
    if (!rig) {
        // This one message covers a missing gate camera as well as a camera without its rig.
        LogInfo("MainCamera does not have a CameraCtr Component!");
        return;
    }
    rig->SetCameraShake(e.GetParamsValue<float>(0), e.GetParamsValue<float>(1), e.GetParamsValue<float>(2),
                        e.GetParamsValue<float>(3));
}

void EventProcessor::RadialBlur(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    SharedBattleCtr* hub = SharedBattleCtr::GetSharedBattleCtr();
    if (!hub) {
        LogInfo("Find SharedBattleCtr Failed!");
        return;
    }
    hub->RadialBlur(e.GetParamsValue<float>(0), e.GetParamsValue<float>(1), e.GetParamsValue<float>(2),
                    e.GetParamsValue<float>(3), 0, 0);
}

void EventProcessor::CameraPlay(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    // Without a rig this passes silently, as CancelCameraPlay does, while CancelCameraFocus fails
    // the event in the same situation.
    if (GamePlayCameraCtr* rig = CameraRig()) rig->Play(e.GetParamsValue<std::string>(0));
}

void EventProcessor::PlayBackGroundMusic(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    Sound::PlayBackGroundMusic(e.GetParamsValue<std::string>(0), e.GetParamsValue<float>(1), true);
}

void EventProcessor::CameraMiddleOffset(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    // The rig is required here: with no gate camera, or one lacking the rig, the event fails
    // instead of being skipped.
    zn::Deref(CameraRig(), "camera rig").SetMiddleOffset(EventVectors::Typed(e.GetParamsValue<std::string>(0)));
}

void EventProcessor::BlackScreen(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const bool coloured = e.GetParamsValue<bool>(1, false);
    // The colour in parameter 2 counts only when the flag in parameter 1 is set; a colour written
    // without the flag is dropped.
    const std::string colour = coloured ? e.GetParamsValue<std::string>(2) : "";
    AppUI& ui = zn::Deref(AppUI::Instance.Get(), "interface");
    zn::Deref(ui.GetWindow<SceneTransitionWindow>(), "transition window")
        .Show(e.GetParamsValue<float>(0), {}, {}, false, colour);
}

void EventProcessor::PlayEffectOnPosition(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    // The parameters keep their positions here, unlike in PlayEffectBindObj, because the actor is
    // the event's sender and takes up no parameter.
    RunSkillEffect("PlayEffectByPos",
                   {e.GetParamsValue<std::string>(0), e.GetParamsValue<std::string>(1),
                    Number(e.GetParamsValue<float>(2)), Number(e.GetParamsValue<float>(3)),
                    Number(e.GetParamsValue<float>(4)), std::to_string(e.GetParamsValue<int>(5))},
                   e.Sender);
}

void EventProcessor::TimeChange(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    SkillEventsAct::TimeChange(e.GetParamsValue<float>(0), e.GetParamsValue<float>(1), true);
}

void EventProcessor::ColorCorrectionEff(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    SkillEventsAct::PlayNegativeColor(e.GetParamsValue<float>(0), e.GetParamsValue<bool>(1));
}

void EventProcessor::WeatherTrigger(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    const GateController& gate = zn::Deref(LMapStatus::GateObjController.Get(), "gate controller");
    // The leading :: is needed: inside this class the plain name WeatherTrigger means the handler
    // itself, not the component. An object the gate does not find is skipped silently, but a found
    // object without the component fails the event.
    if (const zn::Ref<zn::SceneObject> obj = gate.FindObj(e.GetParamsValue<std::string>(0)))
        zn::Deref(obj->GetComponent<::WeatherTrigger>(), "weather trigger").ChangeWeather();
}

void EventProcessor::CameraNotPlayerYSpeed(const Event& oneEvent) {
    const OneEvent& e = zn::Deref(oneEvent.get(), "event");
    zn::Deref(CameraRig(), "camera rig").SetIgnorePlayerYSpeedLastTime(e.GetParamsValue<float>(0));
}

void EventProcessor::CancelCameraFocus(const Event&) { zn::Deref(CameraRig(), "camera rig").CancelCameraFocus(); }

void EventProcessor::CancelCameraPlay(const Event&) {
    if (GamePlayCameraCtr* rig = CameraRig()) rig->CancelAnimatorPlay();
}

}  // namespace Model::Logic
