// Making a fighting clone, setting it up at its first frame and ending it.
#include "combat/ReplisomeObj.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <vector>

#include "Model/Entity/FightRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Entity/StatusAttributeRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharPoolManager.h"
#include "characters/CharStatesParams.h"
#include "characters/PlayerController.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/LifeTimeCtr.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Records.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "npc/AIContorller.h"
#include "npc/CharPartCtr.h"
#include "presentation/Effect.h"
#include "presentation/EffectCtr.h"
#include "skills/CharSkillCtr.h"
#include "utility/Utility.h"
#include "world/GateController.h"

using Model::Entity::StatusFuncType;
using Model::InstanceModel::IMRole;
using Model::InstanceModel::IMRoleAttribute;
using Model::Logic::LGame;
using Model::Logic::LMapStatus;
using Model::Logic::LObjectIndex;
using Model::Logic::LPlayerStatus;
using Model::Logic::Status;
using SkillPtr = std::shared_ptr<Model::Entity::ESkills>;

namespace {

// Serves twice: a launcher that is the current player makes room from this many clones on, and
// only this many list entries are compared.
constexpr int kPlayerCloneLimit = 3;
// Passed to IgnoreCharCollider at set-up, while the clone is interrupted and again after an Ukemi.
constexpr float kIgnoreCollisionTime = 100;
constexpr float kGhostLookTime = 1000;
// The status that lowers the attack of a character's clones by its layers.
constexpr int kCloneAttackShareStatus = 267;
// The passive skill that lets clones of an area-trigger holder trigger too.
constexpr int kAreaTriggerPassiveSkill = 201;
// Break skills that a break-skill clone never repeats.
constexpr const char* kNeverRepeated = "30031#30041#30051#30061";
// Decimal skill codes kept as text, because they go through the same '#' split and integer parse
// as a list given by the caller.
constexpr const char* kGroundDefaultSkill = "10014";
constexpr const char* kAirDefaultSkill = "10041";
constexpr float kEnemyReach = 10;
constexpr int kSightMask = 16777217;  // level geometry and player stops
constexpr float kChaseDistance = 0.8f;

bool Has(std::string_view text, std::string_view part) { return zn::text::Contains(text, part); }

CharCtr* CtrOf(const zn::Ref<zn::SceneObject>& obj) { return obj ? obj->GetComponent<CharCtr>() : nullptr; }

// An object without a CharCtr counts as facing right, so a birth offset is then used unmirrored.
bool FacesRight(const zn::Ref<zn::SceneObject>& obj) {
    const CharCtr* ctr = CtrOf(obj);
    return ctr ? ctr->m_CharStatesParams->IsCharForword : true;
}

// The whole name must match here, unlike the substring tests made with Has.
bool IsThePlayer(const zn::Ref<zn::SceneObject>& obj) { return obj && obj->Name() == LPlayerStatus::CurrentPlayer; }

std::shared_ptr<IMRole> RecordOf(const zn::Ref<zn::SceneObject>& obj) {
    const auto* model = obj ? obj->GetComponent<CharInstanceModel>() : nullptr;
    return model ? model->RoleStatus : nullptr;
}

// The role row's name wins over m_RoleName. The result is empty without a CharCtr; otherwise it
// names the character to create and later finds its base row.
std::string RoleNameOf(const zn::Ref<zn::SceneObject>& obj) {
    const CharCtr* ctr = CtrOf(obj);
    if (!ctr) return {};
    if (ctr->roleEntity) return ctr->roleEntity->RoleName;
    return ctr->m_RoleName;
}

// Text that is no integer gives null, which the callers treat as "no skill" and not as an error.
SkillPtr SkillOfCode(const std::string& code) {
    int value = 0;
    if (!Utility::TryToInt(code, value)) return nullptr;
    return LObjectIndex::GetSkillByCode(value);
}

// The clone with the least life among the first three of the heroine's clones; the later one on equal lives.
void MakeRoomForAnotherPlayerClone(CharInstanceModel& holder) {
    const auto& clones = holder.allReplisomeList;
    ReplisomeObj* shortest = nullptr;
    for (size_t i = 0; i < clones.size() && i < kPlayerCloneLimit; ++i) {
        ReplisomeObj* rep = clones[i] ? clones[i]->GetComponent<ReplisomeObj>() : nullptr;
        // With lives 5, 2 and 2 the third clone is chosen, since "<=" lets a later equal one
        // replace the earlier.
        if (rep && (!shortest || rep->LifeTime <= shortest->LifeTime)) shortest = rep;
    }
    // Only the life is set to zero. A clone type that counts LifeTime down then ends itself in its
    // own frame, so the holder's list does not change while it is being walked.
    if (shortest) shortest->LifeTime = 0;
}

void EndEffectsUnder(zn::SceneObject& obj) {
    // The references are gathered before the first effect is ended and tested again one by one,
    // because ending an effect can change the tree being searched.
    const auto effects = obj.GetComponentsInChildren<EffectCtr>(true);
    std::vector<zn::Ref<EffectCtr>> refs(effects.begin(), effects.end());
    for (const auto& effect : refs)
        if (effect && !effect->isDestory) effect->DestoryThisEff();
}

}  // namespace

