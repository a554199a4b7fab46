// Events that heal, behead, equalise or end a character's life, and change its energy.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/AttackType.h"
#include "Model/Entity/CampType.h"
#include "Model/Entity/FightRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerShortcutKeyStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/LFight.h"
#include "Model/Logic/status/Status.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/LifeConnectionCtr.h"
#include "engine/core/Check.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "npc/AIContorller.h"
#include "npc/CharPartCtr.h"
#include "npc/IMNPC.h"
#include "presentation/Effect.h"
#include "presentation/Sound.h"
#include "skills/CharSkillCtr.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"

namespace {

using Obj = SkillEventsAct::ObjRef;
using ObjList = SkillEventsAct::ObjList;
using EventInput = SkillEventsAct::EventInput;
using Kind = Model::Entity::StatusFuncType;
using Model::Logic::Status;

// Compared with an object's layer number directly, whereas the constant below is a bit mask for
// raycasts; the two forms can't be swapped.
constexpr int kCharacterLayer = 8;
// Built as a mask with one bit per layer: 1 << 8 is 256 and 1 << 12 is 4096, together 4352.
constexpr int kCharactersAndParts = 4352;  // layers 8 and 12
constexpr const char* kHitSoundDir = "SoundClips/HitSound/";
// The half before the "#" is the sound tag and the half after it the effect cell; AddHP splits it
// there and fails when the separator is absent.
constexpr const char* kDefaultSpecify = "Default#Default";
constexpr const char* kRestoreEffect = "Hprestore_now";
constexpr int kHealNumber = 3;
// What a beheading hands to a death-tagger status: more than any life.
constexpr int kBeheadDamage = -10000000;

// Writes only while ShowLogInfo is on, so a rejected event leaves no trace in the log otherwise.
void Say(const std::string& text) {
    if (Model::Logic::LGame::ShowLogInfo) zn::Log::Info("{}", text);
}

// Resolves the model through CharCtr's lookup, while OwnHolderOf below accepts only a component
// sitting on the object itself. Both turn a null object into a null model, so callers need just
// one test.
CharInstanceModel* HolderOf(const Obj& o) { return o ? CharCtr::GetCharInstanceModel(o) : nullptr; }
CharInstanceModel* OwnHolderOf(const Obj& o) { return o ? o->GetComponent<CharInstanceModel>() : nullptr; }
CharCtr* CtrlOf(const Obj& o) { return o ? o->GetComponent<CharCtr>() : nullptr; }

// The reference points into the role record, so it must not be kept longer than that record holds
// its fight attribute.
const Model::InstanceModel::IMRoleAttribute& FightOf(const Model::InstanceModel::IMRole& role) {
    return zn::Deref(role.FightAttribute.get(), "fight attribute of the role record");
}

// Both operands become floats before the division, so 250 of 1000 gives 0.25. The result isn't
// clamped: life above the limit gives a share above 1. A LifeLimit of zero gives no usable share.
float LifeShare(const Model::InstanceModel::IMRole& role) {
    return static_cast<float>(role.CurHP) / static_cast<float>(FightOf(role).LifeLimit);
}

// An object without a CharCtr is silently left alone, so callers needn't check for one.
void Kill(const Obj& victim, const Obj& attacker) {
    if (CharCtr* ctrl = CtrlOf(victim)) ctrl->CharDead(attacker, zn::Vec3(0), 0, true);
}

// The ray point of a heal: the last place where the line between the two colliders meets the receiver; the
// centre of its collider when it meets nothing.
zn::Vec3 RayPoint(const Obj& launcher, const Obj& receiverChar) {
    zn::Vec3 point(0);
    const zn::Vec3 start = AreaDetectionCtr::GetColliderMiddle(launcher);
    const zn::Vec3 end = AreaDetectionCtr::GetRealColliderMiddle(launcher, receiverChar);
    const zn::Vec3 dir = zn::Normalized(receiverChar->Position() - launcher->Position());
    for (const auto& hit : zn::Physics::RaycastAll(start, dir, glm::distance(start, end), kCharactersAndParts))
        if (hit.object == receiverChar) point = hit.point;
    // The zero vector doubles as the mark for "nothing was hit", so a hit at the world origin also
    // falls back to the collider centre.
    if (zn::NearlyEqual(point, zn::Vec3(0))) point = AreaDetectionCtr::GetRealColliderMiddle(launcher, receiverChar);
    return point;
}

// Turns one table row into a separate AddHP call for each receiver that has a character model. The
// row holds, in order: change, scale, material, the sound and effect pair, and the two bounds of
// the volume.
void RunAddHP(const EventInput& in) {
    const SkillEventAnalysisInfo& info = *in.info;
    const size_t n = info.EventParams.size();
    if (n == 0) {
        Say("Invaild HPChange Params in GameObject: " + (in.ActChar ? in.ActChar->Name() : std::string()));
        return;
    }
    if (!info.BaseOnArea) return;
    const int change = info.GetEventParams<int>(0);
    const float scale = info.GetEventParams<float>(1);
    // Parameters 2 and 3 are taken as they stand: the table must give them.
    const std::string material = zn::At(info.EventParams, 2);
    std::string specify = zn::At(info.EventParams, 3);
    if (specify.empty()) specify = kDefaultSpecify;
    // Each missing bound counts as 1. A row with five parameters and 0.6 as the fifth draws the
    // volume between 0.6 and 1; a row with four always plays at 1.
    const float low = n >= 5 ? info.GetEventParams<float>(4) : 1.0f;
    const float high = n >= 6 ? info.GetEventParams<float>(5) : 1.0f;
    if (!in.ReceiveChar) return;
    // Works on a copy, because a heal can end a character's life and the loop relies on a stable
    // size to recognise the last receiver.
    const ObjList receivers = *in.ReceiveChar;
    // The object that owns the running behaviour serves as the shooting area, whose box AddHP
    // needs for "ShootHit<" effects. Without a behaviour it stays null and those effects are not
    // played.
    const Obj shootArea = in.behaviour ? in.behaviour->OwnerRef() : Obj();
    for (size_t i = 0; i < receivers.size(); ++i) {
        const Obj& receiver = receivers[i];
        if (!receiver) return;
        if (!HolderOf(receiver)) continue;
        // The volume is drawn anew for each receiver, so several heals from one event can differ
        // in loudness.
        SkillEventsAct::AddHP(in.ActChar, receiver, i + 1 == receivers.size(), change, scale, info.SkillID,
                              zn::Random::Range(low, high), material, specify, shootArea);
    }
}

// The event's actor, receivers and parameters play no part; the outcome is whatever shortcut key 1
// does for the player.
void RunHPRecover(const EventInput&) { Model::Logic::LPlayerShortcutKeyStatus::UseShortcutKey(1); }

void RunHPRecoverAll(const EventInput& in) {
    // Fills the life of the current player, whoever the actor is. The effect below is bound to the
    // actor instead, and plays even when there is no player status.
    if (const auto role = Model::Logic::LPlayerStatus::GetCurrentPlayerStatus()) role->CurHP = FightOf(*role).LifeLimit;
    Effect::PlayEffectByBindObj(kRestoreEffect, in.ActChar, true, false, std::nullopt, 0, 0, 0, false, false);
}

void RunDamageHigherHpObjects(const EventInput& in) {
    const SkillEventAnalysisInfo& info = *in.info;
    if (info.EventParams.size() < 2) return Say("Invaild DamageHigherHpObjects Params");
    if (!info.BaseOnArea || !in.ReceiveChar) return;
    const float share = info.GetEventParams<float>(0);
    const int change = info.GetEventParams<int>(1);
    for (const Obj& receiver : *in.ReceiveChar) {
        CharInstanceModel* holder = OwnHolderOf(receiver);
        // The model must be on the receiver itself, so an object without its own, such as a bare
        // body part, is passed over.
        if (!holder || !holder->RoleStatus) continue;
        const auto& role = *holder->RoleStatus;
        // The comparison is strict: with a share of 0.5 and a limit of 1000, a character at 501 is
        // hit and one at exactly 500 is spared.
        if (static_cast<float>(role.CurHP) > share * static_cast<float>(FightOf(role).LifeLimit))
            SkillEventsAct::HPChange(in.ActChar, receiver, change, 0, info.SkillID, 1, "Blade", kDefaultSpecify, Obj(),
                                     nullptr, 0, 0, false, false, 0, true, 0, false, {}, true);
    }
}

void RunBeHead(const EventInput& in) {
    const SkillEventAnalysisInfo& info = *in.info;
    if (info.EventParams.empty()) return Say("Invaild BeHead Params");
    if (!info.BaseOnArea || !in.ReceiveChar) return;
    const float share = info.GetEventParams<float>(0);
    const int tolerance = info.GetEventParams<int>(1);
    const float damageAdd = info.GetEventParams<float>(2);
    const int change = info.GetEventParams<int>(3);
    const float scale = info.GetEventParams<float>(4);
    const std::string material = info.GetEventParams<std::string>(5);
    // The copy serves both as the loop's range and as the full target list handed to each BeHead
    // call, so every call sees the same list even if an earlier one ended a life.
    const ObjList receivers = *in.ReceiveChar;
    for (size_t i = 0; i < receivers.size(); ++i)
        SkillEventsAct::BeHead(in.ActChar, receivers[i], share, tolerance, damageAdd, change, scale, material,
                               i + 1 == receivers.size(), info.SkillID, receivers);
}

void RunBeHeadOnTolerance(const EventInput& in) {
    const SkillEventAnalysisInfo& info = *in.info;
    if (info.EventParams.size() < 2) return Say("Invaild BeHeadOnTolerance Params");
    if (!info.BaseOnArea || !in.ReceiveChar) return;
    // A limit other than 0 is used as it stands, and the scale then has no effect;
    // BeHeadOnTolerance makes that choice.
    const int limit = info.GetEventParams<int>(0);
    const float scale = info.GetEventParams<float>(1);
    // Iterates over a temporary copy, which lives until the loop ends, so deaths caused inside
    // can't disturb the iteration.
    for (const Obj& receiver : ObjList(*in.ReceiveChar))
        SkillEventsAct::BeHeadOnTolerance(in.ActChar, receiver, limit, scale);
}

void RunBeHeadOnToleranceAndLife(const EventInput& in) {
    const SkillEventAnalysisInfo& info = *in.info;
    if (info.EventParams.size() < 2) return Say("Invaild BeHeadOnTolerance Params");
    if (!info.BaseOnArea || !in.ReceiveChar) return;
    // The row gives the tolerance first and the life share second, but the call below takes them
    // the other way round. Keep the two orders apart when editing.
    const int tolerance = info.GetEventParams<int>(0);
    const float share = info.GetEventParams<float>(1);
    for (const Obj& receiver : ObjList(*in.ReceiveChar))
        SkillEventsAct::BeHeadOnToleranceAndLife(in.ActChar, receiver, share, tolerance);
}

void RunLifeEquality(const EventInput& in) {
    const SkillEventAnalysisInfo& info = *in.info;
    const size_t n = info.EventParams.size();
    if (n == 0) return Say("Invaild LifeEquality Params");
    // Several name fragments can be given, separated by "#". A candidate matches when its name
    // contains one of them anywhere, so "Wolf#Bear" also finds "BigWolf_2".
    const std::string fragments = info.GetEventParams<std::string>(0);
    const std::string effect = n >= 2 ? info.GetEventParams<std::string>(1) : std::string();
    const float time = n >= 3 ? info.GetEventParams<float>(2) : 0.0f;
    if (fragments.empty() || !in.ActChar) return;
    std::vector<zn::SceneObject*> candidates = zn::Scene::FindAllWithTag("NPC");
    for (zn::SceneObject* o : zn::Scene::FindAllWithTag("Player")) candidates.push_back(o);
    // The actor usually carries one of the two tags itself, so it is taken out to avoid linking it
    // to itself.
    if (auto self = std::find(candidates.begin(), candidates.end(), in.ActChar.Get()); self != candidates.end())
        candidates.erase(self);
    if (candidates.empty()) return;
    // An actor without a side of its own links nobody.
    const CharInstanceModel* actor = OwnHolderOf(in.ActChar);
    // When this is false no candidate passes the side test below, so the list stays empty and a
    // link already on the actor is removed.
    const bool actorHasSide = actor && actor->RoleStatus;
    const auto actorSide = actorHasSide ? actor->RoleStatus->SideNum : Model::Entity::CampType{};
    ObjList linked;
    for (const std::string& fragment : zn::text::Split(fragments, '#')) {
        if (fragment.empty()) continue;
        for (zn::SceneObject* candidate : candidates) {
            const Obj c(candidate);
            // Objects with "_Caster" in their name are left out even when a fragment matches.
            if (!c || c->Name().find("_Caster") != std::string::npos) continue;
            if (c->Name().find(fragment) == std::string::npos) continue;
            const CharInstanceModel* holder = OwnHolderOf(c);
            if (!holder || !holder->RoleStatus) continue;
            // Only living characters on the actor's own side are linked; life below 1 counts as
            // dead.
            if (actorHasSide && holder->RoleStatus->CurHP >= 1 && holder->RoleStatus->SideNum == actorSide)
                linked.push_back(c);
        }
    }
    auto* link = in.ActChar->GetComponent<LifeConnectionCtr>();
    // With nobody to share life with, an earlier link is taken down rather than left running with
    // its old partners.
    if (linked.empty()) {
        if (link) zn::SceneObject::Destroy(*link);
        return;
    }
    // A link that holds already is left as it is.
    if (link) return;
    in.ActChar->AddComponent<LifeConnectionCtr>().Init(in.ActChar, linked, effect, time);
}

// Swaps the shares, not the raw amounts. With life 300 of 1000 and energy 80 of 100, life becomes
// 0.8 * 1000 = 800 and energy 0.3 * 100 = 30, so 50 energy is reported as consumed.
void RunExchangeHPAndMP(const EventInput& in) {
    CharInstanceModel* holder = OwnHolderOf(in.ActChar);
    if (!holder || !holder->RoleStatus) return;
    auto& role = *holder->RoleStatus;
    const auto& attribute = FightOf(role);
    // The old energy and both shares must be read before the writes below; otherwise the second
    // value would be computed from the first one's result.
    const double oldMP = role.CurMP;
    const float lifeShare = LifeShare(role);
    // The floor of 0.1 keeps the swap from taking all life: with no energy at all, a limit of 1000
    // still leaves 100 life.
    const float energyShare =
        std::max(static_cast<float>(role.CurMP) / static_cast<float>(attribute.EnergyLimit), 0.1f);
    role.CurHP = zn::ToInt(energyShare * static_cast<float>(attribute.LifeLimit));
    role.CurMP = lifeShare * static_cast<float>(attribute.EnergyLimit);
    const int energyCost = zn::ToInt(oldMP - role.CurMP);
    Status::TriggerMoreEnergyConsume(in.ActChar, energyCost, false, energyCost);
}

void RunCharDead(const EventInput& in) {
    // Without a receiver list the actor dies and counts as its own attacker.
    if (!in.ReceiveChar) return Kill(in.ActChar, in.ActChar);
    for (const Obj& receiver : ObjList(*in.ReceiveChar)) {
        if (!receiver) continue;
        // A body part has an owner, and it is the owner that dies, not the part.
        if (const auto* part = receiver->GetComponent<CharPartCtr>())
            Kill(part->CharObj, in.ActChar);
        else
            Kill(receiver, in.ActChar);
    }
}

void RunDestroySelf(const EventInput& in) {
    // Calls DestoryChar directly and doesn't pass through CharDead, which the CharDead event uses.
    if (CharCtr* ctrl = CtrlOf(in.ActChar)) ctrl->DestoryChar();
}

void RunEnergyChange(const EventInput& in) {
    const SkillEventAnalysisInfo& info = *in.info;
    if (info.EventParams.empty()) return Say("Invaild EnergyChange Params");
    const int change = info.GetEventParams<int>(0);
    // An event not based on an area changes the actor's own energy, whatever receivers the input
    // carries.
    if (!info.BaseOnArea) return SkillEventsAct::EnergyChange(in.ActChar, in.ActChar, change);
    if (!in.ReceiveChar) return;
    for (const Obj& receiver : ObjList(*in.ReceiveChar)) SkillEventsAct::EnergyChange(in.ActChar, receiver, change);
}

void RunHitAddEnergy(const EventInput& in) {
    const SkillEventAnalysisInfo& info = *in.info;
    if (info.EventParams.empty()) return Say("Invaild HitAddEnergy Params");
    if (!info.BaseOnArea) return;
    // The energy goes to the actor, once per event, not once per receiver; the receiver list isn't
    // consulted.
    SkillEventsAct::EnergyChange(in.ActChar, in.ActChar, info.GetEventParams<int>(0));
}

// The forced move and the skill stop, then the death; a death-tagger status or pending life-step events of an
// NPC take the blow instead.
void ExecuteBeheading(const Obj& Launcher, const Obj& Receiver) {
    // Movement and skill are stopped first, so neither is still running when the blow is dealt.
    // This happens on all three paths below.
    if (CharCtr* ctrl = CtrlOf(Receiver)) {
        ctrl->CancelForceMove(true, true);
        if (CharSkillCtr* skills = Receiver->GetComponent<CharSkillCtr>())
            skills->OnSkillEnds(std::nullopt, false, false, true);
    }
    CharInstanceModel* holder = OwnHolderOf(Receiver);
    // Checked before anything else that could end the life: the status receives the damage and
    // decides the outcome, and neither the role's life nor CharDead is touched here.
    if (holder && holder->IsHaveCurrentStatus(Kind::DeadTagger)) {
        Status::TriggerStatus(Kind::DeadTagger, Receiver, Receiver, {kBeheadDamage});
        return;
    }
    // While life-step events are pending, the blow goes through ChangeCurHP instead of CharDead.
    // Taking off the whole limit, say 1000 from a character at 300, is enough from any normal life
    // value.
    if (AIContorller* ai = Receiver->GetComponent<AIContorller>(); ai && !ai->HPStepEvents.empty() && holder) {
        // RoleStatus is used without a test because both callers return early when the receiver
        // has none. A new caller must do the same.
        holder->RoleStatus->ChangeCurHP(-FightOf(*holder->RoleStatus).LifeLimit, Receiver);
        return;
    }
    Kill(Receiver, Launcher);
}

}  // namespace

