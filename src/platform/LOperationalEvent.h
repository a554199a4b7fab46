#pragma once
// Operation reports and usage statistics.
#include <string>

class LOperationalEvent {
public:
    static void LoginIn(bool isnew);
    static void LoginOut();
    static void Pay(int type, const std::string& orderid);
    static void Regist();
    static void OpenPay(const std::string& name);
    static void AdLoadComplated();
    // The heroine enters the magic Zintel.
    static void GoZintel();

    // ---- The resurrection page ----
    static void OpenResurrection();
    static void ClickPlayAdButton();
    static void AdResurrectionSuccess();
};
