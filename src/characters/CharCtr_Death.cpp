// Dying: revival, the three steps of the death sequence, the heroine's end of run, casters and removal.
#include <any>
#include <chrono>
#include <cmath>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Model/DAL/GameSettingManager.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Entity/CampType.h"
#include "Model/Entity/EquipmentSlot.h"
#include "Model/Entity/GameModelType.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/PropsType.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/Entity/TaskExcuteType.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/events/EventManager.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/player/LPlayerTaskStatus.h"
#include "Model/Logic/player/TaskContext.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "Model/Logic/status/Status.h"
#include "characters/APNH.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharDeadCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharParts.h"
#include "characters/CharPoolManager.h"
#include "characters/PlayerController.h"
#include "characters/TouchWallTriggerCtr.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/LifeConnectionCtr.h"
#include "combat/LifeTimeCtr.h"
#include "combat/ReplisomeObj.h"
#include "combat/SkillAreaPoolManager.h"
#include "combat/TriggerObstacleEffectCtr.h"
#include "engine/core/Check.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIContorller.h"
#include "platform/PlatformSdk.h"
#include "platform/StatManager.h"
#include "skills/CharActionCallBacks.h"
#include "skills/CharSkillCtr.h"
#include "ui/AppUI.h"
#include "ui/PagesWindow.h"
#include "ui/controls/Control_BattlePanels.h"
#include "ui/pages/Page_BattleUI.h"
#include "ui/pages/Page_Resurrection.h"
#include "utility/Utility.h"
#include "world/GateController.h"
#include "world/MapBlockCtr.h"
#include "world/ObjStatus.h"
#include "world/SharedBattleCtr.h"

using Model::Entity::StatusFuncType;
using Model::Logic::LBase;
using Model::Logic::LGame;
using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;
using Model::Logic::Status;

