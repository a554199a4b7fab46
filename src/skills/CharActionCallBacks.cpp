// The clip-event receivers of a character, and its lasting pushes.
#include "skills/CharActionCallBacks.h"

#include <algorithm>
#include <exception>

#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/Missile.h"
#include "engine/animation/Animator.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "presentation/CameraHelpers.h"
#include "skills/CharSkillCtr.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"
#include "utility/Utility.h"
#include "utility/ZkrvResource.h"
#include "world/SharedBattleCtr.h"

using Model::Logic::LGame;

namespace {

// SkillEventBaseOnArea returns at once for an object on this layer, so such an object plays the
// clip but makes no attack area from it.
constexpr int kGhostLayer = 10;

void LogInfo(std::string_view text) {
    if (LGame::ShowLogInfo) zn::Log::Info("{}", text);
}

// A copy in the scene of the template at that address; none when the address holds nothing.
zn::SceneObject* CopyOf(const std::string& address) {
    const auto source = ZkrvResource::Load(address);
    if (!source) return nullptr;
    return &zn::SceneObject::Clone(*source);
}

}  // namespace

// Only the first of several looks: OnFirstFrame, OnFrame and OnStep ask again while the handle is
// empty, so a controller added to the object later is still found.
void CharActionCallBacks::OnCreate() { charCtr = GetComponent<CharCtr>(); }

void CharActionCallBacks::OnFirstFrame() {
    if (!charCtr) charCtr = GetComponent<CharCtr>();
}

