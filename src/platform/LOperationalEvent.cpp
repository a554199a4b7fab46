// Operation reports: the China edition sends registration, role creation, login and logout reports to its
// publisher service; the global edition sends every report as a custom event labelled with the user id. The other
// editions send nothing.
#include "platform/LOperationalEvent.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Model/Logic/data/LConfig.h"
#include "Model/Logic/gate/LGame.h"
#include "engine/core/Log.h"
#include "engine/core/Records.h"
#include "platform/LAntiAddictionSystem.h"
#include "platform/PlatformSdk.h"
#include "platform/ReportRecords.h"
#include "platform/TorvaneSdk.h"

using Model::Entity::PlatformType;

namespace {

// The category of every China-edition report, and its keys.
constexpr const char* kReportCategory = "EncodeLogMonitor";
constexpr const char* kRegistKey = "2";
constexpr const char* kCreateRoleKey = "3";
constexpr const char* kLoginKey = "4";
constexpr int kLoginMode = 1;
constexpr int kLogoutMode = 2;
constexpr int kFirstLogin = 1;
constexpr int kLaterLogin = 2;

bool IsChina() { return PlatformSdk::PlatformType == PlatformType::torvane; }
bool IsGlobal() { return PlatformSdk::PlatformType == PlatformType::brimlow; }

// A custom event of the global edition, labelled with the user of the last login.
void Custom(const std::string& name) {
    if (!IsGlobal()) return;
    PlatformSdk::Sdk().CustomEvent(name, {{"userid", PlatformSdk::UserID.value_or("")}});
}

// The account of the China-edition login: its channel followed by its user id. A report needs one; without a
// login there is nobody to report on.
const LoginBackData* Account(const char* report) {
    const LoginBackData* login = LAntiAddictionSystem::LoginState.get();
    if (!login && Model::Logic::LGame::ShowLogError) zn::Log::Error("no login to report {} for", report);
    return login;
}
std::string AccountName(const LoginBackData& login) { return login.channelNo + login.userId; }

template <class R>
void Report(const char* what, const char* key, const R& record) {
    const std::string json = zn::ToJsonText(record);
    // Every report is traced, whatever the game's own info lines are set to.
    zn::Log::Info("EventReport {}......{}", what, json);
    TorvaneSdk::Instance().EventReport(kReportCategory, key, json);
}

void ReportLogin(const LoginBackData& login, int mode, int newAccount, const char* what) {
    LoginEventValue value;
    value.accountName = AccountName(login);
    value.loginMode = mode;
    value.loginType = 1;
    value.newAccount = newAccount;
    value.clientVer = Model::Logic::LConfig::Version;
    Report(what, kLoginKey, value);
}

}  // namespace

void LOperationalEvent::Regist() {
    if (IsChina()) {
        const LoginBackData* login = Account("the registration");
        if (!login) return;
        RegistEventValue regist;
        regist.accountName = AccountName(*login);
        regist.accountId = login->userId;
        regist.clientVer = Model::Logic::LConfig::Version;
        Report("Regist", kRegistKey, regist);
        CreateRoleEventValue role;
        role.accountName = regist.accountName;
        role.roleName = "kessra";
        role.roleId = "1";
        role.clientVer = regist.clientVer;
        Report("createRole", kCreateRoleKey, role);
        return;
    }
    Custom("Regist");
}

void LOperationalEvent::LoginIn(bool isnew) {
    if (IsChina()) {
        if (const LoginBackData* login = Account("the login"))
            ReportLogin(*login, kLoginMode, isnew ? kFirstLogin : kLaterLogin, "LoginIn");
        return;
    }
    Custom("LoginIn");
}

void LOperationalEvent::LoginOut() {
    if (IsChina()) {
        // Quitting without a login is no logout, and a login is logged out once: the service may log it out at the
        // title, where it is kept, and quitting later is no second logout.
        static std::weak_ptr<LoginBackData> reported;
        const std::shared_ptr<LoginBackData>& login = LAntiAddictionSystem::LoginState;
        if (!login || reported.lock() == login) return;
        reported = login;
        ReportLogin(*login, kLogoutMode, kLaterLogin, "LoginOut");
        return;
    }
    Custom("LoginOut");
}

void LOperationalEvent::GoZintel() { Custom("GoZintel"); }
void LOperationalEvent::OpenResurrection() { Custom("OpenResurrection"); }
void LOperationalEvent::ClickPlayAdButton() { Custom("ClickPlayAdButton"); }
void LOperationalEvent::AdLoadComplated() { Custom("AdLoadComplated"); }
void LOperationalEvent::AdResurrectionSuccess() { Custom("AdResurrectionSuccess"); }
void LOperationalEvent::OpenPay(const std::string& goodsid) { Custom(goodsid); }
// The product being bought names the event; the kind and the order stay with the purchase.
void LOperationalEvent::Pay(int, const std::string&) { Custom(PlatformSdk::GoodsID); }
