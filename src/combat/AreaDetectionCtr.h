#pragma once
// An attack area: a trigger volume that a skill raises on or near its owner. It collects the targets that stay
// in it (enemies or, for a friendly area, the owner's side; never the "NonStandPoint" side, never through a
// wall), and at each interval runs its events on them, nearest first up to its limit. It ends by its life or its
// tick count and goes back to the area pool, or is destroyed when no pool takes it.
//
// The engine callbacks (the first run, the per-frame life and ticks, trigger stay and exit) are added with their
// bodies.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class BreakItemCtr;
class BreakObject;
class AreaParamsInfo;
class CharCtr;
class SkillEventAnalysisInfo;

class AreaDetectionCtr : public zn::Component {
public:
    using ObjRef = zn::Ref<zn::SceneObject>;
    using ObjList = std::vector<ObjRef>;

    // The owner: sides, self and line of sight are tested against it.
    ObjRef m_Father;
    zn::Ref<CharCtr> m_FatherCharCtr;
    ObjList m_InAreaChar;          // enemies (enemy areas)
    ObjList m_InAreaFriendlyChar;  // the owner's side (friendly areas)
    ObjList m_InAreaBossPart;
    ObjList m_InAreaItem;  // breakable items waiting to be broken
    std::vector<zn::Ref<BreakObject>> m_InAreaBreakObject;
    ObjList m_InAreaDeadBody;
    // Items this area has broken or shaken already; each at most once per area.
    std::vector<zn::Ref<BreakItemCtr>> HaveTriggeredBreakItem;
    // Every object an event of this area has run on (may repeat).
    ObjList m_AllTriggeredObjs;
    // Seconds to the next tick; 0.02 after Init.
    float m_LastEffInterval = 0;
    int m_CurEffCount = 0;
    float m_LifeTime = 0;
    int m_EffCountLimit = 0;
    float m_EffInterval = 0;
    bool m_UnscaledTime = false;
    // The events of each tick, in order; the first one's SkillID is the area's skill. A skill obstacle may empty
    // it: an empty list blocks no line of sight and counts no tick, and the area ends by its life.
    std::vector<std::shared_ptr<SkillEventAnalysisInfo>> m_FullEventInfoList;
    int m_SceneBreakID = 0;
    bool m_IsDestroyParent = false;
    int m_TriggerCountLimit = 2147483647;
    bool m_NeedRayJudge = true;
    bool m_IsFriendlyEvent = false;
    bool m_IsKnockDownEvent = false;
    bool m_IsContainsSelfByFriendly = false;
    // The line-of-sight test skips barriers (layers 25 and 26).
    bool m_IsIgnoreMirror = false;
    // Local Euler angles restored on the first run.
    zn::Vec3 OldEuler{0, 0, 0};
    // Goes back to the pool when it ends; otherwise it is destroyed.
    bool CreateFromPool = false;
    // The owner's name at Init, for log lines.
    std::string initName;
    // Margins that a beam stores on the areas under it.
    float LeftLength = 0;
    float RightLength = 0;
    bool m_IsOneObjTriggerOnce = false;
    // On its first run the area leaves its parent.
    bool NeedRemoveParent = false;
    // Working lists reused every frame.
    ObjList temp;
    ObjList realCharList;
    ObjList realObjList;
    ObjList knockDownCharList;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // Binds the area to its owner and resets it; the creator then sets the settings and the events.
    void Init(const ObjRef& Father, bool needRemoveParent);
    // Life, ticks, limits and the kinds of target of an event's area settings (sight and mirroring are the
    // maker's to set).
    void TakeSettings(const AreaParamsInfo& settings);
    // Ends the area: it stops hitting and goes back to its pool, or is destroyed when no pool holds it.
    void DestoryArea();
    const ObjRef& GetFather() const { return m_Father; }
    // The centre of the object's collider bounds; its position when it has none.
    static zn::Vec3 GetColliderMiddle(const ObjRef& obj);
    // The centre of the target's collider bounds; the zero vector when it has none. Launcher is not used.
    static zn::Vec3 GetRealColliderMiddle(const ObjRef& Launcher, const ObjRef& target);
    // Orders the list nearest to the owner first (stable) and keeps at most num entries.
    void SortObjectListAndTake(ObjList& list, int num);
    // 1 when a is farther from the owner than b, -1 when nearer, 0 when equal (transform positions).
    int SortObjectComparer(const ObjRef& a, const ObjRef& b);
    // A contact that stays in one of the area's triggers or in a child collider's (see AreaChildCtr), and one
    // that leaves.
    void AreaTriggerStay(const zn::Contact& contact);
    void AreaTriggerExit(const zn::Contact& contact);

    // Engine callbacks: the first run, the life and ticks of each frame, and the area's own trigger contacts.
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerStay(const zn::Contact& contact) override;
    void OnTriggerExit(const zn::Contact& contact) override;
};

// A child collider of an area object: passes its contacts to the area of its immediate parent, whether or not it
// is itself enabled.
class AreaChildCtr : public zn::Component {
public:
    // The parent's area, looked up on first use and kept.
    zn::Ref<AreaDetectionCtr> _areaDetectionCtr;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    void OnTriggerStay(const zn::Contact& contact) override;
    void OnTriggerExit(const zn::Contact& contact) override;
};

// Settings that area templates may carry; nothing reads them.
class SkillAreaTrigger : public zn::Component {
public:
    std::string m_EventType;
    std::vector<std::string> m_EventParams;
    std::string m_AreaPrefab;
    float m_LifeTime = 1;
    int m_EffCountLimit = 0;
    float m_EffInterval = 0;
    int m_BreakItemID = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_EventType", &SkillAreaTrigger::m_EventType)("m_EventParams", &SkillAreaTrigger::m_EventParams);
        f("m_AreaPrefab", &SkillAreaTrigger::m_AreaPrefab)("m_LifeTime", &SkillAreaTrigger::m_LifeTime);
        f("m_EffCountLimit", &SkillAreaTrigger::m_EffCountLimit)("m_EffInterval", &SkillAreaTrigger::m_EffInterval);
        f("m_BreakItemID", &SkillAreaTrigger::m_BreakItemID);
    }
};
