// Barriers, gravity fields and slings that skill events raise.
#include <string>
#include <vector>

#include "Model/Entity/CampType.h"
#include "Model/Entity/RoleRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/InstanceModel/IMRole.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/PlayerStopCtr.h"
#include "combat/GravityCtr.h"
#include "combat/GravityDamageCtr.h"
#include "combat/LifeTimeCtr.h"
#include "combat/ObstacleBaseOnSideCtr.h"
#include "combat/SkillObjectEvents.h"
#include "combat/SkillObstacleCtr.h"
#include "combat/SlingCtr.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "npc/CharPartCtr.h"
#include "presentation/EffectCtr.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "skills/SkillEventsAct.h"
#include "utility/Utility.h"
#include "utility/ZkrvResource.h"

using Model::Entity::CampType;
using Model::Entity::SpeciesType;
using Model::Entity::StatusFuncType;
namespace events = SkillObjectEvents;

namespace {

using ObjRef = SkillEventsAct::ObjRef;
using ObjList = SkillEventsAct::ObjList;

// Raises barriers, gravity fields and slings from prefab templates. Each method loads a template
// by name, clones it, places the clone by the actor, caster or launcher, and hands it to a
// controller component through Init, which is where the caster, times and limits go in. Obstacle
// reuses a barrier already standing under the same name, while ObstacleBaseOnSide builds a new one
// from a root and two copies. The two sling methods differ in how they choose targets and share
// MakeSlings for the rest.
constexpr int kObstacleLayer = 2;
constexpr int kCharacterLayer = 8;
constexpr int kPlayerBarrierLayer = 25;
constexpr int kOtherBarrierLayer = 26;
constexpr int kGravityDamageLayer = 28;

// A trigger collider reports contact without blocking, so solid is the opposite of IsTrigger. Only
// colliders on the object itself are changed, not those of its children.
void SetSolid(zn::SceneObject& obj, bool solid) {
    for (zn::Collider* c : obj.GetComponents<zn::Collider>()) c->IsTrigger = !solid;
}

bool Has(const zn::SceneObject* obj, StatusFuncType kind) {
    auto* model = obj ? obj->GetComponent<CharInstanceModel>() : nullptr;
    return model && model->IsHaveCurrentStatus(kind);
}

// Where a template placed beside the actor stands: its offset mirrored by the launcher's facing.
zn::Vec3 BesideActor(const zn::SceneObject& actor, const ObjRef& launcher, const zn::SceneObject& source) {
    // The position comes from the actor and the side from the launcher. With the actor at 10, 2
    // and a template at 3, 1, 0 the result is 13, 3, 0 facing right and 7, 3, 0 facing left. The
    // depth is the template's alone.
    const float s = events::FacesRight(launcher) ? 1.f : -1.f;
    const zn::Vec3 a = actor.Position();
    const zn::Vec3 t = source.Position();
    return zn::Vec3(a.x + s * t.x, a.y + t.y, t.z);
}

// A copy of the barrier's template that coincides with the root it hangs under.
zn::SceneObject& BarrierCopy(const zn::SceneObject& source, zn::SceneObject* parent, int layer, bool solid) {
    zn::SceneObject& copy = zn::SceneObject::Clone(source, parent, false);
    // The clone brings the template's own position, turn and size; under the root these would
    // apply a second time and move the copy away from it.
    copy.SetLocalPosition(zn::Vec3(0));
    copy.SetLocalRotation(zn::Quat(1, 0, 0, 0));
    copy.SetLocalScale(zn::Vec3(1));
    copy.SetLayer(layer);
    SetSolid(copy, solid);
    return copy;
}

// A template may carry the controller already. Only one of the three objects made from it may run
// one, so it is removed from the others, at once.
void StripBarrier(zn::SceneObject& obj) {
    for (ObstacleBaseOnSideCtr* c : obj.GetComponents<ObstacleBaseOnSideCtr>()) zn::SceneObject::DestroyNow(*c);
}

// True for holders of InvalidMirror, for plants and for roles whose main body cannot be hit. An
// object without a role record can meet the barrier unless it has the status.
bool CannotMeetBarrier(const zn::SceneObject& obj) {
    if (Has(&obj, StatusFuncType::InvalidMirror)) return true;
    auto* ctr = obj.GetComponent<CharCtr>();
    const auto& role = ctr ? ctr->roleEntity : nullptr;
    return role && (!role->MainBodyCanBeHit || role->Species == SpeciesType::Plant);
}

// Targets of a sling: no InvalidInvincible one unless the caster has one too.
bool SlingMayTake(const zn::SceneObject& target, bool casterBreaks) {
    return casterBreaks || !Has(&target, StatusFuncType::InvalidInvincible);
}

// None stands for an object without a status model or role record.
CampType SideOf(const zn::SceneObject& obj) {
    auto* model = obj.GetComponent<CharInstanceModel>();
    return model && model->RoleStatus ? model->RoleStatus->SideNum : CampType::None;
}

// Makes one sling for each target. Both callers test skillCaster first, and that is needed,
// because it is used here without a check.
void MakeSlings(const ObjRef& skillCaster, const std::string& effectName, const ObjList& targets, int changeHP,
                int resistibility, const std::string& bindObjName, float BackDelayTime, int skillID, bool isFriendly,
                float per, float OutTime, float backTime) {
    for (const ObjRef& target : targets) {
        // All slings use the same effect, so the first failed load ends the whole call. Without
        // targets nothing is loaded and nothing is logged.
        const auto source = ZkrvResource::Load("Prefabs/Effects/" + effectName);
        if (!source) {
            events::LogInfo("Can not find effect Object named: " + effectName);
            return;
        }
        zn::SceneObject& sling = zn::SceneObject::Clone(*source);
        zn::SceneObject* bind = nullptr;
        // A player's sling hangs on a fixed point of the skeleton, looked up in two steps, and
        // bindObjName is not used. Other casters use the name given. A point that is not found
        // goes to Init as null.
        if (skillCaster->CompareTag("Player")) {
            if (zn::SceneObject* holder = skillCaster->FindChild("Point033"))
                bind = Utility::FindChild(holder, "Point038");
        } else {
            bind = Utility::FindChild(skillCaster.Get(), bindObjName);
        }
        auto* ctr = sling.GetComponent<SlingCtr>();
        if (!ctr) ctr = &sling.AddComponent<SlingCtr>();
        ctr->Init(skillCaster, target, resistibility, changeHP, bind, BackDelayTime, skillID, isFriendly, per, OutTime,
                  backTime);
    }
}

}  // namespace

