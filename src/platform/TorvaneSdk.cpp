#include "platform/TorvaneSdk.h"

#include <exception>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "platform/BuildSettings.h"
#include "platform/LAntiAddictionSystem.h"
#include "platform/LOperationalEvent.h"
#include "platform/PlatformSdk.h"
#include "platform/PublisherSdk.h"
#include "ui/AppUI.h"
#include "ui/Front/FrontPageKit.h"
#include "ui/Front/Page_Main.h"
#include "ui/PagesWindow.h"

// ---- Answer slots ----

int TorvaneAnswerSlot::Add(Handler handler) {
    if (!handler) return 0;
    const int id = nextId_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
}

void TorvaneAnswerSlot::Remove(int id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

void TorvaneAnswerSlot::operator()(const std::string& text) const {
    const auto handlers = handlers_;
    for (const auto& [id, handler] : handlers) handler(text);
}

// ---- The one bridge ----

std::unique_ptr<TorvaneSdk> TorvaneSdk::_instance;

namespace {
std::mutex& InstanceLock() {
    static std::mutex lock;
    return lock;
}
}  // namespace

TorvaneSdk& TorvaneSdk::Instance() {
    std::lock_guard lock(InstanceLock());
    if (!_instance) {
        TorvaneSdkCallBack::Init();
        const std::string& kind = BuildSettings::Current().chinaBridge;
        if (kind == kOfflineBridge) {
            _instance = std::make_unique<TorvaneSdkDefault>();
        } else if (kind == kSilentBridge) {
            _instance = std::make_unique<TorvaneSdkIos>();
        } else {
            if (kind != kHostBridge) zn::Log::Warn("no China-edition bridge is called {:?}; the host's is used", kind);
            _instance = std::make_unique<TorvaneSdkAndroid>();
        }
    }
    return *_instance;
}

void TorvaneSdk::SetInstance(std::unique_ptr<TorvaneSdk> bridge) {
    std::lock_guard lock(InstanceLock());
    _instance = std::move(bridge);
}

// ---- The host variant ----

TorvaneSdkAndroid::TorvaneSdkAndroid()
    : jc([]() -> std::shared_ptr<PublisherSdk> {
          auto service = PlatformSdk::SharedSdk();
          return service && service->HostPresent() ? service : nullptr;
      }) {}

void TorvaneSdkAndroid::Init() { androidJavaObject = jc ? jc() : nullptr; }

void TorvaneSdkAndroid::Call(const std::string& methodName, const std::vector<std::string>& param) {
    try {
        if (!androidJavaObject) zn::Fail("no host app is held for the call {}", methodName);
        androidJavaObject->PostToHost(methodName, param);
    } catch (const std::exception& e) {
        zn::Log::Error("{}", e.what());
    }
}

std::optional<std::string> TorvaneSdkAndroid::CallData(const std::string& methodName,
                                                       const std::vector<std::string>& param) {
    try {
        if (!androidJavaObject) zn::Fail("no host app is held for the call {}", methodName);
        return androidJavaObject->CallHost(methodName, param);
    } catch (const std::exception& e) {
        zn::Log::Error("{}", e.what());
        return std::nullopt;
    }
}

void TorvaneSdkAndroid::Login(Callback loginEvent) {
    LoginEvent(std::move(loginEvent));
    Call("Login", {});
}
void TorvaneSdkAndroid::QQLogin(Callback loginEvent) {
    LoginEvent(std::move(loginEvent));
    Call("QQLogin", {});
}
void TorvaneSdkAndroid::WxLogin(Callback loginEvent) {
    LoginEvent(std::move(loginEvent));
    Call("WxLogin", {});
}
void TorvaneSdkAndroid::Pay(const std::string& data, Callback payEvent) {
    PayEvent(std::move(payEvent));
    Call("Pay", {data});
}
void TorvaneSdkAndroid::Logout(Callback logoutEvent) {
    LogoutEvent(std::move(logoutEvent));
    Call("Logout", {});
}
void TorvaneSdkAndroid::Quit(Callback quitEvent) {
    QuitEvent(std::move(quitEvent));
    Call("Quit", {});
}
void TorvaneSdkAndroid::AccountCenter() { Call("AccountCenter", {}); }
void TorvaneSdkAndroid::SwitchAccount() { Call("SwitchAccount", {}); }
void TorvaneSdkAndroid::Helper() { Call("Helper", {"", "", ""}); }
void TorvaneSdkAndroid::ShowHelpPage() { Call("ShowHelpPage", {}); }
void TorvaneSdkAndroid::CreateRoleReport(const std::string& data) { Call("CreateRoleReport", {data}); }
void TorvaneSdkAndroid::LevelUpReport(const std::string& data) { Call("LevelUpReport", {data}); }
void TorvaneSdkAndroid::LoginReport(const std::string& data) { Call("LoginReport", {data}); }
void TorvaneSdkAndroid::EventReport(const std::string& plugName, const std::string& eventKey,
                                    const std::string& eventValue) {
    Call("EventReport", {plugName, eventKey, eventValue});
}
void TorvaneSdkAndroid::ShowWebView(const std::string& param) { Call("ShowWebView", {param}); }
void TorvaneSdkAndroid::Start(const std::string& plugName, const std::string& param, const std::string& callback) {
    Call("Start", {plugName, param, callback});
}
void TorvaneSdkAndroid::ShowPermissionTip(const std::string& param, const std::string& callback) {
    Call("ShowPermissionTip", {param, callback});
}
void TorvaneSdkAndroid::GetChannelExtInfo(const std::string& plugName, const std::string& param,
                                          const std::string& callback) {
    Call("GetChannelExtInfo", {plugName, param, callback});
}
void TorvaneSdkAndroid::QuitGame() { Call("QuitGame", {}); }

std::string TorvaneSdkAndroid::GetDeviceInfo(const std::string& encode) {
    return CallData("GetDeviceInfo", {encode}).value_or("");
}
std::string TorvaneSdkAndroid::GetDeviceInfo() { return CallData("GetDeviceInfo", {}).value_or(""); }
std::string TorvaneSdkAndroid::GetProperties(PropEnum prop) {
    return CallData("GetProperties", {zn::EnumName(prop)}).value_or("");
}

// The splash is taken down on the host's current app, looked up again, and at once.
void TorvaneSdkAndroid::HideSplash() {
    try {
        std::shared_ptr<PublisherSdk> host = jc ? jc() : nullptr;
        if (!host) zn::Fail("no host app takes the call hideSplash");
        host->CallHost("hideSplash", {});
    } catch (const std::exception& e) {
        zn::Log::Error("{}", e.what());
    }
}

// ---- The offline stub ----

void TorvaneSdkDefault::Login(Callback loginEvent) {
    if (!loginEvent) return;
    zn::Json a = zn::Json::MakeObject();
    a["memo"] = "登录成功";
    a["status"] = "1";
    a["age"] = "19";
    a["game"] = "varnik";
    a["adult"] = "1";
    a["type"] = "";
    a["channelNo"] = "110001";
    a["timestamp"] = "";
    a["statusCode"] = "0";
    a["isGuest"] = "";
    a["token"] = BuildSettings::Current().offlineLoginToken;
    a["nickName"] = "";
    a["userId"] = "k8s3nout6";
    a["userName"] = "mremt0";
    a["bind"] = "1";
    a["registTime"] = "1461029962";
    loginEvent(a.Dump());
}

void TorvaneSdkDefault::Logout(Callback logoutEvent) {
    if (logoutEvent) logoutEvent(R"({"status":"1"})");
}

void TorvaneSdkDefault::Quit(Callback quitEvent) {
    if (quitEvent) quitEvent(R"({"status":"1"})");
}

void TorvaneSdkDefault::Pay(const std::string&, Callback payEvent) {
    if (!payEvent) return;
    zn::Json a = zn::Json::MakeObject();
    a["status"] = "1";
    a["resultMsg"] = "充值成功";
    a["money"] = "1";
    a["torvaneNo"] = kOrderNumber;
    for (const char* key :
         {"payNo", "channelType", "ratio", "resultCode", "provideState", "payChannelName", "extendInfo", "payChannel"})
        a[key] = "";
    payEvent(a.Dump());
}

// ---- The receiver ----

std::mutex& TorvaneSdkCallBack::_lock() {
    static std::mutex lock;
    return lock;
}

void TorvaneSdkCallBack::Init() {
    std::lock_guard lock(_lock());
    RegisterTorvaneComponents();
    zn::SceneObject* obj = zn::Scene::Find(kObjectName);
    if (!obj) obj = &zn::SceneObject::Create(kObjectName);
    if (!obj->GetComponent<TorvaneSdkCallBack>()) obj->AddComponent<TorvaneSdkCallBack>();
    obj->KeepOnLoad();
}

namespace {

// Hands the answer to its slot, or logs that nobody waits for it.
void Pass(const TorvaneAnswerSlot& slot, const char* missing, const std::string& text) {
    if (slot) {
        slot(text);
    } else {
        zn::Log::Warn("{}", missing);
    }
}

}  // namespace

void TorvaneSdkCallBack::LoginCallBack(const std::string& text) {
    Pass(TorvaneSdk::Instance().loginEvent, "LoginEvent object is null", text);
}
void TorvaneSdkCallBack::PayCallBack(const std::string& text) {
    Pass(TorvaneSdk::Instance().payEvent, "PayEvent object is null", text);
}

void TorvaneSdkCallBack::LogoutCallBack(const std::string& text) {
    TorvaneSdk& bridge = TorvaneSdk::Instance();
    if (bridge.logoutEvent) {
        bridge.logoutEvent(text);
        return;
    }
    zn::Log::Warn("LogoutEvent object is null");
    // The report goes out only while the login is known, so it comes before the login is forgotten.
    LOperationalEvent::LoginOut();
    AppUI* ui = AppUI::Instance.Get();
    PagesWindow* pages = ui ? ui->GetWindow<PagesWindow>() : nullptr;
    if (pages && pages->Owner().ChildCount() > 1) {
        Page_Main::ClearState();
        LAntiAddictionSystem::LoginState = nullptr;
        FrontPageKit::ShowPage("Page_Main", true);
    }
}

void TorvaneSdkCallBack::QuitCallBack(const std::string& text) {
    Pass(TorvaneSdk::Instance().quitEvent, "QuitEvent object is null", text);
}
void TorvaneSdkCallBack::BindIdCallBack(const std::string& text) {
    Pass(TorvaneSdk::Instance().bindIdcardEvent, "BindIdcardEvent object is null", text);
}
void TorvaneSdkCallBack::DisMisGMContractCallBack(const std::string& text) {
    Pass(TorvaneSdk::Instance().dismissGMContractEvent, "DismissGMContractEvent object is null", text);
}
void TorvaneSdkCallBack::DidLocateUserCallBack(const std::string& text) {
    Pass(TorvaneSdk::Instance().locateEvent, "LocateEvent object is null", text);
}
void TorvaneSdkCallBack::RedeemCallBack(const std::string& text) {
    Pass(TorvaneSdk::Instance().redeemEvent, "RedeemEvent object is null", text);
}
void TorvaneSdkCallBack::GetChannelExtInfo(const std::string& text) { zn::Log::Info("GetChannelExtInfo {}", text); }
void TorvaneSdkCallBack::EventReportCallBack(const std::string& text) { zn::Log::Info("EventReportCallBack {}", text); }
void TorvaneSdkCallBack::StartCallBack(const std::string& text) { zn::Log::Info("StartCallBack {}", text); }

void RegisterTorvaneComponents() {
    using R = TorvaneSdkCallBack;
    zn::ComponentType::Register<R>("TorvaneSdkCallBack")
        .Operation("LoginCallBack", &R::LoginCallBack)
        .Operation("PayCallBack", &R::PayCallBack)
        .Operation("LogoutCallBack", &R::LogoutCallBack)
        .Operation("QuitCallBack", &R::QuitCallBack)
        .Operation("BindIdCallBack", &R::BindIdCallBack)
        .Operation("DisMisGMContractCallBack", &R::DisMisGMContractCallBack)
        .Operation("DidLocateUserCallBack", &R::DidLocateUserCallBack)
        .Operation("RedeemCallBack", &R::RedeemCallBack)
        .Operation("GetChannelExtInfo", &R::GetChannelExtInfo)
        .Operation("EventReportCallBack", &R::EventReportCallBack)
        .Operation("StartCallBack", &R::StartCallBack);
}