// Creates the character and fills in the component; placing, the record copy and the first skill
// wait for OnFirstFrame, which reads the fields set here. An empty reference comes back when the
// launcher or target is missing, the chance roll fails, a break-skill clone has no break skill to
// repeat, or the character cannot be created.
zn::Ref<zn::SceneObject> ReplisomeObj::GenerateReplisome(
    const zn::Ref<zn::SceneObject>& Launcher, zn::Vec3 behavierPosition, const zn::Ref<zn::SceneObject>& target,
    zn::Vec3 bornOffset, float lifetime, const std::string& bornEffect, const std::string& persistEffect,
    const std::string& disappearEffect, bool isCanMove, int type, const std::string& defaultSkill, int CreatePercent,
    float attackPer, bool isEndMotion, float damagePer, const std::string& NotExcuteSkills, bool isPlayerAttack) {
    if (!Launcher || !target) return {};
    // The roll passes when it is not above CreatePercent: 30 passes on a roll of 30 and fails on
    // 31, and 100 passes on any roll.
    if (CreatePercent < zn::Random::Range(0, 100)) return {};
    CharCtr* targetCtr = CtrOf(target);
    // A break-skill clone repeats what the target's BreakSkillName holds, so an empty name leaves
    // it nothing to play.
    if (type == kBreakSkillClone && (!targetCtr || targetCtr->m_CharStatesParams->BreakSkillName.empty())) return {};

    // Done after the tests above, so that a failed roll does not cost the player an existing
    // clone.
    if (IsThePlayer(Launcher))
        if (auto* holder = Launcher->GetComponent<CharInstanceModel>();
            holder && holder->allReplisomeList.size() >= kPlayerCloneLimit)
            MakeRoomForAnotherPlayerClone(*holder);

    // The clone is a character of the target's role, not of the launcher's; the two may be
    // different objects.
    const std::string roleName = RoleNameOf(target);
    const zn::Ref<zn::SceneObject> clone =
        LMapStatus::CreateChar(LMapStatus::GateObjController.Get(), roleName, std::nullopt, 1, "StandBy");
    if (!clone) {
        if (LGame::ShowLogInfo) zn::Log::Info("创建角色分身失败！角色名：{}", roleName);
        return {};
    }

    auto* rep = clone->GetComponent<ReplisomeObj>();
    // A character that already carries the component keeps it, and the fields below are
    // overwritten for the new use.
    if (!rep) rep = &clone->AddComponent<ReplisomeObj>();
    rep->Target = target;
    rep->LifeTime = lifetime;
    clone->SetTag(target->Tag());
    // The offset is given for a target facing right: x = 2 becomes -2 when the target faces left.
    rep->BornOffset = FacesRight(target) ? bornOffset : zn::Vec3(-bornOffset.x, bornOffset.y, bornOffset.z);
    rep->ReplisomeLauncher = Launcher;
    rep->BornEffect = bornEffect;
    rep->PersistEffect = persistEffect;
    rep->DisappearEffect = disappearEffect;
    rep->DefaultSkill = defaultSkill;
    // isRealMove keeps the permission as given, while IsCanMove is switched on and off by
    // ChangeForward as the enemy gets farther or nearer.
    rep->isRealMove = isCanMove;
    rep->IsCanMove = isCanMove;
    rep->ReplisomeType = type;
    rep->TargetRoleName = roleName;
    rep->NotExcuteSkills = NotExcuteSkills;
    rep->isExcuteEndMotion = isEndMotion;
    rep->attackDeratePer = attackPer;
    rep->damagePer = damagePer;
    rep->BehavierPosition = behavierPosition;
    rep->isPlayerAttack = isPlayerAttack;

    // A substring test, so a created object whose name merely contains the player's role name gets
    // the player's figure too.
    if (const auto player = LPlayerStatus::GetCurrentPlayerCharCtr();
        player && !player->m_RoleName.empty() && Has(clone->Name(), player->m_RoleName))
        LPlayerStatus::RefreshPlayerFigure(clone);
    return clone;
}

// The launcher's states are asked for at the time of the call, so a change in them counts for a
// living clone. A share of 0.5 with a state of 0.25 gives 0.75.
float ReplisomeObj::GetAttackPer() const { return attackDeratePer + Status::GetReplisomeState(ReplisomeLauncher, 1); }

// Here the launcher's state is subtracted: 1 with a state of 0.25 gives 0.75.
float ReplisomeObj::GetDamagePer() const { return damagePer - Status::GetReplisomeState(ReplisomeLauncher, 2); }

// Separates the two ways of living: these types are run by UpdateSkillPlay, the rest simply count
// LifeTime down in OnFrame.
bool ReplisomeObj::PlaysSkills() const {
    return ReplisomeType == kSkillClone || ReplisomeType == kBreakSkillClone || ReplisomeType == kChainClone;
}

// ---- Setting up ----

