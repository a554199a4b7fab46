// The effects, sounds and summons attached to a character, hit reactions, and small queries.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/StatusRecords.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/InstanceModel/IMRoleTaskState.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/ClimbTriggerCtr.h"
#include "characters/LandingTriggerCtr.h"
#include "characters/TouchWallTriggerCtr.h"
#include "combat/AreaDetectionCtr.h"
#include "engine/animation/Animator.h"
#include "engine/core/Check.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderers.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIContorller.h"
#include "npc/CharPartCtr.h"
#include "presentation/AudioPoolManager.h"
#include "presentation/Effect.h"
#include "presentation/EffectCtr.h"
#include "presentation/MaterialPoolManager.h"
#include "presentation/Sound.h"
#include "presentation/SoundCtr.h"
#include "utility/Utility.h"
#include "utility/ZkrvResource.h"

using Model::Entity::StatusFuncType;
using Model::Logic::LGame;
using Model::Logic::LPlayerStatus;
using Model::Logic::Status;

namespace {

// An effect object is named as its template, as a copy "<name>(Clone)", or as the effect pool's copy
// "<name>_<number>".
bool IsCopyNamed(const std::string& objName, const std::string& name) {
    // Cuts at the first opening bracket, so "Fire(Clone)" is compared as "Fire".
    std::string base = objName;
    if (base.find("(Clone)") != std::string::npos) base = base.substr(0, base.find('('));
    if (base == name) return true;
    // Demands at least one character after the underscore, since all_of over an empty range would
    // be true. For the name "Fire", "Fire_12" matches, while "Fire_" and "Fire_a1" do not.
    if (objName.size() <= name.size() + 1 || objName.compare(0, name.size(), name) != 0 || objName[name.size()] != '_')
        return false;
    return std::all_of(objName.begin() + static_cast<std::ptrdiff_t>(name.size()) + 1, objName.end(),
                       [](unsigned char ch) { return std::isdigit(ch) != 0; });
}

// Effects of this skill outlive a removal by type: the heroine's own lasting look.
constexpr int kCasterKeptByTypeRemoval = 24294;
constexpr const char* kHitWhite = "Hit_white";
// Trigger volumes, where the attack areas of scripted hits sit.
constexpr int kTriggerVolumeMask = 1 << 21;
// Characters and boss body parts.
constexpr int kCharacterMask = (1 << 8) | (1 << 12);
constexpr float kHitProbeLength = 1.5f;

// The controller of a recorded effect while the record's use of the object lasts.
EffectCtr* EffectOf(const EffectInfo& e) { return e.IsCurrent() ? e.effObj->GetComponent<EffectCtr>() : nullptr; }

// An effect that is still running and may be ended or given a life.
EffectCtr* LiveEffectOf(const EffectInfo& e) {
    // An effect already marked as ending counts as not live, so the removal methods do not end it
    // a second time.
    EffectCtr* ctr = EffectOf(e);
    return ctr && !ctr->isDestory ? ctr : nullptr;
}

bool NameContains(const EffectInfo& e, const std::string& part) {
    return e.effObj && e.effObj->Name().find(part) != std::string::npos;
}

// Every record of the type, gone uses included: the removal operations forget those as they walk.
std::vector<std::shared_ptr<EffectInfo>> RecordsOfType(const std::vector<std::shared_ptr<EffectInfo>>& list, int type) {
    // The result is a separate list that shares the records, so callers may change m_EffectList
    // after walking it and still hold valid records.
    std::vector<std::shared_ptr<EffectInfo>> out;
    for (const auto& e : list)
        if (e && e->type == type) out.push_back(e);
    return out;
}

// Compares pointers, not contents: two records with equal fields are distinct, and only the
// collected ones leave. Callers gather first and erase afterwards, so no list shrinks while it is
// being walked.
template <class Record>
void RemoveRecords(std::vector<std::shared_ptr<Record>>& list, const std::vector<std::shared_ptr<Record>>& leaving) {
    std::erase_if(list, [&](const auto& r) { return std::find(leaving.begin(), leaving.end(), r) != leaving.end(); });
}

// Gives null for an unknown key and adds nothing, which suits callers that only ask.
std::vector<SummonEntry>* ListOf(CharCtr::SummonMap& map, const std::string& key) {
    for (auto& [k, list] : map)
        if (k == key) return &list;
    return nullptr;
}

// Creates an empty list for a new key, so the caller can append right away.
std::vector<SummonEntry>& ListFor(CharCtr::SummonMap& map, const std::string& key) {
    if (auto* list = ListOf(map, key)) return *list;
    map.emplace_back(key, std::vector<SummonEntry>{});
    return map.back().second;
}

// Drops entries whose object is gone, reused or inactive in the hierarchy, and returns how many
// are left.
size_t PruneSummons(std::vector<SummonEntry>& list) {
    std::erase_if(list, [](const SummonEntry& e) { return !e.IsCurrent() || !e.obj->ActiveInHierarchy(); });
    return list.size();
}

// Hands back the given point if the target was not hit, which lets calls be chained: a later hit
// replaces the earlier point and a miss keeps it.
zn::Vec3 LastPointOn(const std::vector<zn::RaycastHit>& hits, const zn::SceneObject* target, zn::Vec3 point) {
    for (const auto& hit : hits)
        if (hit.object.Get() == target) point = hit.point;
    return point;
}

}  // namespace

