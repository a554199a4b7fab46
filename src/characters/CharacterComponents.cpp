#include "characters/CharacterComponents.h"

#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/scene/ComponentType.h"

void RegisterCharacterComponents() {
    zn::ComponentType::Register<CharCtr>("CharCtr");
    zn::ComponentType::Register<CharInstanceModel>("CharInstanceModel");
}
