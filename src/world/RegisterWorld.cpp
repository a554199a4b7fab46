/*
 * Registers the world's component classes with the engine, each under a string equal to its class
 * name. Some registrations are chained with an operation, which ties a method of that class to a
 * name so that it can be called by that name. RegisterWorldComponents does nothing else and keeps
 * no state of its own.
 */
#include "world/RegisterWorld.h"

#include "engine/scene/ComponentType.h"
#include "world/BreakItemCtr.h"
#include "world/DoorObj.h"
#include "world/GateController.h"
#include "world/GateMapBlockCtr.h"
#include "world/LevelTriggers.h"
#include "world/MapBlockCtr.h"
#include "world/MoveBoxObj.h"
#include "world/MovePlatform.h"
#include "world/PropsTrigger.h"
#include "world/SavePointCtr.h"
#include "world/SceneTriggers.h"
#include "world/SharedBattleCtr.h"
#include "world/SmallLevelObjects.h"
#include "world/Spawners.h"
#include "world/StoryObj.h"
#include "world/SwitchObjCtr.h"
#include "world/TaskCtr.h"
#include "world/TransmissionPointObj.h"

// A new world component needs its header included above and its own line here. The template
// argument picks the class and the string names it, so both must be changed together when a class
// is renamed.
void RegisterWorldComponents() {
    using zn::ComponentType;
    ComponentType::Register<GateController>("GateController");
    ComponentType::Register<PlayerBorn>("PlayerBorn");
    ComponentType::Register<GateAreaTrigger>("GateAreaTrigger");
    ComponentType::Register<PlayerSenceTransform>("PlayerSenceTransform");
    ComponentType::Register<GateLoadingCtr>("GateLoadingCtr");
    // Timed calls by name: the story start retries itself, the task listener repeats every second.
    ComponentType::Register<SharedBattleCtr>("SharedBattleCtr").Operation("BeginStory", &SharedBattleCtr::BeginStory);
    // The operation is chained to the result of Register, so it belongs to this type alone. Its
    // string repeats the method's name, here as in the other chained lines.
    ComponentType::Register<TaskCtr>("TaskCtr").Operation("TaskListener", &TaskCtr::TaskListener);
    ComponentType::Register<DoorObj>("DoorObj");
    ComponentType::Register<SwitchObjCtr>("SwitchObjCtr");
    ComponentType::Register<BreakItemCtr>("BreakItemCtr");
    ComponentType::Register<BreakObject>("BreakObject");
    ComponentType::Register<FractureMesh>("FractureMesh");
    ComponentType::Register<WaterObj>("WaterObj");
    // PropsTrigger and MoveBoxObj list their settings in DescribeFields but leave out running
    // state such as bornTime or IsFloating.
    ComponentType::Register<PropsTrigger>("PropsTrigger");
    ComponentType::Register<MoveBoxObj>("MoveBoxObj");
    // Has neither fields nor behaviour, so its type on an object is all that it contributes.
    ComponentType::Register<MovePlatform>("MovePlatform");
    ComponentType::Register<NPCBorn>("NPCBorn");
    ComponentType::Register<NPCBornTrigger>("NPCBornTrigger");
    ComponentType::Register<MonsterLairObj>("MonsterLairObj");
    ComponentType::Register<TipsTrigger>("TipsTrigger").Operation("CloseTips", &TipsTrigger::CloseTips);
    ComponentType::Register<DramaTrigger>("DramaTrigger");
    ComponentType::Register<DialogBoxTrigger>("DialogBoxTrigger");
    ComponentType::Register<StoryTrigger>("StoryTrigger").Operation("ClearTriggered", &StoryTrigger::ClearTriggered);
    // Timeout is bound by name like the other operations, so renaming the method means changing
    // the string and whoever calls it by that string.
    ComponentType::Register<PlotTrigger>("PlotTrigger").Operation("Timeout", &PlotTrigger::Timeout);
    ComponentType::Register<GreetingTrigger>("GreetingTrigger");
    ComponentType::Register<ObstacleTrigger>("ObstacleTrigger").Operation("Trigger", &ObstacleTrigger::Trigger);
    ComponentType::Register<ObstacleEffectCtr>("ObstacleEffectCtr");
    ComponentType::Register<ObstacleNpcSeach>("ObstacleNpcSeach");
    ComponentType::Register<TrapTrigger>("TrapTrigger");
    ComponentType::Register<CameraTrigger>("CameraTrigger");
    ComponentType::Register<MusicTrigger>("MusicTrigger");
    ComponentType::Register<WeatherTrigger>("WeatherTrigger")
        .Operation("ChangeWeather", &WeatherTrigger::ChangeWeather);
    ComponentType::Register<TransformTrigger>("TransformTrigger");
    ComponentType::Register<BridgeTrigger>("BridgeTrigger");
    ComponentType::Register<TransportTrigger>("TransportTrigger");
    // The spelling of the string follows the class letter for letter, as it does for
    // ObstacleNpcSeach and EventsChoise.
    ComponentType::Register<NormalTriger>("NormalTriger");
    ComponentType::Register<ChairObj>("ChairObj");
    ComponentType::Register<BedObj>("BedObj");
    // PropsTrigger looks for this component on its own object and calls Die on it when the item is
    // taken.
    ComponentType::Register<ObjStatus>("ObjStatus");
    ComponentType::Register<TeachMonsterObj>("TeachMonsterObj");
    ComponentType::Register<BlockArtRoot>("BlockArtRoot");
    ComponentType::Register<SpringBone>("SpringBone");
    ComponentType::Register<SavePointCtr>("SavePointCtr");
    ComponentType::Register<StoryObj>("StoryObj");
    ComponentType::Register<EventsObj>("EventsObj");
    ComponentType::Register<EventsChoise>("EventsChoise");
    ComponentType::Register<PromptObjCtr>("PromptObjCtr");
    ComponentType::Register<AnimatorObj>("AnimatorObj");
    ComponentType::Register<TreasureChestObj>("TreasureChestObj");
    ComponentType::Register<MovieObj>("MovieObj");
    ComponentType::Register<NpcSayCtr>("NpcSayCtr");
    ComponentType::Register<TransmissionPointObj>("TransmissionPointObj");
    ComponentType::Register<GateMapBlockCtr>("GateMapBlockCtr");
    ComponentType::Register<MapBlockCtr>("MapBlockCtr");
}
