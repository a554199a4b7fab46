#pragma once
// A character's sibling components: the ones it keeps from its setup, or looked up on its object when it has not
// been set up yet (a character placed in a scene that is still waking).
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "skills/CharSkillCtr.h"

inline zn::Animator* AnimatorOf(const CharCtr& c) {
    if (zn::Animator* a = c.ani.Get()) return a;
    return c.GetComponent<zn::Animator>();
}

inline zn::Rigidbody* BodyOf(const CharCtr& c) {
    if (zn::Rigidbody* b = c.body.Get()) return b;
    return c.GetComponent<zn::Rigidbody>();
}

inline CharInstanceModel* HolderOf(const CharCtr& c) {
    if (CharInstanceModel* m = c.model.Get()) return m;
    return c.GetComponent<CharInstanceModel>();
}

inline CharSkillCtr* SkillsOf(const CharCtr& c) {
    if (CharSkillCtr* s = c.skillCtr.Get()) return s;
    return c.GetComponent<CharSkillCtr>();
}

// The name hash of the state its animator plays, 0 without an animator.
inline int StateHashOf(const CharCtr& c) {
    const zn::Animator* a = AnimatorOf(c);
    return a ? a->GetCurrentStateInfo().nameHash : 0;
}
