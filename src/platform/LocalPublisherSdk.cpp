/*
 * Plays the publisher's service and the China edition's host app on the local machine, with
 * outcomes chosen by options_. A request is noted in the log and in requests_, and its answer is
 * queued by Answer rather than given at once. Update delivers due answers on a later frame, either
 * to a handler in Answers or, for the host, as a message to the receiver object in the scene.
 * Frames are counted by calls of Update, so it has to be called once per frame. CallHost is the
 * exception that answers through its return value.
 */
#include <fmt/ranges.h>

#include "platform/LocalPublisherSdk.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Records.h"
#include "engine/io/Device.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "platform/PlatformRecords.h"

namespace {

// Calls an answer handler through a copy, so that a handler may replace itself.
template <class F, class... A>
void Call(const F& handler, A&&... args) {
    F copy = handler;
    // An answer whose handler is not set is dropped silently.
    if (copy) copy(std::forward<A>(args)...);
}

}  // namespace

void LocalPublisherSdk::Note(std::string request) {
    // Logged before the move, which leaves the text unusable.
    zn::Log::Info("local publisher service: {}", request);
    requests_.push_back(std::move(request));
}

// At least one frame passes before delivery, even with DelayFrames at 0: at frame 10, a delay of 3
// and 2 extra frames make the answer due at frame 15. The deliver functions look up their handler
// when they run, so one set after the request still gets the answer.
void LocalPublisherSdk::Answer(std::function<void()> deliver, int extraFrames) {
    pending_.push_back({frame_ + std::max(1, options_.DelayFrames) + extraFrames, std::move(deliver)});
}

void LocalPublisherSdk::Update() {
    ++frame_;
    // The frame count goes on during a hold, so on release all the overdue answers arrive in one
    // Update, in the order they were queued.
    if (options_.Hold) return;
    // Answers queued by a handler wait for a later frame.
    std::deque<Pending> due;
    // Due answers are taken out before any of them runs, because a handler may make a new request,
    // and adding to pending_ during this loop would invalidate its iterator.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->dueFrame <= frame_) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : due) p.deliver();
}

void LocalPublisherSdk::Start() { Note("Start"); }

std::string LocalPublisherSdk::DeviceId() { return "local-device"; }

void LocalPublisherSdk::ServicesLogin(const std::string& deviceId, int number, const std::string& gameName,
                                      const std::string& extra) {
    Note(fmt::format("ServicesLogin {} {} {} {}", deviceId, number, gameName, extra));
    Answer([this] { Call(Answers.UserLoginResponses, std::string("{\"Code\":200}")); });
}

// The outcome is fixed here at the request; changing the options before delivery does not alter an
// answer already queued. A refusal carries code 201 and a message but no user.
void LocalPublisherSdk::GameLogin(int mode) {
    Note(fmt::format("GameLogin {}", mode));
    BrmLoginBackData answer;
    if (options_.RefuseLogin) {
        answer.Code = 201;
        answer.Msg = "The login was refused.";
    } else {
        answer.Code = 200;
        answer.UserId = options_.UserId;
        answer.UserName = options_.UserId;
    }
    Answer([this, text = zn::ToJsonText(answer)] { Call(Answers.GameLogin, text); });
}

void LocalPublisherSdk::BuyProduct(const std::string& productId, const std::string& activityId) {
    Note(fmt::format("BuyProduct {} {}", productId, activityId));
    Answer([this, state = std::string(options_.RefusePurchase ? "0" : "1")] { Call(Answers.PayResult, state); });
}

// Every id asked for gets an entry with the same type and price, known or not, and an empty list
// is answered with an empty array.
void LocalPublisherSdk::ProductDetails(const std::vector<std::string>& productIds) {
    Note(fmt::format("ProductDetails {}", fmt::join(productIds, ",")));
    zn::Json list = zn::Json::MakeArray();
    for (const auto& id : productIds) {
        BrimlowSkuDetail detail;
        detail.productId = id;
        detail.type = "inapp";
        detail.price = options_.Price;
        list.Push(zn::ToJson(detail));
    }
    Answer([this, text = list.Dump()] { Call(Answers.SkuDetail, text); });
}

