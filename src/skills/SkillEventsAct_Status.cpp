// Status events: adding, clearing, copying statuses and the shadow dance.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/CopyStatusBaseAreaCtr.h"
#include "engine/core/Check.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Component.h"
#include "npc/CharPartCtr.h"
#include "presentation/Effect.h"
#include "skills/EventKindHelpers.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"
#include "utility/Utility.h"

using Model::Entity::StatusFuncType;
using Model::Logic::LGame;
using Model::Logic::Status;

namespace {

using namespace skill_kinds;

using ObjRef = SkillEventsAct::ObjRef;
using ObjList = SkillEventsAct::ObjList;
using EventInput = SkillEventsAct::EventInput;

// AddStatus compares the actor's layer with this to tell a character from a missile or world
// object that runs the event.
constexpr int kCharacterLayer = 8;

// Gives callers a list they can loop over without a null check. The fallback is static because the
// method returns a reference, which a local empty list would leave dangling.
const ObjList& Receivers(const EventInput& in) {
    static const ObjList none;
    return in.ReceiveChar ? *in.ReceiveChar : none;
}

StatusFuncType FuncKindOf(const std::string& name) {
    StatusFuncType kind{};
    // A name that does not parse goes to zn::Fail, so a misspelt kind in the event data is
    // reported instead of passing as the zero value that kind starts with.
    if (!zn::ParseEnum(name, kind)) zn::Fail("unknown status function kind \"{}\"", name);
    return kind;
}

// The life fraction of a character's role record; none without a holder or without a life limit.
std::optional<float> LifeFraction(const ObjRef& obj) {
    if (!obj) return std::nullopt;
    auto* model = obj->GetComponent<CharInstanceModel>();
    if (!model || !model->RoleStatus) return std::nullopt;
    const auto role = model->RoleStatus;
    const auto attribute = role->FightAttribute;
    // A zero limit is caught here because the division below would otherwise give infinity or NaN,
    // which no band could hold.
    if (!attribute || attribute->LifeLimit == 0) return std::nullopt;
    // Both sides are cast before dividing, so whole numbers cannot cut the result down to 0: 30 of
    // 120 gives 0.25.
    return static_cast<float>(role->CurHP) / static_cast<float>(attribute->LifeLimit);
}

// The first band of "low-high#id|..." that holds the fraction gives its status id.
std::optional<int> StatusOfBand(const std::vector<std::string>& bands, float fraction) {
    for (const std::string& entry : bands) {
        // An entry without both separators is logged and skipped, and the entries after it still
        // get their chance.
        if (entry.find('#') == std::string::npos || entry.find('-') == std::string::npos) {
            LogInfo("AddStatusBaseOnHP 格式书写错误！");
            continue;
        }
        const std::vector<std::string> bandAndId = zn::text::Split(entry, '#');
        const std::vector<std::string> bounds = zn::text::Split(bandAndId.at(0), '-');
        const float low = static_cast<float>(Utility::ToDouble(bounds.at(0)));
        const float high = static_cast<float>(Utility::ToDouble(bounds.at(1)));
        // Both ends count as inside and the first match wins, so the order of the bands matters.
        // With "0-0.5#101|0.5-1#102", a fraction of 0.5 gives 101, and 0.8 fails the first band
        // and gives 102.
        if (low <= fraction && fraction <= high) return Utility::ToInt(bandAndId.at(1));
    }
    return std::nullopt;
}

// Parameter 0 is the status id and is required; parameter 1 is the duration and falls back to 0.
// An area event gives the status to its receivers with the actor as source, otherwise source and
// target are the same object.
void AddStatus(const EventInput& in) {
    const auto& info = *in.info;
    if (info.EventParams.empty()) return LogInfo("Invaild AddStatus Params");
    const int id = info.GetEventParams<int>(0);
    const float duration = info.GetEventParams<float>(1, 0.f);
    if (info.BaseOnArea) {
        for (const ObjRef& receiver : Receivers(in))
            Status::AddStatusToChar(in.ActChar, receiver, id, info.SkillID, 0, duration, 0);
        return;
    }
    // A missile or world object that runs the event gives the status to itself.
    ObjRef self = in.ActChar;
    // Off the character layer, or with no actor, the owner of the running component takes over;
    // without a component the reference stays empty.
    if (!self || self->Layer() != kCharacterLayer) self = in.behaviour ? in.behaviour->OwnerRef() : ObjRef();
    Status::AddStatusToChar(self, self, id, info.SkillID, 0, duration, 0);
}

// Measures life and turns it into a status through LifeFraction and StatusOfBand. Empty band text
// ends the event silently, without a log line.
void AddStatusBaseOnHP(const EventInput& in) {
    const auto& info = *in.info;
    const std::string text = info.GetEventParams<std::string>(0, std::string());
    if (text.empty()) return;
    const std::vector<std::string> bands = zn::text::Split(text, '|');
    // The acting character, not the receiver, gets one status per matching receiver.
    auto addFor = [&](const ObjRef& measured) {
        const std::optional<float> fraction = LifeFraction(measured);
        // Someone whose life cannot be measured is passed over, which is not the same as counting
        // as 0 life: a band starting at 0 does not catch them.
        if (!fraction) return;
        // A fraction that falls into a gap between the bands adds nothing.
        if (const std::optional<int> id = StatusOfBand(bands, *fraction))
            Status::AddStatusToChar(in.ActChar, in.ActChar, *id, info.SkillID, 0, 0, 0);
    };
    if (info.BaseOnArea) {
        for (const ObjRef& receiver : Receivers(in)) addFor(receiver);
    } else {
        addFor(in.ActChar);
    }
}

// Picks one id from a list split at '|' and adds it as a status, to the receivers for an area
// event or else to the actor.
void RandomStatus(const EventInput& in) {
    const auto& info = *in.info;
    if (info.EventParams.empty()) return LogInfo("Invaild RandomStatus Params");
    const std::string text = info.GetEventParams<std::string>(0);
    if (text.empty()) return;
    const std::vector<std::string> ids = zn::text::Split(text, '|');
    auto draw = [&] {
        // The index is drawn from 0 up to the list size, with the size itself as the excluded end:
        // "11|12|13" draws 0, 1 or 2. An id written twice takes two slots and so comes up more
        // often.
        return Utility::ToInt(ids.at(static_cast<size_t>(zn::Random::Range(0, static_cast<int>(ids.size())))));
    };
    if (info.BaseOnArea) {
        // The draw happens inside the loop, so receivers of the same event can end up with
        // different statuses.
        for (const ObjRef& receiver : Receivers(in))
            Status::AddStatusToChar(in.ActChar, receiver, draw(), info.SkillID, 0, 0, 0);
    } else {
        Status::AddStatusToChar(in.ActChar, in.ActChar, draw(), info.SkillID, 0, 0, 0);
    }
}

// Clears either by function kind or by id, and the kind takes precedence. Parameters "None" and
// "1203" clear status 1203; with a real kind name in front, the id is read but not used. An id
// below 1 clears nothing.
void ClearStatus(const EventInput& in) {
    const auto& info = *in.info;
    if (info.EventParams.empty()) return LogInfo("Invaild ClearStatus Params");
    const std::string kindName = info.GetEventParams<std::string>(0);
    const int id = info.EventParams.size() >= 2 ? info.GetEventParams<int>(1) : 0;
    // This makes a copy of the receivers, so the loops below do not run over the area's own list
    // while statuses are being removed.
    ObjList targets = info.BaseOnArea ? Receivers(in) : ObjList{in.ActChar};
    if (!kindName.empty() && kindName != "None") {
        const StatusFuncType kind = FuncKindOf(kindName);
        for (const ObjRef& target : targets) Status::ClearCurrentStatusFuncEventList(kind, target);
    } else if (id >= 1) {
        for (const ObjRef& target : targets) Status::ClearCurrentStatus(id, target);
    }
}

// Works on the actor whether or not the event is based on an area. A true first parameter clears
// all debuffers at once and leaves the list of kinds unread.
void ClearDebufferStatus(const EventInput& in) {
    const auto& info = *in.info;
    if (info.GetEventParams<bool>(0)) return Status::ClearAllDebuffer(in.ActChar);
    const std::string kinds = info.GetEventParams<std::string>(1);
    if (kinds.empty()) return;
    for (const std::string& name : zn::text::Split(kinds, '|')) {
        const StatusFuncType kind = FuncKindOf(name);
        // The kind is only used to find the statuses; the removal itself goes by the id of each
        // one found.
        for (const auto& res : Status::GetCharStatusInfo(kind, in.ActChar))
            if (res) Status::ClearCurrentStatus(res->MoldeID, in.ActChar);
    }
}

// The caster's marked statuses ("ZT_" + its role name) on the area's receivers, each at the highest layer count
// found, spread through the area's copier to every character the area touches.
void CopyAllDebufferOnArea(const EventInput& in) {
    const auto& info = *in.info;
    if (!info.BaseOnArea) return;
    CharCtr* caster = Get<CharCtr>(in.ActChar);
    // Without a CharCtr on the actor the mark is just "ZT_", which then matches a status name with
    // that text anywhere in it.
    const std::string mark = "ZT_" + (caster ? caster->m_RoleName : std::string());
    std::map<int, int> layers;
    std::vector<int> ids;
    for (const ObjRef& receiver : Receivers(in)) {
        ObjRef character = receiver;
        // A hit body part stands for the character it belongs to, since the status list is read
        // from the character's model.
        if (auto* part = Get<CharPartCtr>(receiver)) character = part->CharObj;
        if (!character || !character->ActiveInHierarchy()) continue;
        auto* model = character->GetComponent<CharInstanceModel>();
        if (!model) continue;
        for (const auto& res : model->m_CharStatusResList) {
            if (!res || !res->resModel || res->resModel->Name.find(mark) == std::string::npos) continue;
            // The map keeps the highest count per id, while ids keeps the order of first sight
            // without duplicates. Counts of 2, 5 and 3 for one status leave 5 in the map and a
            // single entry in ids.
            auto [it, added] = layers.try_emplace(res->MoldeID, res->m_AddBufferCount);
            if (!added) it->second = std::max(it->second, res->m_AddBufferCount);
            if (added) ids.push_back(res->MoldeID);
        }
    }
    // The copier lives on the area object, so the event stops here when its component does not
    // belong to one.
    if (!in.behaviour || !in.behaviour->Owner().GetComponent<AreaDetectionCtr>()) return;
    zn::SceneObject& area = in.behaviour->Owner();
    // An existing copier is reused, so running the event again on the same area does not stack a
    // second one.
    auto* copier = area.GetComponent<CopyStatusBaseAreaCtr>();
    if (!copier) copier = &area.AddComponent<CopyStatusBaseAreaCtr>();
    copier->CopyStatusToObj(Receivers(in), layers, ids, in.ActChar, info.SkillID);
}

void CheckMoveAddBuffer(const EventInput& in) { Status::CheckMoveAddStatus(in.ActChar); }

bool HasInvincible(const ObjRef& obj) { return !Status::GetCharStatusInfo(StatusFuncType::Invincible, obj).empty(); }

bool IsShadowDanceTarget(const ObjRef& obj) {
    if (!obj) return false;
    // For a body part, its own scale and its character's invincibility decide, and
    // MainBodyCanBeHit is not asked. A part can therefore be a target while the main body cannot
    // be hit.
    if (auto* part = obj->GetComponent<CharPartCtr>()) return part->CurrentScale > 0 && !HasInvincible(part->CharObj);
    if (HasInvincible(obj)) return false;
    auto* ctr = obj->GetComponent<CharCtr>();
    return ctr && ctr->roleEntity && ctr->roleEntity->MainBodyCanBeHit;
}

// Plays a shadow beside each valid target, then applies damage, interruption and status as the
// parameters ask. These three are independent: with change 0 and scale 0 a target can still
// receive the status.
void ShadowDance(const EventInput& in) {
    const auto& info = *in.info;
    if (!info.BaseOnArea) return;
    const std::string effects = info.GetEventParams<std::string>(0);
    const int change = info.GetEventParams<int>(1);
    const float scale = info.GetEventParams<float>(2);
    info.GetEventParams<std::string>(3);
    const int force = info.GetEventParams<int>(4);
    const int statusID = info.GetEventParams<int>(5);

    // Targets are picked before the first strike, so the effects of one strike cannot alter who is
    // chosen.
    ObjList targets;
    for (const ObjRef& receiver : Receivers(in))
        if (IsShadowDanceTarget(receiver)) targets.push_back(receiver);
    if (targets.empty()) return;

    const std::vector<std::string> names = zn::text::Split(effects, '#');
    const bool strike = scale > 0 || change >= 1;
    size_t turn = 0;
    for (const ObjRef& target : targets) {
        if (!target) continue;
        // Effects are dealt out in turn and start again at the end of the list: with "a#b" and
        // three targets the shadows are a, b, a.
        const std::string& name = names.at(turn++ % names.size());
        // The shadow stands 1.2 to a random side of the target, turned towards it.
        if (const ObjRef shadow = Effect::PlayEffectByBindObj(name, target, false, true, std::nullopt, 3, info.SkillID,
                                                              0, false, false)) {
            // The draw serves as a coin toss. A -1 puts the shadow at -1.2 with no turn; the other
            // outcome puts it at +1.2 turned by 180 degrees, so it faces the target from either
            // side.
            const float sign = zn::Random::Range(-1, 1) == -1 ? -1.f : 1.f;
            shadow->Translate(zn::Vec3(1.2f * sign, 0, 0));
            shadow->SetLocalEuler(sign < 0 ? zn::Vec3(0, 0, 0) : zn::Vec3(0, 180, 0));
        }
        if (strike) {
            SkillEventsAct::HPChange(in.ActChar, target, change, scale, info.SkillID, 1, "Blade", "Default#Default", {},
                                     nullptr, 0, 0, false, false, 0, true, 0, false, {}, true);
            const ObjRef caster = SkillEventsAct::GetCasterObj(in.ActChar, "ShadowDance", 14);
            // The caster object is moved onto the target before the shadow dance event fires. If
            // there is none, the move is skipped but the event is still triggered with the empty
            // reference.
            if (caster) caster->SetPosition(target->Position());
            Status::TriggerShadowDanceEvent(in.ActChar, caster);
        }
        if (force >= 1) SkillEventsAct::Interuption(in.ActChar, target, force, 0.5f, true, true, false, 0, 0);
        if (statusID >= 1) Status::AddStatusToChar(in.ActChar, target, statusID, info.SkillID, 0, 0, 0);
        if (auto* ctr = in.ActChar ? in.ActChar->GetComponent<CharCtr>() : nullptr)
            ctr->m_CharStatesParams->JumpOneSkillChr = false;
    }
}

}  // namespace

// Connects the kind names to the handlers above, which are local to this file and reachable only
// through this table. The keys must match the event data letter for letter, and a later entry with
// the same key would replace the earlier one.
void SkillEventsAct::AddStatusKinds(KindTable& table) {
    table["AddStatus"] = AddStatus;
    table["AddStatusBaseOnHP"] = AddStatusBaseOnHP;
    table["RandomStatus"] = RandomStatus;
    table["ClearStatus"] = ClearStatus;
    table["ClearDebufferStatus"] = ClearDebufferStatus;
    table["CopyAllDebufferOnArea"] = CopyAllDebufferOnArea;
    table["CheckMoveAddBuffer"] = CheckMoveAddBuffer;
    table["ShadowDance"] = ShadowDance;
}
