#include "presentation/RegisterPresentation.h"

#include "engine/scene/ComponentType.h"
#include "presentation/GlobalSoundSettings.h"
#include "presentation/PlaySecSound.h"
#include "presentation/SoundCtr.h"
#include "presentation/SoundObj.h"
#include "presentation/SoundPoolManager.h"

void RegisterPresentationComponents() {
    zn::ComponentType::Register<SoundCtr>("SoundCtr").Operation("DestroySelfObject", &SoundCtr::DestroySelfObject);
    zn::ComponentType::Register<SoundObj>("SoundObj");
    zn::ComponentType::Register<PlaySecSound>("PlaySecSound");
    zn::ComponentType::Register<GlobalSoundSettings>("GlobalSoundSettings");
    zn::ComponentType::Register<SoundPoolManager>("SoundPoolManager");
}