// A destroyed controller leaves the list of all characters at once: pool returns and after-images destroy
// controllers all the time, and nobody may find them there afterwards.
void CharCtr::OnDestroy() {
    std::erase(GameAllChar, zn::Ref<CharCtr>(this));
    // A time above 0 means a material swap is still in force, so the remembered materials are put
    // back before the controller goes.
    if (m_MaterialChangeTime > 0) RecoverSkinnedMesh();
    RemoveAllEffect();
    const auto areas = Owner().GetComponentsInChildren<AreaDetectionCtr>(true);
    // Held as checked references because ending one area may destroy another; the test in the loop
    // then skips it.
    std::vector<zn::Ref<AreaDetectionCtr>> refs(areas.begin(), areas.end());
    for (const auto& area : refs)
        if (area) area->DestoryArea();
}

void CharCtr::AddEffect(int casterID, float delayTime, const ObjRef& effObj, int type, bool skillEndDestroy) {
    auto e = std::make_shared<EffectInfo>();
    e->CasterID = casterID;
    e->type = type;
    e->DestoryDelayTime = delayTime;
    e->effObj = effObj;
    // The controller's pool turn is noted with the object, so the record stands for this one use
    // and not for a later one of the same pooled object.
    if (effObj)
        if (auto* ctr = effObj->GetComponent<EffectCtr>()) e->effTurn = ctr->PoolTurn;
    e->skillEndDestroy = skillEndDestroy;
    m_EffectList.push_back(e);
}

// Like the status effects, only the records whose use still lasts: a caller that hides or moves the objects must
// not touch an effect that went back to its pool or now belongs to someone else.
std::vector<std::shared_ptr<EffectInfo>> CharCtr::GetEffectList(int type) const {
    std::vector<std::shared_ptr<EffectInfo>> out;
    for (const auto& e : m_EffectList)
        if (e && e->type == type && e->IsCurrent()) out.push_back(e);
    return out;
}

// Only the effects still in the use that was recorded: an object back in its pool, or out again for someone
// else, is no status effect of this character.
std::vector<CharCtr::ObjRef> CharCtr::GetStatusEffect(int casterID) const {
    std::vector<ObjRef> out;
    // An id of 0 names no caster, and the removal methods that take an id ignore it in the same
    // way.
    if (casterID == 0) return out;
    for (const auto& e : m_EffectList)
        if (e && e->type == 2 && e->CasterID == casterID && e->IsCurrent()) out.push_back(e->effObj);
    return out;
}