void SkillEventsAct::Obstacle(const ObjRef& ActChar, const ObjRef& Launcher, float time, const std::string& sphere,
                              bool isClearMissle, const std::string& name, bool isFollow) {
    // Barriers are told apart by name alone: one that already stands is not cloned or placed
    // again, only set up anew by the Init call below.
    zn::SceneObject* obstacle = zn::Scene::Find(name + "(Clone)");
    if (!obstacle && ActChar)
        if (const auto source = ZkrvResource::Load("Prefabs/SkillArea/" + name)) {
            obstacle = &zn::SceneObject::Clone(*source);
            // The lookup above relies on this exact name, so it must be set on each new barrier.
            obstacle->SetName(name + "(Clone)");
            obstacle->SetLayer(kObstacleLayer);
            if (isFollow && Launcher) {
                // Under the launcher the template's position acts as a local offset, so the
                // barrier moves along. Otherwise it is placed once beside the actor and stays
                // there.
                obstacle->SetParent(Launcher.Get(), false);
                obstacle->SetLocalPosition(source->Position());
            } else {
                obstacle->SetPosition(BesideActor(*ActChar, Launcher, *source));
            }
        }
    // Without an obstacle no sphere is made: it would stand in the world with nothing to end it.
    if (!obstacle) return events::LogInfo("Don't find SkillArea:" + name);
    zn::SceneObject* ball = nullptr;
    if (!sphere.empty()) {
        ball = zn::Scene::Find(sphere + "(Clone)");
        if (!ball)
            if (const auto source = ZkrvResource::Load("Prefabs/SkillArea/" + sphere))
                ball = &zn::SceneObject::Clone(*source);
    }
    if (ball) {
        ball->SetName(sphere + "(Clone)");
        ball->SetLayer(kCharacterLayer);
        const zn::Vec3 at = ActChar ? ActChar->Position() : ball->Position();
        const zn::Vec3 own = ball->Position();
        ball->SetPosition(zn::Vec3(at.x, at.y + own.y, own.z));
        SetSolid(*ball, true);
    }
    // A barrier that clears missiles reaches half its width, so a scale of 6 gives 3, and its
    // colliders stay as they are. Any other barrier has reach 0 and is made solid.
    float reach = 0;
    if (isClearMissle)
        reach = obstacle->LocalScale().x / 2;
    else
        SetSolid(*obstacle, true);
    // A barrier not launched by a player also gets a PlayerStopCtr; having no launcher counts as
    // that case. The component test keeps a reused barrier from getting a second one.
    if (!(Launcher && Launcher->CompareTag("Player")) && !obstacle->GetComponent<PlayerStopCtr>())
        obstacle->AddComponent<PlayerStopCtr>();
    auto* ctr = obstacle->GetComponent<SkillObstacleCtr>();
    if (!ctr) ctr = &obstacle->AddComponent<SkillObstacleCtr>();
    // The sphere is handed over with the barrier so that the controller can end both.
    ctr->Init(reach, Launcher, time, isClearMissle, ObjRef(ball));
}