namespace {

// The role that ends a fight with a story instead of a death, and that story.
constexpr int kStoryKillerRole = 602;
constexpr int kStoryKillerStory = 50000018;
// The status a revived character is given.
constexpr int kRevivalStatus = 24;
// A dead caster keeps its missiles alive at most this long.
constexpr float kCasterLifeTime = 100;
// Where a roguelike run puts the heroine back in the town.
constexpr zn::Vec3 kTownRestPoint{-45.232f, -0.466f, 0};
const std::string kTownGate = "StarRiver town";

// Returns a shared pointer that can be empty, so the callers test it before use.
std::shared_ptr<Model::InstanceModel::IMGame> Game() { return Model::DAL::StatusManager::Instance().GStatus; }

std::shared_ptr<Model::InstanceModel::IMRole> RoleOf(CharCtr& c) {
    CharInstanceModel* holder = HolderOf(c);
    return holder ? holder->RoleStatus : nullptr;
}

// Without an animator the answer is 0, which the callers compare with the ASNH state hashes like
// any other state.
int StateOf(const CharCtr& c) { return c.ani ? c.ani->GetCurrentStateInfo().nameHash : 0; }

// The remaining time of the status that holds a dead skill runs out.
void EndDeadStatus(CharCtr& c) {
    CharStatesParams& s = *c.m_CharStatesParams;
    // The id is set to 0 at the end, so a second call for the same death finds nothing to do.
    if (s.m_DeadStatus <= 0) return;
    if (const auto res = Status::GetStatus(c.OwnerRef(), s.m_DeadStatus)) res->m_CurLastTime = 0;
    s.m_DeadStatus = 0;
}

void CloseBossBanners() {
    AppUI* ui = AppUI::Instance.Get();
    if (!ui) return;
    if (Page_BattleUI* battle = ui->GetPage<Page_BattleUI>()) {
        if (battle->BossBattleBegin) battle->BossBattleBegin->Close();
        if (battle->BossBattleEnd) battle->BossBattleEnd->Close();
    }
}

PagesWindow* Pages() {
    AppUI* ui = AppUI::Instance.Get();
    return ui ? ui->GetWindow<PagesWindow>() : nullptr;
}

// Back to life at 70 % of the life limit: the revival motion, and the revival status.
void Revive(CharCtr& c) {
    // The 70 % is taken from the fight attribute, with a life limit of 1000 giving 700. Without a
    // role or attribute the life stays as it is, but the motion and the status still follow.
    if (const auto role = RoleOf(c)) {
        const auto attribute = role->FightAttribute;
        if (attribute) role->CurHP = zn::ToInt<int>(static_cast<double>(attribute->LifeLimit) * 0.7);
    }
    c.PlayAnimator(ASNH::Dead2);
    const zn::Ref<zn::SceneObject> self = c.OwnerRef();
    Status::AddStatusToChar(self, self, kRevivalStatus, 0, 0, 0, 0);
}

// Obstacle effects under the character go back to the attack-area pool.
void ReleaseObstacleEffects(CharCtr& c) {
    for (TriggerObstacleEffectCtr* effect : c.Owner().GetComponentsInChildren<TriggerObstacleEffectCtr>(true)) {
        // The owner is read before the component is destroyed, because the object and not the
        // component is what goes back to the pool. Inactive children are searched too.
        const zn::Ref<zn::SceneObject> obj = effect->OwnerRef();
        zn::SceneObject::Destroy(*effect);
        SkillAreaPoolManager::Destroy(obj);
    }
}

// Inactive children are included, so a part that is switched on later has the same collider
// setting as the rest. CharDeadInvoke switches off with it and CharDeadEnd switches on again.
void SetAllColliders(CharCtr& c, bool enabled) {
    for (zn::Collider* collider : c.Owner().GetComponentsInChildren<zn::Collider>(true)) collider->SetEnabled(enabled);
}

// The release event of the grasping skills of the character: the first event id of a "CS_" skill that names a
// "GraspTheCastEnd" event.
void ReleaseGraspedTarget(CharCtr& c) {
    namespace E = Model::Entity;
    const std::string roleName = c.GetRealRoleName();
    const auto skills = LBase::Query<E::ESkills>(
        [&](const E::ESkills& s) { return s.CharName == roleName && s.ClipName.find("CS_") != std::string::npos; });
    // Queried once, ahead of the loops, and then searched for each event id of the skills.
    const auto releases =
        LBase::Query<E::EModelEvents>([](const E::EModelEvents& e) { return e.Paramet1 == "GraspTheCastEnd"; });
    int releaseID = 0;
    for (const auto& skill : skills) {
        // Skills are tried in query order, and within a skill the ids in list order. The first id
        // that is also a release event wins, and the two breaks below carry that result out of the
        // outer loops.
        for (int id : skill->EventIDList()) {
            for (const auto& e : releases)
                if (e->ID == id) {
                    releaseID = id;
                    break;
                }
            if (releaseID != 0) break;
        }
        if (releaseID != 0) break;
    }
    // No skill of this role names a release event, so there is nothing to run.
    if (releaseID <= 0) return;
    const zn::Ref<zn::SceneObject> self = c.OwnerRef();
    const auto row = LBase::Get<E::EModelEvents>(releaseID);
    // Without the event row the target is still let go: it returns to its standing motion, and the
    // grasp ends with neutral values.
    if (!row) {
        if (CharCtr* target = c.GraspTheCastTarget ? c.GraspTheCastTarget->GetComponent<CharCtr>() : nullptr)
            target->PlayAnimator(ASNH::StandBy);
        c.GraspTheCastEnd(self, "", 0, 0, 0, 0, "None", false);
        return;
    }
    // The row holds its parameters as text, and their order differs from the argument order:
    // Paramet5 comes first, then 2, 3, 4, 6, 7 and 8, each converted to the type the call takes.
    c.GraspTheCastEnd(self, row->Paramet5, Utility::ToInt(row->Paramet2), Utility::ToFloat(row->Paramet3),
                      Utility::ToFloat(row->Paramet4), Utility::ToFloat(row->Paramet6), row->Paramet7,
                      Utility::ToBool(row->Paramet8));
}

// The game's own clock, which a recorded run or a test may have set, not the machine's.
std::string LocalTimeStamp() { return zn::Clock::Format(zn::Clock::Now(), "yyyyMMddHHmmss"); }

// Hours, minutes and seconds of a play time, each truncated, without leading zeros.
std::string PlayTimeText(float t) {
    // For 3725.9 seconds this gives 1 hour with 125.9 left over, then 2 minutes and 5 seconds, so
    // the text is "1:2:5".
    const int hours = zn::ToInt<int>(t / 3600);
    const float rest = std::fmod(t, 3600.f);
    const int minutes = zn::ToInt<int>(rest / 60);
    const int seconds = zn::ToInt<int>(std::fmod(rest, 60.f));
    return fmt::format("{}:{}:{}", hours, minutes, seconds);
}

// The parts of the run reset that the end of a run shares: the town rest point, the round's statuses, the
// potions.
void ResetRunPosition(CharCtr& c, const std::shared_ptr<Model::InstanceModel::IMRole>& player) {
    // The player must not be null here, as it is dereferenced without a test; both callers return
    // early when there is none.
    LPlayerStatus::ChangePlayerPosition(c.Owner().Name(), kTownRestPoint, c.m_CharStatesParams->IsCharForword);
    Model::DAL::StatusManager::Instance().ClearRoundStatus(player);
    player->CurTime = 0;
    // The first shortcut slot is the one refilled, up to the role's own maximum. An empty list or
    // an empty first slot is left alone.
    if (!player->ShortcutKeyList.empty() && player->ShortcutKeyList.front())
        player->ShortcutKeyList.front()->Num = player->MaxTreatmentPotionNum;
}

void RemoveProps(const std::shared_ptr<Model::InstanceModel::IMRole>& player,
                 const std::function<bool(const Model::InstanceModel::IMRoleProps&)>& drop) {
    // The survivors are gathered in a second list and moved in at the end, so the predicate runs
    // while the original is still whole. Null entries are kept, and the predicate is not called
    // for them.
    auto& list = player->PropsList;
    std::vector<std::shared_ptr<Model::InstanceModel::IMRoleProps>> kept;
    for (const auto& p : list)
        if (!p || !drop(*p)) kept.push_back(p);
    list = std::move(kept);
}

}  // namespace

