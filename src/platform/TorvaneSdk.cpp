#include "platform/TorvaneSdk.h"

#include "utility/NotBuilt.h"

TorvaneSdk& TorvaneSdk::Instance() {
    static TorvaneSdk bridge;
    return bridge;
}
void TorvaneSdk::Init() { NotBuilt("TorvaneSdk::Init"); }
void TorvaneSdk::Login(Answer answer) {
    loginEvent = std::move(answer);
    NotBuilt("TorvaneSdk::Login");
}
void TorvaneSdk::Logout(Answer answer) {
    logoutEvent = std::move(answer);
    NotBuilt("TorvaneSdk::Logout");
}
void TorvaneSdk::Quit(Answer) { NotBuilt("TorvaneSdk::Quit"); }
void TorvaneSdk::HideSplash() { NotBuilt("TorvaneSdk::HideSplash"); }
void TorvaneSdk::AccountCenter() { NotBuilt("TorvaneSdk::AccountCenter"); }
void TorvaneSdk::Helper() { NotBuilt("TorvaneSdk::Helper"); }
void TorvaneSdk::Start(const std::string&, const std::string&, const std::string&) { NotBuilt("TorvaneSdk::Start"); }
