// Playing the effects of statuses, keeping them alive and showing one per position by priority.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Model/Entity/StatusRecords.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Text.h"
#include "presentation/Effect.h"
#include "presentation/EffectCtr.h"

namespace Model::Logic {
namespace {

using Entity::EffectPlayPositionType;

// A status effect kept alive lives this long; the status's end removes it.
constexpr float kKeptAlive = 1000.f;
// This effect plays where the character stands and stays there.
constexpr const char* kWorldPlacedEffect = "JS_3";

// Compares by object name, so a hit effect is recognised only while its object carries the name
// that PlayStatusEffect stored in the record.
bool IsHitEffect(const CharStatusRes& res, const std::string& name) {
    return std::find(res.HitEffect.begin(), res.HitEffect.end(), name) != res.HitEffect.end();
}

// Every effect object of the status whose hit-effect mark equals `hitEffects`: the keep-alive of ordinary effects
// passes hit effects over, and the other way round.
template <class F>
void ForEffects(const Status::Obj& receiver, const CharStatusRes& res, bool hitEffects, F&& f) {
    // A missing receiver or one without a CharCtr is passed over quietly, so the update functions
    // below can be called for any object.
    const auto* ctr = receiver ? receiver->GetComponent<CharCtr>() : nullptr;
    if (!ctr) return;
    for (const auto& obj : ctr->GetStatusEffect(res.MoldeID)) {
        if (!obj || IsHitEffect(res, obj->Name()) != hitEffects) continue;
        if (auto* effect = obj->GetComponent<EffectCtr>()) f(*effect);
    }
}

void PlayOnBones(const Status::Obj& receiver, const std::string& effectName, int statusID) {
    const auto res = Status::GetStatus(receiver, statusID);
    if (!res || !res->resModel || res->resModel->BoneName.empty()) return;
    // Bones and effects are paired by position. With bones "L#R#Head" and effects "A#B", A plays
    // on L, B on R, and B again on Head.
    const auto bones = zn::text::Split(res->resModel->BoneName, '#');
    const auto names = zn::text::Split(effectName, '#');
    for (size_t i = 0; i < bones.size(); ++i) {
        // Fewer effect names than bones: the last name serves the remaining bones.
        const std::string name{names[std::min(i, names.size() - 1)]};
        Effect::PlayEffectByBindObj(name, receiver, true, true, std::string(bones[i]), 2, statusID, 0, false, false);
    }
}

}  // namespace

void Status::PlayStatusEffect(const Obj& Recevier, const std::string& EffectName, int statusID,
                              EffectPlayPositionType type, int layerCount, bool isHitEffect) {
    // The literal text "name" counts as no effect, just like an empty text.
    if (EffectName.empty() || EffectName == "name") return;
    if (EffectName == kWorldPlacedEffect) {
        Effect::PlayEffectByWorldPos(EffectName, Recevier->Position(), nullptr, true, true, statusID, 0, true);
    } else {
        // The layer count reaches the effect only in the Middle case; the other positions start
        // without it and depend on a later update call for their layers.
        switch (type) {
            case EffectPlayPositionType::Middle:
                Effect::PlayEffectbyCharPart(EffectName, Recevier, true, layerCount, statusID, 0, true);
                break;
            case EffectPlayPositionType::Top:
                Effect::PlayEffectByBindObj(EffectName, Recevier, true, true, std::nullopt, 2, statusID, 0, true,
                                            false);
                break;
            case EffectPlayPositionType::BoneNode:
                PlayOnBones(Recevier, EffectName, statusID);
                break;
            case EffectPlayPositionType::Bottom:
            case EffectPlayPositionType::NoPriority:
                Effect::PlayEffectByBindObj(EffectName, Recevier, true, true, std::nullopt, 2, statusID, 0, false,
                                            false);
                break;
            default:
                break;
        }
    }
    // The mark is stored in the status record, so the record must already be in the holder's list
    // when this runs; otherwise GetStatus finds nothing and the effect is later treated as an
    // ordinary one. Storing a name twice does no harm, since IsHitEffect only asks whether it
    // occurs.
    if (isHitEffect)
        if (const auto res = GetStatus(Recevier, statusID)) res->HitEffect.push_back(EffectName);
}

void Status::UpdateStatusEffect(const Obj& Receiver, const ResPtr& cRes) {
    if (!cRes) return;
    // Ordinary effects show the record's own stack count, while the overload for hit effects takes
    // its count from the caller.
    const int layers = cRes->m_AddBufferCount;
    ForEffects(Receiver, *cRes, false, [&](EffectCtr& effect) {
        effect.lasttime = kKeptAlive;
        effect.SetLayer(layers);
    });
}

void Status::UpdateStatusEffect(const Obj& Receiver, const ResPtr& cRes, int layerCount) {
    if (!cRes) return;
    ForEffects(Receiver, *cRes, true, [&](EffectCtr& effect) {
        effect.lasttime = kKeptAlive;
        effect.SetLayer(layerCount);
    });
}

void Status::UpdateBoneEffect(const Obj& Receiver, const ResPtr& cRes) {
    if (!cRes) return;
    // The record's own limit: a template may leave its MaxTriggerLayer at 0, the record never has less than 1.
    const float rate =
        static_cast<float>(cRes->m_AddBufferCount) / static_cast<float>(std::max(1, cRes->MaxTriggerLayer));
    ForEffects(Receiver, *cRes, false, [&](EffectCtr& effect) {
        effect.lasttime = kKeptAlive;
        effect.UpdateLayerRateCountOnBone(rate);
    });
}

// Decides visibility only: effects are switched on or off and keep running, so a hidden one can
// return once the stronger status is gone and this is called again.
void Status::ComparePositionEffectPriority(const Obj& recevier) {
    const auto* ctr = recevier ? recevier->GetComponent<CharCtr>() : nullptr;
    const auto* holder = GetOwnHolder(recevier);
    if (!ctr || !holder) return;

    // Groups in the order their position first appears, records in list order.
    std::vector<std::pair<EffectPlayPositionType, ResList>> groups;
    for (const auto& res : holder->m_CharStatusResList) {
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == res->effPositionType; });
        // The iterator is taken anew from insert, because growing the vector may move its elements
        // and leave the old end iterator invalid.
        if (group == groups.end()) group = groups.insert(groups.end(), {res->effPositionType, {}});
        group->second.push_back(res);
    }

    for (const auto& [position, records] : groups) {
        // These two positions take no part in the contest, so several effects may be visible there
        // at once.
        if (position == EffectPlayPositionType::BoneNode || position == EffectPlayPositionType::NoPriority) continue;
        // The search starts at 0, so a position whose records all have negative priorities has no
        // winner and all its effects are hidden.
        int priority = 0;
        for (const auto& res : records) priority = std::max(priority, res->m_effectPriority);
        bool shown = false;
        for (const auto& res : records) {
            const auto effects = ctr->GetStatusEffect(res->MoldeID);
            if (res->m_effectPriority != priority) {
                for (const auto& obj : effects)
                    if (obj) obj->SetActive(false);
            } else if (!shown && !effects.empty()) {
                for (const auto& obj : effects)
                    if (obj) obj->SetActive(true);
                shown = true;
            }
        }
    }
}

}  // namespace Model::Logic