void ReplisomeObj::OnFirstFrame() {
    CharCtr* ctr = GetComponent<CharCtr>();
    isTargetPlayer_ = IsThePlayer(Target);
    // Comes before anything writes to the record, so that the name, side, attack and life set
    // later land in the clone's own copy and not in the target's record.
    CopyTargetRecord();
    // The new name must be in place before it is copied into the record further down.
    Owner().SetName(Owner().Name() + "_Goust");
    PlaceAndFace();

    if (isTargetPlayer_) {
        // Removed at once rather than at the end of the frame, so the rest of the set-up runs
        // without a player controller on the clone.
        if (auto* pc = GetComponent<PlayerController>()) zn::SceneObject::DestroyNow(*pc);
        // Only a clone of the player gets a default. An m_FloatPara of 0 counts as grounded and
        // gives "10014"; from 1 on the clone is in the air and gets "10041".
        if (DefaultSkill.empty()) {
            const CharCtr* targetCtr = CtrOf(Target);
            const bool grounded = !targetCtr || targetCtr->m_CharStatesParams->m_FloatPara < 1;
            DefaultSkill = grounded ? kGroundDefaultSkill : kAirDefaultSkill;
            // A clone made in the air stays there for its skill.
            if (!grounded && ctr) ctr->SetUseGravity(false);
        }
    }
    // "10014#10041" gives two codes, which skillIndex then steps through. Both the ghost look and
    // the first skill read this list, so it is split before them.
    skills = zn::text::Split(DefaultSkill, '#');
    skillIndex = 0;

    // Must come before PlayBornEffects, or the clone's own birth and lasting effects would be
    // ended with the ones it arrived with.
    EndEffectsUnder(Owner());
    if (ctr) ctr->IgnoreCharCollider(kIgnoreCollisionTime);
    // After PlaceAndFace, whose position it replaces, and after the record copy, whose side it
    // changes.
    if (ReplisomeType == kNpcClone) JoinTheLaunchersSide();
    if (const auto record = RecordOf(OwnerRef())) record->Name = Owner().Name();
    if (PlaysSkills()) PutOnGhostLook();

    // FirstSkill is evaluated before StartFirstSkill runs, which matters because the latter clears
    // the target's break skill name that the former reads.
    StartFirstSkill(FirstSkill());
    PlayBornEffects();
    // Works on the copied record, after JoinTheLaunchersSide may have put the player's attack into
    // it.
    InitBaseAttribute();
    // Puts the clone into the list that GenerateReplisome counts against the limit; DestoryObj
    // takes it out again.
    if (auto* holder = ReplisomeLauncher ? ReplisomeLauncher->GetComponent<CharInstanceModel>() : nullptr)
        holder->AddReplisome(OwnerRef());
    if (ctr) ctr->ChangeToSelfController(false);
    // The status sits on the target, not on the clone, so the clone gets the matching passive
    // skill of its own.
    if (const auto* targetHolder = Target ? Target->GetComponent<CharInstanceModel>() : nullptr;
        targetHolder && targetHolder->IsHaveCurrentStatus(StatusFuncType::AllEnemyTriggerInArea))
        Status::AddStatusForPassiveSkill(OwnerRef(), kAreaTriggerPassiveSkill, 0);
}

// A deep copy through the stored text: the clone has the target's level, attributes, skills and equipment, and
// neither changes the other.
void ReplisomeObj::CopyTargetRecord() {
    // Without a source record or a holder the clone keeps whatever record it already has.
    const auto source = RecordOf(Target);
    auto* holder = GetComponent<CharInstanceModel>();
    if (!source || !holder) return;
    auto copy = std::make_shared<IMRole>();
    std::vector<std::string> errors;
    // The copy is installed only after it was read completely; on failure the half-read one is
    // dropped and the clone keeps its former record.
    if (!zn::FromJsonText(*copy, zn::ToJsonText(*source), &errors)) {
        zn::Log::Warn("the clone of {} could not copy its record: {}", TargetRoleName,
                      errors.empty() ? std::string() : errors.front());
        return;
    }
    holder->RoleStatus = copy;
}

void ReplisomeObj::PlaceAndFace() {
    zn::SceneObject& self = Owner();
    // The lower of the two heights is taken: a launcher at y = 0 and a point at y = 1.5 place the
    // clone at 0. Without a launcher the point's own height stands.
    const float launcherY = ReplisomeLauncher ? ReplisomeLauncher->Position().y : BehavierPosition.y;
    // Only the x part of BornOffset counts, and z is forced to 0.
    self.SetPosition(zn::Vec3(BornOffset.x + BehavierPosition.x, std::min(launcherY, BehavierPosition.y), 0));

    CharCtr* ctr = GetComponent<CharCtr>();
    if (!ctr) return;
    CharStatesParams& state = *ctr->m_CharStatesParams;
    state.m_ClimbingPara = 0;
    state.m_ClimbMovingPara = 0;
    state.m_InClimbing = false;
    const CharCtr* targetCtr = CtrOf(Target);
    bool right = FacesRight(Target);
    if (ReplisomeType == kBreakSkillClone) {
        // The break skill's own direction is used, since the target may have turned since then.
        if (targetCtr) right = targetCtr->m_CharStatesParams->BreakSkillForward;
        // Whatever the caller passed, a break-skill clone gets its end part; otherwise
        // UpdateSkillPlay would end it as soon as the skill clip is over.
        isExcuteEndMotion = true;
    }
    state.IsCharForword = right;
    // The turn has to agree with IsCharForword, which is what the facing helpers read: 0 degrees
    // for right, 180 for left.
    self.SetEuler(zn::Vec3(0, right ? 0.f : 180.f, 0));
    state.m_InvisiableShaderTime = 0;
    ctr->VisiableSkinnedMesh();
    ctr->Visable(true);
}

