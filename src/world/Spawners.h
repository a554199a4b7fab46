#pragma once
// The spawners of a gate: spawn points that make a character from a weighted list while the player is near, the
// trigger volumes that arm them, and the monster lairs that release timed batches.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Model/Entity/CampType.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Model::Entity {
class EGateGameEvent;
}

class NPCBorn : public zn::Component {
public:
    // Once its creatures are all gone the spawner is exhausted for good.
    bool sureDestory = false;
    // Candidates "role:level:weight".
    std::vector<std::string> m_MaybeEnemyList{"Spore:lv1:100"};
    float BornTime = 0;
    bool AutoBorn = false;
    float WarnDistanceX = 0;
    float ChaseDistanceLimit = 0;
    zn::Vec3 WorkPosition{0};
    std::vector<zn::Vec3> WalkGuardPointList;
    std::optional<std::string> ActionModel;
    std::vector<std::shared_ptr<Model::Entity::EGateGameEvent>> DeathEvents;
    bool IsOnlyUseSelfDrop = false;
    std::optional<std::string> SelfDropName;
    bool ShowBossBloodVolume = true;
    float WarnDistanceY = 0;
    bool PlayBornMotion = false;
    // None gives the creatures the side of their role.
    std::optional<Model::Entity::CampType> InitCampType;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("sureDestory", &NPCBorn::sureDestory)("BornTime", &NPCBorn::BornTime)("AutoBorn", &NPCBorn::AutoBorn);
    }

    // Culls the creatures by distance and enters or leaves range; the gate controller calls it in batches.
    void CheckRange();
    // Lets the spawner create again when none of its creatures is tracked.
    void ResetStatus();
};

class NPCBornTrigger : public zn::Component {
public:
    int LimitEffCount = 1;
    float CoolingTime = 0;
    bool InRangeTrigger = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("LimitEffCount", &NPCBornTrigger::LimitEffCount)("CoolingTime", &NPCBornTrigger::CoolingTime);
        f("InRangeTrigger", &NPCBornTrigger::InRangeTrigger);
    }
    void ResetStatus();
};

// One batch of a lair: at BornFrame of the lair's clock, Count of CharName at BornPosition (zero: near the
// player).
struct MonsterObj {
    int BornFrame = 0;
    zn::Vec3 BornPosition{0};
    std::string CharName;
    int Count = 0;
    std::optional<std::string> ActionModel;
    int WarningDistanceX = 0;
    int WarningDistanceY = 0;
};

class MonsterLairObj : public zn::Component {
public:
    std::vector<MonsterObj> MonsterObjs;
    int MaxCount = 50;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("MaxCount", &MonsterLairObj::MaxCount);
    }
};
