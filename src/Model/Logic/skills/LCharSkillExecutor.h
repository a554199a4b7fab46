#pragma once
// The frame-event tables and their executor. The skill tables are turned once into event lists by role, clip,
// frame and emphasis; the animation-state hooks then run, frame by frame, the list of each standard frame (1/60 s)
// that a skill's animation has passed. Each event goes to the handler of its function kind: at once through the
// skill event interpreter, through attack areas, as a push, or on the character the actor holds.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

class CharActionCallBacks;
class SkillEventAnalysisInfo;
namespace zn {
class SceneObject;
}

namespace Model::Logic {

class LCharSkillExecutor {
public:
    using EventPtr = std::shared_ptr<SkillEventAnalysisInfo>;
    using EventList = std::vector<EventPtr>;
    using Handler = std::function<void(const zn::Ref<CharActionCallBacks>&, const EventPtr&)>;
    // emphasis id -> events in insertion order; 0 holds a skill's basic events, any other key a variant's whole
    // list.
    using EmphasisMap = std::unordered_map<int, EventList>;
    using FrameMap = std::unordered_map<int, EmphasisMap>;
    using ClipMap = std::unordered_map<std::string, FrameMap>;
    using RoleMap = std::unordered_map<std::string, ClipMap>;

    // Function-kind name -> handler, exactly five entries in this order: "AddForce", "SkillEvent",
    // "SkillEventBaseOnArea", "BossEventBaseOnPart", "GraspTheCast".
    static inline std::vector<std::pair<std::string, Handler>> EventTypeTabls;
    // role name -> clip name -> frame -> emphasis id -> events.
    static inline RoleMap CharActionFrameEmphasis;

    // Builds both tables from the cached skill, emphasis and model-event rows; runs once, at first use.
    static void LoadTables();
    // Appends the model event eventID of skill skillid to the list of (charName, actionName, its frame,
    // emphasisID).
    static void AddSkillEvent(const std::string& charName, const std::string& actionName, int skillid, int emphasisID,
                              int eventID);
    // Runs at once the skill events of that role, skill, frame and emphasis on the character of charAction (the
    // frame's "HPChange" event first), tagged with otherWeaponID; nothing when there are none. An error in one
    // event is logged and the next event runs.
    static void Executor(const zn::Ref<CharActionCallBacks>& charAction, const std::string& roleName,
                         const std::string& skillName, int emphasisID, int frame, int otherWeaponID);
    // The stored list of one frame with its hit put first, or none; neither sorted nor stamped. Barriers and
    // gravity fields run it themselves.
    static const EventList* GetEvent(const std::string& roleName, const std::string& skillName, int emphasisID,
                                     int frame);

    // The function-kind handlers.
    static void AddForce(const zn::Ref<CharActionCallBacks>& charAction, const EventPtr& paramsinfo);
    static void SkillEvent(const zn::Ref<CharActionCallBacks>& charAction, const EventPtr& paramsinfo);
    static void SkillEventBaseOnArea(const zn::Ref<CharActionCallBacks>& charAction, const EventPtr& paramsinfo);
    static void BossEventBaseOnPart(const zn::Ref<CharActionCallBacks>& charAction, const EventPtr& paramsinfo);
    static void SkillEventInGraspTheCast(const zn::Ref<CharActionCallBacks>& charAction, const EventPtr& paramsinfo);
    // Takes an area from the area pool, binds it to the actor and gives it the event's settings and the event,
    // placed under parentTransform.
    static void CreateArea(const zn::Ref<CharActionCallBacks>& charAction, const EventPtr& paramsinfo,
                           const zn::Ref<zn::SceneObject>& parentTransform);
};

}  // namespace Model::Logic
