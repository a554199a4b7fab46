/*
 * Decides each frame whether a pooled sound is held, goes on or returns to the pool. The order of
 * the tests matters: the game stop and the hit freeze return before the end tests, so a held sound
 * is neither aged nor taken for a finished one.
 */
#include "presentation/SoundCtr.h"

#include "Model/Logic/gate/LGame.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "presentation/AudioPoolManager.h"
#include "world/SharedBattleCtr.h"

using Model::Logic::LGame;

void SoundCtr::Init() {
    ++PoolTurn;
    lasttime = 0;
    currentLastTime = 0;
    IsUISound = false;
}

void SoundCtr::DestroySelfObject() { AudioPoolManager::DestroyAudio(OwnerRef()); }

void SoundCtr::OnFrame() {
    if (!As) As = GetComponent<zn::AudioSource>();
    zn::AudioSource* source = As.Get();

    if (!IsUISound && source) {
        if (LGame::IsStop) {
            source->Pause();
            return;
        }
        if (!source->IsPlaying()) source->UnPause();
    }
    // The hit freeze holds every sound where it is.
    if (SharedBattleCtr::FixWaitTime > 0) return;

    if (!source || !source->clip) {
        if (LGame::ShowLogInfo) zn::Log::Info("have no sound source! destroy object");
        DestroySelfObject();
        return;
    }
    if (lasttime > 0) {
        // Zero marks a countdown that has not begun. A life of 0.5 s at 0.125 s a frame ends on
        // the fourth frame, even if the clip loops or has already stopped.
        if (currentLastTime == 0) currentLastTime = lasttime;
        currentLastTime -= zn::Time::UnscaledDelta();
        if (currentLastTime <= 0) DestroySelfObject();
        return;
    }
    if (!source->IsPlaying()) DestroySelfObject();
}
