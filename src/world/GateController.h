#pragma once
// The controller of a gate, on the object named after the gate. When the scene wakes it reads the gate's rows,
// loads the chosen archive and builds the gate in stages a few hundredths of a second apart, so that the loading
// cover stays responsive; then, every 20 frames, it switches objects near the camera on and far ones off. It also
// answers where the player is on the map and runs the start and end of boss battles.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Model/Entity/LicenseType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "world/StaticObject.h"

class BedObj;
class ChairObj;
class MapBlockCtr;
class NPCBorn;
class PlayerBorn;

namespace Model::Entity {
class EGate;
class EGateObject;
}  // namespace Model::Entity

class GateController : public zn::Component {
public:
    using Rows = std::vector<std::shared_ptr<Model::Entity::EGateObject>>;

    // The row of the gate: the first whose Name is the controller object's name.
    std::shared_ptr<Model::Entity::EGate> MyGate;
    Rows GateObjList;
    // The rows of kind ObjStatus, and the rows whose object no ObjStatus row names.
    Rows StateGateObjList;
    Rows NoStateGateObjList;
    // Ids of the rows mounted in this load.
    std::vector<int> m_HaveMountObjList;
    // Every object under the controller by name, the first of a name kept, in hierarchy order.
    std::vector<std::pair<std::string, zn::Ref<zn::SceneObject>>> allObjList;
    std::vector<zn::Ref<zn::SceneObject>> GateBreakObj;
    std::vector<zn::Ref<BedObj>> GateBeds;
    std::vector<zn::Ref<ChairObj>> GateChairs;
    std::vector<zn::Ref<NPCBorn>> NPCBornList;
    zn::Ref<::PlayerBorn> PlayerBorn;
    // Spring-bone plants on layer 10, the animated art of the block roots, and the pick-ups no row names.
    std::vector<zn::Ref<zn::SceneObject>> dynamicPlant;
    std::vector<StaticObject> animatorPlant;
    std::vector<StaticObject> allPropsTrigger;
    bool IsSelfLoadComplated = false;
    // Set once every stage of the gate's loading has finished; the periodic work waits for it.
    bool IsAllLoadComplated = false;
    // The gate's map area once computed; a width of 0 means not yet.
    zn::Rect MapArea;
    // The scene's map blocks, found on first use.
    std::vector<zn::Ref<MapBlockCtr>> blocks;
    bool blocksFound = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    // The parent of the controller's object, and its child "Art".
    zn::SceneObject* GateRoot() const;
    zn::SceneObject* Art() const;
    // The object registered under the name, or none.
    zn::Ref<zn::SceneObject> FindObj(const std::string& name) const;
    // Points the name at another object (an NPC replaces its placeholder), or adds it.
    void SetObj(const std::string& name, const zn::Ref<zn::SceneObject>& obj);

    // The stages of building the gate. A failing stage is logged with the gate's name and the loading goes on,
    // so the cover always lifts.
    zn::Routine LoadGate();
    void BuildObjectRegistry();
    void CreateGateMap();
    void CollectPlants();
    void LoadGateComplated();
    // Runs once the cover has lifted: ends the entry and opens the gate.
    void OnTransitionHidden();

    // Re-evaluates the gate's conditional, breakable, spawning, growing and pick-up objects.
    void UpdateActiveObjects();
    zn::Routine SpawnerPass();
    void CullByDistance();

    zn::Rect GetMapArea();
    // The map block that holds the player strictly inside, or none; the X form tests x alone.
    MapBlockCtr* GetPlayerInArea();
    MapBlockCtr* GetPlayerInAreaX();

    void BossBattleStart();
    void BossBattleTimeEnd();
    void BossBattleEnd(Model::Entity::LicenseType licenseType, int storyid);
};

// The player's born point. The player is made from the template named by m_PlayerPrefab.
class PlayerBorn : public zn::Component {
public:
    std::string m_PlayerPrefab = "Default";
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_PlayerPrefab", &PlayerBorn::m_PlayerPrefab);
    }
};

// The trigger volume under a gate's controller object: walking into it makes that gate the current one.
class GateAreaTrigger : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    void OnTriggerEnter(const zn::Contact& contact) override;
};

// Scene data of a gate exit; it only looks up "SceneCtr" when it starts.
class PlayerSenceTransform : public zn::Component {
public:
    std::string MapName;
    std::string StageName;
    zn::Vec3 TargetPosition{0};
    zn::Ref<zn::SceneObject> SceneCtr;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("MapName", &PlayerSenceTransform::MapName);
        f("StageName", &PlayerSenceTransform::StageName);
        f("TargetPosition", &PlayerSenceTransform::TargetPosition);
    }
    void OnFirstFrame() override;
};

// Marks the loading object of a gate scene; it has no behaviour.
class GateLoadingCtr : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
};