// Ends the type 1 effects of one caster. With isDestory they end at once; otherwise each gets its
// recorded delay as remaining life and fades out on its own.
void CharCtr::RemoveEffect(int casterID, bool isSkillEnd, bool isDestory) {
    if (casterID == 0) return;
    std::vector<std::shared_ptr<EffectInfo>> leaving;
    for (const auto& e : RecordsOfType(m_EffectList, 1)) {
        // Outdated records are dropped whichever caster they belong to, since their object is no
        // longer this character's effect.
        if (!e->IsCurrent()) {
            leaving.push_back(e);
            continue;
        }
        // At a skill end, an effect not marked skillEndDestroy keeps both its life and its record.
        // The same call with isSkillEnd false removes it.
        if (e->CasterID != casterID || (!e->skillEndDestroy && isSkillEnd)) continue;
        if (EffectCtr* ctr = LiveEffectOf(*e)) {
            if (isDestory)
                ctr->DestoryThisEff();
            else
                ctr->lasttime = e->DestoryDelayTime;
        }
        leaving.push_back(e);
    }
    RemoveRecords(m_EffectList, leaving);
}

void CharCtr::RemoveSkillEndEffectByType(int casterID, int type) {
    if (casterID == 0) return;
    std::vector<std::shared_ptr<EffectInfo>> leaving;
    for (const auto& e : RecordsOfType(m_EffectList, 3)) {
        if (!e->IsCurrent()) {
            leaving.push_back(e);
            continue;
        }
        // Effects not marked skillEndDestroy stay recorded and keep running past the end of the
        // skill.
        if (e->CasterID != casterID || e->type != type || !e->skillEndDestroy) continue;
        if (EffectCtr* ctr = LiveEffectOf(*e)) ctr->DestoryThisEff();
        leaving.push_back(e);
    }
    RemoveRecords(m_EffectList, leaving);
}

// Lets one effect outlive its tie to the character. Only the first live match is released; if
// several have the name, each needs its own call.
void CharCtr::RemoveEffectToStay(const std::string& name) {
    if (name.empty()) return;
    for (const auto& e : RecordsOfType(m_EffectList, 1)) {
        EffectCtr* ctr = LiveEffectOf(*e);
        if (!ctr) continue;
        if (!IsCopyNamed(e->effObj->Name(), name)) continue;
        // Without a parent the effect no longer follows the character, and searches through the
        // character's children do not find it.
        e->effObj->SetParent(nullptr, true);
        // The delay is added to the remaining life: 2 seconds left and a delay of 1 give 3.
        ctr->lasttime += e->DestoryDelayTime;
        // Type 0 hides the record from the removals that look for types 1, 2 and 3.
        // RemoveAllEffect can still end the effect through it.
        e->type = 0;
        return;
    }
}

void CharCtr::RemoveEffectByType(int type) {
    // Walks a copy, so a change to m_EffectList while an effect is being ended cannot break the
    // loop. The records themselves stay in the list and are dropped later as outdated.
    const auto records = m_EffectList;
    for (const auto& e : records) {
        if (!e || e->type != type || e->CasterID <= 0 || e->CasterID == kCasterKeptByTypeRemoval) continue;
        if (EffectCtr* ctr = LiveEffectOf(*e)) ctr->DestoryThisEff();
    }
}

// Status effects are ended by setting their remaining life to 0 rather than by destroying them
// here.
void CharCtr::RemoveStatusEffect(int skillID) {
    if (skillID == 0) return;
    std::vector<std::shared_ptr<EffectInfo>> leaving;
    for (const auto& e : RecordsOfType(m_EffectList, 2)) {
        if (e->CasterID != skillID) continue;
        if (EffectCtr* ctr = LiveEffectOf(*e)) ctr->lasttime = 0;
        leaving.push_back(e);
    }
    // A second pass over the children catches effects with this caster id that were never
    // recorded, or not as type 2.
    for (EffectCtr* ctr : Owner().GetComponentsInChildren<EffectCtr>(false))
        if (ctr->CasterId == skillID && ctr->lasttime > 0 && !ctr->isDestory) ctr->lasttime = 0;
    RemoveRecords(m_EffectList, leaving);
}

