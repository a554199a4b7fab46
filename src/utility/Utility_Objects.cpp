/*
 * Finds, switches, tints, moves and destroys scene objects, starts effects and counts teleport
 * points. The three finders share one recursive walk and differ only in their tests and in whether
 * they stop at the first match. The flight of a copy finishes later, in a callback that has to
 * cope with objects destroyed meanwhile. The count reads the current gate and game status anew at
 * each call, so its answer holds only for that moment.
 */
#include <memory>

#include "Model/DAL/StatusManager.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "engine/animation/Animator.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "presentation/Delay.h"
#include "presentation/EffectCtr.h"
#include "presentation/RayLineEffectCtr.h"
#include "utility/Utility.h"
#include "world/DoorObj.h"
#include "world/GateController.h"
#include "world/MapBlockCtr.h"
#include "world/TransmissionPointObj.h"

namespace {

// Depth first, parent excluded; `descend` decides whether a child and what lies below it are visited.
template <class Match, class Descend>
void Walk(const zn::SceneObject& parent, const Match& match, const Descend& descend, std::vector<zn::SceneObject*>& out,
          bool firstOnly) {
    for (zn::SceneObject* child : parent.Children()) {
        // Tested before each child, so a match found deep down also ends the loops of the levels
        // above.
        if (firstOnly && !out.empty()) return;
        // A refused child hides everything below it as well.
        if (!descend(*child)) continue;
        // Added before its own children are visited, so a parent comes ahead of its descendants in
        // the result.
        if (match(*child)) out.push_back(child);
        Walk(*child, match, descend, out, firstOnly);
    }
}

// The game's own components and animation controllers; the engine's drawing, sound, physics and layout parts are
// left alone.
bool IsBehaviour(const zn::Component& c) {
    // The animator is named explicitly because the second test leaves engine types out. typeid
    // looks at the object's real class, not at Component.
    return dynamic_cast<const zn::Animator*>(&c) || !zn::detail::IsEngineType(typeid(c));
}

}  // namespace

void Utility::Destroy(const zn::Ref<zn::SceneObject>& obj) {
    if (obj && !obj->IsDestroyed()) zn::SceneObject::Destroy(*obj);
}

void Utility::Destroy(const zn::Ref<zn::Component>& obj) {
    if (obj && !obj->IsDestroyed()) zn::SceneObject::Destroy(*obj);
}