// Binds the event names used in the skill data to their runners. The runners are local to this
// unit, so a new kind can be reached only once it is entered here.
void SkillEventsAct::AddLifeKinds(KindTable& table) {
    table["AddHP"] = RunAddHP;
    table["HPRecover"] = RunHPRecover;
    table["HPRecoverAll"] = RunHPRecoverAll;
    table["DamageHigherHpObjects"] = RunDamageHigherHpObjects;
    table["BeHead"] = RunBeHead;
    table["BeHeadOnTolerance"] = RunBeHeadOnTolerance;
    table["BeHeadOnToleranceAndLife"] = RunBeHeadOnToleranceAndLife;
    table["LifeEquality"] = RunLifeEquality;
    table["ExchangeHPAndMP"] = RunExchangeHPAndMP;
    table["CharDead"] = RunCharDead;
    table["DestroySelf"] = RunDestroySelf;
    table["EnergyChange"] = RunEnergyChange;
    table["HitAddEnergy"] = RunHitAddEnergy;
}

void SkillEventsAct::AddHP(const ObjRef& launcher, const ObjRef& receiverChar, bool, int change, float changeScale,
                           int skillID, float volumeRatio, const std::string& attMaterialType,
                           const std::string& specify, const ObjRef& ShootArea) {
    using namespace Model;
    if (!receiverChar) return;
    // A body part passes the heal on to the character it belongs to. From here on "affected" is
    // the one whose life changes, while receiverChar stays the object that was touched and places
    // the sound, effect and number.
    CharPartCtr* part = receiverChar->GetComponent<CharPartCtr>();
    const Obj affected = part ? part->CharObj : receiverChar;
    if (!affected) return;
    CharCtr* ctrl = CtrlOf(affected);
    // A character in the Coma animation can't be healed unless its sleep flag is set, so the two
    // states share an animation but not this rule.
    if (ctrl && ctrl->ani && ctrl->ani->GetCurrentStateInfo().nameHash == ASNH::Coma &&
        !zn::Deref(ctrl->m_CharStatesParams.get(), "state record").m_bSleepStatus)
        return;

    std::string material = attMaterialType;
    // A status on the launcher can replace the material for this heal. Only a non-empty string
    // counts; any other result keeps the material from the table.
    if (const CharInstanceModel* own = HolderOf(launcher); own && own->IsHaveCurrentStatus(Kind::ChangeAttackType)) {
        const std::any changed = Status::TriggerStatusByReturnValue(Kind::ChangeAttackType, launcher, Obj(), {});
        if (const auto* text = std::any_cast<std::string>(&changed); text && !text->empty()) material = *text;
    }
    Entity::AttackType type{};
    // An unknown material name fails here, before any life has been changed.
    if (!zn::ParseEnum(material, type)) zn::Fail("\"{}\" is not an attack material", material);
    CharInstanceModel* holder = HolderOf(affected);
    const auto role = holder ? holder->RoleStatus : nullptr;
    const CharInstanceModel* launcherHolder = HolderOf(launcher);
    const auto launcherRole = launcherHolder ? launcherHolder->RoleStatus : nullptr;
    bool isCritical = false;
    const int amount = Logic::LFight::Damage(launcher, affected, launcherRole, role, change, changeScale, type,
                                             isCritical, skillID, 0);
    int hpDelta = amount;
    if (part) {
        // The part takes the full amount, and its owner takes it multiplied by the part's scale:
        // an amount of 100 at a scale of 0.5 gives the owner 50. The scale is read after
        // ChangeLife, so it reflects the part's state after the change.
        part->ChangeLife(amount);
        hpDelta = zn::ToInt(static_cast<float>(amount) * part->CurrentScale);
    }
    const auto pieces = zn::text::Split(specify, '#');
    if (pieces.size() < 2) zn::Fail("the heal's sound and effect \"{}\" lack their \"#\"", specify);
    const std::string& soundTag = pieces[0];
    const std::string& effectCell = pieces[1];
    if (AIContorller* ai = affected->GetComponent<AIContorller>(); ai && ai->imNPC)
        ai->imNPC->AddToFightHostilityList(launcher);
    if (!ctrl || !role) return Say("HP Change Faild!");
    // A change of zero ends here, so it gives no sound, effect or number.
    if (hpDelta == 0) return;

    role->AddCurHP(hpDelta, affected);
    // Tested after the change because launcher and receiver can be the same character, and the
    // amount may be negative. A launcher left below 1 dies as its own attacker.
    if (launcherRole && launcherRole->CurHP < 1) Kill(launcher, launcher);
    // The sound is played only for a character still alive. The material of the struck part comes
    // first; the armour type of the whole character is used when no part data exists.
    if (role->CurHP >= 1) {
        std::string hitMaterial;
        if (part && part->CharPartEntity)
            hitMaterial = part->CharPartEntity->MaterialType;
        else if (ctrl->roleEntity && ctrl->roleEntity->FightAttribute())
            hitMaterial = zn::EnumName(ctrl->roleEntity->FightAttribute()->ArmorType);
        Sound::PlaySoundByTag(soundTag, material, hitMaterial, receiverChar, volumeRatio, kHitSoundDir);
    }

    zn::Vec3 point(0);
    // True when the receiver is level with the launcher or to its right on the x axis; a missing
    // launcher also counts as forward.
    const bool forward = !launcher || receiverChar->Position().x >= launcher->Position().x;
    const std::string armour = zn::EnumName(FightOf(*role).ArmorType);
    if (effectCell == "Default") {
        point = RayPoint(launcher, receiverChar);
        Effect::AutoPlayOnHitEffect(material, armour, point, receiverChar, forward, false);
    } else if (const auto at = effectCell.find("ShootHit<"); at != std::string::npos) {
        // Takes everything after the first "<" up to the end of the cell, so "ShootHit<Default"
        // gives "Default". A closing bracket would become part of the effect name.
        const std::string name = effectCell.substr(effectCell.find('<') + 1);
        const zn::BoxCollider* box = ShootArea ? ShootArea->GetComponent<zn::BoxCollider>() : nullptr;
        if (box) {
            // Reduces the box to a line through its middle along its turned x axis, with e1 and e2
            // as the ends. A length of 4 at scale 1 gives h = 2, v = 0 at 0 degrees, and h = 0, v
            // = 2 at 90 degrees.
            const float length = box->Size.x;
            const zn::Vec3 lossy = ShootArea->LossyScale();
            const float angle = glm::radians(ShootArea->LocalEuler().z);
            const float h = 0.5f * length * lossy.x * std::cos(angle);
            const float v = 0.5f * length * lossy.y * std::sin(angle);
            const zn::Vec3 e1 = ShootArea->Position() - zn::Vec3(h, v, 0);
            const zn::Vec3 e2 = ShootArea->Position() + zn::Vec3(h, v, 0);
            const zn::Vec3 from = launcher ? launcher->Position() : e1;
            // The ray starts at the end nearer to the launcher, so it crosses the area in the
            // direction of the shot. On a tie, or without a launcher, e1 is the start.
            const bool startAtE1 = glm::distance(e1, from) <= glm::distance(e2, from);
            const zn::Vec3 start = startAtE1 ? e1 : e2;
            const zn::Vec3 end = startAtE1 ? e2 : e1;
            for (const auto& hit :
                 zn::Physics::RaycastAll(start, end - start, glm::distance(start, end), kCharactersAndParts)) {
                // Other characters on the line are ignored. The loop goes on after a match, so the
                // effect is played for each hit on the receiver and the last point is kept.
                if (hit.object != receiverChar) continue;
                point = hit.point;
                if (name == "Default")
                    Effect::AutoPlayOnHitEffect(material, armour, point, receiverChar, forward, false);
                else
                    Effect::PlayEffectByWorldPos(name, point, receiverChar, false, forward, 0, 0, false);
            }
        }
    } else if (effectCell != "None") {
        // A cell that is neither "Default", a "ShootHit<" form nor "None" is itself the name of
        // the effect to play.
        point = RayPoint(launcher, receiverChar);
        Effect::PlayEffectByWorldPos(effectCell, point, receiverChar, true, forward, 0, 0, false);
    }
    // A body part's heal shows where the effect landed; without one, at the middle of the part.
    const bool computed = !zn::NearlyEqual(point, zn::Vec3(0));
    // The Player and Boss tags are excluded from this life display; other characters get it
    // refreshed with their new life.
    if (!affected->CompareTag("Player") && !affected->CompareTag("Boss"))
        EnemyHpUi(static_cast<float>(role->CurHP), static_cast<float>(FightOf(*role).LifeLimit),
                  zn::Ref<CharCtr>(ctrl));
    const zn::Vec3 at = !part      ? affected->Position()
                        : computed ? point
                                   : AreaDetectionCtr::GetRealColliderMiddle(launcher, receiverChar);
    // Shows the owner's share of the heal, not the amount the part took.
    HpFace(kHealNumber, at, hpDelta, false, receiverChar);
}

