/*
 * Closes the credits page on the cancel input and runs the credits roll. Play picks the roll for
 * the current language and starts it, OnFrame watches for its end or a cancel, and Stop hides it
 * and reports back. IsPlaying ties the three together: while it is false, OnFrame does nothing.
 */
#include "ui/Front/Page_Producer.h"

#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/input/InputManager.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "ui/Front/FrontPageKit.h"

namespace {

bool CancelWentDown() {
    return Model::Logic::InputManager::HaveInput(Model::Entity::InputCode::UICancel, Model::Entity::KeyPressType::Down,
                                                 true);
}

}  // namespace

void Page_Producer::OnFrame() {
    if (CancelWentDown()) Close();
}

void Page_Producer::Close() { FrontPageKit::ClosePage(); }

void AboutMeCtr::Play(std::function<void()> onPlayComplated) {
    OnPlayComplated = std::move(onPlayComplated);
    StartPlayingTime = 0;
    IsPlaying = true;
    CurrentAnimator = Model::Logic::LGame::CurrentLanguageIsChinese() ? AboutMeAnimatorCH : AboutMeAnimatorEN;
    zn::Animator* roll = CurrentAnimator.Get();
    // Without an animator IsPlaying stays true, so OnFrame still reaches Stop after the wait and
    // the callback is not lost.
    if (!roll) return;
    roll->Owner().SetActive(true);
    roll->Play(kRollState);
}

void AboutMeCtr::OnFrame() {
    if (!IsPlaying) return;
    if (CancelWentDown()) {
        Stop();
        return;
    }
    StartPlayingTime += zn::Time::Delta();
    if (StartPlayingTime <= kSettleSeconds) return;
    const zn::Animator* roll = CurrentAnimator.Get();
    if (!roll || roll->GetCurrentStateInfo().normalizedTime >= 1) Stop();
}

void AboutMeCtr::Stop() {
    StartPlayingTime = 0;
    IsPlaying = false;
    if (zn::Animator* roll = CurrentAnimator.Get()) roll->Owner().SetActive(false);
    if (OnPlayComplated) {
        // Called through a copy, since the callback may start Play again, which replaces
        // OnPlayComplated while it runs.
        auto done = OnPlayComplated;
        done();
    }
}
