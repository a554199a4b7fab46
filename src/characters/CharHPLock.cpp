// Keeping a character's HP and energy full.
#include "characters/CharHPLock.h"

#include "Model/Entity/QualityType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerPropsStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "world/GateController.h"

using Model::Logic::LGame;

namespace {

// The healing item the heroine gets with the lock of a practice gate.
constexpr int kPracticePotion = 401;
constexpr int kPracticePotionCount = 10;

}  // namespace

void CharHPLock::OnFirstFrame() {
    // The holder is looked up once. If there is none, the reference stays empty and each OnFrame
    // returns at its first check.
    m_CharData = GetComponent<CharInstanceModel>();
    if (!m_CharData && LGame::ShowLogInfo)
        zn::Log::Info("cannot lock the HP of {}: it has no status holder", Owner().Name());
}

// The lock refills life and energy instead of blocking their loss, so a drop lasts until this next
// runs. The limits are read anew each time, so a raised LifeLimit is followed at once.
void CharHPLock::OnFrame() {
    const CharInstanceModel* holder = m_CharData.Get();
    if (!holder || !holder->RoleStatus) return;
    const auto fight = holder->RoleStatus->FightAttribute;
    if (!fight) return;
    holder->RoleStatus->CurHP = fight->LifeLimit;
    holder->RoleStatus->CurMP = fight->EnergyLimit;
}

// Polls until both the loaded gate and the heroine exist. The CharHPLock on the heroine doubles as
// the mark that the gift was given: without it the items would be handed out every frame. A new
// heroine object without the lock gets both again.
void InGatePlayerHPLocked::OnFrame() {
    const auto* gate = Model::Logic::LMapStatus::GateObjController.Get();
    if (!gate || !gate->IsAllLoadComplated) return;
    const auto hero = Model::Logic::LPlayerStatus::GetCurrentPlayer();
    if (!hero || hero->GetComponent<CharHPLock>()) return;
    hero->AddComponent<CharHPLock>();
    Model::Logic::LPlayerPropsStatus::GetProps(kPracticePotion, kPracticePotionCount, false,
                                               Model::Entity::QualityType::Ordinary, nullptr, 0, false);
}