// An NPC clone fights with the target's action model next to the launcher, on the launcher's side.
void ReplisomeObj::JoinTheLaunchersSide() {
    zn::SceneObject& self = Owner();
    // An AI that is already there is left as it is, including its action model.
    if (!GetComponent<AIContorller>()) {
        auto& ai = self.AddComponent<AIContorller>();
        ai.AppointModel = TargetRoleName;
        ai.ShowBossBloodVolume = false;
        ai.SetEnabled(true);
    }
    // Replaces the target's tag given at creation. FindNearEnemy gathers its candidates by the
    // "Player" and "NPC" tags, so a clone of the player is listed among the NPCs.
    self.SetTag("NPC");
    // The clone stands at the launcher's height and depth; the point given at creation no longer
    // counts.
    if (ReplisomeLauncher) self.SetPosition(ReplisomeLauncher->Position() + zn::Vec3(BornOffset.x, 0, 0));
    const auto record = RecordOf(OwnerRef());
    if (!record) return;
    // FindNearEnemy skips characters with an equal SideNum, so this keeps the clone from choosing
    // its launcher and makes the launcher's opponents its own.
    if (const auto launcher = RecordOf(ReplisomeLauncher)) record->SideNum = launcher->SideNum;
    if (isPlayerAttack)
        if (const auto player = LPlayerStatus::GetCurrentPlayerStatus(); player && player->FightAttribute)
            record->FightAttribute->Attack = player->FightAttribute->Attack;
}

void ReplisomeObj::PutOnGhostLook() {
    CharCtr* ctr = GetComponent<CharCtr>();
    if (!ctr) return;
    // The look is named after the role, except for chain clones, which share two looks chosen by
    // the reach of their first skill.
    std::string look = TargetRoleName + "_fensheng";
    if (ReplisomeType == kChainClone) {
        const SkillPtr first = skillIndex < static_cast<int>(skills.size())
                                   ? SkillOfCode(skills[static_cast<size_t>(skillIndex)])
                                   : nullptr;
        // One far skill at the head of the list is enough; the skills after it are not looked at.
        if (first && first->AttackDistance == Model::Entity::AttackDistanceType::Far) isNearAttackReplisome = false;
        look = isNearAttackReplisome ? "jinzhan_fenshen" : "yuancfengshen";
    }
    ctr->UpdateAllSkinnedMesh(look, kGhostLookTime);
}

SkillPtr ReplisomeObj::FirstSkill() {
    // Chooses without playing. A break-skill clone follows the target's break skill, a chain clone
    // takes the first listed code, a skill clone goes through RandomSkill, and other types get
    // null and start nothing.
    const std::string code =
        skillIndex < static_cast<int>(skills.size()) ? skills[static_cast<size_t>(skillIndex)] : "";
    if (ReplisomeType == kBreakSkillClone) {
        const CharCtr* targetCtr = CtrOf(Target);
        const std::string breakName = targetCtr ? targetCtr->m_CharStatesParams->BreakSkillName : std::string();
        // A break skill whose name lacks "CS" is not repeated; the first code of the list is
        // played in its place.
        if (!Has(breakName, "CS")) return SkillOfCode(code);
        std::string clip = breakName;
        // The end part leads back to its skill: "CS3_End" loses four characters and becomes "CS3".
        if (Has(clip, "End") && clip.ends_with("_End")) clip.resize(clip.size() - 4);
        SkillPtr skill = LObjectIndex::GetSkillByClipName(clip);
        // The codes are joined with '#', so "123" becomes "123#" followed by the fixed list. The
        // member itself is extended.
        NotExcuteSkills += NotExcuteSkills.empty() ? kNeverRepeated : std::string("#") + kNeverRepeated;
        // Matched as a substring: a code that is part of a longer listed one counts as listed.
        if (skill && Has(NotExcuteSkills, std::to_string(skill->GetSkillCode()))) skill = SkillOfCode(code);
        return skill;
    }
    if (ReplisomeType == kChainClone) return SkillOfCode(code);
    if (ReplisomeType == kSkillClone) return RandomSkill();
    return nullptr;
}

void ReplisomeObj::StartFirstSkill(const SkillPtr& skill) {
    if (!skill) return;
    CharCtr* ctr = GetComponent<CharCtr>();
    CharSkillCtr* skillCtr = GetComponent<CharSkillCtr>();
    if (ReplisomeType == kBreakSkillClone) {
        CharCtr* targetCtr = CtrOf(Target);
        // Has to be read before the name is cleared below.
        const bool fromBreakSkill = targetCtr && Has(targetCtr->m_CharStatesParams->BreakSkillName, "CS");
        if (fromBreakSkill) {
            // Allows up to two seconds for the end part of the skill to show up. isExcuteSkill
            // stays unset, so UpdateSkillPlay spends one extra pass through its start step before
            // it closes the clone.
            WaitTime = 2;
            // Uses the break skill up: with an empty name GenerateReplisome refuses another
            // break-skill clone until a new break skill is recorded.
            targetCtr->m_CharStatesParams->BreakSkillName.clear();
            targetCtr->m_CharStatesParams->BreakSkillFrame = 0;
        } else {
            // Without a repeated break skill that extra pass is skipped, and the first end part
            // reached leads straight to the ending.
            isExcuteSkill = true;
        }
        PlaySkillClip(skill->ClipName);
        if (skillCtr) skillCtr->SetInSkill(true);
    } else if (ReplisomeType == kChainClone) {
        // Plays the skill at the current index and moves the index on, so the next call takes the
        // second one.
        ExcuteNextSkill();
    } else if (ReplisomeType == kSkillClone && ctr) {
        ctr->PlayAnimator(zn::Animator::StringToHash(skill->ClipName));
    }
    // UpdateSkillPlay compares this name with the animator's states to tell when the skill and its
    // end part are running.
    CurrentMotion = skill->ClipName;
    isStart = true;
}

