// The registry of playing effects and the pause of particle systems.
#include "presentation/EffectMgr.h"

#include "engine/render/Particles.h"
#include "utility/NotBuilt.h"

PlayingEffInfo::PlayingEffInfo(int id, const zn::Ref<zn::SceneObject>& obj, bool isScale)
    : ID(id), Obj(obj), IsScale(isScale) {
    NotBuilt("PlayingEffInfo::PlayingEffInfo");
}

void EffectMgr::AddEffToManager(const zn::Ref<zn::SceneObject>&, bool) { NotBuilt("EffectMgr::AddEffToManager"); }
void EffectMgr::RemoveEffFromManager(const zn::Ref<zn::SceneObject>&) { NotBuilt("EffectMgr::RemoveEffFromManager"); }
void EffectMgr::TimeScale() { NotBuilt("EffectMgr::TimeScale"); }
void EffectMgr::AddGameResumeWithPlay(const zn::Ref<zn::ParticleSystem>&) {
    NotBuilt("EffectMgr::AddGameResumeWithPlay");
}
void EffectMgr::GamePauseWithPause() { NotBuilt("EffectMgr::GamePauseWithPause"); }
void EffectMgr::GameResumeWithPlay() { NotBuilt("EffectMgr::GameResumeWithPlay"); }
void EffectMgr::PlayColorCorrectEff(float, bool) { NotBuilt("EffectMgr::PlayColorCorrectEff"); }
void EffectMgr::StopColorCorrectEff() { NotBuilt("EffectMgr::StopColorCorrectEff"); }
void EffectMgr::PlayNegativeColor(float, bool) { NotBuilt("EffectMgr::PlayNegativeColor"); }
void EffectMgr::StopNegativeColor() { NotBuilt("EffectMgr::StopNegativeColor"); }
void EffectMgr::NegativeColorUpdate() { NotBuilt("EffectMgr::NegativeColorUpdate"); }
