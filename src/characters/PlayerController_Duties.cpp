// The heroine's per-frame duties: attributes on HP changes, the item box, weapon charges, critical hits, healing.
#include <algorithm>
#include <cmath>

#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Entity/MoveType.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/Entity/StatusFuncType.h"
#include "Model/Entity/TipsType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/input/InputManager.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/PlayerController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderers.h"
#include "engine/scene/SceneObject.h"
#include "skills/CharSkillCtr.h"
#include "ui/AppUI.h"
#include "ui/pages/PropInfoBoxWindow.h"
#include "ui/pages/TipsBoxWindow.h"
#include "world/PropsTrigger.h"

using Model::Entity::InputCode;
using Model::Entity::KeyPressType;
using Model::Logic::InputManager;
using Model::Logic::LGame;

namespace {

// An item trigger nearer than this points the info box at its item.
constexpr float kItemBoxRange = 0.6f;
// Seconds in the stand-by state with the skill flag set before the flag is released.
constexpr float kStandbySkillRelease = 0.1f;
// A main-weapon attack after this many frames without one arms the critical hits.
constexpr int kCritPauseFrames = 300;
// Assigned rather than added, so arming again before the earlier hits are spent brings the number
// back to three and never stacks.
constexpr int kOwedCrits = 3;

int FrameNow() { return static_cast<int>(zn::Time::FrameCount()); }

// Without attributes the HP counts as not full, so HPRecoverUpdate does not refuse the healing on
// that ground.
bool HpFull(const Model::InstanceModel::IMRole& role) {
    return role.FightAttribute && role.CurHP == role.FightAttribute->LifeLimit;
}

void ShowTip(TipsBoxWindow* tips, const char* key) {
    if (!tips) return;
    tips->Show(nullptr, Model::Entity::TipsType::None, Model::Logic::LLanguageInfo::GetValue(key).value_or(""),
               zn::Color(1, 1, 1, 1), std::nullopt, "");
}

TipsBoxWindow* Tips() { return AppUI::Instance ? AppUI::TipsBoxWindow() : nullptr; }

}  // namespace

void PlayerController::HPChangeFightAttr() {
    CharInstanceModel* holder = GetComponent<CharInstanceModel>();
    if (!holder || !holder->RoleStatus) return;
    const auto role = holder->RoleStatus;
    if (role->CurHP == preHP) return;
    // Stored before the recalculation, so one HP change causes one refresh: going from 100 to 80
    // recalculates once, and later calls return above while the HP stays at 80.
    preHP = role->CurHP;
    role->FightAttribute =
        Model::Logic::LPlayerStatus::RecalculateRoleAttribute(role, zn::Ref<CharInstanceModel>(holder), 0);
}

void PlayerController::CheckRecentProps() {
    if (!AppUI::Instance) return;
    const zn::Vec3 here = Owner().Position();
    zn::Ref<PropsTrigger> nearest;
    // Starting from the range limit makes one comparison do both jobs: triggers at 0.6 or farther
    // never qualify, and of two at 0.5 and 0.4 the second wins. On equal distances the earlier one
    // in the list stays.
    float best = kItemBoxRange;
    // Walk a copy: showing a box may register or drop triggers.
    const auto triggers = PropsTrigger::AllPropsTrigger;
    for (const auto& t : triggers) {
        if (!t || !t->Owner().ActiveInHierarchy()) continue;
        const zn::Vec3 v = t->Owner().Position() - here;
        const float d = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        if (d < best) {
            best = d;
            nearest = t;
        }
    }
    PropInfoBoxWindow* box = AppUI::PropInfoBoxWindow();
    TipsBoxWindow* tips = AppUI::TipsBoxWindow();
    if (nearest) {
        const auto props = Model::Logic::LBase::Get<Model::Entity::EProps>(nearest->PropsID);
        // An item without a data row leaves both boxes as they were.
        if (!props) return;
        // Items picked up automatically need no info box, so being nearest to one closes a box
        // left from another item.
        if (!props->IsAutoPickup) {
            if (box) box->ShowProps(&nearest->Owner(), nearest->PropsID);
        } else {
            if (box) box->Hide();
            if (tips) tips->Hide(&nearest->Owner());
        }
    } else if (box && box->Owner().ActiveInHierarchy()) {
        // Reached only while the info box is showing, so a tip shown without it, such as the
        // healing tip, is not closed on every frame.
        box->Hide();
        if (tips) tips->Hide(nullptr);
    }
}

void PlayerController::InStandbyAndInSkillCheck() {
    zn::Animator* anim = GetComponent<zn::Animator>();
    CharCtr* ctr = GetComponent<CharCtr>();
    CharSkillCtr* skill = GetComponent<CharSkillCtr>();
    if (!anim || !ctr || !skill) return;
    if (anim->GetCurrentStateInfo().nameHash == ASNH::StandBy && ctr->m_CharStatesParams->m_InSkill) {
        // Counts unbroken time only; leaving stand-by or losing the flag resets it. At 0.04
        // seconds a frame the sum goes 0.04, 0.08, 0.12, and the flag is released on the third
        // frame.
        inStandbyAndInSkillLastTime += zn::Time::Delta();
        if (inStandbyAndInSkillLastTime > kStandbySkillRelease) skill->SetInSkill(false);
    } else {
        inStandbyAndInSkillLastTime = 0;
    }
}