void SkillEventsAct::ObstacleBaseOnSide(const ObjRef& ActChar, const ObjRef& Launcher, float time, bool isClearMissle,
                                        const std::string& name, bool isFollow, bool isMirror,
                                        const std::string& frontEvent, const std::string& backEvent,
                                        const std::string& skillIDs, float fCoolTime, float bCoolTime,
                                        const std::string& destoryEvent) {
    const auto source = ZkrvResource::Load("Prefabs/SkillArea/" + name);
    if (!source) return events::LogInfo("Don't find SkillArea:" + name);
    if (!ActChar) return;
    // Bodies meet the root and are stopped by it; the copies on the barrier layers are there for blows, missiles
    // and body parts.
    for (int layer : {kPlayerBarrierLayer, kOtherBarrierLayer})
        zn::Physics::SetLayerCollision(kCharacterLayer, layer, false);

    // The root carries the barrier: it stands on the obstacle layer, is solid and has no
    // controller. The two copies below hang under it and so follow it.
    zn::SceneObject& root = zn::SceneObject::Clone(*source);
    StripBarrier(root);
    root.SetName(name + "(Clone)");
    root.SetLayer(kObstacleLayer);
    SetSolid(root, true);
    if (isFollow) {
        root.SetParent(ActChar.Get(), false);
        root.SetLocalPosition(source->Position());
        // A barrier carried along would otherwise keep colliding with its own launcher.
        if (Launcher) Utility::PhysicsIgnoreCollosion(&root, Launcher.Get(), true);
    } else {
        root.SetPosition(BesideActor(*ActChar, Launcher, *source));
    }

    // Objects tagged NPC or Player are gathered here for the collision exceptions at the end.
    // Anything without these tags, or that appears later, gets no exception.
    std::vector<ObjRef> present;
    for (zn::SceneObject* o : zn::Scene::FindAllWithTag("NPC")) present.emplace_back(o);
    for (zn::SceneObject* o : zn::Scene::FindAllWithTag("Player")) present.emplace_back(o);

    // The layer tells whose barrier it is: 25 for a launcher tagged Player, 26 for any other and
    // for none.
    const int layer = Launcher && Launcher->CompareTag("Player") ? kPlayerBarrierLayer : kOtherBarrierLayer;
    // The first copy is a trigger and the only one of the three with a controller, so a contact is
    // handled once.
    zn::SceneObject& trigger = BarrierCopy(*source, &root, layer, false);
    auto* ctr = trigger.GetComponent<ObstacleBaseOnSideCtr>();
    if (!ctr) ctr = &trigger.AddComponent<ObstacleBaseOnSideCtr>();
    ctr->Init(ActChar, Launcher, time, layer, isClearMissle, isMirror, frontEvent, backEvent, skillIDs, fCoolTime,
              bCoolTime, isFollow, destoryEvent);
    // The second copy is solid and has no controller; it gives blows and missiles something to
    // strike.
    zn::SceneObject& solid = BarrierCopy(*source, &root, layer, true);
    StripBarrier(solid);

    for (const ObjRef& ref : present) {
        zn::SceneObject* obj = ref.Get();
        if (!obj) continue;
        // Everyone present ignores the solid copy, since the root already stops bodies and the two
        // coincide.
        Utility::PhysicsIgnoreCollosion(obj, &solid, true);
        // Characters that can meet the barrier are finished here. The rest also pass through the
        // root.
        if (!obj->GetComponent<CharInstanceModel>() || !CannotMeetBarrier(*obj)) continue;
        Utility::PhysicsIgnoreCollosion(obj, &root, true);
        // Stoppers and body parts below the character have colliders of their own, and a collision
        // exception holds for one pair of objects, so each is excepted from both the root and the
        // solid copy.
        for (PlayerStopCtr* stop : obj->GetComponentsInChildren<PlayerStopCtr>(true)) {
            Utility::PhysicsIgnoreCollosion(&stop->Owner(), &root, true);
            Utility::PhysicsIgnoreCollosion(&stop->Owner(), &solid, true);
        }
        for (CharPartCtr* part : obj->GetComponentsInChildren<CharPartCtr>(true)) {
            Utility::PhysicsIgnoreCollosion(&part->Owner(), &root, true);
            Utility::PhysicsIgnoreCollosion(&part->Owner(), &solid, true);
        }
    }
}

