#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Systems.h"

namespace zn::systems {

// Every enabled animator on an active object, in the scene's fixed order; then the clip players that play. An
// animator that a hook of another one disables or destroys is skipped from then on.
void Animation() {
    const auto animators = Scene::FindComponents(ComponentType::Of<Animator>());
    std::vector<Ref<Animator>> refs;
    refs.reserve(animators.size());
    for (Component* c : animators) refs.emplace_back(static_cast<Animator*>(c));
    for (auto& r : refs) {
        Animator* a = r.Get();
        if (!a || !a->IsActiveAndEnabled()) continue;
        const float dt = a->UnscaledTime ? Time::UnscaledDelta() : Time::Delta();
        Runtime::Guard("animator", [a, dt] { a->Update(dt); });
    }
    const auto players = Scene::FindComponents(ComponentType::Of<ClipPlayer>());
    std::vector<Ref<ClipPlayer>> playerRefs;
    playerRefs.reserve(players.size());
    for (Component* c : players) playerRefs.emplace_back(static_cast<ClipPlayer*>(c));
    for (auto& r : playerRefs) {
        ClipPlayer* p = r.Get();
        if (!p || !p->IsActiveAndEnabled() || !p->IsPlaying()) continue;
        const float dt = p->UnscaledTime ? Time::UnscaledDelta() : Time::Delta();
        Runtime::Guard("clip player", [p, dt] { p->Advance(dt); });
    }
}

}  // namespace zn::systems
