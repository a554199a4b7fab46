// Pause and Resume: the characters' controllers are switched off and on again, and the pause belongs to the
// object that asked for it.
#include <algorithm>

#include "Model/Logic/gate/LGame.h"
#include "characters/CharCtr.h"
#include "characters/CharStatesParams.h"
#include "characters/PlayerController.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "npc/AIContorller.h"
#include "skills/CharSkillCtr.h"

namespace Model::Logic {

namespace {

// The fight UI's camera: the camera of the first child of the first child of "UI Root".
zn::Camera* FightUICamera() {
    zn::SceneObject* root = zn::Scene::Find("UI Root");
    if (!root || root->ChildCount() == 0) return nullptr;
    zn::SceneObject& first = root->Child(0);
    if (first.ChildCount() == 0) return nullptr;
    return first.Child(0).GetComponent<zn::Camera>();
}

void ZeroVelocity(CharCtr& ctr) {
    if (zn::Rigidbody* body = ctr.body.Get()) body->SetVelocity(zn::Vec3(0));
}

// Zero velocity and the current skill ended, dropping the queued commands.
void HaltCharacter(CharCtr& ctr) {
    ZeroVelocity(ctr);
    if (CharSkillCtr* skills = ctr.skillCtr.Get()) skills->OnSkillEnds(std::nullopt, false, false, true);
}

CharStatesParams& StatesOf(CharCtr& ctr) { return zn::Deref(ctr.m_CharStatesParams.get(), "character state"); }

// The enabled controllers of type T on active objects; one switched off for another reason is left alone, so
// Resume does not switch it on.
template <class T>
std::vector<T*> EnabledControllers() {
    std::vector<T*> found = zn::Scene::FindComponents<T>();
    std::erase_if(found, [](const T* c) { return !c->Enabled(); });
    return found;
}

}  // namespace

void LGame::Pause(const zn::Ref<zn::SceneObject>& sender, bool effectFightUI, bool needStopStoryNPC,
                  const std::vector<zn::Ref<zn::SceneObject>>* stopObjs) {
    if (IsPaused) return;  // the current owner keeps the pause
    PauseSender = sender;
    IsPaused = true;
    if (effectFightUI)
        if (zn::Camera* camera = FightUICamera()) camera->SetEnabled(false);

    const std::vector<AIContorller*> npcs = EnabledControllers<AIContorller>();
    const std::vector<PlayerController*> players = EnabledControllers<PlayerController>();
    charList.clear();
    staticNPC.clear();

    for (AIContorller* npc : npcs) {
        // A controller without a character has nothing to stop.
        CharCtr* character = npc->Owner().GetComponent<CharCtr>();
        if (!character || !character->m_CharStatesParams) continue;
        CharCtr& ctr = *character;
        CharStatesParams& states = StatesOf(ctr);
        if (states.m_IsInDeadSkill || npc->DisableAI) continue;
        const zn::Ref<zn::SceneObject> obj = npc->OwnerRef();
        const bool listed = stopObjs && std::find(stopObjs->begin(), stopObjs->end(), obj) != stopObjs->end();
        if (needStopStoryNPC || !ctr.IsStatic || listed) {
            npc->SetEnabled(false);
            HaltCharacter(ctr);
            ctr.CancelForceMove(true, true);
            states.m_IsMoving = false;
            states.TimeOut = true;
            states.m_IsDisable = true;
            npc->Stop();
            charList.push_back(obj);
        } else {
            staticNPC.push_back(zn::Ref<AIContorller>(npc));
        }
    }

    for (PlayerController* player : players) {
        CharCtr* character = player->Owner().GetComponent<CharCtr>();
        if (!character || !character->m_CharStatesParams) continue;
        CharCtr& ctr = *character;
        player->SetEnabled(false);
        CharStatesParams& states = StatesOf(ctr);
        if (zn::Animator* ani = ctr.ani.Get()) ani->SetInt("Moving", 0);
        states.SetMoving(Entity::MoveType::None);
        ctr.CancelForceMove(true, true);
        states.TimeOut = true;
        HaltCharacter(ctr);
        states.m_IsDisable = true;
        states.m_DisableLastTime = 0;
        states.m_JumpTimes = 0;
        if (zn::Animator* ani = ctr.ani.Get()) ani->SetInt("JumpTimes", 0);
        charList.push_back(player->OwnerRef());
    }
}

void LGame::Resume(const zn::Ref<zn::SceneObject>& sender, bool effectFightUI, bool forceResume) {
    if (!IsPaused) return;
    // A destroyed owner reads as none, so a resume without sender ends its pause.
    if (PauseSender.Get() != sender.Get() && !forceResume) return;
    PauseSender = {};
    IsPaused = false;
    if (effectFightUI)
        if (zn::Camera* camera = FightUICamera()) camera->SetEnabled(true);

    for (const auto npc : std::vector<zn::Ref<AIContorller>>(staticNPC))
        if (AIContorller* c = npc.Get()) c->SetEnabled(true);

    for (const auto obj : std::vector<zn::Ref<zn::SceneObject>>(charList)) {
        zn::SceneObject* o = obj.Get();
        if (!o) continue;
        if (auto* npc = o->GetComponent<AIContorller>()) npc->SetEnabled(true);
        if (auto* player = o->GetComponent<PlayerController>()) player->SetEnabled(true);
        auto* ctr = o->GetComponent<CharCtr>();
        if (ctr && ctr->m_CharStatesParams) {
            ZeroVelocity(*ctr);
            CharStatesParams& states = StatesOf(*ctr);
            states.TimeOut = false;
            states.m_IsDisable = false;
            ctr->RecoverInitMovePower();
        }
    }
}

void LGame::GiveControlBack(PlayerController& control) {
    if (!IsPaused) {
        control.SetEnabled(true);
        return;
    }
    const zn::Ref<zn::SceneObject> obj = control.OwnerRef();
    if (std::find(charList.begin(), charList.end(), obj) == charList.end()) charList.push_back(obj);
}

}  // namespace Model::Logic
