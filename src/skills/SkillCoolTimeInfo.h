#pragma once
// The cooldown left of one skill that runs without an animation, by skill name.
#include <string>

class SkillCoolTimeInfo {
public:
    std::string skillName;
    double currentCoolingTime = 0;  // seconds; may go below 0, nothing clamps it
};
