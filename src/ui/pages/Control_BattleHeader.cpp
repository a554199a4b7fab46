/*
 * Redraws the battle HUD's bars from the current player's record on each frame; without a player
 * the HUD keeps what it last showed. The green life bar jumps to the real share while the red one
 * trails behind it through PreHP and PreHPLimit. Energy and core texts are rewritten only when
 * their remembered values differ, and the dividers are rebuilt only when the energy limit changes,
 * because that destroys and clones objects. The low-life warning is decided anew each frame and
 * drives both the flashing image and the camera's red effect.
 */
#include "ui/pages/Control_BattleHeader.h"

#include <fmt/format.h>

#include <cmath>

#include "Model/Entity/GateRecords.h"
#include "Model/Entity/PropsType.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/core/Check.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "presentation/GamePlayCameraCtr.h"

using Model::InstanceModel::IMRole;
using Model::Logic::LGame;

namespace {

// A limit of zero gives an empty bar instead of a division by zero.
float Ratio(double value, double limit) { return limit == 0 ? 0.f : static_cast<float>(value / limit); }

const Model::InstanceModel::IMRoleAttribute& Attr(const IMRole& role) {
    return zn::Deref(role.FightAttribute.get(), "fight attributes");
}

// The low-life flash: on at alpha 1, then an endless fade to 0 and back.
void StartFlash(zn::Image& flash, float half) {
    // The active state doubles as the "already flashing" mark. UpdateLife calls this on every
    // frame of the warning, and without the test the alpha would be reset to 1 each time.
    if (flash.Owner().ActiveSelf()) return;
    flash.Owner().SetActive(true);
    flash.SetAlpha(1);
    // Hiding the image does not end its endless fade, so the old one is killed here before another
    // starts on the same alpha.
    zn::Tween::KillTarget(zn::Ref<zn::Object>(flash));
    zn::Fade(flash, 0, half).SetLoops(-1, zn::LoopType::Yoyo).SetUpdate(true);
}

void SetRedEffect(bool on) {
    zn::SceneObject* camera = Model::Logic::LWeather::GateCameraObj.Get();
    auto* ctr = camera ? camera->GetComponent<GamePlayCameraCtr>() : nullptr;
    if (!ctr) return;
    if (zn::SceneObject* red = ctr->RedEffect.Get()) red->SetActive(on);
}

}  // namespace

// Gives the red and energy bars a first value only; IsInit stays false, so the first UpdateLife
// still sets the trailing values and writes the text.
void Control_BattleHeader::Init(const std::shared_ptr<IMRole>& playerStatus) {
    if (!playerStatus) return;
    const auto& a = Attr(*playerStatus);
    if (ImageBloodRed) ImageBloodRed->SetFillAmount(Ratio(playerStatus->CurHP, a.LifeLimit));
    if (ImageMagic) ImageMagic->SetFillAmount(Ratio(playerStatus->CurMP, a.EnergyLimit));
}

void Control_BattleHeader::OnFrame() {
    auto player = Model::Logic::LPlayerStatus::GetCurrentPlayerStatus();
    if (!player) return;
    UpdateLife(*player);
    UpdateEnergy(*player);
    if (TextTime) TextTime->Owner().SetActive(false);
    if (zn::SceneObject* icon = TimeIcon.Get()) icon->SetActive(false);
    UpdateMagicCores();
}