void SkillEventsAct::CreatGravity(const ObjRef& skillCaster, const ObjRef& Actor, int maxCatchNum, int resistibility,
                                  CampType casterSide, const std::string& effName, const std::string& areaName,
                                  float speed, const ObjRef& followPoint, const std::string& skillName,
                                  const std::string& damageArea, const std::string& DamageSkillInfo, float lifeTime,
                                  float CharGravityTime, int otherWeaponID) {
    // Both templates and the actor are tested before anything is cloned, so a failure here leaves
    // no half-built field in the scene.
    const auto effectSource = ZkrvResource::Load("Prefabs/Effects/" + effName);
    if (!effectSource) return events::LogInfo("Can not find effect Object named: " + effName);
    const auto areaSource = ZkrvResource::Load("Prefabs/SkillArea/" + areaName);
    if (!areaSource) return events::LogInfo("Can not find skillArea Object named: " + areaName);
    if (!Actor) return;

    zn::SceneObject& effect = zn::SceneObject::Clone(*effectSource);
    // The place is chosen in this order: under the follow point with the template's offset, at the
    // caster with its turn and size, or 5 units in front of the actor. For an actor at x 10 the
    // last gives 15 facing right and 5 facing left, at depth 0.
    if (followPoint) {
        effect.SetParent(followPoint.Get(), false);
        effect.SetLocalPosition(effectSource->Position());
        effect.SetLocalRotation(effectSource->LocalRotation());
        effect.SetLocalScale(effectSource->LocalScale());
    } else if (skillCaster) {
        effect.SetPosition(skillCaster->Position());
        effect.SetLocalRotation(skillCaster->LocalRotation());
        effect.SetLocalScale(skillCaster->LocalScale());
    } else {
        const zn::Vec3 a = Actor->Position();
        effect.SetPosition(zn::Vec3(events::FacesRight(Actor) ? a.x + 5 : a.x - 5, a.y, 0));
        effect.SetLocalRotation(zn::Quat(1, 0, 0, 0));
    }

    // The field is a sibling of the effect, not its child: it shares the effect's position and
    // parent but keeps the turn and size of its own template.
    zn::SceneObject& body = zn::SceneObject::Clone(*areaSource, effect.Parent(), false);
    body.SetPosition(effect.Position());
    body.SetLocalRotation(areaSource->LocalRotation());
    body.SetLocalScale(areaSource->LocalScale());
    auto* field = body.GetComponent<GravityCtr>();
    if (!field) field = &body.AddComponent<GravityCtr>();

    // A lifetime of 0 means as long as the effect lasts, read from its EffectCtr; without one it
    // stays 0. This must be settled before the clone's lifetime and Init below use it.
    float life = lifeTime;
    if (life == 0) {
        const EffectCtr* clock = effect.GetComponentInChildren<EffectCtr>(true);
        life = clock ? clock->lasttime : 0;
    }
    // A fighting clone that casts the field lives as long as the field.
    if (Actor->Name().find("_Caster") != std::string::npos)
        if (auto* keep = Actor->GetComponent<LifeTimeCtr>()) keep->m_LifeTime = life;
    field->Init(Actor, resistibility, effect.Position(), casterSide, maxCatchNum, 0, 0, speed,
                events::FacesRight(Actor), life, skillName, CharGravityTime, otherWeaponID);
    // The field is entered among the actor's cast missiles, so code that goes through that list
    // meets it too.
    if (auto* owner = Actor->GetComponent<CharCtr>()) owner->m_CastedMissileList.emplace_back(&body);

    // The damage area is optional and needs both its template and its skill data. The field is
    // complete by now, so returning here is a normal end.
    if (damageArea.empty() || DamageSkillInfo.empty()) return;
    const auto damageSource = ZkrvResource::Load("Prefabs/SkillArea/" + damageArea);
    if (!damageSource) return events::LogInfo("Can not find skillArea Object named: " + damageArea);
    zn::SceneObject& damage = zn::SceneObject::Clone(*damageSource);
    damage.SetLayer(kGravityDamageLayer);
    damage.SetPosition(body.Position());
    damage.SetLocalRotation(damageSource->LocalRotation());
    damage.SetLocalScale(damageSource->LocalScale());
    // As a trigger the damage area registers those inside without pushing them.
    SetSolid(damage, false);
    auto* table = damage.GetComponent<GravityDamageCtr>();
    if (!table) table = &damage.AddComponent<GravityDamageCtr>();
    table->Init(DamageSkillInfo, Actor);
    // Linked last, so the field only gets a damage area that is already placed and set up.
    field->damageArea = ObjRef(&damage);
}

