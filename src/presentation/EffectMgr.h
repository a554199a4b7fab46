#pragma once
// The gate's effect manager: the registry of playing effects, of which it drives the real-time ones itself each
// frame, and the particle systems that pause and resume with the game. Its screen effects do nothing.
//
// The per-frame engine callback is added with its body.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "presentation/PlayingEffInfo.h"

namespace zn {
class ParticleSystem;
}

class EffectMgr : public zn::Component {
public:
    std::vector<PlayingEffInfo> m_PlayingEffList;
    int IDCount = 0;
    // Systems that pause and resume with the game, no duplicates.
    std::vector<zn::Ref<zn::ParticleSystem>> ParticleList;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {}

    void AddEffToManager(const zn::Ref<zn::SceneObject>& obj, bool isScale);
    // Removes every entry of that object.
    void RemoveEffFromManager(const zn::Ref<zn::SceneObject>& obj);
    std::vector<PlayingEffInfo>& GetPlayingEffList() { return m_PlayingEffList; }
    // One real-time step of the effects that do not follow the game clock.
    void TimeScale();
    void AddGameResumeWithPlay(const zn::Ref<zn::ParticleSystem>& particle);
    void GamePauseWithPause();
    void GameResumeWithPlay();
    // The negative colour of the gate camera's picture, for LastTime seconds of the game clock or, when asked,
    // of the real one. A new request replaces the running one.
    void PlayColorCorrectEff(float LastTime, bool isRealTime);
    void StopColorCorrectEff();
    bool IsColorCorrectPlaying() const { return m_ColorCorrectLastTime > 0; }
    void PlayNegativeColor(float LastTime, bool isRealTime);
    void StopNegativeColor();
    void NegativeColorUpdate();

    void OnFrame() override;

private:
    float m_ColorCorrectLastTime = 0;
    bool m_ColorCorrectRealTime = false;
    void CountDownColorCorrect();
};