void ReplisomeObj::PlayBornEffects() {
    CharCtr* ctr = GetComponent<CharCtr>();
    // Clears old effects first; done later, it would remove the ones started below.
    if (ctr) ctr->RemoveAllEffect();
    const zn::Ref<zn::SceneObject> self = OwnerRef();
    if (!BornEffect.empty())
        Effect::PlayEffectByBindObj(BornEffect, self, true, false, std::nullopt, 1, 0, 0, false, false);
    if (!PersistEffect.empty()) {
        PersistEffectObj =
            Effect::PlayEffectByBindObj(PersistEffect, self, true, false, std::nullopt, 1, 0, 0, false, false);
        // Effect objects are reused, so the pool turn is remembered with the reference.
        // EndLastingEffect ends the effect only while the turn is still the same.
        if (const auto* effect = PersistEffectObj ? PersistEffectObj->GetComponent<EffectCtr>() : nullptr)
            persistEffectTurn_ = effect->PoolTurn;
    }
}

// The clone's base attributes: the target's role row and level row with its equipment, then the target's current
// figures, the clone-attack status and the launcher's clone-life bonus.
void ReplisomeObj::InitBaseAttribute() {
    const auto targetRecord = RecordOf(Target);
    const auto record = RecordOf(OwnerRef());
    const CharCtr* targetCtr = CtrOf(Target);
    // Leaving here, or below when no role row is found, keeps BaseFightAttribute and the copied
    // life as they were.
    if (!targetRecord || !record || !targetCtr) return;
    const auto role = targetCtr->roleEntity ? targetCtr->roleEntity : LPlayerStatus::GetBaseInfo(TargetRoleName);
    if (!role) return;

    auto base = std::make_shared<Model::Entity::EFightRoleAttribute>();
    base->Merge(LObjectIndex::GetFightRoleAttributeByTypeAndOwnerID(Model::Entity::ModelType::Role, role->ID));

    std::vector<std::shared_ptr<Model::Entity::ERoleLevel>> levels;
    const auto* ai = Target->GetComponent<AIContorller>();
    // An empty GrowthModel counts as blank as well, since all_of holds for an empty text. The
    // role's own level rows are used then.
    const bool blank = !ai || std::all_of(ai->GrowthModel.begin(), ai->GrowthModel.end(),
                                          [](unsigned char c) { return std::isspace(c); });
    levels = blank ? role->LevelModelList() : LObjectIndex::ListRoleLevelByModelName(ai->GrowthModel);
    const auto level = std::find_if(levels.begin(), levels.end(),
                                    [&](const auto& row) { return row && row->Level == targetRecord->Level; });
    if (level != levels.end()) {
        // The added life limit comes from the clone's record, which holds the target's value
        // through the copy.
        base->LifeLimit = (*level)->HPMax + record->OtherAddHPLimit;
        base->Attack = (*level)->BaseAttack;
        base->Defend = (*level)->BaseDefend;
        base->Tolerance = (*level)->Tolerance;
        base->Sunder = (*level)->Sunder;
    } else if (LGame::ShowLogInfo) {
        // No level row: the role row's own figures stand.
        zn::Log::Info("the clone of {} finds no level {} row", role->RoleName, targetRecord->Level);
    }

    // The pieces are summed up on their own first, because TriggerEquipmentAdd takes the equipment
    // total as a whole before it is merged into the base.
    auto equipment = std::make_shared<Model::Entity::EFightRoleAttribute>();
    if (targetRecord->EquipmentList)
        for (const auto& piece : *targetRecord->EquipmentList)
            if (piece && piece->Attribute) equipment->Merge(piece->Attribute->ConvertToEntity(0));
    base->Merge(Status::TriggerEquipmentAdd(Target, equipment));

    auto attr = base->ConvertToStatus();
    // For these five figures the target's present values replace what the rows and the equipment
    // gave, so running changes to the target carry over.
    const auto& current = *targetRecord->FightAttribute;
    attr->Attack = current.Attack;
    attr->Defend = current.Defend;
    attr->LifeLimit = current.LifeLimit;
    attr->CriticalStrikeOdds = current.CriticalStrikeOdds;
    attr->Critical = current.Critical;

    if (const auto* targetHolder = Target->GetComponent<CharInstanceModel>()) {
        for (const auto& status : targetHolder->m_CharStatusResList) {
            // Only the first status of this kind with time left is used; the loop ends after it.
            if (!status || status->MoldeID != kCloneAttackShareStatus || status->m_CurLastTime <= 0) continue;
            float g = 1;
            for (const auto& row : Model::Logic::LBase::ListAll<Model::Entity::EStatusAttributeScale>())
                if (row.OwnerID == kCloneAttackShareStatus) {
                    // Two layers at 0.5 give g = 1, and an attack of 301 becomes 301 / 2, cut to
                    // 150. Without a matching row g stays 1, which also halves the attack.
                    g = static_cast<float>(status->m_AddBufferCount) * row.AttackPerent;
                    break;
                }
            attr->Attack = zn::ToInt(std::trunc(static_cast<float>(attr->Attack) / (g + 1)));
            // Written to the record too, so that the base and the running attack agree.
            record->FightAttribute->Attack = attr->Attack;
            break;
        }
    }
    attr->AttackScale = 0;

    // The launcher's bonus raises the copied life limit: 1000 with a bonus of 0.25 gives 1250.
    // CurHP is set to the result, so the clone starts with full life even when the target is hurt.
    const float lifeShare = 1 + Status::GetReplisomeState(ReplisomeLauncher, 3);
    const int life = zn::ToInt(std::trunc(lifeShare * static_cast<float>(record->FightAttribute->LifeLimit)));
    record->FightAttribute->LifeLimit = life;
    record->CurHP = life;
    record->CurMP = 100;
    attr->LifeLimit = life;
    BaseFightAttribute = attr;
}

