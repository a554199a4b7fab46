// The wall sensor: wall touch, wall jump, climbable walls, the heroine's cling and bumps into characters.
#include "characters/TouchWallTriggerCtr.h"

#include <cmath>
#include <optional>

#include "Model/Entity/SkillRecords.h"
#include "Model/Logic/data/LObjectIndex.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/input/InputManager.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/player/LUpgradeFunctional.h"
#include "characters/APNH.h"
#include "characters/IgnoreTouchWall.h"
#include "characters/SensorSupport.h"
#include "combat/SkillObstacleCtr.h"
#include "presentation/Sound.h"
#include "skills/CharSkillCtr.h"
#include "utility/Utility.h"
#include "world/BreakItemCtr.h"
#include "world/MoveBoxObj.h"

using Model::Logic::LGame;
using Model::Logic::LPlayerStatus;
using namespace sensors;

namespace {

constexpr int kWallClingUpgrade = 9;
constexpr float kClingFriction = 10;
// Compared with the horizontal distance between the two positions; height plays no part.
constexpr float kObstacleReach = 0.5f;

// The wall's material, named by the tag of climbable walls; other tags leave it as it was.
void TakeWallMaterial(CharCtr& c, const zn::SceneObject& wall) {
    if (wall.CompareTag("RockLadder")) c.CurrentMirrorWallType = "Rock";
    if (wall.CompareTag("MetalLadder")) c.CurrentMirrorWallType = "Metal";
    if (wall.CompareTag("WoodLadder")) c.CurrentMirrorWallType = "Wood";
}

void SetJumpTimesParameter(const CharCtr& c, int value) {
    if (zn::Animator* a = AnimatorOf(c)) a->SetInt(APNH::TouchWallJumpTimes, value);
}

// A skill obstacle raised by someone else, as long as it is the heroine's.
SkillObstacleCtr* ForeignObstacle(const CharCtr& c, const zn::SceneObject& obj) {
    if (obj.Layer() != Layer::SkillObstacle) return nullptr;
    auto* obstacle = obj.GetComponent<SkillObstacleCtr>();
    if (!obstacle || obstacle->m_Father.Get() == &c.Owner()) return nullptr;
    return obstacle;
}

bool HoldsFacedDirection(const CharStatesParams& s) {
    using Model::Entity::InputCode;
    using Model::Entity::KeyPressType;
    const InputCode code = s.IsCharForword ? InputCode::Right : InputCode::Left;
    return Model::Logic::InputManager::HaveInput(code, KeyPressType::Press, false);
}

}  // namespace

void TouchWallTriggerCtr::OnFirstFrame() {
    const zn::SceneObject* parent = Owner().Parent();
    // The heroine's sensor goes on the trigger volume layer, which PutOnSensorLayer parts from
    // nothing; every other character's goes on the layer that is kept from sensors and attack
    // areas.
    PutOnSensorLayer(Owner(), parent && parent->CompareTag("Player") ? Layer::TriggerVolume : Layer::CharacterSensor);
}

void TouchWallTriggerCtr::OnFrame() {
    if (LGame::IsStop) return;
    CharCtr* c = KeptCtr(*this, charCtr);
    if (!c) return;
    CharStatesParams& s = StateOf(*c);
    // Copied before the decay below, so an armed wall jump that is cleared further down still
    // shows in the character's states until the next frame's copy.
    s.m_WallJumpTriggerState = m_WallJumpTriggerState;
    if (FramesSince(m_LastColliderFrameCount, 30) && s.m_IsTouchWall) SetTouchWall(c, false, false);
    // The short decay: a touch confirmed by a stay contact in frame 100 holds through frame 102
    // and falls in frame 103 (103 - 100 > 2). With no wall near, this branch runs every frame and
    // keeps the touch, the armed wall jump and the animator's flag cleared.
    if (FramesSince(LastTouchSmallThingFrame, 2)) {
        SetTouchWall(c, false, false);
        c->m_IsTouchWallCancelMove = false;
    }
    // Away from walls this too runs every frame, and for the current player it puts the colliders
    // back to zero friction and ends the cling.
    if (FramesSince(LastColliderMriiorWallFrame, 2)) TouchMriiorWall(c, false, {});
    // Only the flag decays; CrashToNpcObj still names the last character bumped.
    if (FramesSince(m_LastCrashToNpcFrameCount, 3)) c->IsCrashToNpc = false;
}