// Entry point of a death. Summons and debuffs go first, then three ways lead on: a feather status
// revives at once, an available resurrection offer waits for the page's answer, and otherwise
// CharDeadBegin starts the real death. The vector and the integer argument are not used.
void CharCtr::CharDead(const ObjRef& attacker, zn::Vec3, int, bool isForce) {
    CharStatesParams& s = *m_CharStatesParams;
    // A held dead skill, a finished death or one under way makes the call do nothing, so several
    // hits in one frame lead to one death.
    if (!s.m_DeadSkill.empty() || s.m_IsDead || IsInDeading) return;
    // Set ahead of the calls below, so that a death call they cause for this same character
    // returns at the guard above.
    IsInDeading = true;
    // The bar goes back to the interface pool: destroying it would leave the pool a dead entry per death.
    if (Control_MonstersBloodStrip* strip = monstersBloodStrip.Get()) {
        strip->DestorySelf();
        monstersBloodStrip = {};
    }
    DeadAllSummonObj();
    const ObjRef self = OwnerRef();
    Status::ClearAllDebuffer(self);

    CharInstanceModel* holder = HolderOf(*this);
    const auto role = holder ? holder->RoleStatus : nullptr;
    if (holder && holder->IsHaveCurrentStatus(StatusFuncType::FeatherOfAngel)) {
        const auto feathers = Status::GetCharStatusInfo(StatusFuncType::FeatherOfAngel, self);
        if (!feathers.empty() && feathers.front() && role) {
            // The status tells which prop it came from, and the equipment entry with that id is
            // the one taken off. If several feather statuses are present, the first one counts.
            const int propID = feathers.front()->PropID;
            std::shared_ptr<Model::InstanceModel::IMRoleEquipment> entry;
            if (role->EquipmentList)
                for (const auto& e : *role->EquipmentList)
                    if (e && e->PropsID == propID) {
                        // This copy shares ownership, so the entry stays valid while the removal
                        // works on the equipment list. The search stops at the first match, which
                        // means one feather is spent per death.
                        entry = e;
                        break;
                    }
            // The feather is used up: it does not go back to the bag.
            if (entry) LPlayerStatus::DemountEquipment(role, entry, false);
        }
        // Reached whenever the holder reports the feather status, even if no matching equipment
        // was found.
        Revive(*this);
        return;
    }

    if (PlatformSdk::PlatformType == Model::Entity::PlatformType::brimlow && Owner().CompareTag("Player") &&
        Model::DAL::GameSettingManager::Instance().GameSetting->ResurrectionCoinNum >= 1) {
        // The page can close after the character is gone, so the callback holds a reference and
        // resolves it when it runs instead of keeping a raw pointer.
        const zn::Ref<CharCtr> me = GetRef<CharCtr>();
        Page_Resurrection::OnPageClosed = [me, attacker, isForce](int result) {
            CharCtr* c = me.Get();
            if (!c) return;
            // Results 1 and 2 both revive; any other value goes on with the death, using the
            // attacker and force flag captured when she fell.
            if (result == 1 || result == 2)
                Revive(*c);
            else
                c->CharDeadBegin(attacker, isForce);
        };
        // She falls first: the offer stops the game, and she waits for the answer lying where she fell.
        SetVelocity(zn::Vec3(0));
        PlayAnimator(ASNH::Dead);
        // The offer is a delayed call by name, so OfferResurrection must keep this exact name. The
        // frame's delay lets the fall begin.
        Invoke("OfferResurrection", zn::Time::Delta());
        return;
    }
    CharDeadBegin(attacker, isForce);
}

