#pragma once
// The spawners of a gate: spawn points that make a character from a weighted list while the player is near, the
// trigger volumes that arm them, and the monster lairs that release timed batches.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Model/Entity/CampType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

class CharCtr;

namespace Model::Entity {
class EGateGameEvent;
}
namespace Model::InstanceModel {
class IMObjectBase;
}

class NPCBorn : public zn::Component {
public:
    // Once its creatures are all gone the spawner is exhausted for good.
    bool sureDestory = false;
    // Candidates "role:level:weight".
    std::vector<std::string> m_MaybeEnemyList{"Spore:lv1:100"};
    // Delay between arming and creating.
    float BornTime = 0;
    // Arms itself when the player comes into range.
    bool AutoBorn = false;
    float WarnDistanceX = 0;
    float ChaseDistanceLimit = 0;
    // Work place, guard points and behaviour model go to single-candidate spawners' creatures only.
    zn::Vec3 WorkPosition{0};
    std::vector<zn::Vec3> WalkGuardPointList;
    std::optional<std::string> ActionModel;
    std::vector<std::shared_ptr<Model::Entity::EGateGameEvent>> DeathEvents;
    bool IsOnlyUseSelfDrop = false;
    std::optional<std::string> SelfDropName;
    bool ShowBossBloodVolume = true;
    float WarnDistanceY = 0;
    // Play the birth motion even for automatic spawns.
    bool PlayBornMotion = false;
    // None gives the creatures the side of their role.
    std::optional<Model::Entity::CampType> InitCampType;

    // State.
    std::vector<zn::Ref<CharCtr>> npc;                              // created and still tracked
    std::vector<zn::Ref<CharCtr>> willRemove;                       // scratch list of ClearNPC
    bool EnterOrExitRange = false;                                  // the player is in range
    bool canCreate = false;                                         // armed: the creation delay runs
    float time = 0;                                                 // since arming
    bool CreatedNPC = false;                                        // the current creation has been made
    bool EnterRangeCanCreate = true;                                // entering range may arm the spawner
    int count = 0;                                                  // sum of the candidates' weights
    std::vector<std::string> m_number;                              // the fields of the candidate last split
    std::shared_ptr<Model::InstanceModel::IMObjectBase> objStatus;  // saved under the name + "_npcborn"

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("sureDestory", &NPCBorn::sureDestory)("m_MaybeEnemyList", &NPCBorn::m_MaybeEnemyList);
        f("BornTime", &NPCBorn::BornTime)("AutoBorn", &NPCBorn::AutoBorn)("WarnDistanceX", &NPCBorn::WarnDistanceX);
        f("ChaseDistanceLimit", &NPCBorn::ChaseDistanceLimit)("WorkPosition", &NPCBorn::WorkPosition);
        f("WalkGuardPointList", &NPCBorn::WalkGuardPointList)("IsOnlyUseSelfDrop", &NPCBorn::IsOnlyUseSelfDrop);
        f("ShowBossBloodVolume", &NPCBorn::ShowBossBloodVolume)("WarnDistanceY", &NPCBorn::WarnDistanceY);
        f("PlayBornMotion", &NPCBorn::PlayBornMotion);
    }

    // Culls the creatures by distance and enters or leaves range; the gate controller calls it in batches.
    void CheckRange();
    void EnterRange();
    void ExitRange();
    // Each tracked creature is switched on only within its role's reach of the player.
    void DisableCreatedNPC();
    // Forgets creatures that are gone or have no role row.
    void ClearNPC();
    // Draws a candidate by weight and creates it (two at once on hard difficulties, now and then).
    void CreatNpcRandom();
    // The candidate at which the draw, less each weight in turn, first reaches 0; -1 past the last.
    int PickCandidate(int draw);
    // Splits a candidate at ":" into m_number.
    std::vector<std::string> Comma(const std::string& text);
    // Lets the spawner create again when none of its creatures is tracked.
    void ResetStatus();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

class NPCBornTrigger : public zn::Component {
public:
    // Firings after which the trigger switches itself off.
    int LimitEffCount = 1;
    float CoolingTime = 0;
    // Also fire while the player stays inside.
    bool InRangeTrigger = false;
    float CurrentCoolingTime = 0;
    int CurrentTriggerCount = 0;
    bool IsEnable = true;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("LimitEffCount", &NPCBornTrigger::LimitEffCount)("CoolingTime", &NPCBornTrigger::CoolingTime);
        f("InRangeTrigger", &NPCBornTrigger::InRangeTrigger);
    }
    // Arms the spawn points among the trigger's children that track no creature.
    void Born();
    void EnableTrigger(bool enable) { IsEnable = enable; }
    // Switches the trigger on again and starts its count anew.
    void ResetStatus();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnTriggerEnter(const zn::Contact& contact) override;
    void OnTriggerStay(const zn::Contact& contact) override;

private:
    void TryFire(const zn::Contact& contact);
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
    // The clock holds while more creatures than this live.
    int MaxCount = 50;
    int LastFrameExcuted = 0;
    float CurrentLifeTime = 0;
    bool m_IsTriggered = false;
    std::vector<zn::Ref<zn::SceneObject>> BornMonsters;
    // At least one batch has been released.
    bool IsEventExcuted = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("MaxCount", &MonsterLairObj::MaxCount);
    }

    // The creatures made here that still exist, are active and carry an NPC controller.
    int BornMonstersNum() const;
    // Releases the batches of that clock frame.
    void ExcuteEvent(int frameID);
    // Creates the batch entries one creature at a time, with short pauses.
    zn::Routine CreateMonster(std::vector<MonsterObj> monsters);

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(const zn::Contact& contact) override;

private:
    bool FieldIsClear() const;

    int batchesRunning_ = 0;      // creation routines still making their batch
    int lastBatchDoneFrame_ = 0;  // clock frame at which the last of them finished
};