void TouchWallTriggerCtr::OnTriggerEnter(const zn::Contact& contact) {
    if (LGame::IsStop || !Enabled() || !contact.other) return;
    CharCtr* c = KeptCtr(*this, charCtr);
    if (!c) return;
    zn::SceneObject& other = *contact.other;
    const int layer = other.Layer();
    if (layer == Layer::MovingPlatform) {
        SetTouchWall(c, false, false);
        c->m_IsTouchWallCancelMove = false;
    }
    // A breakable object gives no touch on entering; it is taken up by the stay contact alone.
    if (layer != Layer::Wall && layer != Layer::Level) return;
    if (c->Owner().Name() == LPlayerStatus::CurrentPlayer) {
        // The default for a wall without one of the three tags, since TakeWallMaterial would
        // otherwise keep the material of the wall touched before.
        c->CurrentMirrorWallType = "Rock";
        TakeWallMaterial(*c, other);
        Sound::PlaySoundEffect("@JumpFromWall", c->OwnerRef(), false, "SoundClips/Motion/", 0, 0, 0, 1, true, false, 0,
                               0);
    }
    TouchMriiorWall(c, true, contact.other);
    // LastTouchSmallThingFrame is not stamped here, so the next frame step drops this touch unless
    // a stay contact has confirmed it within the last two frames.
    SetTouchWall(c, true, false);
}

void TouchWallTriggerCtr::OnTriggerStay(const zn::Contact& contact) {
    if (LGame::IsStop || !Enabled() || !contact.other) return;
    CharCtr* c = KeptCtr(*this, charCtr);
    if (!c) return;
    zn::SceneObject& other = *contact.other;
    const int layer = other.Layer();
    CharStatesParams& s = StateOf(*c);

    if (const SkillObstacleCtr* obstacle = ForeignObstacle(*c, other)) {
        const zn::SceneObject* father = obstacle->m_Father.Get();
        // An obstacle the heroine raised stops colliding with a character that stands almost
        // inside it: with the obstacle at x 10.3 and the character at 10.0, 0.3 is below the reach
        // of 0.5. The exit contact turns the collision on again.
        if (father && father->CompareTag("Player") &&
            std::fabs(other.Position().x - c->Owner().Position().x) < kObstacleReach)
            Utility::PhysicsIgnoreCollosion(&other, &c->Owner(), true);
    }

    const bool isWall = (layer == Layer::Level && !other.GetComponent<IgnoreTouchWall>()) ||
                        layer == Layer::Breakable || layer == Layer::Wall;
    if (isWall) {
        if (layer == Layer::Breakable) {
            const auto* item = other.GetComponent<BreakItemCtr>();
            // Leaves the whole handler, so such an item neither confirms a touch nor becomes the
            // near push box.
            if (item && item->IsIgnoreCharCollider) return;
            // The push box she stands at is the one the grab input takes hold of.
            const auto* box = other.GetComponent<MoveBoxObj>();
            if (box && box->Enabled() && c->Owner().CompareTag("Player")) c->NearMoveBox = contact.other;
        }
        const bool climbable = layer == Layer::Wall || layer == Layer::Level;
        if (climbable) {
            TakeWallMaterial(*c, other);
            TouchMriiorWall(c, true, contact.other);
        }
        // While m_FloatPara is not 1, all three kinds of wall count as a touch. At 1 only
        // climbable layers do: a breakable object then refreshes no stamp, and an earlier touch
        // runs out after two frames.
        if (s.m_FloatPara != 1) {
            SetTouchWall(c, true, false);
            LastTouchSmallThingFrame = FrameNow();
        } else if (climbable) {
            s.m_TouchWallType = layer == Layer::Wall ? 2 : 1;
            // Armed once per contact. Later stay contacts leave the stored facing alone even if
            // the character turns, because SetTouchWall clears the flag only when the touch ends.
            if (!m_WallJumpTriggerState) {
                // The facing of the first air contact is the one the wall jump leaves from.
                s.m_LastClimbCharForword = s.IsCharForword;
                m_WallJumpTriggerState = true;
            }
            SetTouchWall(c, true, false);
            LastTouchSmallThingFrame = FrameNow();
            // The animator learns the jump count only during an air contact; the exit contact sets
            // it back to 0.
            SetJumpTimesParameter(*c, s.m_JumpTimes);
        }
    }

    if (layer == Layer::Character) {
        const CharCtr* bumped = other.GetComponent<CharCtr>();
        // A bump needs both sides: time left on either character's IgnoreCharColliderLastTime
        // suppresses it.
        if (bumped && !(c->IgnoreCharColliderLastTime > 0) && !(bumped->IgnoreCharColliderLastTime > 0)) {
            c->IsCrashToNpc = true;
            c->CrashToNpcObj = contact.other;
            m_LastCrashToNpcFrameCount = FrameNow();
        }
    }
}