void CharCtr::RemoveStatusEffect(int casterID, const std::string& name) {
    if (casterID == 0) return;
    std::vector<std::shared_ptr<EffectInfo>> leaving;
    for (const auto& e : RecordsOfType(m_EffectList, 2)) {
        if (e->CasterID != casterID) continue;
        if (NameContains(*e, name))
            if (EffectCtr* ctr = LiveEffectOf(*e)) ctr->lasttime = 0;
        leaving.push_back(e);
    }
    RemoveRecords(m_EffectList, leaving);
}

// Ends the effects named by `name` (the paralysis look) and forgets only those and the records whose object is
// gone: the other records still tie skill and status effects to their owners.
void CharCtr::RemoveEffect(const std::string& name) {
    std::vector<std::shared_ptr<EffectInfo>> leaving;
    for (const auto& e : m_EffectList) {
        if (!e) continue;
        if (!e->IsCurrent()) {
            leaving.push_back(e);
            continue;
        }
        // An empty name would be contained in every object name and so end everything. With this
        // test such a call only clears out outdated records.
        if (name.empty() || !NameContains(*e, name)) continue;
        if (EffectCtr* ctr = LiveEffectOf(*e)) ctr->lasttime = e->DestoryDelayTime;
        leaving.push_back(e);
    }
    RemoveRecords(m_EffectList, leaving);
}

// Ends the running child effects whose caster id appears in any record, then forgets all records.
// Child effects from casters without a record run on.
void CharCtr::RemoveAllStatusEffect() {
    const auto records = m_EffectList;
    for (EffectCtr* ctr : Owner().GetComponentsInChildren<EffectCtr>(false)) {
        const bool owned = std::any_of(records.begin(), records.end(),
                                       [&](const auto& e) { return e && e->CasterID == ctr->CasterId; });
        if (!owned || ctr->lasttime <= 0) continue;
        ctr->lasttime = 0;
        ctr->DestoryThisEff();
    }
    m_EffectList.clear();
}

// Works in two passes: first through the records, which also reach effects no longer under the
// character, then through the remaining child effects. Sounds go last.
void CharCtr::RemoveAllEffect() {
    const auto records = m_EffectList;
    for (const auto& e : records) {
        // A type 3 effect not tied to the skill end is spared here, but the pass over the children
        // below still ends it if it hangs on the character.
        if (!e || (e->type == 3 && !e->skillEndDestroy) || e->CasterID <= 0) continue;
        if (EffectCtr* ctr = LiveEffectOf(*e)) ctr->DestoryThisEff();
    }
    if (Owner().CompareTag("Player")) {
        Utility::Destroy(bodyInterrupt);
        // Cleared so that PlayerInvincibleEffect, which tests this reference, does not take the
        // old overlay for a present one.
        bodyInterrupt = nullptr;
        for (const auto& copy : BodyObjList) Utility::Destroy(copy);
        BodyObjList.clear();
        BodyTimeList.clear();
    }
    const auto effects = Owner().GetComponentsInChildren<EffectCtr>(false);
    // Ending one effect may take others with it, so each reference is tested again right before
    // use.
    std::vector<zn::Ref<EffectCtr>> refs(effects.begin(), effects.end());
    for (const auto& ctr : refs)
        if (ctr && !ctr->isDestory) ctr->DestoryThisEff();
    m_EffectList.clear();
    RemoveAllSoundEffect();
}

