#pragma once
// A side barrier's trigger copy (layer 25 for the heroine's, 26 for any other). It stops characters through the
// root body, destroys the other side's missiles that enter it and, in mirror mode, answers the heroine's listed
// skills with a front or a back event of its caster.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class SkillEventAnalysisInfo;

class ObstacleBaseOnSideCtr : public zn::Component {
public:
    using ObjRef = zn::Ref<zn::SceneObject>;
    using EventPtr = std::shared_ptr<SkillEventAnalysisInfo>;

    // Seconds left; the root goes when it runs out.
    float time = 0;
    // The acting object of the event that made the barrier (a character, or a missile).
    ObjRef m_Father;
    // The character whose skill made it; its role's events run on a trigger and at the end.
    ObjRef Caster;
    int SideLayer = 0;
    bool isClearMissle = false;
    // The caster faced +x when the barrier was made.
    bool m_Forward = false;
    bool isFollowFather = false;
    bool m_IsMirror = false;
    std::string MirrorFrontTriggerEvent;
    std::string MirrorBackTriggerEvent;
    // A skill triggers the mirror when its decimal id occurs anywhere in this text.
    std::string MirrorTriggerSkillIDs;
    float FrontCoolTime = 0;
    float BackCoolTime = 0;
    // Remaining cool-downs; they fall to -1 and no lower.
    float currFrontCoolTime = 0;
    float currBackCoolTime = 0;
    std::string DestoryEvent;
    // The attack area whose contact is being answered.
    ObjRef targetArea;
    bool isTrigger = false;
    bool isDelete = false;
    ObjRef triggerChar;
    // The attack areas (and effects) the barrier spawned.
    std::vector<ObjRef> list;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("time", &ObstacleBaseOnSideCtr::time)("SideLayer", &ObstacleBaseOnSideCtr::SideLayer);
        f("isClearMissle", &ObstacleBaseOnSideCtr::isClearMissle)("m_IsMirror", &ObstacleBaseOnSideCtr::m_IsMirror);
    }

    void Init(const ObjRef& father, const ObjRef& launcher, float Time, int layer, bool ClearMissle, bool isMirror,
              const std::string& frontEvent, const std::string& backEvent, const std::string& skillIDs, float fCoolTime,
              float bCoolTime, bool isFollow, const std::string& destoryEvent);
    bool IsTriggerSkill(int skillID) const;
    void TriggerEvent(int skillID, const ObjRef& launcher);
    void TriggerMirrorEvent(const ObjRef& Launcher, const std::string& eventName);
    void Event(const EventPtr& paramsinfo, bool isRange, bool forward, const std::vector<EventPtr>& paramsInfos,
               bool isfollow, bool isMirrorEvent);
    // The root body the copies hang under.
    zn::SceneObject* Root() const;

    void OnFrame() override;
    void OnTriggerEnter(const zn::Contact& contact) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void MirrorCleanUp();
    // What the end of the barrier does, once: the destroy event, the end of what it spawned, a followed father.
    void EndBarrier();
    bool ended = false;
    // The followed father ended first (parked by its pool).
    bool fatherEnded = false;
};
