#pragma once
// Usage statistics, sent fire and forget.
#include <string>

class StatManager {
public:
    static void SetStringStat(const std::string& type, const std::string& value, const std::string& otherInfo);
    static void SetIntStat(const std::string& type, int intValue, const std::string& otherInfo);
};