// The file is written at once and only the answer waits, so a load requested before that answer
// already reads the new text. A failure is reported in the answer's text and does not reach the
// caller.
void LocalPublisherSdk::SaveNamedText(const std::string& name, const std::string& text) {
    Note(fmt::format("SaveNamedText {}", name));
    std::string answer = "saved " + name;
    try {
        zn::Files::CreateDirectories(options_.CloudFolder);
        zn::Files::WriteSafely(zn::Files::Inside(options_.CloudFolder, name + ".txt"), text);
    } catch (const std::exception& e) {
        answer = std::string("not saved: ") + e.what();
    }
    Answer([this, answer] { Call(Answers.SaveGame, answer); });
}

void LocalPublisherSdk::LoadNamedText(const std::string& name) {
    Note(fmt::format("LoadNamedText {}", name));
    BrmLoadGameBackData answer;
    answer.Code = 200;
    // The name is checked with its ending, the same file name that is joined to the folder below.
    // A refused or unsafe name gives code 500 and leaves the data unset.
    if (options_.RefusedDownloads.count(name) || !zn::Files::IsSafeName(name + ".txt")) {
        answer.Code = 500;
    } else {
        // A name that was never saved reads as empty text.
        zn::Files::TryReadText(options_.CloudFolder / (name + ".txt"), answer.Data);
    }
    Answer([this, text = zn::ToJsonText(answer)] { Call(Answers.ReadStatus, text); });
}

// Comes from the options alone: showing an advert does not use it up, and ShowRewardedVideo does
// not ask for it.
bool LocalPublisherSdk::RewardedVideoReady() { return options_.AdvertReady; }

void LocalPublisherSdk::ShowRewardedVideo() {
    Note("ShowRewardedVideo");
    const std::string advert = "local-advert";
    if (options_.AdvertFails) {
        Answer([this, advert] { Call(Answers.RewardedVideoFailed, advert, std::string("1")); });
        return;
    }
    // The rising extra frames spread the steps in order: with a delay of 1 at frame 10, shown
    // comes at 11, the reward at 12, closed at 13 and the next advert loaded at 14.
    Answer([this, advert] { Call(Answers.RewardedVideoShown, advert); });
    Answer([this, advert] { Call(Answers.RewardedVideoReward, advert, std::string("reward"), 1.f); }, 1);
    Answer([this, advert] { Call(Answers.RewardedVideoClosed, advert); }, 2);
    // The next advert is ready at once.
    Answer([this, advert] { Call(Answers.RewardedVideoLoaded, advert); }, 3);
}

void LocalPublisherSdk::ShareImage(const std::string& path) {
    Note(fmt::format("ShareImage {}", path));
    // Whether the file exists is settled now, so deleting it before delivery does not change the
    // answer.
    Answer([this, ret = std::string(zn::Files::Exists(path) ? "1" : "0")] { Call(Answers.ShareComplete, ret); });
}

void LocalPublisherSdk::ReviewPrompt() { Note("ReviewPrompt"); }
void LocalPublisherSdk::FeedbackPage() { Note("FeedbackPage"); }
void LocalPublisherSdk::HideLoadingScreen() { Note("HideLoadingScreen"); }

void LocalPublisherSdk::CancelAllNotifications() {
    Note("CancelAllNotifications");
    notifications_.clear();
}

void LocalPublisherSdk::ScheduleNotification(int id, const std::string& title, const std::string& body,
                                             int64_t delaySeconds) {
    Note(fmt::format("ScheduleNotification {} in {} s: {}: {}", id, delaySeconds, title, body));
    // An id stands for one notification at most: scheduling it again replaces the old entry and
    // moves it to the end. The delay is only stored; Update does not count it down.
    std::erase_if(notifications_, [id](const Notification& n) { return n.Id == id; });
    notifications_.push_back({id, title, body, delaySeconds});
}

