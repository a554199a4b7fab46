// Screen, time and story events: shakes, slow motion, focus, blur, black screens, stories.
#include <string>

#include "Model/Entity/LicenseType.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/Logic/data/OneParamet.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/ReplisomeObj.h"
#include "engine/animation/Animator.h"
#include "engine/core/Check.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "npc/CharPartCtr.h"
#include "presentation/EffectMgr.h"
#include "presentation/GamePlayCameraCtr.h"
#include "skills/EventKindHelpers.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"
#include "ui/AppUI.h"
#include "ui/Windows/SceneTransitionWindow.h"
#include "world/GateController.h"
#include "world/SharedBattleCtr.h"

using Model::Entity::StatusFuncType;
using Model::Logic::LGame;
using ObjRef = SkillEventsAct::ObjRef;
using Input = SkillEventsAct::EventInput;

namespace {

using namespace skill_kinds;

// Turns screen, time and story events into calls on the object that carries them out: the gate
// camera, the shared battle hub, its effect manager, the transition window or the gate controller.
// AddScreenKinds enters the handlers in the event table; a handler reads its parameters by index,
// tests whether the event may act, and then calls its target. The shake, slow motion, focus and
// colour handlers go through the static methods at the end, which look up their target again on
// every call. A target that is missing ends the event without effect, in several cases with a log
// line.
constexpr int kCharacterLayer = 8;
constexpr int kBodyPartLayer = 12;
// A shake is felt only this close to the camera, unless the event says the distance does not count.
constexpr float kShakeDistance = 50;
constexpr float kFocusMoveSpeed = 0.8f;

// The shake and the focus of an area event act only when its area caught somebody; an event on the actor alone
// always acts. The other screen, story and battle kinds act the same whether an area caught anyone or not.
bool AreaAllows(const Input& in) { return !in.info->BaseOnArea || (in.ReceiveChar && !in.ReceiveChar->empty()); }

// An object without a CharInstanceModel counts as not holding the status, so callers need not test
// for the component first.
bool Holds(const ObjRef& obj, StatusFuncType kind) {
    auto* holder = Get<CharInstanceModel>(obj);
    return holder && holder->IsHaveCurrentStatus(kind);
}

GamePlayCameraCtr* GateCamera() { return Get<GamePlayCameraCtr>(Model::Logic::LWeather::GateCameraObj); }

// The animator linked on the character controller wins; the component on the object itself serves
// actors that are no characters or have no link. The result may be null.
zn::Animator* AnimatorOf(const ObjRef& obj) {
    if (auto* character = Get<CharCtr>(obj); character && character->ani) return character->ani.Get();
    return Get<zn::Animator>(obj);
}

// The actor's animation keeps its pace while the world slows, until the hub's change runs out.
bool KeepActorInRealTime(const ObjRef& actor) {
    SharedBattleCtr* hub = SharedBattleCtr::GetSharedBattleCtr();
    if (!hub) {
        LogInfo("Can not find SharedBattleCtr Compenent!");
        return false;
    }
    // An actor without an animator is no failure: nothing is exempted, yet the result is true and
    // the caller may still slow the world. Only a missing hub gives false.
    if (zn::Animator* animator = AnimatorOf(actor)) {
        animator->UnscaledTime = true;
        hub->AddAnimatorToIgloreTimeList(animator);
    }
    return true;
}

void ScreenShakeKind(const Input& in) {
    const SkillEventAnalysisInfo& info = *in.info;
    // The name is tested before the parameters, so such an actor causes neither a shake nor a log
    // line about bad parameters.
    if (in.ActChar && in.ActChar->Name().find("_Goust") != std::string::npos) return;
    if (!AreaAllows(in)) return;
    const int n = ParamCount(info);
    if (n < 2) {
        LogInfo("Invaild ScreenShake Params");
        return;
    }
    const float duration = info.GetEventParams<float>(0);
    const float range = info.GetEventParams<float>(1);
    // The optional parameters go by position, so a later one can be given only together with those
    // before it. With three parameters the offset is read, the decay stays 0.5 and the distance
    // still counts.
    const float offsetY = n >= 3 ? info.GetEventParams<float>(2) : 0.f;
    const float decay = n >= 4 ? info.GetEventParams<float>(3) : 0.5f;
    const bool anyDistance = n >= 5 && info.GetEventParams<bool>(4);
    // The distance is taken in all three axes, so the depth between camera and actor is part of
    // it. Exactly 50 is already too far, and without a camera or an actor there is nothing to
    // measure and no shake.
    if (!anyDistance) {
        zn::SceneObject* camera = Model::Logic::LWeather::GateCameraObj.Get();
        if (!camera || !in.ActChar || glm::distance(in.ActChar->Position(), camera->Position()) >= kShakeDistance)
            return;
    }
    SkillEventsAct::ScreenShake(duration, range, offsetY, decay);
}

void TimeScaleChangeKind(const Input& in) {
    const SkillEventAnalysisInfo& info = *in.info;
    if (ParamCount(info) < 3) {
        LogInfo("Invaild TimeScaleChange Params");
        return;
    }
    const float scale = info.GetEventParams<float>(0);
    const float duration = info.GetEventParams<float>(1);
    // The flag is a whole number here, not a bool: 1 or more keeps the actor's pace, 0 or less
    // does not.
    const bool keepActor = info.GetEventParams<int>(2) >= 1;
    // An actor with a ReplisomeObj component leaves the clock alone, whether the event has an area
    // or not.
    if (Get<ReplisomeObj>(in.ActChar)) return;
    if (info.BaseOnArea) {
        if (!in.ReceiveChar || in.ReceiveChar->empty()) return;
        // One invincible target cancels the slow motion of the whole hit.
        const bool actorPierces = Holds(in.ActChar, StatusFuncType::InvalidInvincible);
        // The status sits on the character, while the area may have caught one of its body parts,
        // so a part is traced back to its character first. Objects on other layers leave the
        // reference empty and cannot cancel anything.
        for (const ObjRef& receiver : *in.ReceiveChar) {
            ObjRef character;
            if (receiver && receiver->Layer() == kBodyPartLayer) {
                if (auto* part = Get<CharPartCtr>(receiver)) character = part->CharObj;
            } else if (receiver && receiver->Layer() == kCharacterLayer) {
                character = receiver;
            }
            if (character && Holds(character, StatusFuncType::Invincible) && !actorPierces) return;
        }
        if (keepActor)
            KeepActorInRealTime(in.ActChar);
        else
            SkillEventsAct::TimeChange(scale, duration, false);
        return;
    }
    // The actor is exempted before the clock changes. If the hub is missing, the event ends here
    // and the world is not slowed either.
    if (keepActor && !KeepActorInRealTime(in.ActChar)) return;
    SkillEventsAct::TimeChange(scale, duration, false);
}

void CameraFocusKind(const Input& in) {
    const SkillEventAnalysisInfo& info = *in.info;
    if (ParamCount(info) < 4) {
        LogInfo("Invaild CameraFocus Params");
        return;
    }
    // The parameter count is tested first, so a badly written event is logged even when its area
    // caught nobody.
    if (!AreaAllows(in)) return;
    const zn::Vec3 relative(info.GetEventParams<float>(0), info.GetEventParams<float>(1),
                            info.GetEventParams<float>(2));
    SkillEventsAct::CameraFocus(in.ActChar, relative, info.GetEventParams<float>(3));
}

void CameraNotPlayerYSpeed(const Input& in) {
    const float duration = in.info->GetEventParams<float>(0);
    // The duration is set, not added: a second event replaces what is left of the first, even with
    // a shorter time.
    if (GamePlayCameraCtr* camera = GateCamera()) camera->IgnorePlayerYSpeedLastTime = duration;
}

void RadialBlur(const Input& in) {
    SharedBattleCtr* hub = SharedBattleCtr::GetSharedBattleCtr();
    if (!hub) {
        LogInfo("Find SharedBattleCtr Failed!");
        return;
    }
    const SkillEventAnalysisInfo& info = *in.info;
    // Counts the parameters that describe the blur itself; the optional fifth one, the centre, is
    // taken off again below.
    int n = ParamCount(info);
    zn::Vec2 centre(0);
    if (n >= 5) {
        // The blur centres on a point beside the actor, mirrored with its facing.
        const auto value = Model::Logic::OneParamet::GetParametValue(info.GetEventParams<std::string>(4),
                                                                     Model::Logic::ParametType::Vector3, zn::Vec3(0));
        // A parameter that does not parse to a vector gives a zero offset, which centres the blur
        // on the actor's own position.
        zn::Vec3 v = std::holds_alternative<zn::Vec3>(value) ? std::get<zn::Vec3>(value) : zn::Vec3(0);
        const auto* character = Get<CharCtr>(in.ActChar);
        if (character && !character->GetCharStateParams()->IsCharForword) v.x = -v.x;
        zn::SceneObject* rig = Model::Logic::LWeather::GateCameraObj.Get();
        auto* camera = rig ? rig->GetComponent<zn::Camera>() : nullptr;
        // The centre is measured from the middle of the view: a viewport point of 0.75, 0.5
        // becomes 0.25, 0. Without a camera or an actor it stays at 0, 0.
        if (camera && in.ActChar) {
            const zn::Vec3 viewport = camera->WorldToViewportPoint(in.ActChar->Position() + v);
            centre = zn::Vec2(viewport.x - 0.5f, viewport.y - 0.5f);
        }
        --n;
    }
    // Five parameters have become 4 here and pass; six have become 5, and the event ends without a
    // blur.
    if (n >= 5) return;
    const float strength = n >= 1 ? info.GetEventParams<float>(0) : 1.f;
    const float spread = n >= 2 ? info.GetEventParams<float>(1) : 1.2f;
    const float hold = n >= 3 ? info.GetEventParams<float>(2) : 0.f;
    const float ramp = n >= 4 ? info.GetEventParams<float>(3) : 0.03f;
    hub->RadialBlur(strength, spread, hold, ramp, centre.x, centre.y);
}

void ColorCorrection(const Input& in) {
    // An area event of this kind does nothing, whatever its area caught.
    if (in.info->BaseOnArea) return;
    if (ParamCount(*in.info) < 1) {
        LogInfo("Invaild ColorCorrection Params");
        return;
    }
    SkillEventsAct::PlayNegativeColor(in.info->GetEventParams<float>(0), false);
}

void BlackScreen(const Input& in) {
    if (ParamCount(*in.info) < 1) {
        LogInfo("Invaild BlackScreen Params");
        return;
    }
    const float fade = in.info->GetEventParams<float>(0);
    auto* character = Get<CharCtr>(in.ActChar);
    if (!character || in.ActChar->Layer() != kCharacterLayer) return;
    auto& state = *character->GetCharStateParams();
    // The flag lets one black screen through. It is cleared before the window opens, and this
    // handler never sets it again, so further events return here until other code does.
    if (!state.m_CanBlack) return;
    state.m_CanBlack = false;
    // A missing interface root or window skips only the fade; the character is frozen all the
    // same.
    if (AppUI* root = AppUI::Instance.Get())
        if (auto* transition = root->GetWindow<SceneTransitionWindow>()) transition->Show(fade, {}, {}, false, "");
    // The character stands frozen in its pose until the screen comes back.
    state.m_BlackStopAction = character->GetCurrentPlayingAnimationClip();
    // Clip and normalized time together fix the pose. Without an animator the stored time keeps
    // its earlier value.
    if (zn::Animator* animator = AnimatorOf(in.ActChar))
        state.m_BlackStopTime = animator->GetCurrentStateInfo().normalizedTime;
    state.m_BlackTime = fade;
}

void BeginStory(const Input& in) {
    SharedBattleCtr* hub = SharedBattleCtr::GetSharedBattleCtr();
    if (!hub) {
        LogInfo("Find SharedBattleCtr Failed!");
        return;
    }
    // The id must be on the hub before either call below, because BeginStory takes no argument.
    hub->BeginStoryID = in.info->GetEventParams<int>(0);
    const float delay = in.info->GetEventParams<float>(1, 0.f);
    if (delay == 0)
        hub->BeginStory();
    else
        hub->CallLater("BeginStory", delay, [hub] { hub->BeginStory(); });
}

void BossBattleEnd(const Input& in) {
    const int story = in.info->GetEventParams<int>(0);
    const std::string rank = in.info->GetEventParams<std::string>(1);
    Model::Entity::LicenseType license{};
    // The text must name a value of LicenseType. Unknown text goes to zn::Fail before the gate is
    // touched, so the battle is not ended with the default rank.
    if (!zn::ParseEnum(rank, license)) zn::Fail("BossBattleEnd: \"{}\" is no licence rank", rank);
    if (GateController* gate = Model::Logic::LMapStatus::GateObjController.Get()) gate->BossBattleEnd(license, story);
}

}  // namespace

