#pragma once
// Small value records that typed parameters and the action tables produce.
#include <string>
#include <vector>

#include "engine/core/Enum.h"

namespace Model::Entity {

#define MODEL_DAY_AND_NIGHT(X) X(FullDay, 0) X(Day, 1) X(Night, 2)
ZN_ENUM(DayAndNight, int, MODEL_DAY_AND_NIGHT)

class KeyValue {
public:
    KeyValue() = default;
    KeyValue(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}
    std::string Key;
    std::string Value;
    bool operator==(const KeyValue&) const = default;
};

// A pair of ints; skills use it for a frame threshold and a skill id.
class IntKeyValue {
public:
    IntKeyValue() = default;
    IntKeyValue(int key, int value) : Key(key), Value(value) {}
    int Key = 0;
    int Value = 0;
    bool operator==(const IntKeyValue&) const = default;
};

// One fight step: while the NPC's life share lies between MinHP and MaxHP it plays BeforeFightMotion and then
// uses the fight action model named FightActionModel.
class FightActionStep {
public:
    float MinHP = 0;
    float MaxHP = 0;
    std::string BeforeFightMotion;
    std::string FightActionModel;
    bool operator==(const FightActionStep&) const = default;
};

// One action configuration of a role: the time of day it applies to, the body parts alive while it applies
// (all others dead) and the action model the NPC then uses.
class ActionConfig {
public:
    Model::Entity::DayAndNight DayAndNight = Model::Entity::DayAndNight::FullDay;
    std::vector<std::string> LifeCharParts;
    std::string ModelName;
};

}  // namespace Model::Entity
