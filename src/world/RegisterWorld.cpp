#include "world/RegisterWorld.h"

#include "engine/scene/ComponentType.h"
#include "world/BreakItemCtr.h"
#include "world/DoorObj.h"
#include "world/GateController.h"
#include "world/GateMapBlockCtr.h"
#include "world/GateMapMarkCtr.h"
#include "world/LevelTriggers.h"
#include "world/MapBlockCtr.h"
#include "world/MoveBoxObj.h"
#include "world/MovePlatform.h"
#include "world/SavePointCtr.h"
#include "world/SharedBattleCtr.h"
#include "world/SmallLevelObjects.h"
#include "world/Spawners.h"
#include "world/StoryObj.h"
#include "world/SwitchObjCtr.h"
#include "world/TaskCtr.h"

void RegisterWorldComponents() {
    using zn::ComponentType;
    ComponentType::Register<GateController>("GateController");
    ComponentType::Register<PlayerBorn>("PlayerBorn");
    ComponentType::Register<GateAreaTrigger>("GateAreaTrigger");
    ComponentType::Register<PlayerSenceTransform>("PlayerSenceTransform");
    ComponentType::Register<GateLoadingCtr>("GateLoadingCtr");
    // Timed calls by name: the story start retries itself, the task listener repeats every second.
    ComponentType::Register<SharedBattleCtr>("SharedBattleCtr").Operation("BeginStory", &SharedBattleCtr::BeginStory);
    ComponentType::Register<TaskCtr>("TaskCtr").Operation("TaskListener", &TaskCtr::TaskListener);
    ComponentType::Register<DoorObj>("DoorObj");
    ComponentType::Register<SwitchObjCtr>("SwitchObjCtr");
    ComponentType::Register<BreakItemCtr>("BreakItemCtr");
    ComponentType::Register<BreakObject>("BreakObject");
    ComponentType::Register<MoveBoxObj>("MoveBoxObj");
    ComponentType::Register<MovePlatform>("MovePlatform");
    ComponentType::Register<NPCBorn>("NPCBorn");
    ComponentType::Register<NPCBornTrigger>("NPCBornTrigger");
    ComponentType::Register<MonsterLairObj>("MonsterLairObj");
    ComponentType::Register<TipsTrigger>("TipsTrigger");
    ComponentType::Register<DramaTrigger>("DramaTrigger");
    ComponentType::Register<DialogBoxTrigger>("DialogBoxTrigger");
    ComponentType::Register<StoryTrigger>("StoryTrigger");
    ComponentType::Register<GreetingTrigger>("GreetingTrigger");
    ComponentType::Register<ObstacleTrigger>("ObstacleTrigger");
    ComponentType::Register<NormalTriger>("NormalTriger");
    ComponentType::Register<ChairObj>("ChairObj");
    ComponentType::Register<BedObj>("BedObj");
    ComponentType::Register<ObjStatus>("ObjStatus");
    ComponentType::Register<TeachMonsterObj>("TeachMonsterObj");
    ComponentType::Register<BlockArtRoot>("BlockArtRoot");
    ComponentType::Register<SpringBone>("SpringBone");
    ComponentType::Register<SavePointCtr>("SavePointCtr");
    ComponentType::Register<RestPointTrigger>("RestPointTrigger");
    ComponentType::Register<StoryObj>("StoryObj");
    ComponentType::Register<GateMapBlockCtr>("GateMapBlockCtr");
    ComponentType::Register<GateMapMarkCtr>("GateMapMarkCtr");
    ComponentType::Register<MapBlockCtr>("MapBlockCtr");
}
