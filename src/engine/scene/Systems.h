#pragma once
// The points where the frame calls the engine's other modules. Each module defines its own; a module with nothing
// to do in a phase answers at once. Only the runtime calls these.
namespace zn::systems {

void PhysicsBeforeSteps();         // bring bodies up to date with transforms written since the last step
void PhysicsSimulate(float step);  // one simulation step
void PhysicsReportContacts();      // enter, stay and exit reports of that step
void PointerAndKeys();             // input events of this frame
void Tweens();                     // after OnFrame, timed calls and routines
void Animation();                  // state machines, hooks, clip events
void AudioFrame();                 // sources that ended, listener
void Draw();                       // the frame's picture, when a window exists
void SceneUnloading();             // before a scene is torn down for another

}  // namespace zn::systems

namespace zn::systems {
void DrawInterface();  // the interface toolkit's pass, called by Draw inside its 2D pass
}  // namespace zn::systems