zn::SceneObject* Utility::FindChild(const zn::SceneObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    std::vector<zn::SceneObject*> out;
    Walk(
        *parent, [&](const zn::SceneObject& o) { return zn::text::EqualsIgnoreCase(o.Name(), name); },
        [](const zn::SceneObject&) { return true; }, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<zn::SceneObject*> Utility::FindAllChild(const zn::SceneObject* parent, std::string_view name) {
    std::vector<zn::SceneObject*> out;
    if (!parent) return out;
    Walk(
        *parent, [&](const zn::SceneObject& o) { return zn::text::EqualsIgnoreCase(o.Name(), name); },
        [](const zn::SceneObject&) { return true; }, out, false);
    return out;
}

std::vector<zn::SceneObject*> Utility::FindAllChildStartName(const zn::SceneObject* parent, std::string_view prefix) {
    std::vector<zn::SceneObject*> out;
    // Below an inactive parent nothing is active, so the answer is empty without a walk. For the
    // same reason the walk can skip whole inactive branches and lose no match.
    if (!parent || !parent->ActiveInHierarchy()) return out;
    Walk(
        *parent, [&](const zn::SceneObject& o) { return zn::text::StartsWith(o.Name(), prefix); },
        [](const zn::SceneObject& o) { return o.ActiveInHierarchy(); }, out, false);
    return out;
}

void Utility::EnableObject(zn::SceneObject* obj, bool enable) {
    if (!obj) return;
    // Only enabling touches the active flag: disabling leaves obj active with its behaviours
    // switched off, and inactive children stay inactive in both cases.
    if (enable && !obj->ActiveSelf()) obj->SetActive(true);
    for (zn::Component* c : obj->GetComponentsInChildren<zn::Component>(true))
        if (IsBehaviour(*c)) c->SetEnabled(enable);
}

// Only the colours are scaled, and nothing is clamped: (255, 51, 0, 0.5) becomes (1, 0.2, 0, 0.5).
zn::Color Utility::ConvertToColor(float r, float g, float b, float a) {
    return zn::Color(r / 255.f, g / 255.f, b / 255.f, a);
}

std::string Utility::GetAnimatorCurrentStateName(const zn::Animator* animator, const zn::AnimatorStateInfo& stateInfo) {
    if (!animator || !animator->Controller) return {};
    // The state is known only by its hash, so clip names are hashed in turn until one agrees. A
    // state whose clip bears another name is not found.
    for (const zn::AnimatorState& state : animator->Controller->States())
        if (state.clip && zn::Animator::StringToHash(state.clip->Name()) == stateInfo.nameHash)
            return state.clip->Name();
    return {};
}

void Utility::EffectBegin(zn::SceneObject* effectObj, bool isPlayerEffect) {
    if (!effectObj) return;
    for (RayLineEffectCtr* line : effectObj->GetComponentsInChildren<RayLineEffectCtr>(true)) line->Init();
    for (Delay* delay : effectObj->GetComponentsInChildren<Delay>(false)) {
        // Every part found gets the flag, and gets it before its own start; parts that are not
        // roots are marked but not started here.
        delay->IsPlayerEffect = isPlayerEffect;
        if (delay->IsRoot) delay->DelayStart();
    }
    if (auto* controller = effectObj->GetComponent<EffectCtr>()) controller->Begin();
}

zn::Tween Utility::GameObjectFlyTo(zn::SceneObject* obj, zn::Vec3 toP, std::function<void()> onComplated, float time) {
    if (!obj) return {};
    // Copied before obj is hidden; the other way round, the copy would be made from a hidden
    // object.
    zn::SceneObject& copy = zn::SceneObject::Clone(*obj, obj->Position(), obj->Rotation(), obj->Parent());
    obj->SetActive(false);
    // Held as references that can be tested, because either object may be destroyed before the
    // flight ends.
    zn::Ref<zn::SceneObject> source(obj), flying(copy);
    return zn::Tween::Move(copy, toP, time).SetUpdate(true).OnComplete([source, flying, done = std::move(onComplated)] {
        // When obj is gone only this step is skipped; the copy is still removed and the callback
        // still runs, last, so that it finds obj showing again.
        if (source) source->SetActive(true);
        Utility::Destroy(flying);
        if (done) done();
    });
}

void Utility::PhysicsIgnoreCollosion(zn::SceneObject* target1, zn::SceneObject* target2, bool isIgnore) {
    if (!target1 || !target2) return;
    // Takes the colliders on the two objects themselves, not those of their children. Two on one
    // and three on the other make six calls.
    for (zn::Collider* a : target1->GetComponents<zn::Collider>())
        for (zn::Collider* b : target2->GetComponents<zn::Collider>()) zn::Physics::IgnoreCollision(*a, *b, isIgnore);
}

int Utility::GetAllTransmissionPointCount() {
    GateController* gate = Model::Logic::LMapStatus::GateObjController.Get();
    if (!gate) return 0;
    const MapBlockCtr* block = gate->GetPlayerInArea();
    const auto& status = Model::DAL::StatusManager::Instance().GStatus;
    // Without a status the mode counts as not roguelike, and the points of all blocks are counted.
    const bool roguelike = status && status->GameModel == Model::Entity::GameModelType::Roguelike;
    int count = 0;
    for (const auto& [name, obj] : gate->allObjList) {
        if (!obj) continue;
        const auto* point = obj->GetComponent<TransmissionPointObj>();
        const zn::SceneObject* parent = obj->Parent();
        const auto* door = parent ? parent->GetComponent<DoorObj>() : nullptr;
        // The door must be the direct parent of the point and stand at step 1; a door further up
        // is not looked for. With three such points, one of them in the player's block, story mode
        // gives 3 and roguelike mode 1.
        if (!point || !door || door->CurrentStep != 1) continue;
        // Without a block under the player no point of a roguelike gate is in reach.
        if (roguelike && (!block || !block->IsNamed(point->BlockName))) continue;
        ++count;
    }
    return count;
}

// Letter case counts, which is why GetFilesName lowers the extension before asking.
bool Utility::IsHave(const std::vector<std::string>& list, std::string_view t) {
    for (const std::string& s : list)
        if (s == t) return true;
    return false;
}