void TouchWallTriggerCtr::OnTriggerExit(const zn::Contact& contact) {
    if (LGame::IsStop || !Enabled() || !contact.other) return;
    CharCtr* c = KeptCtr(*this, charCtr);
    if (!c) return;
    zn::SceneObject& other = *contact.other;
    const int layer = other.Layer();
    if (layer == Layer::Ladder || layer == Layer::MovingPlatform) {
        SetTouchWall(c, false, false);
        SetJumpTimesParameter(*c, 0);
    }
    // Compared with the box being left, so leaving one box does not forget another she has since
    // come to stand at.
    if (layer == Layer::Breakable && c->NearMoveBox.Get() == &other) c->NearMoveBox = {};
    // Leaving one wall ends the touch even if a second is still in contact. The second wall's next
    // stay contact sets it again and, in the air, arms the wall jump anew with the facing of that
    // moment.
    if (layer == Layer::Level || layer == Layer::Breakable || layer == Layer::Wall) {
        m_WallJumpTriggerState = false;
        SetTouchWall(c, false, false);
        TouchMriiorWall(c, false, {});
        SetJumpTimesParameter(*c, 0);
    }
    if (ForeignObstacle(*c, other)) Utility::PhysicsIgnoreCollosion(&other, &c->Owner(), false);
}

void TouchWallTriggerCtr::SetTouchWall(CharCtr* ctr, bool isTouch, bool isTouchChar) {
    if (!ctr) return;
    CharStatesParams& s = StateOf(*ctr);
    if (isTouch) {
        m_LastColliderFrameCount = FrameNow();
    } else {
        m_WallJumpTriggerState = false;
    }
    // Has to run before m_IsTouchWall is written below: the old value is what tells the first
    // touch from a repeated one, and without it the skill would be ended again by every stay
    // contact.
    if (!s.m_IsTouchWall && isTouch && s.m_InSkill) {
        // An air skill that ends on touching a wall ends at the first touch.
        const auto skill = Model::Logic::LObjectIndex::GetSkillByClipName(ctr->GetCurrentPlayingAnimationClip());
        if (skill && skill->CastingRange == Model::Entity::SpaceRange::Air && skill->IsTouchWallToEnd) {
            // The kept reference may be empty, in which case the skill controller is looked up on
            // the character itself.
            CharSkillCtr* skills = ctr->skillCtr.Get();
            if (!skills) skills = ctr->Owner().GetComponent<CharSkillCtr>();
            if (skills) skills->OnSkillEnds(std::nullopt, false, false, true);
        }
    }
    s.m_IsTouchWall = isTouch;
    s.m_IsTouchChar = isTouchChar;
    if (zn::Animator* a = AnimatorOf(*ctr)) a->SetBool(APNH::TouchWall, s.m_IsTouchWall);
}

void TouchWallTriggerCtr::TouchMriiorWall(CharCtr* ctr, bool isTouch, const zn::Ref<zn::SceneObject>& touchObj) {
    if (!ctr) return;
    // Stamped on a touch only; stamping a release as well would keep pushing back the decay in
    // OnFrame.
    if (isTouch) LastColliderMriiorWallFrame = FrameNow();
    ctr->TouchWallObj = touchObj;
    ctr->IsTouchMriiorWall = isTouch;
    const auto player = LPlayerStatus::GetCurrentPlayer();
    // Every character gets the touched object and the flag above, but friction and cling belong to
    // the current player alone.
    if (!player || player.Get() != &ctr->Owner()) return;
    const CharStatesParams& s = StateOf(*ctr);
    // Judged anew on every call, so letting go of the faced direction or starting a climb ends the
    // cling at the next stay contact.
    const bool cling = isTouch && Model::Logic::LUpgradeFunctional::GetFuncationalCurLevelByID(kWallClingUpgrade) > 0 &&
                       !s.m_InClimbing && HoldsFacedDirection(s);
    zn::PhysicsMaterial material;
    material.DynamicFriction = material.StaticFriction = cling ? kClingFriction : 0.f;
    // The combine mode goes with the value: Maximum lets the high friction win over a smoother
    // wall, while Minimum with 0 leaves no friction against any surface, so she does not stick to
    // walls by merely pushing at them.
    material.FrictionCombine = cling ? zn::PhysicsCombine::Maximum : zn::PhysicsCombine::Minimum;
    for (const auto& collider : ctr->charColliders)
        if (zn::Collider* col = collider.Get()) {
            col->Material.StaticFriction = material.StaticFriction;
            col->Material.DynamicFriction = material.DynamicFriction;
            col->Material.FrictionCombine = material.FrictionCombine;
        }
    // Repeated with every clinging contact, which takes away the speed gathered since the last
    // one.
    if (cling) ctr->SetVelocity(zn::Vec3(0));
    InTouchMriiorWall = cling;
    ctr->InAdsorptionWall = cling;
}
