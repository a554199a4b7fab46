/*
 * Binds component classes to the text names under which scene data asks for them, so a string here
 * is a key into that data and has to stay the same even when its class is renamed. Two calls add
 * the quality and development components first, then each class of this folder gets a Register
 * line. An Operation chained to such a line also gives one method a text name, so that it can be
 * called without knowing the class.
 */
#include "presentation/RegisterPresentation.h"

#include "engine/scene/ComponentType.h"
#include "platform/DevelopmentScripts.h"
#include "presentation/CameraHelpers.h"
#include "presentation/Delay.h"
#include "presentation/EffectCtr.h"
#include "presentation/EffectMgr.h"
#include "presentation/GamePlayCameraCtr.h"
#include "presentation/GlobalSoundSettings.h"
#include "presentation/KeepTheAngleUnchanged.h"
#include "presentation/LinkLineEffect.h"
#include "presentation/PlaySecSound.h"
#include "presentation/QualitySetup.h"
#include "presentation/RayLineEffectCtr.h"
#include "presentation/SoundCtr.h"
#include "presentation/SoundObj.h"
#include "presentation/SoundPoolManager.h"

void RegisterPresentationComponents() {
    // The gate camera's quality set-ups, and the picture and trial scripts developers place in scenes.
    RegisterQualityComponents();
    RegisterDevelopmentScripts();
    // The operation name lets a call by text hand the audio object back to its pool, the same way
    // out that SoundCtr takes by itself.
    zn::ComponentType::Register<SoundCtr>("SoundCtr").Operation("DestroySelfObject", &SoundCtr::DestroySelfObject);
    zn::ComponentType::Register<SoundObj>("SoundObj");
    zn::ComponentType::Register<PlaySecSound>("PlaySecSound");
    zn::ComponentType::Register<GlobalSoundSettings>("GlobalSoundSettings");
    zn::ComponentType::Register<SoundPoolManager>("SoundPoolManager");
    zn::ComponentType::Register<GamePlayCameraCtr>("GamePlayCameraCtr");
    // This class and the seven after it, down to ViewPanOffset, have no header of their own name
    // in the include list; their declarations arrive through the headers that are there.
    zn::ComponentType::Register<RadialBlurEffect>("RadialBlurEffect");
    zn::ComponentType::Register<SetRes>("SetRes");
    zn::ComponentType::Register<SetChild>("SetChild");
    zn::ComponentType::Register<SetSceneBuffer>("SetSceneBuffer");
    zn::ComponentType::Register<GetRes>("GetRes");
    zn::ComponentType::Register<CameraEffect>("CameraEffect");
    zn::ComponentType::Register<SkyBoxCtr>("SkyBoxCtr");
    zn::ComponentType::Register<ViewPanOffset>("ViewPanOffset");
    zn::ComponentType::Register<EffectCtr>("EffectCtr");
    zn::ComponentType::Register<EffectMgr>("EffectMgr");
    // A delayed piece shows through a timed call by name.
    zn::ComponentType::Register<Delay>("Delay").Operation("DelayFunc", &Delay::DelayFunc);
    zn::ComponentType::Register<KeepTheAngleUnchanged>("KeepTheAngleUnchanged");
    zn::ComponentType::Register<RayLineEffectCtr>("RayLineEffectCtr");
    zn::ComponentType::Register<LinkLineEffect>("LinkLineEffect");
}