std::string LocalPublisherSdk::Language() { return zn::Device::SystemLanguage(); }

void LocalPublisherSdk::LevelStart(const std::string& levelName) { Note("LevelStart " + levelName); }
void LocalPublisherSdk::LevelFinish(const std::string& levelName) { Note("LevelFinish " + levelName); }
void LocalPublisherSdk::LevelFail(const std::string& levelName) { Note("LevelFail " + levelName); }

void LocalPublisherSdk::CustomEvent(const std::string& name,
                                    const std::vector<std::pair<std::string, std::string>>& labels) {
    // Labels follow the name as key=value in the order given, such as "CustomEvent Regist
    // userid=7".
    std::string text = "CustomEvent " + name;
    for (const auto& [k, v] : labels) text.append(" ").append(k).append("=").append(v);
    Note(std::move(text));
}

// ---- The China edition's host ----

namespace {

// The host's methods that the game posts, and the receiver's operation that answers each (empty: no answer).
struct HostMethod {
    const char* name;
    // The exact number of texts; PostToHost fails on any other.
    size_t args;
    const char* answer;
};
// PostToHost picks the answer's text by the operation named here. One without a branch of its own
// there gets the first argument back, so a new row of that kind needs at least one argument.
constexpr HostMethod kHostMethods[] = {
    {"Login", 0, "LoginCallBack"},
    {"QQLogin", 0, "LoginCallBack"},
    {"WxLogin", 0, "LoginCallBack"},
    {"Pay", 1, "PayCallBack"},
    {"Logout", 0, "LogoutCallBack"},
    {"Quit", 0, "QuitCallBack"},
    {"AccountCenter", 0, ""},
    {"SwitchAccount", 0, ""},
    {"Helper", 3, ""},
    {"ShowHelpPage", 0, ""},
    {"CreateRoleReport", 1, ""},
    {"LevelUpReport", 1, ""},
    {"LoginReport", 1, ""},
    {"EventReport", 3, "EventReportCallBack"},
    {"ShowWebView", 1, ""},
    {"Start", 3, "StartCallBack"},
    {"ShowPermissionTip", 2, ""},
    {"GetChannelExtInfo", 3, "GetChannelExtInfo"},
    {"QuitGame", 0, ""},
};

// The match is exact, including case. The pointer leads into the constant table and stays valid.
const HostMethod* FindHostMethod(const std::string& name) {
    for (const auto& m : kHostMethods)
        if (name == m.name) return &m;
    return nullptr;
}

std::string StatusOnly(const char* status) {
    zn::Json answer = zn::Json::MakeObject();
    answer["status"] = status;
    return answer.Dump();
}

}  // namespace

bool LocalPublisherSdk::HostPresent() { return options_.HostPresent; }

std::string LocalPublisherSdk::HostLoginAnswer() const {
    const bool ok = options_.HostLoginStatus == "1";
    zn::Json a = zn::Json::MakeObject();
    a["memo"] = ok ? std::string("登录成功") : options_.HostLoginMemo;
    a["status"] = options_.HostLoginStatus;
    a["age"] = options_.HostAge;
    a["game"] = "zintel";
    // An empty age leaves this empty too; "17" gives "0" and "18" gives "1". Text that is no
    // number reads as 0 and so gives "0".
    a["adult"] = options_.HostAge.empty() ? "" : (std::atoi(options_.HostAge.c_str()) >= 18 ? "1" : "0");
    a["channelNo"] = "local";
    a["isGuest"] = options_.HostGuest ? "1" : "0";
    a["token"] = options_.HostToken;
    a["userId"] = options_.UserId;
    a["userName"] = options_.UserId;
    a["bind"] = options_.HostGuest ? "0" : "1";
    a["registTime"] = "";
    return a.Dump();
}

