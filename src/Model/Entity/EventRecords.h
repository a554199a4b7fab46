#pragma once
// Event and condition rows. An owner never lists its events or conditions: each row names its owner by an owner
// kind (the Type text, read as a ModelType or GateModelType) and the owner's ID, and the owner finds its rows
// through the secondary index of that kind and ID. Several tables share the event columns; each is a record of its
// own so that each reads its own table.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Model/Entity/CompareType.h"
#include "Model/Entity/EBase.h"
#include "Model/Entity/GameEventType.h"
#include "Model/Entity/SystemParams.h"

namespace Model::Entity {

// The index key of an owner-kind text: a member name of E in its exact letter case, a whole number (named or
// not), or member names joined by commas (their values combined), blanks around allowed. Any other text gives -1,
// which no owner is found under.
template <zn::DeclaredEnum E>
int OwnerKindKey(std::string_view type) {
    const zn::EnumInfo& info = zn::InfoOf<E>();
    int64_t value = 0;
    if (type.find(',') == std::string_view::npos) {
        if (!info.Parse(type, value)) return -1;
    } else {
        for (size_t start = 0;;) {
            const size_t comma = type.find(',', start);
            std::string_view name = type.substr(start, comma == std::string_view::npos ? comma : comma - start);
            while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
            int64_t part = 0;
            const bool isNumber = !name.empty() && (name.front() == '-' || name.front() == '+' ||
                                                    (name.front() >= '0' && name.front() <= '9'));
            if (isNumber || !info.Parse(name, part)) return -1;
            value |= part;
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
    }
    if (value < INT32_MIN || value > INT32_MAX) return -1;
    return static_cast<int>(value);
}

// One step of a scripted reaction. Type is the owner kind (a ModelType here); the twenty parameters are read by
// the event kind in their own order.
class EGameEvent : public EBase {
public:
    MODEL_RECORD(EGameEvent)
    static constexpr int kParamets = 20;

    int IndexID = 0;
    std::string Type;
    int OwnerID = 0;
    GameEventType EventName{};
    std::string Paramet1, Paramet2, Paramet3, Paramet4, Paramet5, Paramet6, Paramet7, Paramet8, Paramet9, Paramet10;
    std::string Paramet11, Paramet12, Paramet13, Paramet14, Paramet15, Paramet16, Paramet17, Paramet18, Paramet19,
        Paramet20;

    // The twenty parameters, Paramet1 first, empty ones included: what a running event receives.
    std::vector<std::string> GetAllParamet() const;

    // The rows of one occasion in the order they run: ascending IndexID, equal values in their given order.
    template <class T>
    static std::vector<std::shared_ptr<T>> OrderByIndexID(std::vector<std::shared_ptr<T>> rows);

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("IndexID", &EGameEvent::IndexID)("Type", &EGameEvent::Type)("OwnerID", &EGameEvent::OwnerID);
        f("EventName", &EGameEvent::EventName);
        f("Paramet1", &EGameEvent::Paramet1)("Paramet2", &EGameEvent::Paramet2);
        f("Paramet3", &EGameEvent::Paramet3)("Paramet4", &EGameEvent::Paramet4);
        f("Paramet5", &EGameEvent::Paramet5)("Paramet6", &EGameEvent::Paramet6);
        f("Paramet7", &EGameEvent::Paramet7)("Paramet8", &EGameEvent::Paramet8);
        f("Paramet9", &EGameEvent::Paramet9)("Paramet10", &EGameEvent::Paramet10);
        f("Paramet11", &EGameEvent::Paramet11)("Paramet12", &EGameEvent::Paramet12);
        f("Paramet13", &EGameEvent::Paramet13)("Paramet14", &EGameEvent::Paramet14);
        f("Paramet15", &EGameEvent::Paramet15)("Paramet16", &EGameEvent::Paramet16);
        f("Paramet17", &EGameEvent::Paramet17)("Paramet18", &EGameEvent::Paramet18);
        f("Paramet19", &EGameEvent::Paramet19)("Paramet20", &EGameEvent::Paramet20);
    }
};

// Events of the gate's occasions; Type is a GateModelType.
class EGateGameEvent : public EGameEvent {
public:
    MODEL_RECORD(EGateGameEvent)
};

// Events run at a frame of a character group's cycle; the owner is the group.
class ECharGroupEvent : public EGameEvent {
public:
    MODEL_RECORD(ECharGroupEvent)
    int Frame = 0;

    // A new row with the same column values.
    std::shared_ptr<ECharGroupEvent> Copy() const;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EGameEvent::DescribeFields(f);
        f("Frame", &ECharGroupEvent::Frame);
    }
};

// Events run once when a body part's life reaches 0; the owner is the part's row.
class ECharPartEvent : public EGameEvent {
public:
    MODEL_RECORD(ECharPartEvent)

    // A new row with the same column values.
    std::shared_ptr<ECharPartEvent> Copy() const;
};

// Events run at a frame after an NPC enters an action; the owner is the action row. Frame 0 also runs when the
// action's time line is destroyed.
class EActionEvent : public EGameEvent {
public:
    MODEL_RECORD(EActionEvent)
    int Frame = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EGameEvent::DescribeFields(f);
        f("Frame", &EActionEvent::Frame);
    }
};

// One test that must hold. Type is the owner kind (a ModelType here); Parameters is the variable's extra argument.
class EGameCondition : public EBase {
public:
    MODEL_RECORD(EGameCondition)
    std::string Type;
    int OwnerID = 0;
    SystemParams SystemVariable{};
    Model::Entity::CompareType CompareType{};
    std::string TargetValue;
    std::string Parameters;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("Type", &EGameCondition::Type)("OwnerID", &EGameCondition::OwnerID);
        f("SystemVariable", &EGameCondition::SystemVariable)("CompareType", &EGameCondition::CompareType);
        f("TargetValue", &EGameCondition::TargetValue)("Parameters", &EGameCondition::Parameters);
    }
};

// Conditions of the gate's occasions; Type is a GateModelType. Tested like any condition row.
class EGateGameCondition : public EGameCondition {
public:
    MODEL_RECORD(EGateGameCondition)
};

template <class T>
std::vector<std::shared_ptr<T>> EGameEvent::OrderByIndexID(std::vector<std::shared_ptr<T>> rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->IndexID < b->IndexID; });
    return rows;
}

}  // namespace Model::Entity

// The events of an event group: the group of a trap trigger, or the success and failure groups that a purchase
// names. Selected by scanning the table for the group id. This record lives with the scripted events rather than
// with the other table records.
namespace Model::Logic {

class EOtherGameEvent : public Entity::EGameEvent {
public:
    MODEL_RECORD(EOtherGameEvent)
    std::string tag;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EGameEvent::DescribeFields(f);
        f("tag", &EOtherGameEvent::tag);
    }
};

}  // namespace Model::Logic
