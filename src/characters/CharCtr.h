#pragma once
// The character controller: moves a character's body, and holds the role name and jump allowance that the player
// logic reads and sets, and the ground, ladder and wall under it that name its motion sounds.
#include <string>

#include "characters/CharStatesParams.h"
#include "characters/GroundType.h"
#include "characters/LadderType.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"

class CharSkillCtr;

class CharCtr : public zn::Component {
public:
    // The character's role: the RoleName of its role row.
    std::string m_RoleName;
    // How many jumps after the first the character may make.
    float m_ExtraJumpingLimit = 0;
    // What the movement is doing now; a task does not finish while the character is in the air.
    CharStatesParams m_CharStatesParams;
    // A story or static character under scripted control, which a pause leaves running.
    bool IsStatic = false;
    zn::Ref<CharSkillCtr> skillCtr;
    zn::Ref<zn::Animator> ani;
    zn::Ref<zn::Rigidbody> body;
    GroundType CurrentGroundType = GroundType::Default;
    LadderType CurrentLadderType = LadderType::None;
    std::string CurrentMirrorWallType;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_RoleName", &CharCtr::m_RoleName)("m_ExtraJumpingLimit", &CharCtr::m_ExtraJumpingLimit);
    }

    // Ends the forced move on each chosen axis.
    void CancelForceMove(bool cancelX, bool cancelY);
    void CancelLookAtSomeOne();
    // Scripted control, and back to the character's own.
    void ChangeToDramaController(bool playAnimator);
    void ChangeToSelfController(bool playAnimator);
    // Sets the facing flag from the rotation.
    void InitCharForword();
    void LookAtSomeOneTalk(const zn::Ref<zn::SceneObject>& target, bool talk);
    // Restores the move power of the role's base attributes.
    void RecoverInitMovePower();
    // Sets the body's velocity; a character without a body is left alone.
    void SetVelocity(float x, float y, float z);
};