// Counts the pushes down. A push whose time is up ends the walk for this frame, so of two that run out together
// the second goes one frame later; it pushes no more meanwhile. A push whose source has left its skill goes at
// once.
void CharActionCallBacks::OnFrame() {
    if (!charCtr) charCtr = GetComponent<CharCtr>();
    // While the game is stopped the remaining times stand still as well, so a push with 0.3 s left
    // still has 0.3 s when play goes on.
    if (LGame::IsStop || (charCtr && charCtr->isCaster)) return;
    const float delta = zn::Time::Delta();
    // All times go down before the walk, because the walk may return early; counted inside it, the
    // pushes behind an expired one would lose no time in that frame. With 0.05 s left and frames
    // of 0.02 s a push goes to 0.03, 0.01 and then -0.01, and is removed in the third frame.
    for (const auto& push : m_UnceasingForceAdding) push->lasttime = std::max(-1.f, push->lasttime - delta);
    // The index moves on only past a push that stays: an erase shifts the next push into the same
    // place.
    for (size_t i = 0; i < m_UnceasingForceAdding.size();) {
        // The reference points into an object that the list owns. The erase below may free it, so
        // nothing may read it afterwards.
        const UnceasingForceInfo& push = *m_UnceasingForceAdding[i];
        if (push.lasttime <= 0) {
            m_UnceasingForceAdding.erase(m_UnceasingForceAdding.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
        const zn::SceneObject* source = push.Powerobj.Get();
        const auto* sourceSkills = source ? source->GetComponent<CharSkillCtr>() : nullptr;
        // A push whose source is gone, or has no skill controller, is not cut short here; it runs
        // until its time is up.
        if (sourceSkills && !sourceSkills->InSkill) {
            m_UnceasingForceAdding.erase(m_UnceasingForceAdding.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

void CharActionCallBacks::OnStep() {
    if (!charCtr) charCtr = GetComponent<CharCtr>();
    if (LGame::IsStop || (charCtr && charCtr->isCaster)) return;
    // OnFrame has no such test, so for the player the time of a push goes on running during this
    // wait although it does not push.
    if (Owner().CompareTag("Player") && SharedBattleCtr::FixWaitTime > 0) return;
    auto* body = GetComponent<zn::Rigidbody>();
    // A copy of the pointers, not of the pushes: the loop stays valid even if a call inside it
    // changes the member list.
    const auto pushes = m_UnceasingForceAdding;
    for (const auto& push : pushes) {
        // An expired push can still be in the list, since OnFrame removes at most one of them in a
        // frame.
        if (push->lasttime <= 0) continue;
        // Clearing the velocity first keeps the speed from building up step after step under a
        // steady push.
        charCtr.Checked().SetVelocity(zn::Vec3(0));
        zn::Deref(body, "rigid body").AddForce(push->Dir * static_cast<float>(push->ForcePow));
    }
}

// The text is "x,y,z,power", then optionally a facing word, then optionally seconds. With
// "1,0,0,300,Forword,0.5:12" the ":12" is cut off; a character with IsCharForword false gets the
// direction (-1,0,0), one force of (-300,0,0) at once, and a lasting push of 0.5 s with the same
// values.
void CharActionCallBacks::AddForce(const std::string& StrParam) {
    const std::string text = RemoveEventIDFromParamStr(StrParam);
    auto* body = GetComponent<zn::Rigidbody>();
    auto* ctr = GetComponent<CharCtr>();
    if (!body || !ctr || !ctr->m_CharStatesParams) {
        if (LGame::ShowLogInfo) zn::Log::Info("There's no Rididbody component on item: {} !!", Owner().Name());
        return;
    }
    const bool forward = ctr->m_CharStatesParams->IsCharForword;
    // Each piece is read before the list or the body is touched, so text that throws while it is
    // parsed changes nothing and is only logged.
    try {
        const auto pieces = zn::text::Split(text, ',');
        zn::Vec3 dir(Utility::ToFloat(std::string_view(zn::At(pieces, 0))),
                     Utility::ToFloat(std::string_view(zn::At(pieces, 1))),
                     Utility::ToFloat(std::string_view(zn::At(pieces, 2))));
        const int power = Utility::ToInt(std::string_view(zn::At(pieces, 3)));
        if (pieces.size() >= 5) {
            // Only x is mirrored. With "Forword" x holds as written while the character faces
            // forward, with "Backword" while it does not: x = 1 with "Backword" becomes -1 when
            // facing forward. Any other word leaves the direction alone.
            if (pieces[4] == "Forword" && !forward) dir.x = -dir.x;
            if (pieces[4] == "Backword" && forward) dir.x = -dir.x;
        }
        if (pieces.size() >= 6) {
            auto push = std::make_shared<UnceasingForceInfo>();
            push->ForcePow = power;
            push->Dir = dir;
            push->lasttime = Utility::ToFloat(std::string_view(pieces[5]));
            // The owner is noted as the source so that OnFrame can drop the push once its skill is
            // over. The direction is stored already mirrored, so a later turn of the character
            // does not change it.
            push->Powerobj = OwnerRef();
            m_UnceasingForceAdding.push_back(std::move(push));
        }
        ctr->SetVelocity(zn::Vec3(0));
        body->AddForce(dir * static_cast<float>(power));
    } catch (const std::exception&) {
        LogInfo("Invalid params in animator event!");
    }
}

// The text is "word,power", and the direction comes from the facing alone: "Backword,200" on a
// character facing forward gives (-200,0,0). A word that is neither of the two leaves the
// direction at zero, which still stops the character but does not push it.
void CharActionCallBacks::AddRelativeForce(const std::string& StrParam) {
    const std::string text = RemoveEventIDFromParamStr(StrParam);
    auto* body = GetComponent<zn::Rigidbody>();
    auto* ctr = GetComponent<CharCtr>();
    if (!body || !ctr || !ctr->m_CharStatesParams) {
        if (LGame::ShowLogInfo) zn::Log::Info("There's no Rididbody component on item: {} !!", Owner().Name());
        return;
    }
    const bool forward = ctr->m_CharStatesParams->IsCharForword;
    try {
        const auto pieces = zn::text::Split(text, ',');
        const std::string& word = zn::At(pieces, 0);
        const int power = Utility::ToInt(std::string_view(zn::At(pieces, 1)));
        zn::Vec3 dir(0);
        if (word == "Forword") dir = forward ? zn::Vec3(1, 0, 0) : zn::Vec3(-1, 0, 0);
        if (word == "Backword") dir = forward ? zn::Vec3(-1, 0, 0) : zn::Vec3(1, 0, 0);
        ctr->SetVelocity(zn::Vec3(0));
        body->AddForce(dir * static_cast<float>(power));
    } catch (const std::exception&) {
        LogInfo("Invalid params in animator event!");
    }
}

void CharActionCallBacks::AddJumpForce(const std::string&) {
    auto* body = GetComponent<zn::Rigidbody>();
    auto* ctr = GetComponent<CharCtr>();
    if (!body || !ctr) {
        if (LGame::ShowLogInfo)
            zn::Log::Info("There's no Rididbody or CharCtr component on Player: {} !!", Owner().Name());
        return;
    }
    // The strength is the controller's own and the event text is ignored. The velocity is not
    // cleared first, unlike in the two receivers above, so the jump adds to the movement under
    // way.
    body->AddForce(zn::Vec3(0, 1, 0) * ctr->m_JumpPower);
}

// The missile flies by its own component, which learns here who launched it. A copy without that component is a
// failed launch (logged); the copy stays where the template put it.
void CharActionCallBacks::LaunchMissile(const std::string& PrefabName) {
    try {
        zn::SceneObject* missile = CopyOf(RemoveEventIDFromParamStr(PrefabName));
        auto* flight = missile ? missile->GetComponent<Missile>() : nullptr;
        if (!flight) return LogInfo("MissileObj loading failed!");
        flight->m_MissileMaster = OwnerRef();
    } catch (const std::exception&) {
        LogInfo("MissileObj loading failed!");
    }
}

void CharActionCallBacks::SkillHitRange(const std::string& RangeObj) {
    try {
        zn::SceneObject* range = CopyOf(RemoveEventIDFromParamStr(RangeObj));
        if (!range) return LogInfo("RangeObj loading failed!");
        // Unlike a missile, the copy becomes a child of the character and is carried along with
        // it; no component is looked for on it.
        range->SetParent(&Owner(), false);
    } catch (const std::exception&) {
        LogInfo("RangeObj loading failed!");
    }
}

// An attack area straight from a clip event's text, outside the area pool: it is destroyed when it ends.
void CharActionCallBacks::SkillEventBaseOnArea(const std::string& EventParams) {
    if (Owner().Layer() == kGhostLayer) return;
    // The parser gets the text whole, any ":" included; RemoveEventIDFromParamStr is not used
    // here.
    const auto info = SkillEventsAct::EventParamsAnalysis(EventParams);
    if (!info) {
        if (LGame::ShowLogInfo) zn::Log::Info("Faild to analysis params with str: {}", EventParams);
        return;
    }
    if (!info->AreaParams) {
        if (LGame::ShowLogInfo) zn::Log::Info("There's no AreaParams in EventParams: {}", EventParams);
        return;
    }
    const AreaParamsInfo& settings = *info->AreaParams;
    // An area hangs under its node; without that node it would hit around the scene's origin, so none is made.
    zn::SceneObject* parent = &Owner();
    // A missing or empty node name means the character itself.
    if (settings.m_ParentNode && !settings.m_ParentNode->empty()) {
        parent = Utility::FindChild(&Owner(), *settings.m_ParentNode);
        if (!parent) {
            if (LGame::ShowLogInfo) zn::Log::Info("Can not find the area's node: {}", *settings.m_ParentNode);
            return;
        }
    }
    zn::SceneObject* areaObj = CopyOf("Prefabs/SkillArea/" + settings.m_AreaName);
    if (!areaObj) {
        if (LGame::ShowLogInfo) zn::Log::Info("Can not Load Area Obj: {}", settings.m_AreaName);
        return;
    }
    // The template's own position serves as the offset from the parent, so it is read before the
    // parent is set and written back as a local position. A template at (2,1,0) under an unturned,
    // unscaled parent at (10,0,0) ends up at (12,1,0).
    const zn::Vec3 offset = areaObj->Position();
    areaObj->SetParent(parent, true);
    areaObj->SetLocalPosition(offset);

    auto* area = areaObj->GetComponent<AreaDetectionCtr>();
    if (!area) area = &areaObj->AddComponent<AreaDetectionCtr>();
    // The settings follow Init, so the values of the event are the last ones written to these
    // fields.
    area->Init(OwnerRef(), false);
    area->m_LifeTime = settings.m_LifeTime;
    area->m_EffCountLimit = settings.m_LimitEffCount;
    area->m_EffInterval = settings.m_EffInterval;
    area->m_SceneBreakID = settings.m_SceneBreakParam;
    area->m_TriggerCountLimit = settings.m_TriggerCountLimit;
    area->m_IsFriendlyEvent = settings.m_IsFriendlyEvent;
    area->m_IsContainsSelfByFriendly = settings.m_IsContainsSelfByFriendly;
    area->m_IsOneObjTriggerOnce = settings.m_IsOneObjTriggerOnce;
    area->m_UnscaledTime = settings.m_UnscaledTime;
    area->m_FullEventInfoList.push_back(info);
}

void CharActionCallBacks::SkillActionEnd() {
    // Only the animator is told; the in-skill state and the lasting pushes are not touched here.
    if (auto* animator = GetComponent<zn::Animator>()) animator->SetInt("StandBy", 1);
}

void CharActionCallBacks::MissionSuccess() {
    // Without a gate camera just the effect is left out; the success panel is still made.
    if (zn::SceneObject* camera = Model::Logic::LWeather::GateCameraObj.Get()) {
        auto* effect = camera->GetComponent<CameraEffect>();
        // An effect already on the camera is used again, so a repeated call does not add a second
        // one.
        if (!effect) effect = &camera->AddComponent<CameraEffect>();
        effect->SetEnabled(true);
    }
    if (!CopyOf("Prefabs/UI/MissionSuccess")) LogInfo("This GameObject can not null");
}

void CharActionCallBacks::SkillEvent(const std::string&) {}
void CharActionCallBacks::BossEventBaseOnPart(const std::string&) {}
void CharActionCallBacks::BossEvent(const std::string&) {}
void CharActionCallBacks::BossPartEvent(const std::string&) {}

// The event id is dropped, not handed back: "1,0,0:12" gives "1,0,0". Callers get no error for
// "a:b:c", only the empty text, which they go on to use as the parameter.
std::string CharActionCallBacks::RemoveEventIDFromParamStr(const std::string& paramstr) {
    const auto pieces = zn::text::Split(paramstr, ':');
    if (pieces.size() == 1) return paramstr;
    if (pieces.size() == 2) return pieces[0];
    if (LGame::ShowLogInfo) zn::Log::Info("Invalid Params in Event with params of {}", paramstr);
    return "";
}
