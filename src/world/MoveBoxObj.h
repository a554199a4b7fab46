#pragma once
// A box of a gate that the heroine pushes and pulls. The character controller moves it while she pushes or pulls;
// the box itself settles its motion when she lets go, keeps its x frozen while it rests, plays its sounds and saves
// where it was left.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class CharCtr;

namespace zn {
class BoxCollider;
class Rigidbody;
class SceneObject;
}  // namespace zn

class MoveBoxObj : public zn::Component {
public:
    // Set by the gate's object mount (or the scene).
    bool SaveStatus = true;    // keep position and parent in the saved box states
    std::string FloatSound;    // looped when the box begins to fall
    std::string LandingSound;  // played once when the box lands
    std::string MoveSound;     // looped while the box is pushed or pulled and moves

    // State.
    bool clearVelocity = false;         // the motion was already settled after the player let go
    float ExitPushBoxContinueTime = 0;  // seconds left of the glide after a push ends
    zn::Vec2 ExitPushBoxSD{0};          // velocity of that glide
    bool IsFloating = false;            // no ground under the box at the last physics step
    bool IsFloatingBegin = false;       // the fall sound of the current fall has begun
    bool IsPlayMoveSound = false;       // the move sound is playing
    std::vector<zn::Ref<zn::SceneObject>> CollisionObjectList;  // monster bodies touching the box

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("SaveStatus", &MoveBoxObj::SaveStatus)("FloatSound", &MoveBoxObj::FloatSound)(
            "LandingSound", &MoveBoxObj::LandingSound)("MoveSound", &MoveBoxObj::MoveSound);
    }

    // True when the box moves along x faster than 0.1 a second towards a monster more than 0.1 beyond its centre;
    // it then stops along x.
    bool CheckCollisionChar();
    // Hangs the box under the active object of that name; the box then does no more work of its own.
    void SetParent(const std::string& parentName);
    // Starts the move sound while the box is pushed or pulled and moves.
    void BoxMove(CharCtr& player);
    // Stops the move sound once the box rests or the player lets go.
    void CancelBoxMove(CharCtr& player);

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnStep() override;
    void OnContactEnter(const zn::Contact& contact) override;
    void OnContactExit(const zn::Contact& contact) override;

private:
    zn::BoxCollider* box_ = nullptr;
    zn::Rigidbody* body_ = nullptr;

    // Stops the box, or after a push starts its glide (a running glide is kept when keepGlide).
    void Settle(bool wasPushing, bool keepGlide);
    void StopMoveSound();
    void PlayLoop(const std::string& soundName);
    void PlayOnce(const std::string& soundName);
};
