#pragma once
// The bridge to the China edition's publisher service, which lives in the app that hosts the game. Requests go
// out as calls of the host's methods by name; the host answers with text messages to the scene object
// "TorvaneSdk", whose receiver hands each answer to the callback that its request stored. A stored callback stays
// in its slot after the answer; the next request of its kind replaces it.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/scene/Component.h"

class PublisherSdk;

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

// The device properties that the service can be asked for.
// clang-format off
#define ZN_PROP_ENUM_(X) \
    X(channelType, 0) \
    X(game, 1) \
    X(mac, 2) \
    X(imei, 3) \
    X(osVer, 4) \
    X(terminInfo, 5) \
    X(media, 6) \
    X(exitGame, 7)
// clang-format on
ZN_ENUM(PropEnum, int, ZN_PROP_ENUM_)

// One answer slot: handlers may be added and removed one by one, and the whole slot read or replaced. An answer
// goes to every handler in the slot, in the order they were added.
class TorvaneAnswerSlot {
public:
    using Handler = std::function<void(const std::string&)>;

    TorvaneAnswerSlot() = default;
    TorvaneAnswerSlot(std::nullptr_t) {}
    template <class F, class = std::enable_if_t<std::is_constructible_v<Handler, F> &&
                                                !std::is_same_v<std::decay_t<F>, TorvaneAnswerSlot>>>
    TorvaneAnswerSlot(F&& handler) {
        Add(Handler(std::forward<F>(handler)));
    }

    // Adds a handler; the number given back removes it again. An empty handler adds nothing and gives 0.
    int Add(Handler handler);
    void Remove(int id);
    bool Empty() const { return handlers_.empty(); }
    explicit operator bool() const { return !Empty(); }
    // Calls every handler through a copy of the slot, so that a handler may replace the slot.
    void operator()(const std::string& text) const;

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

// The answer slots of the bridge, each also reached through its property.
class TorvaneEvent {
public:
    using Answer = TorvaneAnswerSlot;

    Answer payEvent;
    Answer loginEvent;
    Answer logoutEvent;
    Answer quitEvent;
    Answer adEvent;
    Answer bindIdcardEvent;
    Answer dismissGMContractEvent;
    Answer locateEvent;
    Answer redeemEvent;

    const Answer& PayEvent() const { return payEvent; }
    void PayEvent(Answer value) { payEvent = std::move(value); }
    const Answer& LoginEvent() const { return loginEvent; }
    void LoginEvent(Answer value) { loginEvent = std::move(value); }
    const Answer& LogoutEvent() const { return logoutEvent; }
    void LogoutEvent(Answer value) { logoutEvent = std::move(value); }
    const Answer& QuitEvent() const { return quitEvent; }
    void QuitEvent(Answer value) { quitEvent = std::move(value); }
    const Answer& AdEvent() const { return adEvent; }
    void AdEvent(Answer value) { adEvent = std::move(value); }
    const Answer& BindIdcardEvent() const { return bindIdcardEvent; }
    void BindIdcardEvent(Answer value) { bindIdcardEvent = std::move(value); }
    const Answer& DismissGMContractEvent() const { return dismissGMContractEvent; }
    void DismissGMContractEvent(Answer value) { dismissGMContractEvent = std::move(value); }
    const Answer& LocateEvent() const { return locateEvent; }
    void LocateEvent(Answer value) { locateEvent = std::move(value); }
    const Answer& RedeemEvent() const { return redeemEvent; }
    void RedeemEvent(Answer value) { redeemEvent = std::move(value); }

    virtual ~TorvaneEvent() = default;
};

// The bridge. The operations that a variant does not replace keep the behaviour written beside them.
class TorvaneSdk : public TorvaneEvent {
public:
    using Callback = std::function<void(const std::string&)>;

    // The one bridge. Its first use makes sure the receiver exists and then makes the variant that the build
    // settings name: the host variant unless they ask for the offline one or the silent one. It does not Init it.
    static TorvaneSdk& Instance();
    // Puts another bridge in place of the one there is; null lets the next Instance make one again.
    static void SetInstance(std::unique_ptr<TorvaneSdk> bridge);