// Calls itself again each frame until the fall has played out, then opens the resurrection page,
// whose answer arrives in the callback set by CharDead.
void CharCtr::OfferResurrection() {
    // A fall that cannot start (no death motion, a warp under way) does not hold the offer back for long.
    constexpr float kLongestFall = 3;
    // Still falling means that a death motion exists and either the animator has not reached it
    // yet or it has played less than its full length, a normalized time of 1.
    const bool falling = ani && ani->HasState(ASNH::Dead) &&
                         (StateOf(*this) != ASNH::Dead || ani->GetCurrentStateInfo().normalizedTime < 1);
    // The wait adds up frame times: at 0.02 seconds a frame the limit of 3 is reached after about
    // 150 calls, and the page opens even if the motion has not finished.
    if (falling && resurrectionWait_ < kLongestFall) {
        resurrectionWait_ += zn::Time::Delta();
        Invoke("OfferResurrection", zn::Time::Delta());
        return;
    }
    // Cleared so that a later fall gets the full waiting time again.
    resurrectionWait_ = 0;
    if (PagesWindow* pages = Pages()) pages->ShowPage("Page_Resurrection", false, {});
}

void CharCtr::DeadAllSummonObj() {
    // A summon's own death may touch this record: walk a copy.
    const SummonMap record = SummonObjRecord;
    for (const auto& [key, list] : record) {
        for (const SummonEntry& entry : list) {
            zn::SceneObject* obj = entry.obj.Get();
            if (!obj || obj->IsDestroyed() || !obj->ActiveInHierarchy()) continue;
            CharCtr* ctr = obj->GetComponent<CharCtr>();
            const AIContorller* npc = obj->GetComponent<AIContorller>();
            // The flag on the summon's controller decides whether it dies with its summoner; one
            // without a controller or without the flag lives on.
            if (!ctr || !npc || !npc->IsCharDeadDeadNetherImp) continue;
            if (const auto role = RoleOf(*ctr)) {
                // This flag on the role does not stop the CharDead call below, whose guard reads
                // m_IsDead of the state parameters.
                role->IsDead = true;
                role->ChangeCurHP(0, entry.obj);
            }
            // No attacker is passed, so the summon's Killer stays empty and its death does not
            // count as the player's kill in CharDeadInvoke.
            ctr->CharDead({}, zn::Vec3(0), 0, true);
        }
    }
    // The whole record goes, including entries that were skipped, so surviving summons are no
    // longer tied to this character.
    SummonObjRecord.clear();
}

// First step of the death. Two special cases can leave before m_IsDead is set; past them the step
// settles life, drops, kill statistics and grasps, and then schedules CharDeadInvoke for the next
// step.
void CharCtr::CharDeadBegin(const ObjRef& attacker, bool isForce) {
    CharStatesParams& s = *m_CharStatesParams;
    const ObjRef self = OwnerRef();

    // Role 602 ends the fight with a story: nothing dies.
    if (attacker && !attacker->IsDestroyed())
        if (const CharCtr* killer = attacker->GetComponent<CharCtr>();
            killer && killer->roleEntity && killer->roleEntity->ID == kStoryKillerRole) {
            // This path returns before m_IsDead is set and before anything is scheduled, so
            // neither drops nor experience follow. The battle flag and banners are cleared because
            // the fight is over all the same.
            CloseBossBanners();
            if (const auto game = Game()) game->InBoosBattle = false;
            if (SharedBattleCtr* hub = SharedBattleCtr::GetSharedBattleCtr()) {
                hub->BeginStoryID = kStoryKillerStory;
                hub->BeginStory();
            }
            return;
        }

    // The oracle boss plays its dying move first. At every stop here the dying flag goes, so that the move can
    // play and a later death call is heard.
    if (Owner().Name().find("BossOracleS") != std::string::npos) {
        // While a life connection is attached, the boss cannot die; the call ends here and a later
        // one may try again.
        if (GetComponent<LifeConnectionCtr>()) {
            IsInDeading = false;
            return;
        }
        const int state = StateOf(*this);
        // On the first call the state is another one and the flag is unset, so the move starts.
        // Calls during the move or its end state stop at the check below. Once the animator has
        // left both states with the flag set, neither check holds and the normal death begins.
        if (state != ASNH::CS_BossOracleS_5 && !s.m_IsExcuteSpecialDeadSkill) {
            s.m_IsExcuteSpecialDeadSkill = true;
            IsInDeading = false;
            PlayAnimator(ASNH::CS_BossOracleS_5, 0, 0);
            // The reactions of this same frame must already see the dying move, or they would take the old state
            // for the move's end and kill the boss before it plays.
            if (ani) ani->Evaluate();
            EndDeadStatus(*this);
            return;
        }
        if (s.m_IsExcuteSpecialDeadSkill && (state == ASNH::CS_BossOracleS_5 || state == ASNH::CS_BossOracleS_5_End)) {
            IsInDeading = false;
            return;
        }
    }

    // Set before any other step, so that a death call caused by the drops or statistics below is
    // turned away in CharDead.
    s.m_IsDead = true;
    try {
        const auto role = RoleOf(*this);
        if (role) role->CurHP = 0;
        EndDeadStatus(*this);
        LPlayerStatus::DropProps(self, role);
        // Kept for CharDeadInvoke, which runs later and compares the killer with the player to
        // count kills.
        Killer = attacker;
        isKillForce = isForce;
        Status::TriggerStatisticsKillCharByCamp(attacker, self);
        if (GraspTheCastTarget) ReleaseGraspedTarget(*this);
        CancelForceMove(true, true);
        SetVelocity(zn::Vec3(0));
        ClearAllStatusMaterial();
        // Just the active areas whose names begin with "JN_" are ended; others under the character
        // are left alone.
        for (AreaDetectionCtr* area : Owner().GetComponentsInChildren<AreaDetectionCtr>(false))
            if (area->Owner().Name().starts_with("JN_")) area->DestoryArea();
        // Her game over data, gold loss and run reset are handled inside the try, so an exception
        // there cannot keep the next step from being scheduled.
        if (Owner().CompareTag("Player")) PlayerDeadBegin();
    } catch (const std::exception& e) {
        if (LGame::ShowLogInfo) zn::Log::Info("CharDead:{} ", e.what());
    }
    // Outside the try on purpose of order: when a step above throws, the remaining ones are
    // skipped, but the death still moves on to CharDeadInvoke instead of stopping halfway.
    Invoke("CharDeadInvoke", zn::Time::Delta());
}