// The arguments are not logged: a payment's data and the reports may carry the player's account.
void LocalPublisherSdk::PostToHost(const std::string& method, const std::vector<std::string>& args) {
    if (!options_.HostPresent) zn::Fail("no host app takes the call {}", method);
    const HostMethod* m = FindHostMethod(method);
    if (!m) zn::Fail("the host app has no method {}", method);
    if (args.size() != m->args) zn::Fail("the host's {} takes {} texts, not {}", method, m->args, args.size());
    Note(fmt::format("Host {} ({} texts)", method, args.size()));
    // Held as a string so that the comparisons below are by content; comparing the table's
    // pointers would not be.
    const std::string receiver = m->answer;
    if (receiver.empty()) return;
    std::string text;
    if (receiver == "LoginCallBack") {
        text = HostLoginAnswer();
    } else if (receiver == "PayCallBack") {
        zn::Json a = zn::Json::MakeObject();
        a["status"] = "1";
        a["resultMsg"] = "充值成功";
        a["money"] = "1";
        // The counter goes up with each payment, so no two share an order number.
        a["torvaneNo"] = fmt::format("local-{}", ++orders_);
        for (const char* key : {"payNo", "channelType", "ratio", "resultCode", "provideState", "payChannelName",
                                "extendInfo", "payChannel"})
            a[key] = "";
        text = a.Dump();
    } else if (receiver == "LogoutCallBack" || receiver == "QuitCallBack") {
        text = StatusOnly("1");
    } else if (receiver == "EventReportCallBack") {
        // The table demands three texts for EventReport, so index 1 exists; the game sends
        // category, key and JSON in that order.
        text = args[1];  // the event's key
    } else {
        text = args[0];  // the plug or parameter asked for
    }
    SendHostMessage(receiver, text);
}

// The result is returned at once, with no wait for Update. The call is noted before its name is
// checked, so an unknown method or property still appears in requests_.
std::string LocalPublisherSdk::CallHost(const std::string& method, const std::vector<std::string>& args) {
    if (!options_.HostPresent) zn::Fail("no host app takes the call {}", method);
    Note(fmt::format("Host {} {}", method, fmt::join(args, " ")));
    if (method == "hideSplash") return {};
    // The argument count is part of each match: GetDeviceInfo with two texts falls through to the
    // failure at the end.
    if (method == "GetDeviceInfo" && args.size() <= 1) return DeviceId();
    if (method == "GetProperties" && args.size() == 1) {
        const std::string& prop = args[0];
        if (prop == "channelType") return "local";
        if (prop == "game") return "zintel";
        if (prop == "osVer") return "local";
        if (prop == "terminInfo" || prop == "media") return "local";
        if (prop == "exitGame") return "0";
        if (prop == "mac" || prop == "imei") return "";  // the local host keeps no device identity
        zn::Fail("the host knows no property {}", prop);
    }
    zn::Fail("the host app has no method {} taking {} texts", method, args.size());
}

void LocalPublisherSdk::SendHostMessage(const std::string& receiverMethod, const std::string& text) {
    // The texts are captured by value, as the caller's strings may be gone by the frame of
    // delivery.
    Answer([receiverMethod, text] { DeliverToReceiver(receiverMethod, text); });
}

void LocalPublisherSdk::DeliverToReceiver(const std::string& receiverMethod, const std::string& text) {
    // Looked up at delivery, so a receiver created after the request is still found. With none in
    // the scene the message is logged and lost, not queued again.
    zn::SceneObject* receiver = zn::Scene::Find(kReceiverObject);
    if (!receiver) {
        zn::Log::Warn("the host's message {} found no object {}", receiverMethod, kReceiverObject);
        return;
    }
    if (!receiver->SendMessage(receiverMethod, text))
        zn::Log::Warn("no component of {} takes the host's message {}", kReceiverObject, receiverMethod);
}
