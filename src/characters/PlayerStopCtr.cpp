// Barriers and stop triggers that hold the heroine only.
#include "characters/PlayerStopCtr.h"

#include <algorithm>

#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "utility/Utility.h"

using Model::Logic::LGame;

namespace {

constexpr int kPlayerStopLayer = 24;
constexpr int kTriggerVolumeLayer = 21;

}  // namespace

void PlayerStopCtr::OnFirstFrame() {
    myCollider = GetComponent<zn::Collider>();
    Owner().SetLayer(kPlayerStopLayer);
}

void PlayerStopCtr::OnFrame() {
    if (LGame::IsStop || !myCollider) return;
    for (zn::SceneObject* npc : zn::Scene::FindAllWithTag("NPC"))
        if (npc->Name().find("_Caster") == std::string::npos) LetThrough(npc);
    if (isCharPart) {
        for (zn::SceneObject* hero : zn::Scene::FindAllWithTag("Player")) {
            const auto* ctr = hero->GetComponent<CharCtr>();
            if (!ctr) continue;
            if (ctr->IgnoreCharColliderLastTime > 0) {
                LetThrough(hero);
            } else {
                Utility::PhysicsIgnoreCollosion(&Owner(), hero, false);
                std::erase(charList, zn::Ref<zn::SceneObject>(hero));
            }
        }
    }
    // An inactive character is let through again when it comes back: its ignored pairs are gone by then.
    std::erase_if(charList, [](const auto& o) { return o && !o->ActiveInHierarchy(); });
}

void PlayerStopCtr::LetThrough(const zn::Ref<zn::SceneObject>& obj) {
    if (!obj || std::find(charList.begin(), charList.end(), obj) != charList.end()) return;
    charList.push_back(obj);
    if (obj->GetComponent<zn::Collider>()) Utility::PhysicsIgnoreCollosion(&Owner(), obj.Get(), true);
}

void PlayerStopTrigger::OnFirstFrame() {
    auto* box = GetComponent<zn::BoxCollider>();
    if (!box) box = &Owner().AddComponent<zn::BoxCollider>();
    box->IsTrigger = true;
    Owner().SetLayer(kTriggerVolumeLayer);
}

// Puts the top of her box 0.1 below the trigger's bottom face (for a unit box centred on the trigger).
void PlayerStopTrigger::OnTriggerEnter(const zn::Contact& contact) {
    const auto hero = Model::Logic::LPlayerStatus::GetCurrentPlayer();
    if (!hero || contact.other != hero) return;
    if (auto* ctr = hero->GetComponent<CharCtr>()) ctr->SetVelocity(zn::Vec3(0));
    const auto* box = hero->GetComponent<zn::BoxCollider>();
    const float height = box ? box->Size.y : 0.f;
    zn::Vec3 p = hero->Position();
    p.y = Owner().Position().y - 0.5f * Owner().LocalScale().y - height - 0.1f;
    hero->SetPosition(p);
}
