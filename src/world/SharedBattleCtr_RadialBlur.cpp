/*
 * Fades a camera blur in, holds it and fades it out as a small state machine: phase 0 is idle, 1
 * rises, 2 holds and 3 falls. RadialBlur only stores the parameters and enters phase 1;
 * StepRadialBlur advances the shared strength and phase by one call, and ApplyRadialBlur copies
 * the result to the effect on the gate camera. Neither of the last two calls the other, so both
 * have to be called repeatedly.
 */
#include <algorithm>

#include "Model/DAL/GameSettingManager.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "Model/Logic/gate/LWeather.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "presentation/CameraHelpers.h"
#include "world/SharedBattleCtr.h"

void SharedBattleCtr::RadialBlur(float maxBlurStrenth, float spread, float lasttime, float changetime,
                                 float centerOffsetX, float centerOffsetY) {
    // The strength stays where it is, so that a blur started over another rises from there.
    m_CurRadialBlurSpread = spread;
    m_CurRadialBlurLastTime = lasttime;
    m_RadialBlurChangePhase = 1;
    m_RadialBlurMaxStrench = maxBlurStrenth;
    m_RadialBlurChangeTime = changetime;
    m_CenterOffset = zn::Vec2(centerOffsetX, centerOffsetY);
}

void SharedBattleCtr::StepRadialBlur() {
    // A ramp of no length (an empty cell reads 0) jumps at once instead of dividing by it.
    const bool instant = m_RadialBlurChangeTime <= 0;
    // The ramps count calls, 60 to a second, while the hold counts elapsed time. A maximum of 0.6
    // over 0.5 seconds gives 0.6 / 30 = 0.02 a call.
    const float perFrame = instant ? 0.f : m_RadialBlurMaxStrench / (m_RadialBlurChangeTime * 60.f);
    switch (m_RadialBlurChangePhase) {
        case 1:
            m_CurRadialBlurStrench = instant ? m_RadialBlurMaxStrench : m_CurRadialBlurStrench + perFrame;
            // A new blur weaker than the current strength passes this test at once and drops to
            // its own maximum.
            if (m_CurRadialBlurStrench >= m_RadialBlurMaxStrench) {
                m_CurRadialBlurStrench = m_RadialBlurMaxStrench;
                m_RadialBlurChangePhase = 2;
            }
            break;
        case 2:
            m_CurRadialBlurLastTime = std::max(m_CurRadialBlurLastTime - zn::Time::Delta(), -1.f);
            if (m_CurRadialBlurLastTime <= 0) m_RadialBlurChangePhase = 3;
            break;
        case 3:
            m_CurRadialBlurStrench = instant ? 0.f : m_CurRadialBlurStrench - perFrame;
            if (m_CurRadialBlurStrench <= 0) {
                m_CurRadialBlurStrench = 0;
                m_RadialBlurChangePhase = 0;
            }
            break;
        default:
            break;
    }
}

void SharedBattleCtr::ApplyRadialBlur() {
    zn::SceneObject* camera = Model::Logic::LWeather::GateCameraObj.Get();
    if (!camera) return;
    auto* blur = camera->GetComponent<RadialBlurEffect>();
    if (!blur) return;
    blur->SampleDist = m_CurRadialBlurStrench;
    blur->SampleStrength = m_CurRadialBlurSpread;
    blur->CenterOffset = m_CenterOffset;
    const auto& setting = Model::DAL::GameSettingManager::Instance().GameSetting;
    // Nothing here switches the effect off; a finished blur is written as strength 0.
    if (setting && setting->DynamicFuzzy) blur->SetEnabled(true);
}