void CharCtr::AddSoundEffect(int casterID, float delayTime, const ObjRef& effObj) {
    auto s = std::make_shared<SoundInfo>();
    s->CasterID = casterID;
    s->DestoryDelayTime = delayTime;
    s->effObj = effObj;
    // Ties the record to this use of a pooled sound object, in the same way as AddEffect does for
    // effects.
    if (effObj)
        if (auto* ctr = effObj->GetComponent<SoundCtr>()) s->effTurn = ctr->PoolTurn;
    m_SoundList.push_back(s);
}

// At a real skill end the sounds play out; their records stay until the next removal or the death.
void CharCtr::RemoveSoundEffect(int casterID, bool isDestory, bool isRealSkillEnd) {
    if (casterID == 0 || isRealSkillEnd) return;
    std::vector<std::shared_ptr<SoundInfo>> leaving;
    const auto records = m_SoundList;
    for (const auto& s : records) {
        if (!s) continue;
        if (!s->IsCurrent()) {
            leaving.push_back(s);
            continue;
        }
        if (s->CasterID != casterID) continue;
        auto* ctr = s->effObj->GetComponent<SoundCtr>();
        // A sound with a positive delay plays on for that long. A delay of 0, a forced removal or
        // an object without a controller goes straight back to the audio pool.
        if (ctr && s->DestoryDelayTime > 0 && !isDestory)
            ctr->lasttime = s->DestoryDelayTime;
        else
            AudioPoolManager::DestroyAudio(s->effObj);
        leaving.push_back(s);
    }
    RemoveRecords(m_SoundList, leaving);
}

void CharCtr::RemoveAllSoundEffect() {
    const auto records = m_SoundList;
    // The list is emptied before the sounds are destroyed, so nothing called on the way can find
    // or release the same records again.
    m_SoundList.clear();
    for (const auto& s : records)
        if (s && s->IsCurrent()) AudioPoolManager::DestroyAudio(s->effObj);
}

void CharCtr::Summon(const std::string& rolename, const ObjRef& obj) {
    SummonEntry entry;
    entry.obj = obj;
    // An object without a character controller is still recorded, with an empty controller
    // reference.
    if (obj) entry.ctr = obj->GetComponent<CharCtr>();
    ListFor(SummonRecord, rolename).push_back(entry);
}

// Counts the entries as recorded, without dropping those that are gone or inactive, as
// GetSummonObjNum would.
int CharCtr::GetSummonNum(const std::string& rolename) const {
    for (const auto& [key, list] : SummonRecord)
        if (key == rolename) return static_cast<int>(list.size());
    return 0;
}

// Sends back the oldest summon of this role. Its entry leaves the list even if the object is
// already gone, so such a call changes only the list.
void CharCtr::DestorySummon(const std::string& rolename) {
    auto* list = ListOf(SummonRecord, rolename);
    if (!list || list->empty()) return;
    const SummonEntry first = list->front();
    list->erase(list->begin());
    if (!first.IsCurrent() || !first.obj->ActiveInHierarchy()) return;
    // Played before the controller is switched off. It goes through PlayAnimator, so a dying or
    // warping summon does not start this state.
    first.ctr->PlayAnimator(zn::Animator::StringToHash("SendBack"));
    first.ctr->SetEnabled(false);
    if (auto* ai = first.obj->GetComponent<AIContorller>()) ai->SetEnabled(false);
}

void CharCtr::SummonObj(const std::string& key, const ObjRef& obj) {
    SummonEntry entry;
    entry.obj = obj;
    if (obj) entry.ctr = obj->GetComponent<CharCtr>();
    ListFor(SummonObjRecord, key).push_back(entry);
}

// Prunes while counting, so the list itself shrinks to the summons that are still active.
int CharCtr::GetSummonObjNum(const std::string& key) {
    auto* list = ListOf(SummonObjRecord, key);
    return list ? static_cast<int>(PruneSummons(*list)) : 0;
}