// ---- Playing ----

void ReplisomeObj::PlaySkillClip(const std::string& clip) {
    if (CharCtr* ctr = GetComponent<CharCtr>()) ctr->PlayAnimator(zn::Animator::StringToHash(clip), 0, 0.f);
}

// Takes the skills in list order. Unlike ExcuteNextSkill it does not wrap round: past the end it
// gives null, and a code without a skill leaves the index where it is.
SkillPtr ReplisomeObj::RandomSkill() {
    if (skillIndex >= static_cast<int>(skills.size())) return nullptr;
    SkillPtr skill = SkillOfCode(skills[static_cast<size_t>(skillIndex)]);
    if (skill) ++skillIndex;
    return skill;
}

void ReplisomeObj::ExcuteNextSkill() {
    // The list repeats: with two skills the index runs 0, 1, then 2 turns back to 0. An empty list
    // is caught by the range test below.
    if (skillIndex == static_cast<int>(skills.size())) skillIndex = 0;
    if (skillIndex < 0 || skillIndex >= static_cast<int>(skills.size())) return;
    const SkillPtr skill = SkillOfCode(skills[static_cast<size_t>(skillIndex)]);
    // An unknown code changes nothing, neither the index nor the running clip.
    if (!skill) return;
    CharSkillCtr* skillCtr = GetComponent<CharSkillCtr>();
    // Needs the old CurrentMotion, so it comes before the new clip name is stored.
    if (skillCtr) skillCtr->RemoveSkillEffect(CurrentMotion, false, false);
    CurrentMotion = skill->ClipName;
    PlaySkillClip(CurrentMotion);
    if (skillCtr) skillCtr->SetInSkill(true);
    ++skillIndex;
}

void ReplisomeObj::FindNearEnemy() {
    // Cleared first, so a search without a result leaves no target from an earlier frame.
    AttackTarget = {};
    const zn::Ref<zn::SceneObject> self = OwnerRef();
    const auto ownRecord = RecordOf(self);
    // Sight runs from collider middle to collider middle, while reach and nearness are measured
    // between the objects' positions.
    const zn::Vec3 from = CharCtr::GetColliderMiddle(self);
    const zn::Vec3 position = Owner().Position();

    auto inSight = [&](const zn::Ref<zn::SceneObject>& obj, zn::RaycastHit* hit) {
        const zn::Vec3 to = CharCtr::GetColliderMiddle(obj);
        const zn::Vec3 d = to - from;
        const float length = glm::length(d);
        zn::RaycastHit local;
        zn::RaycastHit& h = hit ? *hit : local;
        // Sight is free when the ray hits nothing in the mask. A zero length gets a zero
        // direction, which avoids a division by zero when both middles coincide.
        return !zn::Physics::Raycast(from, length > 0 ? d / length : zn::Vec3(0), h, length, kSightMask);
    };

    std::vector<zn::SceneObject*> candidates = zn::Scene::FindAllWithTag("Player");
    const auto npcs = zn::Scene::FindAllWithTag("NPC");
    candidates.insert(candidates.end(), npcs.begin(), npcs.end());

    zn::Ref<zn::SceneObject> nearest;
    float nearestDistance = 0;
    auto take = [&](const zn::Ref<zn::SceneObject>& obj) {
        const float d = glm::distance(obj->Position(), position);
        // Only a strictly smaller distance replaces the choice, so at equal distances the earlier
        // candidate stays, and players are listed before NPCs.
        if (!nearest || d < nearestDistance) {
            nearest = obj;
            nearestDistance = d;
        }
    };
    for (zn::SceneObject* raw : candidates) {
        if (!raw || raw == &Owner() || Has(raw->Name(), "Caster")) continue;
        const zn::Ref<zn::SceneObject> obj = *raw;
        const auto* holder = raw->GetComponent<CharInstanceModel>();
        const CharCtr* ctr = raw->GetComponent<CharCtr>();
        if (!holder || !ctr) continue;
        if (!ctr->roleEntity) {
            if (LGame::ShowLogInfo) zn::Log::Info("error :{}", raw->Name());
            continue;
        }
        const auto record = holder->RoleStatus;
        // Characters of no side are never targets; neither are those of the clone's own side,
        // tested next.
        if (!record || record->SideNum == Model::Entity::CampType::NonStandPoint) continue;
        if (ownRecord && record->SideNum == ownRecord->SideNum) continue;
        if (holder->IsHaveCurrentStatus(StatusFuncType::Invincible)) continue;
        // A character whose main body can be hit is judged as a whole and its parts are not looked
        // at.
        if (ctr->roleEntity->MainBodyCanBeHit) {
            if (glm::distance(raw->Position(), position) < kEnemyReach && inSight(obj, nullptr)) take(obj);
            continue;
        }
        // For the others the target is a part. The first active one with a positive scale and
        // within reach decides: the break ends the search even if that part is out of sight.
        for (CharPartCtr* part : raw->GetComponentsInChildren<CharPartCtr>(false)) {
            if (!part || part->CurrentScale <= 0) continue;
            const zn::Ref<zn::SceneObject> partObj = part->Owner();
            if (glm::distance(partObj->Position(), position) >= kEnemyReach) continue;
            zn::RaycastHit hit;
            // A block by an object with "_Obs" in its name does not count as blocked, which is why
            // the hit is asked for here.
            if (inSight(partObj, &hit) || (hit.object && Has(hit.object->Name(), "_Obs"))) take(partObj);
            break;
        }
    }
    AttackTarget = nearest;
}

