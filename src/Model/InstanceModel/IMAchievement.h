/*
 * Holds the player's standing in each listed achievement, with both classes naming their fields to
 * a builder that works on them.
 */
#pragma once
// The achievement list, one per device.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace Model::InstanceModel {

class IMAchievement {
public:
    int ID = 0;  // achievement row
    std::string Value;
    bool IsFinished = false;
    bool IsNew = false;  // not yet seen by the player
    std::string StringValue;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using A = IMAchievement;
        f("ID", &A::ID)("Value", &A::Value)("IsFinished", &A::IsFinished)("IsNew", &A::IsNew);
        f("StringValue", &A::StringValue);
    }
};

class IMAchievementData {
public:
    std::vector<std::shared_ptr<IMAchievement>> AchievementList;

    // The builder type C decides what is done with the fields; a member not named here stays
    // unknown to it.
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("AchievementList", &IMAchievementData::AchievementList);
    }
};

}  // namespace Model::InstanceModel