void Control_BattleHeader::UpdateLife(const IMRole& playerStatus) {
    const auto& a = Attr(playerStatus);
    const float hp = static_cast<float>(playerStatus.CurHP);
    const float limit = static_cast<float>(a.LifeLimit);
    auto writeText = [&] {
        if (TextBoold) TextBoold->text = fmt::format("{}/{}", playerStatus.CurHP, a.LifeLimit);
    };
    // The first frame takes the real values at once, so the bar does not trail up from -1.
    if (!IsInit) {
        IsInit = true;
        PreHP = hp;
        PreHPLimit = limit;
        if (ImageBloodRed) ImageBloodRed->SetFillAmount(Ratio(hp, limit));
        writeText();
    } else if (PreHP != hp || PreHPLimit != limit) {
        // The trailing bar closes 6% of the gap a frame and snaps once the gap is below 10.
        const float gap = hp - PreHP;
        // When life drops from 1000 to 500, PreHP goes to 970, then 941.8, and so on. The snap
        // makes the two values exactly equal, which is what ends this branch.
        PreHP = std::fabs(gap) < 10 ? hp : PreHP + gap * 0.06f;
        const float limitGap = limit - PreHPLimit;
        PreHPLimit = std::fabs(limitGap) < 10 ? limit : PreHPLimit + limitGap * 0.06f;
        if (ImageBloodRed) ImageBloodRed->SetFillAmount(Ratio(PreHP, PreHPLimit));
        writeText();
    }

    const float green = Ratio(hp, limit);
    if (ImageBloodGreen) ImageBloodGreen->SetFillAmount(green);
    // The bound is strict: 29 of 100 warns, 30 does not. Drama and story scenes suppress the
    // warning.
    const bool warn = green < 0.3f && !LGame::InDrama && !LGame::InStory;
    if (zn::Image* flash = ImageBloodLight.Get()) {
        if (warn)
            StartFlash(*flash, 0.1f);
        else
            flash->Owner().SetActive(false);
    }
    // Called with false too, so the red effect goes off in the frame the warning ends.
    SetRedEffect(warn);
}

void Control_BattleHeader::UpdateEnergy(const IMRole& playerStatus) {
    const auto& a = Attr(playerStatus);
    if (ImageMagic) ImageMagic->SetFillAmount(Ratio(playerStatus.CurMP, a.EnergyLimit));
    if (playerStatus.CurMP == preMp && a.EnergyLimit == preMPLimit) return;
    preMp = playerStatus.CurMP;
    if (TextMagic) TextMagic->text = fmt::format("{}/{}", zn::ToInt<long long>(playerStatus.CurMP), a.EnergyLimit);
    if (a.EnergyLimit != preMPLimit) {
        preMPLimit = a.EnergyLimit;
        RebuildEnergyDividers(a.EnergyLimit);
    }
}

void Control_BattleHeader::RebuildEnergyDividers(int energyLimit) {
    zn::HorizontalLayoutGroup* group = ImageMagicLimit.Get();
    if (!group) return;
    // A copy of the list, since destroying children may alter the group's own. Every direct child
    // goes, so the divider template must not be one of them.
    const std::vector<zn::SceneObject*> old = group->Owner().Children();
    for (zn::SceneObject* child : old) zn::SceneObject::DestroyNow(*child);
    // Whole 60-point segments; below one segment there is nothing to divide and the layout stays.
    const int n = energyLimit / 60;
    if (n < 1) return;
    if (energyLimit >= 120 && ImageMagicSplitTemplated) {
        // n segments need n - 1 dividers: a limit of 200 gives 3 segments and 2 dividers.
        for (int i = 0; i < n - 1; ++i) {
            zn::SceneObject& copy = zn::SceneObject::Clone(ImageMagicSplitTemplated->Owner(), &group->Owner());
            copy.SetActive(true);
        }
    }
    // For a limit of 200 this is 163 - 6 = 157 on each side.
    const int pad = zn::Div(490, n) - 6;
    group->padding.left = pad;
    group->padding.right = pad;
    // Below 180 there is at most one divider, so spacing has nothing to act on.
    if (energyLimit >= 180) group->spacing = static_cast<float>(pad);
}

void Control_BattleHeader::UpdateMagicCores() {
    auto gate = Model::Logic::LMapStatus::CurrentGate;
    auto player = Model::Logic::LPlayerStatus::GetCurrentPlayerStatus();
    const bool counted = gate && gate->IsMagicZintel && !gate->IsBoosGate;
    if (KilledIcon) KilledIcon->SetActive(counted);
    if (KilledNum) KilledNum->Owner().SetActive(counted);
    if (!counted || !player) return;
    int count = 0;
    // Sums the stacks of cores that belong to this gate; cores from other gates do not count.
    for (const auto& p : player->PropsList)
        if (p && p->Type == Model::Entity::PropsType::MagicCore && p->GateID == gate->ID) count += p->Num;
    // The needed number is compared too, so a gate with another goal refreshes the text even when
    // the count is the same.
    if (count == preMagicCoreNum && gate->NeedMagicCore == preNeedMagicCoreNum) return;
    preMagicCoreNum = count;
    preNeedMagicCoreNum = gate->NeedMagicCore;
    if (KilledNum) {
        KilledNum->text = fmt::format("{}/{}", count, gate->NeedMagicCore);
        KilledNum->SetColor(zn::Color::White());
    }
}
