// Missile and clone events: launching, summoning, clones and the illusion.
#include <optional>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/MissileRecords.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/SpaceRange.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/status/Status.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharStatesParams.h"
#include "combat/AreaDetectionCtr.h"
#include "combat/BallisticLauncher.h"
#include "combat/GameObjectBase.h"
#include "combat/LGameObjectManager.h"
#include "combat/NetherCharStateCtr.h"
#include "combat/ReplisomeObj.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "npc/AIContorller.h"
#include "presentation/Effect.h"
#include "presentation/Sound.h"
#include "skills/EventKindHelpers.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"
#include "utility/Utility.h"
#include "world/GateController.h"

using Model::Logic::LGame;
using Model::Logic::LMapStatus;
using Model::Logic::Status;

namespace {

using namespace skill_kinds;

using ObjRef = SkillEventsAct::ObjRef;
using ObjList = SkillEventsAct::ObjList;
using EventInput = SkillEventsAct::EventInput;

constexpr int kCharacterLayer = 8;
constexpr int kGroundMask = 8193;  // level geometry and breakables
// The limit itself is outside: a clone at exactly 12 is not absorbed.
constexpr float kAbsorbDistance = 12;

// Gives a reference without copying. The shared empty list lives as long as the program, so the
// result is valid even when the event has no receivers; otherwise it lives only as long as the
// event input.
const ObjList& Receivers(const EventInput& in) {
    static const ObjList none;
    return in.ReceiveChar ? *in.ReceiveChar : none;
}

// Parameters whose tables count an empty text as absent.
std::string TextOr(const SkillEventAnalysisInfo& info, int idx, const std::string& def) {
    return info.HasParam(idx, true) ? info.GetEventParams<std::string>(idx) : def;
}
bool BoolOr(const SkillEventAnalysisInfo& info, int idx, bool def) {
    return info.HasParam(idx, true) ? info.GetEventParams<bool>(idx) : def;
}
int IntOr(const SkillEventAnalysisInfo& info, int idx, int def) {
    return info.HasParam(idx, true) ? info.GetEventParams<int>(idx) : def;
}
float FloatOr(const SkillEventAnalysisInfo& info, int idx, float def) {
    return info.HasParam(idx, true) ? info.GetEventParams<float>(idx) : def;
}

// Texts that give their default when they are no number or bool.
int IntTextOr(const SkillEventAnalysisInfo& info, int idx, int def) {
    // On a failed parse the default is returned and not the variable, so whatever the parser left
    // in it does not matter. An absent parameter takes the same path as an empty text.
    int value = def;
    return Utility::TryToInt(TextOr(info, idx, ""), value) ? value : def;
}
float FloatTextOr(const SkillEventAnalysisInfo& info, int idx, float def) {
    float value = def;
    return Utility::TryToFloat(TextOr(info, idx, ""), value) ? value : def;
}
bool BoolTextOr(const SkillEventAnalysisInfo& info, int idx, bool def) {
    bool value = def;
    return Utility::TryToBool(TextOr(info, idx, ""), value) ? value : def;
}

// Takes an empty reference as well, so callers test one pointer for both "no object" and "no
// controller".
CharCtr* CtrOf(const ObjRef& obj) { return obj ? obj->GetComponent<CharCtr>() : nullptr; }

// An empty result means the side is unknown, which keeps it apart from every real side. SetSide
// then leaves the summon's own side as it was.
std::optional<Model::Entity::CampType> SideOf(const ObjRef& obj) {
    if (obj)
        if (auto* model = obj->GetComponent<CharInstanceModel>(); model && model->RoleStatus)
            return model->RoleStatus->SideNum;
    return std::nullopt;
}

void SetSide(const ObjRef& obj, std::optional<Model::Entity::CampType> side) {
    if (!side || !obj) return;
    if (auto* model = obj->GetComponent<CharInstanceModel>(); model && model->RoleStatus)
        model->RoleStatus->SideNum = *side;
}

// An object without a controller counts as facing right, so a summon always has a direction to be
// placed in.
bool FacesRight(const ObjRef& obj) {
    CharCtr* ctr = CtrOf(obj);
    return ctr ? ctr->m_CharStatesParams->IsCharForword : true;
}

// A summon made by the gate's character pool and put beside its summoner; none when the pool has no such role.
ObjRef CreateSummon(const ObjRef& summoner, const std::string& roleName, int level) {
    // The summoner must not be empty, as its parent is read below. Both callers make sure of this
    // by finding its controller first.
    const ObjRef summon =
        LMapStatus::CreateChar(LMapStatus::GateObjController.Get(), roleName, std::nullopt, level, "Born");
    if (!summon) {
        LogInfo("召唤角色失败！角色名：" + roleName);
        return {};
    }
    // The summon becomes a sibling of the summoner and not its child, so it does not move along
    // with it.
    summon->SetParent(summoner->Parent(), true);
    if (auto* model = summon->GetComponent<CharInstanceModel>(); model && model->RoleStatus)
        summon->SetName(model->RoleStatus->Name);
    // It is switched on only after it has its parent and name. The place, tag, side and AI are
    // still the caller's to set.
    summon->SetActive(true);
    return summon;
}

void PlayMotionSound(const ObjRef& summoner, const std::string& sound) {
    if (!sound.empty()) Sound::PlaySoundEffect(sound, summoner, false, "SoundClips/Motion/");
}

void LaunchMissile(const EventInput& in) {
    const auto& info = *in.info;
    if (info.EventParams.empty()) return LogInfo("Invaild LaunchMissile Params");
    const ObjList& receivers = Receivers(in);
    // Only the first receiver is aimed at; with none, an empty target is passed on and the launch
    // goes ahead.
    const ObjRef target = receivers.empty() ? ObjRef() : receivers.front();
    LGameObjectManager::CreatObjectMultiple(in.skillCaster, in.ActChar, in.info, in.behaviour, target);
}

// The launcher object is a child of the holder by path, else a scene object of that name; one launcher at a time.
void BindBallisticLauncher(const EventInput& in) {
    const auto& info = *in.info;
    // The caster comes before the actor, so an event run by a missile looks for the launcher on
    // the one who cast the skill.
    const ObjRef holder = in.skillCaster ? in.skillCaster : in.ActChar;
    if (!holder) return;
    // These four have no default of their own: a row without them is told of in the log.
    const std::string name = info.GetEventParams<std::string>(11);
    const float lifeTime = info.GetEventParams<float>(12);
    const bool lookAtEnemies = info.GetEventParams<bool>(13);
    const float fireInterval = info.GetEventParams<float>(14);
    zn::SceneObject* object = holder->FindChild(name);
    // The holder's own child wins over an object of the same name elsewhere in the scene.
    if (!object) object = zn::Scene::Find(name);
    // An object that already has a launcher keeps it as it is: its life time and fire interval are
    // not renewed by a second event.
    if (!object || object->GetComponent<BallisticLauncher>()) return;
    auto& launcher = object->AddComponent<BallisticLauncher>();
    launcher.SkillCaster = holder;
    launcher.IsLookAtEnemies = lookAtEnemies;
    launcher.LifeTime = lifeTime;
    launcher.FireInterval = fireInterval;
    launcher.EventInfo = in.info;
}

// Missiles of the acting character, or of any character of its role, go at once: no ending, no pool.
void ClearMissile(const EventInput& in) {
    if (in.info->BaseOnArea || !in.ActChar) return;
    CharCtr* actor = CtrOf(in.ActChar);
    // Stays empty when the actor has no controller or role row. Then only the missiles it cast
    // itself are cleared, as an empty name matches no role.
    const std::string roleName = actor && actor->roleEntity ? actor->roleEntity->RoleName : std::string();
    // The missiles are gathered as references before any is destroyed. Destroying one may take
    // another with it, and asking each reference again below skips those that are gone.
    std::vector<zn::Ref<GameObjectBase>> missiles;
    for (GameObjectBase* missile : zn::Scene::FindComponents<GameObjectBase>()) missiles.emplace_back(missile);
    for (const auto& ref : missiles) {
        GameObjectBase* missile = ref.Get();
        // A missile without a caster belongs to nobody and is left alone.
        if (!missile || !missile->SkillCaster) continue;
        CharCtr* caster = CtrOf(missile->SkillCaster);
        const bool sameRole =
            caster && caster->roleEntity && !roleName.empty() && caster->roleEntity->RoleName == roleName;
        // With two characters of one role on the field, an event from either clears the missiles
        // of both.
        if (missile->SkillCaster == in.ActChar || sameRole) zn::SceneObject::DestroyNow(missile->Owner());
    }
}

// Only a boomerang or a homing missile holds still.
void PauseMissleMove(const EventInput& in) {
    const float pause = in.info->GetEventParams<float>(0);
    GameObjectBase* missile = Get<GameObjectBase>(in.ActChar);
    if (!missile) return;
    // A missile without a table row cannot be told to be of either sort, so it flies on.
    const std::shared_ptr<Model::Entity::EGameObject> row = missile->GetMissleInfo();
    // The time is set and not added up: a pause of 2 followed by one of 0.5 leaves 0.5.
    if (row && (row->IsBoomerang || row->MoveWay == Model::Entity::MoveWay::Follow)) missile->PauseMoveTime = pause;
}

// Turns the missile around, or to the side asked, keeping its other angles.
void SetMissileForward(const EventInput& in) {
    const bool turnAround = in.info->GetEventParams<bool>(0);
    const bool faceRight = in.info->GetEventParams<bool>(1);
    GameObjectBase* missile = Get<GameObjectBase>(in.ActChar);
    if (!missile) return;
    // The first flag wins: when it is true, the side asked for in the second is not looked at.
    missile->StartForward = turnAround ? !missile->StartForward : faceRight;
    const zn::Vec3 euler = in.ActChar->Euler();
    // The stored side and the angle are set together, 0 for right and 180 for left, so that flight
    // and looks agree. A missile facing right that turns around gets false and 180.
    in.ActChar->SetEuler(zn::Vec3(euler.x, missile->StartForward ? 0.f : 180.f, euler.z));
}

// Finds who launches the clone and whom it is aimed at. An area event takes the actor and one
// random receiver; otherwise both are the actor, or the owner of the running behaviour when the
// actor cannot serve.
void GenerateReplisome(const EventInput& in) {
    const auto& info = *in.info;
    const ObjRef& actor = in.ActChar;
    // An actor with this mark in its name makes no clone, and the behaviour's owner is held to the
    // same rule further down. The two texts must stay alike.
    if (actor && actor->Name().find("_Goust") != std::string::npos) return;
    ObjRef launcher;
    ObjRef target;
    if (info.BaseOnArea) {
        const ObjList& receivers = Receivers(in);
        if (receivers.empty()) return;
        launcher = actor;
        // With three receivers the draw is asked for 0 and 3 and must give 0, 1 or 2, as at()
        // throws on 3. The list was checked above, so there is at least one to draw.
        target = receivers.at(static_cast<size_t>(zn::Random::Range(0, static_cast<int>(receivers.size()))));
    } else if (actor && actor->ActiveInHierarchy() && CtrOf(actor)) {
        // An actor that is switched off or has no controller does not count, and the behaviour's
        // owner is tried next.
        launcher = target = actor;
    } else if (in.behaviour && in.behaviour->Owner().ActiveInHierarchy() &&
               in.behaviour->Owner().Name().find("_Goust") == std::string::npos) {
        launcher = target = in.behaviour->OwnerRef();
    } else {
        return;
    }
    // An actor that is there but could not launch still gives the place, while the behaviour's
    // owner is the launcher.
    const zn::Vec3 at = actor ? actor->Position() : launcher->Position();
    // The table gives the damage share before the end motion; the clone maker takes them the other way round.
    ReplisomeObj::GenerateReplisome(launcher, at, target, zn::Vec3(info.GetEventParams<float>(0), 0, 0),
                                    info.GetEventParams<float>(1), TextOr(info, 2, ""), TextOr(info, 3, ""),
                                    TextOr(info, 4, ""), BoolOr(info, 5, false), IntOr(info, 6, 1), TextOr(info, 7, ""),
                                    IntOr(info, 8, 100), FloatOr(info, 9, 0.1f), BoolOr(info, 11, false),
                                    FloatOr(info, 10, 10), TextOr(info, 12, ""), BoolOr(info, 13, false));
}

// Ends the actor's clones that are near and gives the actor the status once for each. With three
// clones at 3, 8 and 15, two are absorbed and the status is added twice.
void AbsorbReplisome(const EventInput& in) {
    const auto& info = *in.info;
    const ObjRef& actor = in.ActChar;
    auto* model = actor ? actor->GetComponent<CharInstanceModel>() : nullptr;
    if (!model) return;
    const int statusID = info.GetEventParams<int>(0);
    const std::string effect = info.EventParams.size() >= 2 ? info.GetEventParams<std::string>(1) : std::string();
    // A copy of the list, so the loop is not disturbed if ending a clone or adding a status
    // changes the character's own list.
    const std::vector<ObjRef> clones = model->GetSpecialReplisomeList();
    for (const ObjRef& clone : clones) {
        if (!clone || glm::length(clone->Position() - actor->Position()) >= kAbsorbDistance) continue;
        // The clone is not destroyed here; its life is set to 0 and the end is left to the clone
        // itself.
        if (auto* rep = clone->GetComponent<ReplisomeObj>()) rep->LifeTime = 0;
        Status::AddStatusToChar(actor, actor, statusID, info.SkillID, 0, 0, 0);
    }
    // Played once on the actor, not once per clone. The test is on the list, so the distance of
    // the clones plays no part.
    if (!clones.empty() && !effect.empty())
        Effect::PlayEffectByBindObj(effect, actor, true, true, std::nullopt, 1, info.SkillID, 0, false, false);
}

void NetherImpKind(const EventInput& in) {
    const auto& info = *in.info;
    const ObjRef& summoner = in.ActChar;
    CharCtr* ctr = CtrOf(summoner);
    const std::string roleName = info.GetEventParams<std::string>(0);
    const int level = info.GetEventParams<int>(1);
    int most = info.GetEventParams<int>(2);
    // A limit of 0 in the table means 100.
    if (most == 0) most = 100;
    const int count = info.GetEventParams<int>(3);
    const float nearest = info.GetEventParams<float>(4);
    const float farthest = info.GetEventParams<float>(5);
    const std::string sound = info.GetEventParams<std::string>(6, std::string());
    const float offsetY = info.GetEventParams<float>(7, 0.f);
    if (count < 1 || !ctr) return;

    for (int i = 0; i < count; ++i) {
        // At the limit an older summon makes room for the new one, so the event still brings its
        // full count. NetherImp2 stops at its limit instead.
        if (ctr->GetSummonNum(roleName) >= most) ctr->DestorySummon(roleName);
        const ObjRef summon = CreateSummon(summoner, roleName, level);
        // A role the pool cannot give will fail in each round, so the whole event ends here,
        // without the sound.
        if (!summon) return;
        const zn::Vec3 from = summoner->Position();
        const float distance = zn::Random::Range(nearest, farthest);
        // A summoner at x 10 facing left with a distance of 2 aims at x 8. The height offset is
        // added for every role here, flying or not.
        const zn::Vec3 targetPoint(from.x + (FacesRight(summoner) ? distance : -distance), from.y + offsetY, from.z);
        summon->SetTag("NPC");

        // A wall closer than half the summon's width: it stands beside the hit, on the summoner's side.
        const zn::Vec3 origin = from + zn::Vec3(0, 0.1f, 0);
        // Taken from the raised origin, so the ray ends exactly at the target point. Its length is
        // also the ray's reach, and walls beyond the target are not met.
        const zn::Vec3 toTarget = targetPoint - origin;
        const auto* box = summon->GetComponent<zn::BoxCollider>();
        // Without a box the half width is 0. No hit is closer than that, so such a summon walks
        // from the summoner's place.
        const float halfWidth = box ? box->WorldHalfSize().x : 0.f;
        zn::RaycastHit hit;
        if (zn::Physics::Raycast(origin, toTarget, hit, glm::length(toTarget), kGroundMask) &&
            hit.distance < halfWidth) {
            // The extra 0.2 keeps a gap to the wall. Summoner at x 10, wall at 10.3, half width
            // 0.5: the hit at 0.3 is too close, and the summon stands at 10.3 - 0.5 - 0.2 = 9.6.
            const float x = from.x > hit.point.x ? hit.point.x + halfWidth + 0.2f : hit.point.x - halfWidth - 0.2f;
            summon->SetPosition(zn::Vec3(x, from.y, 0));
        } else {
            // With room enough it starts where the summoner stands and moves to the target by
            // itself.
            summon->SetPosition(from);
            if (CharCtr* summonCtr = CtrOf(summon)) summonCtr->MoveTo(targetPoint);
        }
        // A summon may come with an AI already; then it is neither added nor born a second time.
        if (!summon->GetComponent<AIContorller>()) {
            auto& ai = summon->AddComponent<AIContorller>();
            ai.SetEnabled(true);
            ai.Born();
        }
        if (CharCtr* summonCtr = CtrOf(summon)) {
            summonCtr->IsNetherImp = true;
            summonCtr->InitPlayStandBy = false;
            summonCtr->OtherWeaponID = info.OtherWeaponID;
        }
        SetSide(summon, SideOf(summoner));
        // Listed under the role name, the same key the limit is checked with at the top of the
        // loop.
        ctr->Summon(roleName, summon);
    }
    // One sound for the whole event, however many were summoned.
    PlayMotionSound(summoner, sound);
}

// Reads the row, then calls SkillEventsAct::NetherImp once per summon. Two ways of counting are
// possible: topping up to a number, or adding until a limit is met.
void NetherImp2(const EventInput& in) {
    const auto& info = *in.info;
    const ObjRef& summoner = in.ActChar;
    CharCtr* ctr = CtrOf(summoner);
    if (!ctr) return;
    const std::string roleName = info.GetEventParams<std::string>(0);
    int most = info.GetEventParams<int>(2);
    if (most == 0) most = 100;
    const int count = info.GetEventParams<int>(3);
    const float nearest = info.GetEventParams<float>(4);
    const float farthest = info.GetEventParams<float>(5);
    const bool present6 = info.EventParams.size() > 6;
    const std::string sound = present6 ? info.GetEventParams<std::string>(6) : std::string();
    const bool byLimits = info.EventParams.size() > 7 ? info.GetEventParams<bool>(7) : false;
    const float offsetY = FloatOr(info, 8, 0);
    const bool byRoleName = BoolOr(info, 9, false);
    // From here to parameter 14 a text that cannot be read gives the default, so a badly filled
    // cell does not stop the summoning.
    const int fightAction = IntTextOr(info, 10, 0);
    const float life = FloatTextOr(info, 11, 0);
    const float attackPer = FloatTextOr(info, 12, 0);
    const float damagePer = FloatTextOr(info, 13, 0);
    const bool playerAttack = BoolTextOr(info, 14, false);
    const bool endsWithSummoner = info.GetEventParams<bool>(15, false);

    const auto& game = Model::DAL::StatusManager::Instance().GStatus;
    // The level follows the game's difficulty and not the row, unlike in NetherImpKind. Without a
    // game status it is 1.
    const int level = game ? game->DifficultyLevel : 1;
    // Skill 120, frame 3 and role "Imp" give "120_3_Imp". Two events that summon the same role are
    // thus counted apart, unless the row asks to count by role name.
    const std::string key = std::to_string(info.SkillID) + "_" + std::to_string(info.EventFrameID) + "_" + roleName;
    auto summonOne = [&] {
        SkillEventsAct::NetherImp(summoner, key, roleName, level, nearest, farthest, offsetY, fightAction, life,
                                  attackPer, damagePer, playerAttack, endsWithSummoner);
    };

    if (byLimits) {
        // By role name the limit is the third parameter: limit 5 with 3 alive leaves 2. By key the
        // event's own count is the limit: count 4 with 3 alive leaves 1, and the third parameter
        // is not used.
        int n = byRoleName ? most - ctr->GetSummonObjNumByName(roleName) : count - ctr->GetSummonObjNum(key);
        // Counting by role name may leave more room than the row asks for: limit 100 with none
        // alive and count 4 makes 4.
        n = std::min(n, count);
        if (n < 1) return;
        for (int i = 0; i < n; ++i) summonOne();
    } else {
        if (count < 1) return;
        int made = 0;
        for (int i = 0; i < count; ++i) {
            // Asked anew in each round, as each summon is listed under this key. With limit 5, 4
            // alive and count 3, one is made and the loop ends.
            if (ctr->GetSummonObjNum(key) >= most) break;
            summonOne();
            ++made;
        }
        // At the limit from the start nothing was summoned, so no sound is played.
        if (made == 0) return;
    }
    PlayMotionSound(summoner, sound);
}

void Illusion(const EventInput& in) {
    const auto& info = *in.info;
    // Seven parameters must be there, though only the first three are handed on.
    if (info.EventParams.size() < 7) return LogInfo("Invaild Illusion Params");
    if (info.BaseOnArea || !in.ActChar || in.ActChar->Layer() != kCharacterLayer) return;
    if (CharCtr* ctr = CtrOf(in.ActChar))
        ctr->ContinuingIllusion(info.GetEventParams<float>(0), info.GetEventParams<int>(1),
                                info.GetEventParams<float>(2));
}

}  // namespace

