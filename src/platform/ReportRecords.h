#pragma once
// The China edition's report records, sent to its publisher service as JSON objects whose keys are the field
// names. Fields that a report does not fill go out with the defaults below.
#include <string>

#include "engine/core/Fields.h"

// An account's registration.
class RegistEventValue {
public:
    std::string accountName;
    std::string accountId;
    std::string extend;
    std::string clientVer;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using T = RegistEventValue;
        f("accountName", &T::accountName)("accountId", &T::accountId)("extend", &T::extend);
        f("clientVer", &T::clientVer);
    }
};

// The creation of the account's one role, Kessra.
class CreateRoleEventValue {
public:
    std::string accountName;
    std::string roleName;
    std::string roleId;
    std::string serverName = "001";
    std::string serverId = "001";
    std::string extend;
    std::string clientVer;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using T = CreateRoleEventValue;
        f("accountName", &T::accountName)("roleName", &T::roleName)("roleId", &T::roleId);
        f("serverName", &T::serverName)("serverId", &T::serverId)("extend", &T::extend)("clientVer", &T::clientVer);
    }
};

// A login (loginMode 1) or a logout (loginMode 2).
class LoginEventValue {
public:
    std::string accountName;
    int loginMode = 0;
    int loginType = 0;
    int newAccount = 0;  // 1: the account's first login
    int creditAccount = 2;
    std::string timeUsed;
    int diamondAmount = 0;
    int goldAmount = 0;
    int physicalValue = 0;
    int vipLevel = 0;
    std::string lastLoginDate;
    std::string roleName = "kessra";
    std::string roleId = "1";
    int roleLevel = 1;
    std::string serverName = "001";
    std::string serverId = "001";
    std::string extend;
    std::string clientVer;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using T = LoginEventValue;
        f("accountName", &T::accountName)("loginMode", &T::loginMode)("loginType", &T::loginType);
        f("newAccount", &T::newAccount)("creditAccount", &T::creditAccount)("timeUsed", &T::timeUsed);
        f("diamondAmount", &T::diamondAmount)("goldAmount", &T::goldAmount)("physicalValue", &T::physicalValue);
        f("vipLevel", &T::vipLevel)("lastLoginDate", &T::lastLoginDate)("roleName", &T::roleName);
        f("roleId", &T::roleId)("roleLevel", &T::roleLevel)("serverName", &T::serverName)("serverId", &T::serverId);
        f("extend", &T::extend)("clientVer", &T::clientVer);
    }
};

// A general report of the role; declared for the publisher's report kinds, not sent by the game.
class TorvaneSdkEventValue {
public:
    std::string plugName;
    std::string roleName;
    std::string roleId;
    int roleLevel = 0;
    std::string serverName;
    std::string serverId;
    std::string extend;
    std::string KEY;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using T = TorvaneSdkEventValue;
        f("plugName", &T::plugName)("roleName", &T::roleName)("roleId", &T::roleId)("roleLevel", &T::roleLevel);
        f("serverName", &T::serverName)("serverId", &T::serverId)("extend", &T::extend)("KEY", &T::KEY);
    }
};
