#pragma once
// Components are registered by explicit calls, one function per engine folder, so that scene files can name them.
namespace zn {

void RegisterSceneComponents();
void RegisterPhysicsComponents();
void RegisterAnimationComponents();
void RegisterRenderComponents();
void RegisterAudioComponents();
void RegisterUiComponents();
void RegisterIoComponents();

// All of the above; the program and tests call it once at start.
inline void RegisterEngineComponents() {
    RegisterSceneComponents();
    RegisterPhysicsComponents();
    RegisterAnimationComponents();
    RegisterRenderComponents();
    RegisterAudioComponents();
    RegisterUiComponents();
    RegisterIoComponents();
}

}  // namespace zn