void PlayerController::UpdateOtherWeaponCastTime() {
    // Charging stands still while a menu, a stop, a pause, a drama or a story is on; the elapsed
    // time is kept and goes on from there.
    if (LGame::IsUIOpen || LGame::IsStop || LGame::IsPaused || LGame::InDrama || LGame::InStory) return;
    const auto player = Model::Logic::LPlayerStatus::GetCurrentPlayerStatus();
    if (!player) return;
    for (const auto& w : player->OtherWeaponList) {
        if (!w) continue;
        const auto props = Model::Logic::LBase::Get<Model::Entity::EProps>(w->PropsID);
        if (!props) continue;
        w->CurrentCastTime += zn::Time::Delta();
        if (w->CurrentCastTime >= props->GetMaxCastCoolTime()) {
            // At most one charge is added per weapon and call, and the timer restarts from zero,
            // dropping any excess. It also runs at the full count, where the minimum holds the
            // number at its limit.
            w->CastCount = std::min(w->CastCount + 1, props->GetMaxCastCount());
            w->CurrentCastTime = 0;
        }
    }
}

void PlayerController::UpdateCheckUseMainWeapon() {
    if (!InputManager::HaveInput(InputCode::Attack1, KeyPressType::Press, true) &&
        !InputManager::HaveInput(InputCode::Attack2, KeyPressType::Press, true))
        return;
    const int now = FrameNow();
    const CharInstanceModel* holder = GetComponent<CharInstanceModel>();
    // The pause is measured from the last attack press: after one at frame 1000, a press at 1300
    // arms nothing, while one at 1301 does if the status is active.
    if (holder && holder->IsHaveCurrentStatus(Model::Entity::StatusFuncType::OverPotentialEnergy) &&
        now - LastUseMainWeaponFramesNum > kCritPauseFrames)
        OtherCritNumber = kOwedCrits;
    // Stamped after the comparison and for every attack press, with or without the status;
    // stamping earlier would make the pause always zero.
    LastUseMainWeaponFramesNum = now;
}

void PlayerController::HPRecoverUpdate() {
    const auto role = Model::Logic::LPlayerStatus::GetCurrentPlayerStatus();
    if (!role) return;
    const auto slot = role->ShortcutKeyList.empty() ? nullptr : role->ShortcutKeyList.front();
    zn::Animator* anim = GetComponent<zn::Animator>();
    const int state = anim ? anim->GetCurrentStateInfo().nameHash : 0;
    CharCtr* ctr = GetComponent<CharCtr>();
    // Holds its own share of the record, so it stays valid through the calls below even if the
    // member is pointed at another one.
    const std::shared_ptr<CharStatesParams> record = m_CharStatesParams;

    const float before = TipLastTime;
    TipLastTime -= zn::Time::Delta();
    // True only on the frame in which the timer crosses zero, so the tip is hidden once although
    // the timer keeps falling below zero afterwards.
    if (before > 0 && TipLastTime <= 0) {
        if (TipsBoxWindow* tips = Tips()) tips->Hide(nullptr);
        if (HpFull(*role) || (slot && slot->Num == 0)) record->m_HpRestore = false;
    }
    // Must come before the press checks, since these return early and the release would go
    // unnoticed.
    if (InputManager::HaveInput(InputCode::ShortcutUsed, KeyPressType::Up, true)) UseKeyUp = true;
    if (!InputManager::HaveInput(InputCode::ShortcutUsed, KeyPressType::Press, true)) {
        record->m_HpRestore = false;
        return;
    }
    // One healing attempt per press: until a release is seen, a press still reported ends here and
    // leaves m_HpRestore as it is.
    if (!UseKeyUp) return;
    // The tip stays for one second, whether it announces the healing or a refusal.
    TipLastTime = 1;
    UseKeyUp = false;
    if (state == ASNH::Run) record->SetMoving(Model::Entity::MoveType::None);
    const bool full = HpFull(*role);
    // Only a slot whose Num is 0 refuses; an absent slot passes.
    if (!full && (!slot || slot->Num != 0)) {
        ShowTip(Tips(), "ui_120");
        record->m_HpRestore = true;
        if (ctr) ctr->PlayAnimator(ASNH::Hprestore_start);
        return;
    }
    // Full HP takes precedence: with full HP and an empty slot the player sees "ui_118", and
    // "ui_119" appears only when HP is missing.
    ShowTip(Tips(), full ? "ui_118" : "ui_119");
}

void PlayerController::GenieDressup(CharInstanceModel* model) {
    if (!model) return;
    const zn::Color want = model->ClothesColor;
    // The last applied colour spares the child search and material access on unchanged frames. It
    // starts as all zeros, so a wanted colour of all zeros counts as already applied.
    if (CurrentClothesColor.r == want.r && CurrentClothesColor.g == want.g && CurrentClothesColor.b == want.b &&
        CurrentClothesColor.a == want.a)
        return;
    zn::SceneObject* child = Owner().FindChild("Object012");
    if (!child) {
        if (LGame::ShowLogInfo) zn::Log::Info("can not find 'Object012' in Player Children,GenieDressup Failured!");
        return;
    }
    // The engine has one mesh renderer kind; the clothes' renderer stands for the skinned one.
    zn::MeshRenderer* renderer = child->GetComponent<zn::MeshRenderer>();
    // The glow sits on the second material, so at least two are required. CurrentClothesColor
    // changes only once they are found; until then each call tries again.
    if (renderer && renderer->SharedMaterials().size() >= 2) {
        CurrentClothesColor = want;
        const auto own = renderer->GetMaterials();
        if (own[1]) own[1]->SetColor("_GlowColor", want);
    } else if (LGame::ShowLogInfo) {
        zn::Log::Info("GenieDressup Failured: the renderer materials of 'Object012' were not found");
    }
}