void SkillEventsAct::SkillSling(const ObjRef& skillCaster, const std::string& effectName, float detectionDistance,
                                int maxCatchNum, int changeHP, int resistibility, const std::string& bindObjName,
                                float BackDelayTime, int skillID, float OutTime, float backTime) {
    // The model is required because the side and the statuses are read from it. The test also
    // covers an empty caster, which MakeSlings relies on.
    if (!skillCaster || !skillCaster->GetComponent<CharInstanceModel>())
        return events::LogInfo("SkillSling skillCaster not have CharCtr!");
    const CampType side = SideOf(*skillCaster);
    const bool casterBreaks = Has(skillCaster.Get(), StatusFuncType::InvalidInvincible);
    const zn::Vec3 at = skillCaster->Position();
    ObjList targets;
    for (CharCtr* ctr : zn::Scene::FindComponents<CharCtr>()) {
        // The limit takes the first fitting characters in the order the scene lists them, not the
        // nearest. A limit of 0 or less catches nobody.
        if (static_cast<int>(targets.size()) >= maxCatchNum) break;
        zn::SceneObject& obj = ctr->Owner();
        // The caster never catches itself. A target at exactly the detection distance is still in
        // reach.
        if (&obj == skillCaster.Get() || glm::distance(obj.Position(), at) > detectionDistance) continue;
        const CampType theirs = SideOf(obj);
        // Characters of the caster's own side and those of NonStandPoint are left out, which is
        // why the slings below are always made as not friendly.
        if (theirs == side || theirs == CampType::NonStandPoint || !SlingMayTake(obj, casterBreaks)) continue;
        targets.emplace_back(&obj);
    }
    MakeSlings(skillCaster, effectName, targets, changeHP, resistibility, bindObjName, BackDelayTime, skillID, false, 0,
               OutTime, backTime);
}

void SkillEventsAct::SkillSlingBaseOnArea(const ObjRef& skillCaster, const std::string& effectName, int maxCatchNum,
                                          int changeHP, int resistibility, const std::string& bindObjName,
                                          float BackDelayTime, int skillID, const ObjList& targets, bool isFriendly,
                                          float per, float OutTime, float backTime) {
    if (!skillCaster || !skillCaster->GetComponent<CharInstanceModel>())
        return events::LogInfo("SkillSling skillCaster not have CharCtr!");
    const bool casterBreaks = Has(skillCaster.Get(), StatusFuncType::InvalidInvincible);
    ObjList chosen;
    // The area has already picked the targets, so neither distance nor side is tested here;
    // whether the slings are friendly is for the caller to say. The order of the list decides who
    // is taken when the limit is reached.
    for (const ObjRef& target : targets) {
        if (static_cast<int>(chosen.size()) >= maxCatchNum) break;
        // Targets that are no characters are passed over without using up the limit.
        if (!target || !target->GetComponent<CharCtr>() || !SlingMayTake(*target, casterBreaks)) continue;
        chosen.push_back(target);
    }
    MakeSlings(skillCaster, effectName, chosen, changeHP, resistibility, bindObjName, BackDelayTime, skillID,
               isFriendly, per, OutTime, backTime);
}
