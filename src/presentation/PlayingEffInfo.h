#pragma once
// One effect in the effect manager's registry: whether it follows the game clock, and the moving parts that the
// manager drives in real time when it does not.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

class RayLineEffectCtr;
namespace zn {
class Animator;
class ClipPlayer;
class ParticleSystem;
}  // namespace zn

class PlayingEffInfo {
public:
    // Captures, among the object's active pieces, its animators, particle systems, beams and clip players.
    PlayingEffInfo(int id, const zn::Ref<zn::SceneObject>& obj, bool isScale);

    int ID = 0;
    zn::Ref<zn::SceneObject> Obj;
    // Follows the game clock; false: the manager drives it in real time.
    bool IsScale = true;
    // Real-time position of its clip players, seconds.
    float ProgressTime = 0;
    std::vector<zn::Ref<zn::Animator>> animators;
    std::vector<zn::Ref<zn::ParticleSystem>> particleSystems;
    std::vector<zn::Ref<RayLineEffectCtr>> rayLineEffectCtrs;
    std::vector<zn::Ref<zn::ClipPlayer>> animations;
};