    virtual void Init() = 0;
    virtual void InitWithZoneId(const std::string&) {}
    virtual void InitWithBlock() {}
    virtual void Login(Callback loginEvent) = 0;
    virtual void Pay(const std::string& data, Callback payEvent) = 0;
    virtual void HideSplash() = 0;
    virtual void Logout(Callback logoutEvent) = 0;
    virtual void Quit(Callback quitEvent) = 0;
    // Only some publishers have these logins; the others ignore the call. Callbacks go by value, as in the rest.
    virtual void QQLogin(Callback) {}  // NOLINT(performance-unnecessary-value-param)
    virtual void WxLogin(Callback) {}  // NOLINT(performance-unnecessary-value-param)
    virtual void AccountCenter() = 0;
    virtual void SwitchAccount() = 0;
    virtual void SwitchAccountWithType(const std::string&) {}
    virtual void Helper() = 0;
    virtual std::string GetDeviceInfo(const std::string& encode) = 0;
    virtual std::string GetDeviceInfo() { return {}; }
    virtual void ShowHelpPage() = 0;
    // None: the service gave no answer.
    virtual std::optional<std::string> GetPhoneBindMessage() { return std::nullopt; }
    virtual void CreateRoleReport(const std::string&) {}
    virtual void LevelUpReport(const std::string&) {}
    virtual void LoginReport(const std::string&) {}
    virtual void EventReport(const std::string&, const std::string&, const std::string&) {}
    virtual std::string GetProperties(PropEnum prop) = 0;
    virtual void ShowStoreReview() {}
    virtual void GetChannelExtInfo(const std::string&, const std::string&, const std::string&) {}
    virtual void ShowWebView(const std::string&) {}
    virtual void Start(const std::string&, const std::string&, const std::string&) {}
    virtual void ShowPermissionTip(const std::string&, const std::string&) {}
    virtual void QuitGame() {}

    // Kinds of bridge that the build settings may name.
    static constexpr const char* kHostBridge = "host";
    static constexpr const char* kOfflineBridge = "offline";
    static constexpr const char* kSilentBridge = "silent";

private:
    static std::unique_ptr<TorvaneSdk> _instance;
};

// The variant that calls the host app. Calls are posted to the host's own thread and return at once; the queries
// wait for the host's result on the calling thread. A call that the host cannot take is logged and dropped.
class TorvaneSdkAndroid : public TorvaneSdk {
public:
    // Gives the host app that the game runs in, or null when there is none; read again for every splash.
    std::function<std::shared_ptr<PublisherSdk>()> jc;
    // The host app, held from Init on.
    std::shared_ptr<PublisherSdk> androidJavaObject;

    TorvaneSdkAndroid();

    void Init() override;
    void Login(Callback loginEvent) override;
    void QQLogin(Callback loginEvent) override;
    void WxLogin(Callback loginEvent) override;
    void Pay(const std::string& data, Callback payEvent) override;
    void HideSplash() override;
    void Logout(Callback logoutEvent) override;
    void Quit(Callback quitEvent) override;
    void AccountCenter() override;
    void SwitchAccount() override;
    void Helper() override;
    void ShowHelpPage() override;
    std::string GetDeviceInfo(const std::string& encode) override;
    std::string GetDeviceInfo() override;
    void CreateRoleReport(const std::string& data) override;
    void LevelUpReport(const std::string& data) override;
    void LoginReport(const std::string& data) override;
    void EventReport(const std::string& plugName, const std::string& eventKey, const std::string& eventValue) override;
    std::string GetProperties(PropEnum prop) override;
    void ShowWebView(const std::string& param) override;
    void Start(const std::string& plugName, const std::string& param, const std::string& callback) override;
    void ShowPermissionTip(const std::string& param, const std::string& callback) override;
    void GetChannelExtInfo(const std::string& plugName, const std::string& param, const std::string& callback) override;
    void QuitGame() override;

