#pragma once
// A save point, next to a door on the same object: it becomes active when its door first stands at step 1, and
// shows a prompt effect while one of its drama items has all its conditions met.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class DoorObj;
namespace Model::Entity {
class EDramaItem;
}

class SavePointCtr : public zn::Component {
public:
    // Ids of drama items, separated by "|".
    std::string CheckItemIDs;
    zn::Ref<DoorObj> doorInfo;
    bool isSetInfo = false;
    bool isActivePoint = false;
    // The save point's step: the saved one, or its door's default.
    int CurrentStatus = 0;
    // The rows of CheckItemIDs, built once; a missing row leaves an empty entry.
    std::optional<std::vector<std::shared_ptr<Model::Entity::EDramaItem>>> dramaItemList;
    bool isCheckedTaskEff = false;
    zn::Ref<zn::SceneObject> effectObj;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("CheckItemIDs", &SavePointCtr::CheckItemIDs);
    }

    // Activates the point and asks for the first-meeting hint.
    void ActivePoint();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ReadState();
    void TestPrompt();
    void ShowPrompt();

    // The prompt's template could not be had: it is not asked for again each frame.
    bool promptMissing_ = false;
};

// The volume of a rest point: the player standing in it is resting, and the gate stops her play time.
class RestPointTrigger : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    void OnFirstFrame() override;
    void OnTriggerEnter(const zn::Contact& contact) override;
    void OnTriggerExit(const zn::Contact& contact) override;
};

// One entry of the rest-point travel list.
class RestPoint {
public:
    std::string ID;       // the gate name and the rest point's object name joined by "*"
    std::string Name;     // not filled by the travel page
    std::string MapName;  // the gate's name
    int Index = 0;        // the number after "rest_" in the rest point's saved Value

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("ID", &RestPoint::ID)("Name", &RestPoint::Name)("MapName", &RestPoint::MapName)("Index", &RestPoint::Index);
    }
};
