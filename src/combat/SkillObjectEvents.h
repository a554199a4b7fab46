#pragma once
// What barriers, gravity fields and their damage areas share: running one of the owner's events at the object
// (on the spot, or as an attack area cloned from its template), ending what they spawned, and asking which way a
// character faces.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

class GameObjectBase;
class SkillEventAnalysisInfo;
namespace Model::Entity {
class EGameObject;
}

namespace SkillObjectEvents {

using ObjRef = zn::Ref<zn::SceneObject>;
using EventPtr = std::shared_ptr<SkillEventAnalysisInfo>;
using EventList = std::vector<EventPtr>;

// Runs one event of `owner` at `at`. A plain event runs at once with `at` as the acting object, the owner's
// character controller as behaviour and the owner as skill caster. An area event clones its area template (not
// from the pool) to `at`'s position, or under `at` at the template's place with `isfollow`; the area gets the
// owner, the event's settings without line-of-sight judging, and `paramsInfos` (when given) or the one event.
// Answers the area's object (none for a plain event or a missing template).
ObjRef Run(const EventPtr& paramsinfo, bool isRange, const EventList& paramsInfos, const ObjRef& at,
           const ObjRef& owner, bool isfollow);

// Ends every object of the list that still exists: an attack area through its end, an effect that is not
// already ending by running its life out. The list is left as it is.
void EndAll(const std::vector<ObjRef>& list);

// The owner's events of an action name (emphasis 0, first frame); none for an absent owner or an empty name.
const EventList* ActionEvents(const ObjRef& owner, const std::string& actionName);

// The character faces +x (its state record); any other object by its own facing (yaw about 0).
bool FacesRight(const ObjRef& obj);

// The missile's row: the one it holds, else the one its id names.
std::shared_ptr<Model::Entity::EGameObject> MissileRow(GameObjectBase& missile);

// Logs a line of the skill-made objects (only while the game shows its information lines).
void LogInfo(const std::string& text);

}  // namespace SkillObjectEvents
