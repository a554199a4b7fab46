/*
 * Registers VideoPlayer as a component type, with the operations Play, Pause and Stop bound to its
 * methods.
 */
#include "engine/io/Video.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/EngineComponents.h"

namespace zn {
void RegisterIoComponents() {
    ComponentType::Register<VideoPlayer>("VideoPlayer")
        .Operation("Play", &VideoPlayer::Play)
        .Operation("Pause", &VideoPlayer::Pause)
        .Operation("Stop", &VideoPlayer::Stop);
}
}  // namespace zn
