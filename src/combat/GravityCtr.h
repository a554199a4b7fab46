#pragma once
// The body of a gravity field: it catches characters of other sides that touch it, up to its limit, and pulls
// each caught one toward itself after every frame until it ends; then it runs its owner's end action and takes
// its damage area with it.
#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/CampType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class SkillEventAnalysisInfo;

class GravityCtr : public zn::Component {
public:
    using ObjRef = zn::Ref<zn::SceneObject>;
    using EventPtr = std::shared_ptr<SkillEventAnalysisInfo>;

    // The character that owns the field.
    ObjRef Caster;
    // Characters of this side are never caught.
    Model::Entity::CampType casterSide{};
    // Characters whose Tolerance is above this are never caught.
    int Resistibility = 0;
    // Most characters caught at once.
    int MaxNum = 0;
    // Speed handed to the pulls.
    float MoveSpeed = 1;
    // Length of each pull and of the caught state put on a character.
    float CharGravityTime = 0;
    // Seconds left.
    float LifeTime = 0;
    // The owner's event action run when the field ends.
    std::string SkillName;
    int OtherWeaponID = 0;
    // Where the caught are pulled: the body's own position, refreshed after every frame.
    zn::Vec3 StartPosition{0};
    std::vector<ObjRef> objList;
    // The damage area made with the field.
    ObjRef damageArea;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("MaxNum", &GravityCtr::MaxNum)("Resistibility", &GravityCtr::Resistibility);
        f("MoveSpeed", &GravityCtr::MoveSpeed)("LifeTime", &GravityCtr::LifeTime);
    }

    // range1, range2 and forward are accepted and play no part.
    void Init(const ObjRef& caster, int resistibility, zn::Vec3 bindObj, Model::Entity::CampType side, int max,
              float range1, float range2, float speed, bool forward, float time, const std::string& skillName,
              float charGravityTime, int otherWeaponID);
    // Runs one event of the owner at the field.
    void Event(const EventPtr& paramsinfo, bool isRange, const std::vector<EventPtr>& paramsInfos, bool isfollow);
    // Whether the field would catch this object now.
    bool CanCatch(const ObjRef& obj) const;

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnTriggerStay(const zn::Contact& contact) override;
    void OnDestroy() override;

private:
    // Ends the field and destroys its body.
    void End();
    // What the end of the field does, once: releases, the end action, the damage area and the cast list.
    void EndField();
    bool ended = false;
};
