#pragma once
// Usage statistics: each one is a web GET to the statistics address of the build settings, fired and forgotten on
// the network thread; nobody waits for it and nothing is retried. An empty address sends nothing anywhere. Every
// value in the query is percent-encoded, so a gate name with blanks or an "&" stays one value.
#include <string>

class StatManager {
public:
    // The device's statistics id, kept in the preference "ZKRVUserID"; made and stored on first use.
    static const std::string& guid();

    static void SetIntStat(const std::string& type, int intValue, const std::string& otherInfo);
    static void SetFloatStat(const std::string& type, float floatValue, const std::string& otherInfo);
    static void SetStringStat(const std::string& type, const std::string& stringValue, const std::string& otherInfo);

    // The address a statistic goes to: the base address, then the path with its four values filled in and
    // percent-encoded. Empty when the base is empty.
    static std::string RequestAddress(const std::string& base, const std::string& path, const std::string& type,
                                      const std::string& value, const std::string& otherInfo);

    static constexpr const char* kIdPreference = "ZKRVUserID";
    // How long a statistic may take before the network thread drops it.
    static inline float TimeoutSeconds = 10;
    static inline float ConnectTimeoutSeconds = 5;
};