int CharCtr::GetSummonObjNumByName(const std::string& key) {
    size_t total = 0;
    for (auto& [k, list] : SummonObjRecord)
        if (k.find(key) != std::string::npos) total += PruneSummons(list);
    return static_cast<int>(total);
}

// The white flash: one pooled "Hit_white" overlay on every body renderer until the flash has run out.
void CharCtr::OnBeHit() {
    // The current player never flashes, and a hit during a running flash is ignored. This keeps a
    // second overlay from being stacked on the first.
    if (LPlayerStatus::GetCurrentPlayer() == OwnerRef() || LastBeHitTime > 0) return;
    // The flash is the default: a character without role data flashes as well, and only data that
    // says no prevents it.
    if (roleEntity && !roleEntity->BeHitEffect) return;
    LastBeHitTime = MaxLastBeHitTime;
    for (const auto& renderer : RenderersUnder(OwnerRef()).skinned) {
        if (!renderer) continue;
        // Appended behind the existing materials, so their slots keep their positions. A pool that
        // returns nothing simply leaves this renderer without an overlay.
        if (auto white = MaterialPoolManager::Create(kHitWhite)) renderer->materials.push_back(white);
    }
}

void CharCtr::ClearHitMaterial() {
    for (const auto& renderer : RenderersUnder(OwnerRef()).skinned) {
        if (!renderer) continue;
        std::vector<MaterialPtr> kept, white;
        // Compares the start of the name, so an overlay whose name has gained a suffix is still
        // found. Empty slots go to the kept list and so stay in place.
        for (const auto& m : renderer->materials) (m && m->Name().starts_with(kHitWhite) ? white : kept).push_back(m);
        renderer->materials = std::move(kept);
        for (const auto& m : white) {
            // The overlay goes back to the pool under its plain name, whatever has been added to
            // it since.
            m->SetName(kHitWhite);
            MaterialPoolManager::Destroy(m);
        }
    }
}

// Looks for the contact point in three stages: the launcher's trigger volume near the character,
// then a ray from the launcher to the character, and last the middle of the character's collider.
void CharCtr::PlayBeHitNormalTrigerEffect(const ObjRef& launcher, const std::string& attMaterialType) {
    if (!launcher) return;
    zn::SceneObject& self = Owner();
    const zn::Vec3 centre = GetColliderMiddle(OwnerRef());
    // The zero vector stands for "no point found yet" in the tests below.
    const zn::Vec3 none(0);
    zn::Vec3 point = none;
    // Probes up, down, then toward negative and positive x. A later direction that hits the
    // launcher replaces an earlier point, so positive x has the final say.
    for (const zn::Vec3 dir : {zn::Vec3(0, 1, 0), zn::Vec3(0, -1, 0), zn::Vec3(-1, 0, 0), zn::Vec3(1, 0, 0)})
        point = LastPointOn(zn::Physics::RaycastAll(centre, dir, kHitProbeLength, kTriggerVolumeMask), launcher.Get(),
                            point);
    if (point == none) {
        const zn::Vec3 from = GetColliderMiddle(launcher);
        const zn::Vec3 d = self.Position() - launcher->Position();
        const float len = glm::length(d);
        // Two objects at the same position have no direction between them; the test avoids a
        // division by zero.
        const zn::Vec3 dir = len > 0 ? d / len : zn::Vec3(0);
        point =
            LastPointOn(zn::Physics::RaycastAll(from, dir, glm::distance(from, centre), kCharacterMask), &self, point);
    }
    if (point == none) point = centre;
    // True when the character stands to the right of the launcher or at the same x, and passed on
    // to orient the hit effect.
    const bool forword = self.Position().x - launcher->Position().x >= 0;

    // Stays empty when the character has no model, status or fight attributes; effect and sound
    // are then requested with an empty armour type.
    std::string armour;
    if (CharInstanceModel* holder = GetCharInstanceModel(OwnerRef()); holder && holder->RoleStatus)
        if (const auto fight = holder->RoleStatus->FightAttribute) armour = zn::EnumName(fight->ArmorType);
    Effect::AutoPlayOnHitEffect(attMaterialType, armour, point, OwnerRef(), forword, false);
    Sound::PlaySoundByTag("Default", attMaterialType, armour, OwnerRef(), 1, "SoundClips/HitSound/");
}

