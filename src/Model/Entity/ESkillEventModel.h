#pragma once
// Descriptions of skill events for the authoring side: never table rows, never read by the running game.
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace Model::Entity {

class ESkillEventModel {
public:
    std::string EventEffect;
    std::string EventFuctionName;
    std::string EventName;
    // Each ParamN holds the comma-separated descriptor pieces of one parameter.
    std::string Param1, Param2, Param3, Param4, Param5, Param6, Param7, Param8, Param9, Param10;

    // The pieces of Param<index>, index counted from 1.
    std::vector<std::string> GetParam(int index) const;
    // "string" (the slot of the kind's name) followed by the piece at `index` (from 0) of every ParamN that is
    // not empty, in order.
    std::vector<std::string> GetType(int index) const;

private:
    const std::string& Param(int number) const;
};

class ESkillEventParmat {
public:
    int ID = 0;
    std::string FuntionName;
    std::string Paramet1, Paramet2, Paramet3, Paramet4, Paramet5, Paramet6, Paramet7, Paramet8, Paramet9, Paramet10,
        Paramet11, Paramet12, Paramet13;
    std::string RangeParame1, RangeParame2, RangeParame3, RangeParame4, RangeParame5;
};

}  // namespace Model::Entity