void SkillEventsAct::AddScreenKinds(KindTable& table) {
    // The keys are the names that events are looked up by, so they must match the event data
    // letter for letter.
    table["ScreenShake"] = ScreenShakeKind;
    table["TimeScaleChange"] = TimeScaleChangeKind;
    table["CameraFocus"] = CameraFocusKind;
    table["CameraNotPlayerYSpeed"] = CameraNotPlayerYSpeed;
    table["RadialBlur"] = RadialBlur;
    table["ColorCorrection"] = ColorCorrection;
    table["BlackScreen"] = BlackScreen;
    table["BeginStory"] = BeginStory;
    table["BossBattleEnd"] = BossBattleEnd;
}

void SkillEventsAct::ScreenShake(float ShakeLastTime, float ShakeRange, float OffsetY, float decay) {
    GamePlayCameraCtr* camera = GateCamera();
    if (!camera) {
        LogInfo("MainCamera does not have a CameraCtr Component!");
        return;
    }
    camera->SetCameraShake(ShakeLastTime, ShakeRange, OffsetY, decay);
}

// A call during the time stop is dropped, not kept for later: the change does not start when the
// stop ends.
void SkillEventsAct::TimeChange(float ChangeScale, float lasttime, bool isTimeScaleExclusive) {
    // The heroine's own time stop rules the clock while it lasts.
    if (Holds(Model::Logic::LPlayerStatus::GetCurrentPlayer(), StatusFuncType::TimeStop)) return;
    SharedBattleCtr* hub = SharedBattleCtr::GetSharedBattleCtr();
    if (!hub) {
        LogInfo("Find ShareBattle Controller Faild!");
        return;
    }
    hub->TimeScaleChange(ChangeScale, lasttime, false, isTimeScaleExclusive);
}

void SkillEventsAct::CameraFocus(const ObjRef& Launcher, zn::Vec3 FocusRelativePos, float FocusLastTime) {
    // Only a launcher tagged Player on the character layer moves the focus; for anyone else the
    // call ends without a log line.
    if (!Launcher || Launcher->Layer() != kCharacterLayer || !Launcher->CompareTag("Player")) return;
    GamePlayCameraCtr* camera = GateCamera();
    if (!camera) {
        LogInfo("Faid to find main camera!");
        return;
    }
    camera->SetCameraFocus(Launcher, FocusLastTime, FocusRelativePos, true, kFocusMoveSpeed, true);
}

void SkillEventsAct::PlayNegativeColor(float LastTime, bool isRealTime) {
    EffectMgr* registry = SharedBattleCtr::GetSharedEffectMgr();
    if (!registry) {
        LogInfo("Can not find EffectMgr in SharedBattleCtr");
        return;
    }
    registry->PlayColorCorrectEff(LastTime, isRealTime);
}