// Second step: reports the death to tasks and experience, strips effects, settles colliders and
// pooling, plays the fall, and schedules CharDeadEnd after the role's keep time.
void CharCtr::CharDeadInvoke() {
    const ObjRef self = OwnerRef();
    const auto role = RoleOf(*this);
    if (role) role->IsDead = true;
    if (ObjStatus* status = GetComponent<ObjStatus>()) status->Die();

    CharInstanceModel* holder = HolderOf(*this);
    {
        Model::Logic::TaskContext context;
        context.RoleData = LPlayerStatus::GetCurrentPlayerStatus();
        context.SetParamsValue("bekilled", self);
        context.SetParamsValue("enemyModel", zn::Ref<CharInstanceModel>(holder));
        context.SetParamsValue("KillMonster", m_RoleName);
        using Model::Entity::TaskExcuteType;
        // This sweep runs for every death that gets here, whoever caused it. The two below need
        // the current player as killer.
        Model::Logic::LPlayerTaskStatus::TaskExcuteSweep(context, TaskExcuteType::KillMonster);
        const ObjRef player = LPlayerStatus::GetCurrentPlayer();
        if (Killer && player && Killer.Get() == player.Get()) {
            Model::Logic::LPlayerTaskStatus::TaskExcuteSweep(context, TaskExcuteType::PlayerKillWithTargetState);
            Model::Logic::LPlayerTaskStatus::TaskExcuteSweep(context, TaskExcuteType::PlayerKillWithTimeAndNum);
        }
    }

    // Experience and the illustrated entry do not depend on who struck the last blow. DLC levels
    // give neither, and a character without a role entity has no values to give.
    if (Owner().CompareTag("NPC") && !LMapStatus::IsInDlcLevel && roleEntity) {
        const ObjRef player = LPlayerStatus::GetCurrentPlayer();
        if (const auto playerRole = LPlayerStatus::GetCurrentPlayerStatus()) {
            // The id is appended without a look for duplicates, so the same kind of enemy killed
            // twice stands in the list twice.
            playerRole->KilledCharIllustratedList.push_back(roleEntity->IllustratedID);
            const CharInstanceModel* playerHolder = player ? player->GetComponent<CharInstanceModel>() : nullptr;
            // A character flagged IsNetherImp gives 0 experience, yet the call is still made.
            LPlayerStatus::ChangeExp(player ? player->Name() : LPlayerStatus::CurrentPlayer,
                                     IsNetherImp ? 0 : roleEntity->DeadExperience,
                                     zn::Ref<CharInstanceModel>(const_cast<CharInstanceModel*>(playerHolder)));
        }
    }

    // A "_Goust" character is ended through its clone timer. It leaves before pooling and before
    // CharDeadEnd is scheduled, so the dying flag has to be cleared here.
    if (Owner().Name().find("_Goust") != std::string::npos) {
        if (auto* clone = GetComponent<ReplisomeObj>()) clone->LifeTime = 0;
        IsInDeading = false;
        return;
    }

    CharStatesParams& s = *m_CharStatesParams;
    // Ends a running invisibility early, so that the body is visible while it falls.
    if (s.m_InvisiableShaderTime > 0) {
        s.m_InvisiableShaderTime = 0;
        VisiableSkinnedMesh();
    }
    RemoveAllEffect();
    ReleaseObstacleEffects(*this);

    // Skills or motions may have changed the box; its normal shape is restored before the object
    // can be used again.
    if (auto* box = GetComponent<zn::BoxCollider>()) {
        box->Center = m_CharNormalColliderCenter;
        box->Size = m_CharNormalColliderSize;
    }
    if (auto* wall = Owner().GetComponentInChildren<TouchWallTriggerCtr>(true))
        if (auto* wallBox = wall->GetComponent<zn::BoxCollider>()) wallBox->Center = m_CharTouchWallColliderCenter;

    // The NPC controller goes with the reset below, at the end of the frame; its death events are read first.
    std::vector<std::shared_ptr<Model::Entity::EGateGameEvent>> deathEvents;
    // A copy of the list, so the events stay valid after the controller that holds them is gone.
    if (const AIContorller* npc = GetComponent<AIContorller>()) deathEvents = npc->DeathEvents;

    if (!Owner().CompareTag("Player")) {
        CharPoolManager::PreparingToDestroy2(self);
        if (body) {
            // The speed is cleared while the body still reacts to physics; after that, kinematic
            // mode keeps the corpse from being pushed or falling.
            body->SetVelocity(zn::Vec3(0));
            body->IsKinematic = true;
        }
        // The corpse no longer blocks or gets hit during its keep time. CharDeadEnd switches the
        // colliders on again.
        SetAllColliders(*this, false);
        // Kill counts are for the monster camp, so a fallen ally or neutral does not raise them.
        // The count per gate further needs a magic gate that is not a boss gate, while the game's
        // total needs neither.
        if (role && role->SideNum == Model::Entity::CampType::Monster) {
            const auto& gate = LMapStatus::CurrentGate;
            if (gate && gate->IsMagicZintel && !gate->IsBoosGate)
                if (const auto playerRole = LPlayerStatus::GetCurrentPlayerStatus())
                    zn::Deref(playerRole->KilledCharRecord.get(), "killed record").AddKilledNum(gate->ID);
            if (const auto game = Game()) game->AddKilled();
        }
        if (roleEntity && (!roleEntity->FrozenDeadEffect.empty() || !roleEntity->BurnDeadEffect.empty() ||
                           !roleEntity->NormalDeadEffect.empty())) {
            auto& dead = Owner().AddComponent<CharDeadCtr>();
            // The status chooses the effect: a character that dies frozen gets the frozen one, and
            // any other the normal one.
            if (holder && holder->IsHaveCurrentStatus(StatusFuncType::Frozen)) {
                dead.DeadType = DeadType::Frozen;
                dead.Name = roleEntity->FrozenDeadEffect;
            } else {
                dead.DeadType = DeadType::Normal;
                dead.Name = roleEntity->NormalDeadEffect;
            }
        }
    } else {
        CharPoolManager::ClearScripts(self);
    }

    // Runs after the clean-up, so the events meet a character whose scripts and colliders are
    // already settled.
    if (!deathEvents.empty()) Model::Logic::EventManager::ExcuteAllEvent(deathEvents, self);

    // A role without a death motion stands still for the keep time instead.
    if (ani && ani->HasState(ASNH::Dead))
        PlayAnimator(ASNH::Dead);
    else if (ani)
        ani->Play(ASNH::StandBy);
    // Without a role entity the keep time is 0, and the last step follows without a wait for the
    // fall.
    Invoke("CharDeadEnd", roleEntity ? roleEntity->DeadKeeTime : 0.f);
}