    // Posts the host's method; an error while asking is logged.
    void Call(const std::string& methodName, const std::vector<std::string>& param);
    // Calls the host's method and gives its result; an error is logged and gives none.
    std::optional<std::string> CallData(const std::string& methodName, const std::vector<std::string>& param);
};

// The offline stub: it answers at once, as a service would for a logged-in adult. Its login answer's session token
// comes from the build settings and is never written to the log.
class TorvaneSdkDefault : public TorvaneSdk {
public:
    void Init() override {}
    void Login(Callback loginEvent) override;
    void QQLogin(Callback loginEvent) override { Login(std::move(loginEvent)); }
    void WxLogin(Callback loginEvent) override { Login(std::move(loginEvent)); }
    void Pay(const std::string& data, Callback payEvent) override;
    void HideSplash() override {}
    void Logout(Callback logoutEvent) override;
    void Quit(Callback quitEvent) override;
    void AccountCenter() override {}
    void SwitchAccount() override {}
    void Helper() override {}
    std::string GetDeviceInfo(const std::string&) override { return {}; }
    void ShowHelpPage() override {}
    std::optional<std::string> GetPhoneBindMessage() override { return std::string(); }
    std::string GetProperties(PropEnum) override { return {}; }

    // The stub's fixed order number.
    static constexpr const char* kOrderNumber = "20160419000000000001";
};

// The silent variant, for a device without the service: nothing answers.
class TorvaneSdkIos : public TorvaneSdk {
public:
    void Init() override {}
    void InitWithZoneId(const std::string&) override {}
    void InitWithBlock() override {}
    void Login(Callback) override {}
    void Pay(const std::string&, Callback) override {}
    void HideSplash() override {}
    void Logout(Callback) override {}
    void Quit(Callback) override {}
    void QQLogin(Callback) override {}
    void WxLogin(Callback) override {}
    void AccountCenter() override {}
    void SwitchAccount() override {}
    void SwitchAccountWithType(const std::string&) override {}
    void Helper() override {}
    std::string GetDeviceInfo(const std::string&) override { return {}; }
    std::string GetDeviceInfo() override { return {}; }
    void ShowHelpPage() override {}
    std::optional<std::string> GetPhoneBindMessage() override { return std::string(); }
    void CreateRoleReport(const std::string&) override {}
    void LevelUpReport(const std::string&) override {}
    void LoginReport(const std::string&) override {}
    void EventReport(const std::string&, const std::string&, const std::string&) override {}
    std::string GetProperties(PropEnum) override { return {}; }
    void ShowStoreReview() override {}
    void GetChannelExtInfo(const std::string&, const std::string&, const std::string&) override {}
    void ShowWebView(const std::string&) override {}
    void Start(const std::string&, const std::string&, const std::string&) override {}
    void ShowPermissionTip(const std::string&, const std::string&) override {}
    void QuitGame() override {}
};

// The receiver on the scene object "TorvaneSdk": the host names one of these operations with each answer.
class TorvaneSdkCallBack : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // Makes sure the object "TorvaneSdk" exists with a receiver that survives scene loads; two first uses make
    // one receiver.
    static void Init();

    void LoginCallBack(const std::string& text);
    void PayCallBack(const std::string& text);
    // With no callback stored, the service logged the player out on its own: the logout is reported and, while
    // play is under way, the title page comes back at its login step.
    void LogoutCallBack(const std::string& text);
    void QuitCallBack(const std::string& text);
    void BindIdCallBack(const std::string& text);
    void DisMisGMContractCallBack(const std::string& text);
    void DidLocateUserCallBack(const std::string& text);
    void RedeemCallBack(const std::string& text);
    void GetChannelExtInfo(const std::string& text);
    void EventReportCallBack(const std::string& text);
    void StartCallBack(const std::string& text);

    static constexpr const char* kObjectName = "TorvaneSdk";

private:
    static std::mutex& _lock();
};

// Makes the receiver known to scene files and to the host's messages by name.
void RegisterTorvaneComponents();
