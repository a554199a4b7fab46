/*
 * Calls the registration function of each area in turn, engine components first and the Torvane
 * ones last, so that a program needs a single call before it loads scenes or templates that name
 * these components.
 */
#include "app/RegisterGame.h"

#include "app/SceneFlow.h"
#include "characters/CharacterComponents.h"
#include "engine/scene/EngineComponents.h"
#include "npc/RegisterNpc.h"
#include "platform/TorvaneSdk.h"
#include "presentation/RegisterPresentation.h"
#include "ui/Front/RegisterFrontPages.h"
#include "ui/RegisterUi.h"
#include "ui/Windows/RegisterWindows.h"
#include "world/RegisterWorld.h"

void RegisterGameComponents() {
    zn::RegisterEngineComponents();
    RegisterUiComponents();
    RegisterWindowComponents();
    RegisterFrontPageComponents();
    RegisterPresentationComponents();
    RegisterCharacterComponents();
    RegisterNpcComponents();
    RegisterWorldComponents();
    RegisterAppComponents();
    RegisterTorvaneComponents();
}