// Last step: ends what is left of skills and effects, makes the colliders and body usable again,
// and then gives the character back to the pool or keeps it as a caster.
void CharCtr::CharDeadEnd() {
    IsInDeading = false;
    RemoveAllEffect();
    if (CharSkillCtr* skills = SkillsOf(*this)) skills->OnSkillEnds(std::nullopt, false, false, true);
    SetAllColliders(*this, true);
    if (body) body->IsKinematic = false;
    // Missiles still in flight need their caster, so the character is turned into a hidden one
    // instead of going back to the pool.
    if (m_CastedMissileList.empty())
        CharPoolManager::DestroyChar(OwnerRef());
    else
        ChangeChar();
    // Comes last because it overrides the lines above for the heroine: her body becomes kinematic
    // again and her box is switched off.
    if (Owner().CompareTag("Player")) PlayerDeadEnd();
}

// Fills the data for the game over page first, then takes the losses. The order matters: kills and
// gold are read here before they are cleared and halved further down.
void CharCtr::PlayerDeadBegin() {
    const auto player = LPlayerStatus::GetCurrentPlayerStatus();
    const auto game = Game();
    GameOverData& over = *gameOverData;

    std::string area;
    if (GateController* gate = LMapStatus::GateObjController.Get())
        if (const MapBlockCtr* block = gate->GetPlayerInArea()) area = block->BlockName;
    std::string gateText;
    if (const auto& gate = LMapStatus::CurrentGate)
        gateText = Model::Logic::LLanguageInfo::GetValue(gate->Description).value_or("");
    // The form is "gate(area)"; with no block found the brackets stay empty.
    over.ArrivalsAddress = gateText + "(" + area + ")";
    over.UseTime = PlayTimeText(game ? game->GameTimeLength : 0.f);
    if (player) {
        over.KilledNum = player->KilledCharRecord ? player->KilledCharRecord->GetTotalNum() : 0;
        over.CurrentGold = zn::ToInt<int>(player->Gold);
        if (const auto license = player->GetLastLicense()) {
            over.LicenseCupType = license->CupType;
            if (const auto row = license->Entity()) over.LicenseName = row->Name;
        }
    }

    // The interface is hidden for the fall, and PlayerDeadEnd shows it again. In a TiaoZhan gate
    // it stays up.
    if (!LMapStatus::IsTiaoZhanGate)
        if (AppUI* ui = AppUI::Instance.Get()) {
            if (PagesWindow* pages = ui->GetWindow<PagesWindow>()) pages->ClosePage();
            ui->Hide();
            if (ui->UIBack) ui->UIBack->SetActive(false);
        }

    const zn::Vec3 at = Owner().Position();
    StatManager::SetStringStat("playerdead_dress_" + LocalTimeStamp(),
                               LMapStatus::CurrentGate ? LMapStatus::CurrentGate->Name : std::string(),
                               fmt::format("{}*{}", at.x, at.y));
    if (game) game->AddPlayerDead();

    if (player) {
        // Life is refilled in the role data at this point, ahead of the save that ResetGameStatus
        // can make.
        if (player->FightAttribute) player->CurHP = player->FightAttribute->LifeLimit;
        const double oldGold = player->Gold;
        // Half the gold is lost: 1000 leaves 500 and reports 500 as lost. The loss is the old
        // whole amount minus the new one, so the two add up even for odd sums.
        const int newGold = zn::ToInt<int>(oldGold * 0.5);
        player->Gold = newGold;
        if (player->KilledCharRecord) player->KilledCharRecord->Clear();
        over.LoseGold = zn::ToInt<int>(oldGold) - newGold;
        player->IsDead = false;
    }
    CloseBossBanners();
    if (game) game->InBoosBattle = false;
    // Last, because in a roguelike run it saves, and the save has to hold the halved gold and
    // cleared kills. It also adds the lost chips to the game over data.
    ResetGameStatus();
}