// "NetherImp" leads to NetherImpKind, because the class has a NetherImp of its own, and that one
// serves "NetherImp2". Keep the two apart when changing either.
void SkillEventsAct::AddMissileKinds(KindTable& table) {
    table["LaunchMissile"] = LaunchMissile;
    table["BindBallisticLauncher"] = BindBallisticLauncher;
    table["ClearMissile"] = ClearMissile;
    table["PauseMissleMove"] = PauseMissleMove;
    table["SetMissileForward"] = SetMissileForward;
    table["GenerateReplisome"] = GenerateReplisome;
    table["AbsorbReplisome"] = AbsorbReplisome;
    table["NetherImp"] = NetherImpKind;
    table["NetherImp2"] = NetherImp2;
    table["Illusion"] = Illusion;
}

// Makes one summon and checks no limit; the caller counts beforehand with the same key. Unlike
// NetherImpKind it puts the summon straight at its place, with no look for walls and no walk.
void SkillEventsAct::NetherImp(const ObjRef& ActChar, const std::string& key, const std::string& roleName, int level,
                               float minJL, float maxJL, float offsetY, int newFightAction, float lifeTime,
                               float attackPer, float damagePer, bool isPlayerAttack, bool isCharDeadDeadNetherImp) {
    CharCtr* ctr = CtrOf(ActChar);
    if (!ctr) return;
    const ObjRef summon = CreateSummon(ActChar, roleName, level);
    if (!summon) return;

    const zn::Vec3 from = ActChar->Position();
    const float distance = zn::Random::Range(minJL, maxJL);
    CharCtr* summonCtr = CtrOf(summon);
    // The role row by name: a pooled summon's controller may not have looked its row up yet.
    const auto role = Model::Logic::LObjectIndex::GetRoleByRoleName(roleName);
    // Only roles of the air use the height offset. A role without a row counts as walking and
    // stands at the summoner's height.
    const bool flies = role && role->ActivityRange == Model::Entity::SpaceRange::Air;
    const float z = roleName == "Monster_Minotaur_3" ? -20.f : 0.f;
    // A summoner at x 4 facing right with a distance of 3 gives x 7. The depth is a fixed value
    // and does not follow the summoner's.
    summon->SetPosition(
        zn::Vec3(from.x + (FacesRight(ActChar) ? distance : -distance), from.y + (flies ? offsetY : 0.f), z));

    summon->SetTag("NPC");
    if (summonCtr) summonCtr->InitPlayStandBy = false;
    AIContorller* ai = summon->GetComponent<AIContorller>();
    if (!ai) {
        ai = &summon->AddComponent<AIContorller>();
        // The fight action and the death flag are set before Born, so that they are in place when
        // the AI starts. They go only to an AI added here.
        ai->CurrentFightActionID = newFightAction;
        ai->SetEnabled(true);
        ai->IsCharDeadDeadNetherImp = isCharDeadDeadNetherImp;
        ai->Born();
    }
    // Outside the block above, so it also holds for a summon that came with its AI.
    ai->ShowBossBloodVolume = false;
    SetSide(summon, SideOf(ActChar));
    // Listed under the caller's key, which is what lets NetherImp2 count this summon in the next
    // round or the next event.
    ctr->SummonObj(key, summon);
    if (summonCtr) summonCtr->IsNetherImp = true;

    // The component is added only if at least one of the four asks for something; a plain summon
    // goes without it.
    if (lifeTime > 0 || attackPer > 0 || damagePer > 0 || isPlayerAttack) {
        auto* state = summon->GetComponent<NetherCharStateCtr>();
        // One that is already there is used again. All four fields are written below, so nothing
        // from an earlier use stays behind.
        if (!state) state = &summon->AddComponent<NetherCharStateCtr>();
        // A life of 0 means no limit, so a huge number takes its place. This happens when the row
        // sets only a share or the attack flag; a life of 10 is kept as 10.
        state->m_LifeTime = lifeTime == 0 ? 2147483648.f : lifeTime;
        state->m_AttackPer = attackPer;
        state->m_DamagePer = damagePer;
        state->IsPlayerAttack = isPlayerAttack;
    }
}