// Without an active enemy, facing and IsCanMove stay as they were. With dx = -2 the clone turns
// left and may walk; with dx = 0.5 it keeps its facing and stops, if it was allowed to move at
// all.
void ReplisomeObj::ChangeForward() {
    FindNearEnemy();
    if (!AttackTarget || !AttackTarget->ActiveInHierarchy()) return;
    const float dx = AttackTarget->Position().x - Owner().Position().x;
    if (std::abs(dx) > kChaseDistance) {
        if (isRealMove) IsCanMove = true;
        if (CharCtr* ctr = GetComponent<CharCtr>()) ctr->SetCharForword(dx > 0, true, false, true);
    } else if (isRealMove) {
        IsCanMove = false;
    }
}

void ReplisomeObj::OnFrame() {
    // No life time runs off while the game is stopped.
    if (LGame::IsStop || destroyed_) return;
    if (!ani) ani = GetRef<zn::Animator>();
    const zn::Ref<zn::SceneObject> self = OwnerRef();
    Status::ClearCurrentStatusFuncEventList(StatusFuncType::Hide, self);
    // Keeps a "_Caster" launcher alive as long as its clone: whenever its life has fallen to 1 or
    // less it goes back to 10. DestoryObj lets it go by setting 1.
    if (ReplisomeLauncher && Has(ReplisomeLauncher->Name(), "_Caster"))
        if (auto* shell = ReplisomeLauncher->GetComponent<LifeTimeCtr>(); shell && shell->m_LifeTime <= 1)
            shell->m_LifeTime = 10;
    // A break-skill clone keeps the direction it was given at birth.
    if (ReplisomeType != kBreakSkillClone) ChangeForward();
    // The launcher's extra time is added once, in the first frame that is not stopped and before
    // LifeTime is counted down.
    if (!isAddTime) {
        isAddTime = true;
        if (ReplisomeLauncher)
            if (const float extra = Status::GetReplisomeAddTime(ReplisomeLauncher, self); extra > 0) LifeTime += extra;
    }

    if (!PlaysSkills()) {
        LifeTime -= zn::Time::Delta();
        if (LifeTime <= 0) DestoryObj();
        return;
    }
    UpdateSkillPlay();
}