// Takes the body out of play, frees the current player's name and opens the screen that closes the
// run.
void CharCtr::PlayerDeadEnd() {
    if (body) {
        body->IsKinematic = true;
        body->SetVelocity(zn::Vec3(0));
    }
    if (auto* box = GetComponent<zn::BoxCollider>()) box->SetEnabled(false);
    // Renamed before the current player is cleared, so the fallen object no longer answers to the
    // name a new heroine would carry.
    Owner().SetName(LPlayerStatus::CurrentPlayer + "_Cache");
    LPlayerStatus::ClearCurrentPlayer();
    AppUI* ui = AppUI::Instance.Get();
    if (ui) ui->Show();
    // These gates show their own end panel in the battle page, so the game over page is not
    // opened.
    if (LMapStatus::IsTiaoZhanGate) {
        if (ui)
            if (Page_BattleUI* battle = ui->GetPage<Page_BattleUI>())
                if (battle->TiaoZhanEnd) battle->TiaoZhanEnd->Show(false);
        return;
    }
    // Hands over the data gathered in PlayerDeadBegin, which must have run before.
    if (PagesWindow* pages = Pages()) pages->ShowPage("Page_GameOver", true, {gameOverData});
}

// Resets a roguelike run after a death; in other game modes it returns without a change. Items
// held in the earlier status, PreWeeklyPlayerStatus, decide what the heroine keeps.
void CharCtr::ResetGameStatus() {
    const auto game = Game();
    if (!game || game->GameModel != Model::Entity::GameModelType::Roguelike) return;
    const auto player = LPlayerStatus::GetCurrentPlayerStatus();
    if (!player) return;
    namespace IM = Model::InstanceModel;

    if (player->EquipmentList)
        for (const auto& e : *player->EquipmentList)
            if (e && e->Slot == Model::Entity::EquipmentSlot::Weapon) {
                // The weapon is lost: it does not go back to the bag.
                const auto entry = e;
                // The local copy keeps the entry alive through the removal, and the break right
                // after it ends the loop before the changed list could be walked further.
                LPlayerStatus::DemountEquipment(player, entry, false);
                break;
            }
    // Follows the weapon's removal, so that the starting equipment is set up with the weapon slot
    // already empty.
    LPlayerStatus::InitEquipment(player, roleEntity);

    const auto pre = game->PreWeeklyPlayerStatus;
    LPlayerStatus::UninstallAllOtherWeapon(player, pre);
    gameOverData->LoseChip = LPlayerStatus::UninstallAllChip(player, pre);

    RemoveProps(player, [&](const IM::IMRoleProps& p) {
        // Keys and magic cores are dropped unless the earlier status held the same id: with key 5
        // held then and keys 5 and 7 now, 5 stays and 7 goes. With no earlier status, all of both
        // types go.
        if (p.Type != Model::Entity::PropsType::Key && p.Type != Model::Entity::PropsType::MagicCore) return false;
        if (pre)
            for (const auto& held : pre->PropsList)
                if (held && held->ID == p.ID) return false;
        return true;
    });

    ResetRunPosition(*this, player);
    game->ReStart = false;
    game->NewDifficultyType = IM::DifficultType::None;
    // Saved under the town's name after all the changes, so that loading brings back the reset
    // state.
    LMapStatus::SaveCurrentStatus(kTownGate);
}