// Gives a knocked-down NPC a short invincible status. A frozen one, any object not tagged "NPC"
// and hits that do not knock down are left alone.
void CharCtr::AddInterruptInvincibleStatus(bool isKnockDown, float lastTime) {
    CharInstanceModel* holder = model.Get();
    if ((holder && holder->IsHaveCurrentStatus(StatusFuncType::Frozen)) || !Owner().CompareTag("NPC") || !isKnockDown)
        return;
    // This and the trigger call below take effect even if the character is already invincible or
    // has no model; only the status itself is then left out.
    IgnoreCharCollider(1);
    const float extra = Status::TriggerAddIterruptInvincibleTime(OwnerRef());
    if (!holder || holder->IsHaveCurrentStatus(StatusFuncType::Invincible)) return;

    auto res = std::make_shared<Model::Logic::CharStatusRes>();
    res->MoldeID = Status::GetNewStatusID(OwnerRef());
    res->m_AddBufferCount = 1;
    // A given time is used as it is. Otherwise the time is the triggered extra plus one: an extra
    // of 0.5 gives 1.5.
    res->m_CurLastTime = lastTime > 0 ? lastTime : extra + 1;
    res->SuccessScale = 100;
    res->MaxTriggerLayer = 1;
    auto row = std::make_shared<Model::Entity::EStatusFuncEvent>();
    // The new status id links the function row to its status, so the two must match.
    row->OwnerID = res->MoldeID;
    row->EventName = StatusFuncType::Invincible;
    res->statusFuncEventList[StatusFuncType::Invincible] = {row};
    holder->m_CharStatusResList.push_back(res);
    m_bKnockInvible = true;
    // The id is kept beside the flag so that exactly this status can be told apart from others.
    KnockDownInvincibleStatusID = res->MoldeID;
}

void CharCtr::PlayerInvincibleEffect() {
    if (Owner().Name() != LPlayerStatus::CurrentPlayer || m_IsPlayerEffect) return;
    // Set before the search for the fashion object, so a character without one is not searched
    // again until the flag is cleared.
    m_IsPlayerEffect = true;
    if (bodyInterrupt) return;
    const auto fashions = Utility::FindAllChildStartName(&Owner(), "Zirireve_Fashion");
    if (fashions.empty() || !fashions.front()) return;
    zn::SceneObject& fashion = *fashions.front();
    const auto* renderer = fashion.GetComponent<zn::MeshRenderer>();
    if (!renderer) return;
    // The overlay is a sibling copy of the fashion object under the same parent. The original
    // keeps its own materials.
    zn::SceneObject& overlay = zn::SceneObject::Clone(fashion, fashion.Parent());
    overlay.SetName("body_interrupt");
    bodyInterrupt = &overlay;
    auto loaded = ZkrvResource::Load<zn::Material>("DynamicArtRes/yingsheng_15");
    const MaterialPtr material = loaded ? loaded->Clone() : zn::Material::Create();
    // Uses as many slots as the original renderer, all filled with the one overlay material.
    if (auto* copy = overlay.GetComponent<zn::MeshRenderer>())
        copy->materials.assign(renderer->materials.size(), material);
}

CharInstanceModel* CharCtr::GetCharInstanceModel(const ObjRef& gobj) {
    if (!gobj) return nullptr;
    ObjRef obj = gobj;
    // A body part stands for its whole character, so the model is looked up on the object the part
    // points to. A part without a character gives null.
    if (auto* part = gobj->GetComponent<CharPartCtr>()) obj = part->CharObj;
    return obj ? obj->GetComponent<CharInstanceModel>() : nullptr;
}