void SkillEventsAct::BeHead(const ObjRef& Launcher, const ObjRef& Receiver, float scale, int, float damageAdd,
                            int hpChange, float hpScale, const std::string& type, bool, int skillID,
                            const ObjList& AllObjs) {
    const CharInstanceModel* holder = OwnHolderOf(Receiver);
    if (!holder || !holder->RoleStatus) return;
    // Must be read before HPChange below, because both the decision and the bonus depend on the
    // life the receiver had before the blow.
    const float ratio = LifeShare(*holder->RoleStatus);
    const bool behead = scale > ratio;
    // The bonus grows with the distance below the threshold: at a scale of 0.3, a life share of
    // 0.1 and a damageAdd of 2, it is 0.2 * 2 = 0.4. A receiver at or above the threshold takes
    // the plain blow.
    const float bonus = behead ? std::abs(ratio - scale) * damageAdd : 0.0f;
    HPChange(Launcher, Receiver, hpChange, hpScale, skillID, 1, type, kDefaultSpecify, Obj(), &AllObjs, bonus, 0, false,
             false, 0, true, 0, false, {}, true);
    if (!behead || !Receiver) return;
    // Looked up again rather than reusing the pointer from before the blow, since HPChange may
    // have ended the character. Only a survivor is knocked down.
    const CharInstanceModel* after = OwnHolderOf(Receiver);
    if (after && after->RoleStatus && after->RoleStatus->CurHP >= 1)
        if (CharCtr* ctrl = CtrlOf(Receiver)) ctrl->PlayAnimator(ASNH::Knockdown, 0, 0);
}