// The variant for a finished game: it does not ask for the game mode, leaves weapons, chips and
// keys alone, and drops all magic cores, including those held before the run.
void CharCtr::ResetGameStatusGameEnd() {
    const auto player = LPlayerStatus::GetCurrentPlayerStatus();
    if (!player) return;
    ResetRunPosition(*this, player);
    RemoveProps(player, [](const Model::InstanceModel::IMRoleProps& p) {
        return p.Type == Model::Entity::PropsType::MagicCore;
    });
    if (const auto game = Game()) game->ReStart = false;
    LMapStatus::SaveCurrentStatus(kTownGate);
}

void CharCtr::ClearAllStatusMaterial() {
    std::vector<std::string> names;
    // The names are gathered first, because removing a material may change the list being walked.
    for (const auto& m : AddMaterialsList)
        if (m) names.push_back(m->name);
    for (const auto& name : names) RemoveMaterials(name);
}

// Turns a dead character into an invisible holder for its missiles: the children are hidden and
// the controllers go, but this component stays on, with a timer that limits how long the object
// remains.
void CharCtr::ChangeChar() {
    zn::SceneObject& obj = Owner();
    const std::vector<zn::SceneObject*> children = obj.Children();
    for (zn::SceneObject* child : children)
        if (child) child->SetActive(false);
    if (auto* collider = obj.GetComponent<zn::Collider>()) collider->SetEnabled(false);
    SetEnabled(true);
    IsStatic = true;

    if (auto* c = obj.GetComponent<PlayerController>()) zn::SceneObject::Destroy(*c);
    if (auto* c = obj.GetComponent<AIContorller>()) zn::SceneObject::Destroy(*c);
    if (auto* c = obj.GetComponent<CharActionCallBacks>()) zn::SceneObject::Destroy(*c);

    // An existing timer is reused and set to the caster's time, so that the object does not end up
    // with two.
    LifeTimeCtr* timer = obj.GetComponent<LifeTimeCtr>();
    if (!timer) timer = &obj.AddComponent<LifeTimeCtr>();
    timer->m_LifeTime = kCasterLifeTime;

    // The suffix keeps the object apart from a living character of the same name, and the role
    // record is given the new name so that both agree.
    obj.SetName(obj.Name() + "_Caster");
    isCaster = true;
    if (const auto role = RoleOf(*this)) role->Name = obj.Name();
    Status::ClearAllDebuffer(OwnerRef());
}

// Removes a character without a death: no drops, experience, kill counts or fall. Skills and
// effects are ended first, so that the object goes to the pool without them.
void CharCtr::DestoryChar() {
    // An object with a life timer is left to that timer, which is set to run out. This includes a
    // caster made by ChangeChar.
    if (auto* timer = GetComponent<LifeTimeCtr>()) {
        timer->m_LifeTime = 0;
        return;
    }
    CharStatesParams& s = *m_CharStatesParams;
    // A character held by a dead skill is not removed, just as CharDead does not kill it.
    if (!s.m_DeadSkill.empty()) return;
    if (s.m_InvisiableShaderTime > 0) {
        s.m_InvisiableShaderTime = 0;
        VisiableSkinnedMesh();
    }
    if (CharSkillCtr* skills = SkillsOf(*this)) skills->OnSkillEnds(std::nullopt, false, false, true);
    RemoveAllEffect();
    ReleaseObstacleEffects(*this);
    CharPoolManager::DestroyChar(OwnerRef());
}