// True for the character that takes the hand-over of one of the current player's completed tasks.
// Without a player or player status the answer is false.
bool CharCtr::IsTaskNpc(const ObjRef& obj) {
    if (!obj || !LPlayerStatus::GetCurrentPlayer()) return false;
    const auto player = LPlayerStatus::GetCurrentPlayerStatus();
    if (!player) return false;
    for (const auto& task : player->TaskList) {
        if (!task || task->State != Model::InstanceModel::IMRoleTaskState::Completed) continue;
        const auto row = Model::Logic::LBase::Get<Model::Entity::ETask>(task->TaskTemplateID);
        // The task must also have something in its execution list, and the NPC is matched by
        // object name.
        if (row && !row->ExcuteList().empty() && row->HandOverNpc == obj->Name()) return true;
    }
    return false;
}

std::string CharCtr::GetRealRoleName() const {
    const auto related = LPlayerStatus::GetSkillRelatedRoleName(m_RoleName);
    // The character's own role name serves whenever the lookup gives nothing or an empty name.
    return related && !related->empty() ? *related : m_RoleName;
}

void CharCtr::InitCharForword() {
    // Brings the angle into the range from 0 to below 360, so a turn of -30 becomes 330 and counts
    // as forward. Exactly 90 and 270 do not, so -90, which becomes 270, is not forward.
    const float y = std::fmod(Owner().LocalEuler().y + 360.f, 360.f);
    zn::Deref(m_CharStatesParams.get(), "state record").IsCharForword = (y >= 0 && y < 90) || (y > 270 && y <= 360);
}

bool CharCtr::GetForword() const { return zn::Deref(m_CharStatesParams.get(), "state record").IsCharForword; }

void CharCtr::SetClimbTriggerState(int num, bool state) {
    zn::At(zn::Deref(m_CharStatesParams.get(), "state record").m_ClimbTriggerState, num) = state;
}

void CharCtr::SetCWallJumpTriggerState(bool state) {
    zn::Deref(m_CharStatesParams.get(), "state record").m_WallJumpTriggerState = state;
}

void CharCtr::CloseOrOpenTrigger() {
    // Without a gate camera there is nothing to measure from, so the sensors keep their present
    // state.
    const ObjRef camera = Model::Logic::LWeather::GateCameraObj;
    if (!camera) return;
    if (!roleEntity) {
        if (LGame::ShowLogInfo) zn::Log::Info("没找到角色{}的实体数据!", Owner().Name());
        return;
    }
    // Only the distance along x counts. With the camera at 100, the character at 125 and a limit
    // of 20, the distance 25 is far; at exactly 20 it still counts as near.
    const bool far = std::abs(Owner().Position().x - camera->Position().x) > roleEntity->DisableDistance;
    if (far && AllTriggerIsOpen)
        CloseOrOpenAllTrigger(false);
    else if (!far && !AllTriggerIsOpen)
        CloseOrOpenAllTrigger(true);
}

// Remembers the state in AllTriggerIsOpen, so that the distance check switches the sensors once per crossing.
void CharCtr::CloseOrOpenAllTrigger(bool isActive) {
    // Goes through the direct children and switches a whole child object as soon as it carries one
    // of the three sensor types. Sensors nested deeper are not looked for.
    const std::vector<zn::SceneObject*> children = Owner().Children();
    for (zn::SceneObject* child : children)
        if (child->GetComponent<LandingTriggerCtr>() || child->GetComponent<ClimbTriggerCtr>() ||
            child->GetComponent<TouchWallTriggerCtr>())
            child->SetActive(isActive);
    // Stored even if no child had a sensor; otherwise CloseOrOpenTrigger would repeat the whole
    // search on each call.
    AllTriggerIsOpen = isActive;
}