void SkillEventsAct::BeHeadOnTolerance(const ObjRef& Launcher, const ObjRef& Receiver, int limit, float scale) {
    const CharInstanceModel* holder = OwnHolderOf(Receiver);
    if (!holder || !holder->RoleStatus) return;
    const auto& role = *holder->RoleStatus;
    const float tolerance = static_cast<float>(FightOf(role).Tolerance);
    // A limit of 0 derives the cap from the receiver's own tolerance: 40 at a scale of 1.5 gives
    // 60, and 40 < 60 beheads. With a positive tolerance this needs a scale above 1. A limit of 30
    // would spare the same receiver.
    const float cap = limit != 0 ? static_cast<float>(limit) : tolerance * scale;
    // Characters on the NonStandPoint side are exempt whatever their tolerance. A tolerance equal
    // to the cap also spares the receiver.
    if (!(tolerance < cap) || role.SideNum == Model::Entity::CampType::NonStandPoint) return;
    ExecuteBeheading(Launcher, Receiver);
}

void SkillEventsAct::BeHeadOnToleranceAndLife(const ObjRef& Launcher, const ObjRef& Receiver, float lifePer,
                                              int torlence) {
    const CharInstanceModel* holder = OwnHolderOf(Receiver);
    if (!holder || !holder->RoleStatus) return;
    const auto& role = *holder->RoleStatus;
    // The threshold is capped at 1 and the test is strict, so a character at full life is spared
    // even with a lifePer of 1.5. At 0.5 and a limit of 1000, life must be below 500.
    if (!(std::min(1.0f, lifePer) > LifeShare(role))) return;
    // Both conditions must hold: low life alone isn't enough. A torlence of 0 is taken literally
    // here, unlike the limit in BeHeadOnTolerance.
    if (!(FightOf(role).Tolerance < torlence) || role.SideNum == Model::Entity::CampType::NonStandPoint) return;
    ExecuteBeheading(Launcher, Receiver);
}

void SkillEventsAct::EnergyChange(const ObjRef& Launcher, const ObjRef& Receiver, int Change) {
    // A null launcher passes this test, but one on another layer, such as a body part, stops the
    // change. A null receiver is caught by the model test below.
    if (Launcher && Launcher->Layer() != kCharacterLayer) return;
    if (Receiver && Receiver->Layer() != kCharacterLayer) return;
    CharInstanceModel* holder = OwnHolderOf(Receiver);
    if (!holder || !holder->RoleStatus) return;
    auto& role = *holder->RoleStatus;
    // Added first and clamped after: 90 + 20 with a limit of 100 ends at 100, and 90 - 120 ends at
    // 0. The stored value is briefly out of range, so nothing should read it between these steps.
    role.CurMP += Change;
    float mp = std::min(static_cast<float>(role.CurMP), static_cast<float>(FightOf(role).EnergyLimit));
    mp = std::max(mp, 0.0f);
    role.CurMP = mp;
}
