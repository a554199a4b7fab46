#pragma once
// Operation reports and usage statistics.
#include <string>

class LOperationalEvent {
public:
    static void LoginOut();
    static void OpenPay(const std::string& name);
    static void AdLoadComplated();
};
