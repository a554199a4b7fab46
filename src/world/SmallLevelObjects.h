#pragma once
// Small level objects of a gate: seats and beds that NPCs use, the saved on-off state of conditional objects, the
// tutorial's scarecrow and the art roots whose animations the gate culls by distance.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Model::Entity {
class EGameCondition;
}

class ChairObj : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // ---- Resting NPCs ----
    // An NPC has chosen it.
    bool IsBeTaken = false;
};

class BedObj : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // ---- Resting NPCs ----
    // An NPC has chosen it.
    bool IsBeTaken = false;
};

// The saved and conditional state of an object that a gate-object row of kind ObjStatus names.
class ObjStatus : public zn::Component {
public:
    bool SaveStatus = false;
    // Far from the camera the object is switched off even when its conditions hold.
    bool IsFarDisable = true;
    bool SaveGlobalStatus = false;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("SaveStatus", &ObjStatus::SaveStatus)("IsFarDisable", &ObjStatus::IsFarDisable);
        f("SaveGlobalStatus", &ObjStatus::SaveGlobalStatus);
    }
    // The gate conditions of the row, looked up once and kept.
    const std::vector<std::shared_ptr<Model::Entity::EGameCondition>>& getConditionList(int id);

private:
    std::vector<std::shared_ptr<Model::Entity::EGameCondition>> conditionList_;
    bool conditionListBuilt_ = false;
};

class TeachMonsterObj : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
};

class BlockArtRoot : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
};

// A spring-bone plant; the gate switches the ones on layer 10 off far from the camera.
class SpringBone : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
};
