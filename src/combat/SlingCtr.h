#pragma once
// A sling: a rope that shoots from a bind point of its caster to a target, catches it (a hit and an interrupt,
// unless friendly), and drags it back to the caster. A friendly sling kills what it drags back and heals the
// caster by a share of the caster's life limit.
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#define ZN_SLING_STATE_(X) X(Unknown, 0) X(Out, 1) X(Catch, 2) X(Back, 3)
ZN_ENUM(SlingState, int, ZN_SLING_STATE_)

class SlingCtr : public zn::Component {
public:
    using ObjRef = zn::Ref<zn::SceneObject>;

    SlingState State = SlingState::Unknown;
    float OutUseTime = 0.5f;
    float CatchUseTime = 0.2f;
    float BackUseTime = 0.3f;
    // Added to the interrupt's disable time.
    float AfterBackDiableTime = 0.5f;
    // Where the dragged target stops, from the caster.
    zn::Vec3 BackDragRelativeP{-1, 0, 0};
    // Seconds in the current state.
    float CurrentTime = 0;
    // The bind point's position, refreshed after every frame.
    zn::Vec3 StartPosition{0};
    int Resistibility = 0;
    ObjRef Target;
    ObjRef SkillCaster;
    int ChangeHP = -50;
    ObjRef BindObj;
    int SkillID = 0;
    bool IsFriendly = false;
    // A friendly sling's heal: a share of the caster's life limit when in (0, 1], else a flat amount.
    float RecoverPercent = 0.1f;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("OutUseTime", &SlingCtr::OutUseTime)("CatchUseTime", &SlingCtr::CatchUseTime);
        f("BackUseTime", &SlingCtr::BackUseTime)("AfterBackDiableTime", &SlingCtr::AfterBackDiableTime);
        f("BackDragRelativeP", &SlingCtr::BackDragRelativeP)("ChangeHP", &SlingCtr::ChangeHP);
        f("RecoverPercent", &SlingCtr::RecoverPercent);
    }

    void Init(const ObjRef& skillCaster, const ObjRef& target, int resistibility, int changeHP, const ObjRef& bindObj,
              float BackDelayTime, int skillID, bool isFriendly, float per, float OutTime, float backTime);
    // One step of the sling.
    void CastSling(const ObjRef& target);
    // The heal of a friendly sling for a caster's life limit.
    int HealFor(int lifeLimit) const;

    void OnCreate() override;
    void OnLateFrame() override;

private:
    // Lets the target go: controllers back on, forced moves off, no longer held; then the sling goes.
    void Release();
    void Stretch();
};
