#pragma once
// The controller of one character. This part holds what pausing and drama mode use.
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"

class CharSkillCtr;
class CharStatesParams;

class CharCtr : public zn::Component {
public:
    std::string m_RoleName;
    std::shared_ptr<CharStatesParams> m_CharStatesParams;
    // A story or static character under scripted control, which a pause leaves running.
    bool IsStatic = false;
    zn::Ref<CharSkillCtr> skillCtr;
    zn::Ref<zn::Animator> ani;
    zn::Ref<zn::Rigidbody> body;

    CharCtr();

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {}

    void CancelForceMove(bool cancelX, bool cancelY);
    void RecoverInitMovePower();
    void ChangeToDramaController(bool playAnimator);
    void ChangeToSelfController(bool playAnimator);
    void LookAtSomeOneTalk(const zn::Ref<zn::SceneObject>& target, bool talk);
    void CancelLookAtSomeOne();
};