// Start, wait for the end part, next skill or end. A clone that has ended does nothing more in that frame.
void ReplisomeObj::UpdateSkillPlay() {
    zn::Animator* animator = ani.Get();
    CharCtr* ctr = GetComponent<CharCtr>();
    if (!animator || !ctr) return;
    const zn::AnimatorStateInfo state = animator->GetCurrentStateInfo();
    const float dt = zn::Time::Delta();

    // A recovery that is 60 percent through starts the list again from the first skill. It is
    // tested before the interruption, which would otherwise return first.
    if (state.IsName("Ukemi") && state.normalizedTime >= 0.6f) {
        ctr->IgnoreCharCollider(kIgnoreCollisionTime);
        isStart = true;
        skillIndex = 0;
        WaitTime = 0;
        ExcuteNextSkill();
        return;
    }
    // While interrupted the clone only resets itself. The return also holds a chain clone's life,
    // which is counted further down.
    if (ctr->IsInterrupt()) {
        isInterrupt = true;
        WaitTime = 0;
        ctr->IgnoreCharCollider(kIgnoreCollisionTime);
        skillIndex = 0;
        return;
    }
    // The first frame after an interruption plays from the start of the list, as the index was set
    // to 0 above.
    if (isInterrupt) {
        isStart = true;
        isInterrupt = false;
        ExcuteNextSkill();
    }
    if (ReplisomeType == kChainClone) {
        LifeTime -= dt;
        if (LifeTime <= 0) {
            DestoryObj();
            return;
        }
    }

    // "CS3" waits for "CS3_End"; a clip with "End" anywhere in its name is its own end state.
    const std::string endState = Has(CurrentMotion, "End") ? CurrentMotion : CurrentMotion + "_End";
    const bool inEndState = state.IsName(endState);
    // The wait is a limit for reaching the end part. If it runs out first, the steps below decide
    // in a later frame.
    if (WaitTime > 0) {
        WaitTime -= dt;
        if (!inEndState) return;
        if (ReplisomeType == kChainClone) {
            isStart = true;
            WaitTime = 0;
            ExcuteNextSkill();
        } else if (ReplisomeType == kBreakSkillClone) {
            // First arrival in the end part goes back through the start step, which sets a new
            // wait; a later arrival sets isEnd and a last wait of 0.3 seconds.
            if (!isExcuteSkill) {
                isStart = true;
                WaitTime = 0;
                isExcuteSkill = true;
            } else if (!isEnd) {
                WaitTime = 0.3f;
                isEnd = true;
            }
        }
        return;
    }
    if (isEnd) {
        // Ends when the end part is 85 percent through, or at once if the animator has already
        // left it.
        if (!inEndState || state.normalizedTime >= 0.85f) DestoryObj();
        return;
    }
    if (isStart) {
        // Still inside the first run of the clip. Any other state, or a full run, means that the
        // skill is over.
        if (state.IsName(CurrentMotion) && state.normalizedTime < 1.f) return;
        isStart = false;
        if (ReplisomeType == kBreakSkillClone) {
            if (!isExcuteEndMotion) {
                DestoryObj();
                return;
            }
            WaitTime = 0.5f;
            // In the air the clone does not wait for an end part and goes at once.
            if (ctr->m_CharStatesParams->m_FloatPara >= 1) DestoryObj();
        } else {
            WaitTime = 1;
        }
        return;
    }
    // Reached when neither a start nor a wait is pending. A chain clone then takes its next skill,
    // while the others end once the standing clip has run through.
    if (!state.IsName("StandBy")) return;
    if (ReplisomeType == kChainClone) {
        isStart = true;
        WaitTime = 0;
        ExcuteNextSkill();
    } else if (state.normalizedTime >= 1.f) {
        DestoryObj();
    }
}

// ---- Ending ----

void ReplisomeObj::EndLastingEffect() {
    if (!PersistEffectObj) return;
    // An unequal pool turn means that the object now serves another effect, which must not be
    // ended from here.
    if (auto* effect = PersistEffectObj->GetComponent<EffectCtr>();
        effect && !effect->isDestory && effect->PoolTurn == persistEffectTurn_)
        effect->DestoryThisEff();
    PersistEffectObj = {};
}

void ReplisomeObj::DestoryObj() {
    // Once: the launcher, a status or the clone's own play may all ask in one frame.
    if (destroyed_) return;
    // Set before the calls below, so that one of them asking for the end again returns at once. It
    // also stops OnFrame.
    destroyed_ = true;
    const zn::Ref<zn::SceneObject> self = OwnerRef();
    CharCtr* ctr = GetComponent<CharCtr>();
    if (ctr) {
        ctr->RecoverSkinnedMesh();
        ctr->RemoveAllEffect();
    }
    // The attack areas under the clone are ended before the character is handed on, so that none
    // of them stays attached to it.
    const auto areas = Owner().GetComponentsInChildren<AreaDetectionCtr>(true);
    std::vector<zn::Ref<AreaDetectionCtr>> refs(areas.begin(), areas.end());
    for (const auto& area : refs)
        if (area) area->DestoryArea();

    // Fired while the clone is still in the launcher's list and its character is still in place.
    if (const auto* holder = GetComponent<CharInstanceModel>();
        holder && holder->IsHaveCurrentStatus(StatusFuncType::DeadTagger))
        Status::TriggerStatus(StatusFuncType::DeadTagger, self, {}, {std::any(0)});
    if (ReplisomeLauncher && ReplisomeLauncher->ActiveInHierarchy())
        if (auto* holder = ReplisomeLauncher->GetComponent<CharInstanceModel>()) holder->RemoveReplisome(self);
    // Left in place: the character's effects go with it into the pool.
    if (!DisappearEffect.empty())
        Effect::PlayEffectByBindObj(DisappearEffect, self, false, false, std::nullopt, 0, 0, 0, false, false);
    EndLastingEffect();

    // Empty references in the list are missiles that are gone; one living entry is enough.
    const bool missilesInFlight = ctr && std::any_of(ctr->m_CastedMissileList.begin(), ctr->m_CastedMissileList.end(),
                                                     [](const auto& missile) { return static_cast<bool>(missile); });
    if (!missilesInFlight) {
        // With destroyed_ set, OnFrame no longer raises the launcher's life, so the value 1 is
        // left to run out.
        if (auto* shell = ReplisomeLauncher ? ReplisomeLauncher->GetComponent<LifeTimeCtr>() : nullptr)
            shell->m_LifeTime = 1;
        else
            zn::SceneObject::Destroy(*this);
        CharPoolManager::DestroyChar(self);
        return;
    }
    // With missiles still flying the character is not given to the pool here; it goes through
    // ChangeChar and only the clone component is removed.
    ctr->ChangeChar();
    zn::SceneObject::Destroy(*this);
}
