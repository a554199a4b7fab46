#pragma once
// The bridge to the China edition's publisher service.
#include <functional>
#include <string>

#include "engine/core/Fields.h"

// The China edition's login answer.
class LoginBackData {
public:
    std::string status;  // "1": logged in
    std::string userId;
    std::string userName;
    std::string bind;
    std::string game;
    std::string channelNo;
    std::string registTime;
    std::string isGuest;
    std::string adult;
    std::string age;   // decimal text
    std::string memo;  // the service's message for the player

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using T = LoginBackData;
        f("status", &T::status)("userId", &T::userId)("userName", &T::userName)("bind", &T::bind);
        f("game", &T::game)("channelNo", &T::channelNo)("registTime", &T::registTime)("isGuest", &T::isGuest);
        f("adult", &T::adult)("age", &T::age)("memo", &T::memo);
    }
};

class TorvaneSdk {
public:
    using Answer = std::function<void(const std::string&)>;
    static TorvaneSdk& Instance();

    // The pending answers of a login and a logout; a request stores its callback here and the answer is passed
    // to it.
    Answer loginEvent;
    Answer logoutEvent;

    void Init();
    void Login(Answer loginEvent);
    void Logout(Answer logoutEvent);
    void Quit(Answer quitEvent);
    void HideSplash();
    void AccountCenter();
    void Helper();
    void Start(const std::string& plugName, const std::string& param, const std::string& callback);
};
