// The publisher's services behind the facade: login, purchases, adverts, reminders, the review, community,
// feedback and share pages, the language and the level reports. Every operation looks at the edition first.
#include <charconv>
#include <filesystem>

#include <fmt/ranges.h>

#include "Model/DAL/RunMode.h"
#include "Model/Entity/PlatformType.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/gate/LGame.h"
#include "engine/core/Check.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Records.h"
#include "engine/io/Device.h"
#include "platform/BuildSettings.h"
#include "platform/LAntiAddictionSystem.h"
#include "platform/LOperationalEvent.h"
#include "platform/LocalPublisherSdk.h"
#include "platform/PlatformSdk.h"
#include "platform/TorvaneSdk.h"
#include "ui/AppUI.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/Windows/HintBoxWindow.h"
#include "utility/FileHelper.h"
#include "utility/Serialization.h"

namespace {

constexpr auto kTorvane = Model::Entity::PlatformType::torvane;
constexpr auto kBrimlow = Model::Entity::PlatformType::brimlow;
// The user id given when no service is asked: by Login in the brimlow editor and in editions that
// are neither torvane nor brimlow, and by SilentLogin in the editor.
const std::string kTestUser = "test001";

// Holds the one service that Sdk, SharedSdk, SetSdk and Update work on. A function-local static
// exists from its first use, so start-up order does not matter, and the shared pointer lets a
// holder from SharedSdk outlive a replacement by SetSdk.
std::shared_ptr<PublisherSdk>& SdkSlot() {
    static std::shared_ptr<PublisherSdk> sdk;
    return sdk;
}

// Calls a pending answer through a copy, so that it may replace itself.
template <class F, class... A>
void Answer(const F& slot, A&&... args) {
    // Assigning to a std::function destroys the closure it held. A login callback that starts
    // another login assigns this very slot while it runs, and without the copy it would lose its
    // own captures. An empty slot is passed over in silence.
    F copy = slot;
    if (copy) copy(std::forward<A>(args)...);
}

// A failed login's words: the service's own, or ours when it sent none.
std::string LoginFailure(const std::string& serviceWords) {
    if (!serviceWords.empty()) return serviceWords;
    return Model::Logic::LLanguageInfo::GetValue("ui_8900").value_or("The login did not succeed. Please try again.");
}

// A message box with an empty title whose confirm only hides it.
void ShowMessage(const std::string& text) {
    // Without an AppUI or the window the text goes to the log and the method returns normally, so
    // the login paths that call it still go on to answer their callbacks.
    AppUI* ui = AppUI::Instance.Get();
    DialogBoxWindow* box = ui ? ui->GetWindow<DialogBoxWindow>() : nullptr;
    if (!box) {
        zn::Log::Warn("no message box to show: {}", text);
        return;
    }
    box->Show(
        "", "", text, 700, 400, [box](zn::SceneObject&, zn::PointerEvent&) { box->Hide(); }, nullptr);
}

// Callers build their text with fmt::format before the call, so the formatting runs even when
// ShowLogInfo is off; only the writing is skipped.
void Trace(std::string_view what) {
    if (Model::Logic::LGame::ShowLogInfo) zn::Log::Info("publisher service: {}", what);
}

// Reads a login answer. One that does not read is logged by its size only, as it may carry the player's
// account, and the caller answers it as a failed login, so that the page waiting for it can be used again.
template <class T>
bool ReadLoginAnswer(T& record, const std::string& data) {
    // Unknown keys are ignored, so a field added by the service does not turn a login into a
    // failure. No error list is requested, which keeps the reader's details out of the log as
    // well.
    if (zn::FromJsonText(record, data, nullptr, zn::RecordReadOptions{.ignoreUnknownKeys = true})) return true;
    zn::Log::Error("the login answer does not read ({} characters); the login failed", data.size());
    return false;
}

const char* kAgreementMessage = "你必须同意用户协议和隐私协议才能进入游戏！";
const char* kMinorMessage = "未成年无法进入游戏，请切换账号！";

}  // namespace

// Creates the local service on first need from the build settings, unless SetSdk has filled the
// slot by then. The reference is good only while that service stays in the slot; code that must
// hold on to it across a SetSdk takes SharedSdk instead.
PublisherSdk& PlatformSdk::Sdk() {
    auto& sdk = SdkSlot();
    if (!sdk) {
        const auto& settings = BuildSettings::Current();
        LocalPublisherSdk::Options options;
        options.UserId = settings.localUser;
        options.HostAge = settings.localAge;
        options.HostGuest = settings.localGuest;
        options.HostToken = settings.offlineLoginToken;
        // An empty setting puts the cloud copies in "LocalCloud" below the engine's user folder;
        // any other value is used as the folder itself.
        options.CloudFolder = settings.localCloudFolder.empty() ? zn::Paths::User() / "LocalCloud"
                                                                : std::filesystem::path(settings.localCloudFolder);
        sdk = std::make_shared<LocalPublisherSdk>(std::move(options));
    }
    return *sdk;
}

std::shared_ptr<PublisherSdk> PlatformSdk::SharedSdk() {
    // Called for its side effect: it fills an empty slot, so the pointer returned next is not
    // null.
    Sdk();
    return SdkSlot();
}

// Passing null empties the slot, and the next Sdk call then makes a local service again.
// InitServices starts and wires up whichever service is in the slot when it runs, so a test's own
// has to be set before it.
void PlatformSdk::SetSdk(std::unique_ptr<PublisherSdk> sdk) { SdkSlot() = std::move(sdk); }

void PlatformSdk::Update() {
    // Looks at the slot rather than calling Sdk, so a frame update does not create a service that
    // nothing has asked for.
    if (SdkSlot()) SdkSlot()->Update();
}

void PlatformSdk::InitServices() {
    if (PlatformType == kTorvane) {
        TorvaneSdk::Instance().Init();
        return;
    }
    if (PlatformType != kBrimlow) return;
    auto& sdk = Sdk();
    Trace("start");
    sdk.Start();
    // The handlers are in place before ServicesLogin is sent, so its answer finds
    // UserLoginResponsesEvent waiting. They are static functions and capture nothing; what belongs
    // to one request lives in the On...Event slots that they read.
    auto& a = sdk.Answers;
    a.GameLogin = &OnLoginCallBack;
    a.PayResult = &OnBrimlowPayResultEvent;
    a.ReadStatus = &BrimlowReadStatusCallBack;
    a.SaveGame = &MsaveGameEvent;
    a.RewardedVideoLoaded = &MOnRewardedVideoLoadedEvent;
    a.RewardedVideoFailed = &MOnRewardedVideoFailedEvent;
    a.RewardedVideoShown = &MOnRewardedVideoShownEvent;
    a.RewardedVideoReward = &MOnRewardedVideoReceivedRewardEvent;
    a.RewardedVideoClosed = &MOnRewardedVideoClosedEvent;
    a.UserLoginResponses = &UserLoginResponsesEvent;
    a.ShareComplete = &MShareCompleteEvent;
    a.SkuDetail = &MOnSkuDetailEvent;
    Trace("services login");
    sdk.ServicesLogin(sdk.DeviceId(), 99, BuildSettings::Current().gameShortName, "");
}

// ---- Login ----

void PlatformSdk::Login(bool ys, LoginBack onLoginBack) {
    // Three ways lead from here: torvane needs the agreement and then asks its host, brimlow
    // outside the editor asks the publisher's service, and everything else succeeds at once with
    // the test user, inside this call.
    if (PlatformType == kTorvane) {
        if (!ys) {
            ShowMessage(kAgreementMessage);
            if (onLoginBack) onLoginBack(false, std::nullopt);
            return;
        }
        TorvaneSdk::Instance().Login([onLoginBack](const std::string& data) { TorvaneLoginAnswer(data, onLoginBack); });
        return;
    }
    if (PlatformType == kBrimlow && !Model::DAL::RunMode::InEditor) {
        // The callback is stored before the request goes out, so that an answer delivered during
        // the call would already find it. The same order holds in SilentLogin, ReLogin, Pay and
        // OpenRewardedAd.
        OnLoginBackEvent = std::move(onLoginBack);
        Trace("game login 0");
        Sdk().GameLogin(0);
        return;
    }
    if (onLoginBack) onLoginBack(true, kTestUser);
}

// Admission needs status "1" and an age that is either unknown or at least 18. Each path answers
// the callback exactly once, and a refusal shows its message before the callback runs.
void PlatformSdk::TorvaneLoginAnswer(const std::string& data, const LoginBack& onLoginBack) {
    auto record = std::make_shared<LoginBackData>();
    if (!ReadLoginAnswer(*record, data)) {
        if (onLoginBack) onLoginBack(false, std::nullopt);
        return;
    }
    if (record->status == "1") {
        // An age that is no whole number counts as unknown, like an empty one.
        int age = 0;
        const char* end = record->age.data() + record->age.size();
        const auto [ptr, ec] = std::from_chars(record->age.data(), end, age);
        // The whole text must be a number: "17" is known and refused, "19" is known and admitted,
        // while "", "19a" and a number too large for int are unknown and admitted. The test for
        // ptr == end is what tells "19a" from "19".
        const bool knownAge = !record->age.empty() && ec == std::errc() && ptr == end;
        if (!knownAge || age >= 18) {
            // LoginState shares the record instead of copying it, and both it and UserID are set
            // before the callback, which can therefore rely on them. A refused login leaves both
            // as they were.
            LAntiAddictionSystem::LoginState = record;
            UserID = record->userId;
            if (onLoginBack) onLoginBack(true, record->userId);
            return;
        }
        ShowMessage(kMinorMessage);
    } else {
        ShowMessage(LoginFailure(record->memo));
    }
    if (onLoginBack) onLoginBack(false, std::nullopt);
}

void PlatformSdk::SilentLogin(LoginBack onLoginBack) {
    if (PlatformType != kBrimlow) return;
    if (Model::DAL::RunMode::InEditor) {
        if (onLoginBack) onLoginBack(false, kTestUser);
        return;
    }
    OnLoginBackEvent = std::move(onLoginBack);
    Trace("game login 3");
    Sdk().GameLogin(3);
}

// In the torvane edition the new login starts only from the logout's answer, so the two requests
// never overlap. In brimlow it is a single GameLogin request, answered through OnLoginCallBack
// like any other.
void PlatformSdk::ReLogin(bool ys, LoginBack onLoginBack) {
    if (PlatformType == kTorvane) {
        if (!ys) {
            ShowMessage(kAgreementMessage);
            return;
        }
        TorvaneSdk::Instance().Logout([ys, onLoginBack](const std::string&) {
            // Clearing the slot frees this handler, so what it still needs is taken out first.
            const bool agreed = ys;
            LoginBack back = onLoginBack;
            // With the slot empty, a logout that the service makes later is not taken for this
            // request's answer and does not start another login.
            TorvaneSdk::Instance().logoutEvent = nullptr;
            Login(agreed, std::move(back));
        });
        return;
    }
    if (PlatformType != kBrimlow) return;
    OnLoginBackEvent = std::move(onLoginBack);
    Trace("game login 1");
    Sdk().GameLogin(1);
}

// Serves all three GameLogin requests, since they share OnLoginBackEvent. UserID is set before the
// callback runs, and a failed or unreadable answer leaves the earlier user in place.
void PlatformSdk::OnLoginCallBack(const std::string& data) {
    BrmLoginBackData answer;
    if (!ReadLoginAnswer(answer, data)) {
        Answer(OnLoginBackEvent, false, std::optional<std::string>());
        return;
    }
    if (answer.Code == 200) {
        UserID = answer.UserId;
        Answer(OnLoginBackEvent, true, std::optional<std::string>(answer.UserId));
        return;
    }
    ShowMessage(LoginFailure(answer.Msg));
    Answer(OnLoginBackEvent, false, std::optional<std::string>());
}

void PlatformSdk::UserLoginResponsesEvent(const std::string& data) { Trace(fmt::format("services login: {}", data)); }

void PlatformSdk::LoginOut(std::function<void(const std::string&)> loginOutCallback) {
    // Other editions return without calling the callback, so a caller must not wait for it there.
    if (PlatformType != kTorvane) return;
    // The answer ends this logout: once it came, a logout the service makes later is its own and gets reported.
    TorvaneSdk::Instance().Logout([loginOutCallback = std::move(loginOutCallback)](const std::string& text) {
        // Clearing the slot frees this handler, so what it still needs is taken out first.
        auto back = loginOutCallback;
        TorvaneSdk::Instance().logoutEvent = nullptr;
        if (back) back(text);
    });
}

// ---- China-edition pages ----

void PlatformSdk::License() {
    if (PlatformType == kTorvane) TorvaneSdk::Instance().Start("License", "", "");
}
void PlatformSdk::Privacy() {
    if (PlatformType == kTorvane) TorvaneSdk::Instance().Start("Privacy", "", "");
}
void PlatformSdk::Helper() {
    if (PlatformType == kTorvane) TorvaneSdk::Instance().Helper();
}
void PlatformSdk::UserCenter() {
    if (PlatformType == kTorvane) TorvaneSdk::Instance().AccountCenter();
}

void PlatformSdk::Quit() {
    if (PlatformType != kTorvane) return;
    // Quit takes a handler for its answer, and this one drops it. It captures nothing, so a single
    // static instance serves every call.
    static const TorvaneSdk::Answer ignore = [](const std::string&) {};
    TorvaneSdk::Instance().Quit(ignore);
}

void PlatformSdk::HideSplash() {
    if (PlatformType == kTorvane) {
        TorvaneSdk::Instance().HideSplash();
    } else if (PlatformType == kBrimlow) {
        Trace("hide loading screen");
        Sdk().HideLoadingScreen();
    }
}

// Achievements and stats are accepted and dropped in every edition; callers need no edition check
// of their own.
void PlatformSdk::SetAchievement(const std::string&) {}
void PlatformSdk::SetStat(const std::string&, int) {}

// ---- Purchases ----

void PlatformSdk::Pay(int type, std::function<void(bool)> onPayCallBack) {
    if (PlatformType != kBrimlow) return;
    const auto& settings = BuildSettings::Current();
    std::string productId;
    std::string goods;
    if (type == 500) {
        productId = settings.coinProductId;
        goods = "resurrectioncoin10_purshase";
    } else if (type == 800) {
        productId = settings.starterPackProductId;
        goods = "novicepack_purshase";
    } else {
        // An unknown kind fails before GoodsID or the pending callback is touched, so a purchase
        // still in flight keeps both.
        zn::Fail("no product is sold as kind {}", type);
    }
    // In debug mode the name stays empty, so the report below is "open_" alone and an earlier
    // purchase's name cannot slip into it. Otherwise kind 500 reports
    // "open_resurrectioncoin10_purshase".
    GoodsID = "";
    if (IsDebug) {
        // Google Play's reserved test product, which goes through the purchase flow without a
        // charge.
        productId = "android.test.purchased";
    } else {
        GoodsID = goods;
    }
    OnPayBackEvent = std::move(onPayCallBack);
    if (Model::DAL::RunMode::InEditor) {
        // The editor's purchase succeeds at once and is not asked of the service: the local service would answer
        // it as well, on a later frame, and the caller would grant the goods twice.
        Trace(fmt::format("buy {} (answered at once in the editor)", productId));
        Answer(OnPayBackEvent, true);
    } else {
        Trace(fmt::format("buy {}", productId));
        Sdk().BuyProduct(productId, "");
    }
    // Reports that the purchase was opened, not that it was paid. In the editor the callback has
    // already run by this point; with a service that answers on a later frame the report comes
    // first.
    LOperationalEvent::OpenPay("open_" + GoodsID);
}

void PlatformSdk::OnBrimlowPayResultEvent(const std::string& state) {
    // Only the exact text "1" counts as paid; anything else, an empty text included, is a failed
    // purchase. The callback hears of the failure first, then the hint appears if the window
    // exists.
    if (state == "1") {
        Answer(OnPayBackEvent, true);
        return;
    }
    Answer(OnPayBackEvent, false);
    AppUI* ui = AppUI::Instance.Get();
    if (HintBoxWindow* hint = ui ? ui->GetWindow<HintBoxWindow>() : nullptr)
        hint->Show(Model::Logic::LLanguageInfo::GetValue("ui_1702").value_or(""), true);
}

void PlatformSdk::QueryGoods(const std::string& goodsid, std::function<void(const std::string&)> queryBack) {
    if (PlatformType != kBrimlow) return;
    OnQueryGoodsBackEvent = std::move(queryBack);
    if (Model::DAL::RunMode::InEditor) {
        BrimlowSkuDetail detail;
        detail.price = "HK$78.00";
        // The editor's price is packed as a one-entry JSON list and sent through the real answer
        // handler, so the parsing is exercised too. The callback receives "HK$78.00" before this
        // method returns.
        zn::Json list = zn::Json::MakeArray();
        list.Push(zn::ToJson(detail));
        MOnSkuDetailEvent(list.Dump());
        return;
    }
    Trace(fmt::format("product details {}", goodsid));
    Sdk().ProductDetails({goodsid});
}

void PlatformSdk::MOnSkuDetailEvent(const std::string& data) {
    std::vector<BrimlowSkuDetail> list;
    const auto first = data.find_first_not_of(" \t\r\n");
    // Blank text and a JSON null both mean no products and are not logged as errors. The npos test
    // has to come first, because compare throws when its start lies past the end of the text.
    const bool absent = first == std::string::npos || data.compare(first, 4, "null") == 0;
    std::vector<std::string> errors;
    if (!absent && !Serialization<BrimlowSkuDetail>::FromArrayText(data, list, &errors)) {
        // The page waits for its answer: it gets no price, as for an empty list.
        zn::Log::Error("the product details do not read: {}", fmt::join(errors, "; "));
        list.clear();
    }
    // QueryGoods asks for one product, so the first entry is the one wanted. An empty string tells
    // the page that there is no price.
    Answer(OnQueryGoodsBackEvent, list.empty() ? std::string() : list.front().price);
}

// ---- Adverts ----

void PlatformSdk::OpenRewardedAd(std::function<void(bool)> playADBackEvent) {
    if (PlatformType != kBrimlow) return;
    Trace("rewarded video ready?");
    // Readiness is checked before the callback is stored, so a refusal answers the new caller with
    // false and leaves the callback of an earlier advert in its slot. There is no editor shortcut
    // here: the service is asked in the editor too.
    if (!Sdk().RewardedVideoReady()) {
        if (playADBackEvent) playADBackEvent(false);
        return;
    }
    OnPlayADBackEvent = std::move(playADBackEvent);
    Trace("show rewarded video");
    Sdk().ShowRewardedVideo();
}

void PlatformSdk::MOnRewardedVideoLoadedEvent(const std::string&) { LOperationalEvent::AdLoadComplated(); }
void PlatformSdk::MOnRewardedVideoFailedEvent(const std::string& advert, const std::string& errorCode) {
    Trace(fmt::format("rewarded video {} failed: {}", advert, errorCode));
    Answer(OnPlayADBackEvent, false);
}
void PlatformSdk::MOnRewardedVideoShownEvent(const std::string&) {}
void PlatformSdk::MOnRewardedVideoReceivedRewardEvent(const std::string&, const std::string&, float) {
    Answer(OnPlayADBackEvent, true);
}
// Answer does not empty the slot, so an advert that reports its reward and then its closing calls
// the same callback twice, with true and then false. The callback has to cope with that; a closing
// without a reward gives false alone.
void PlatformSdk::MOnRewardedVideoClosedEvent(const std::string&) { Answer(OnPlayADBackEvent, false); }

// ---- Reminders, pages, share ----

void PlatformSdk::SetNotification() {
    if (PlatformType != kBrimlow) return;
    auto& sdk = Sdk();
    Trace("cancel all notifications");
    // The ids 1 to 30 are used again on each call, so the old reminders are removed before new
    // ones are scheduled.
    sdk.CancelAllNotifications();
    const int64_t now = zn::Clock::Now();
    // Taking off the remainder of the day gives midnight today, and 19 hours are added to that.
    // The loop adds a day before its first use, so the first reminder is tomorrow's: called at
    // 20:00 its delay is 23 hours, or 82800 s, and called at 10:00 it is 33 hours, or 118800 s. No
    // delay can be negative.
    int64_t date = now - now % zn::Clock::kTicksPerDay + 19 * zn::Clock::kTicksPerHour;
    for (int id = 1; id <= 30; ++id) {
        date += zn::Clock::kTicksPerDay;
        const int64_t delay = (date - now) / zn::Clock::kTicksPerSecond;  // toward zero
        Trace(fmt::format("schedule notification {} in {} s", id, delay));
        sdk.ScheduleNotification(id, "Zintel Varnik",
                                 "Kessra is waiting for you to continue exploring the mystery of the magic zintel!",
                                 delay);
    }
}

void PlatformSdk::Evaluate() {
    if (PlatformType != kBrimlow) return;
    Trace("review prompt");
    Sdk().ReviewPrompt();
}

void PlatformSdk::OpenBBS() {
    if (PlatformType != kBrimlow) return;
    const auto& link = BuildSettings::Current().communityLink;
    // An empty link in the build settings means there is no community page, and the call does
    // nothing.
    if (!link.empty()) zn::Device::OpenLink(link);
}

void PlatformSdk::OpenFeedback() {
    if (PlatformType != kBrimlow) return;
    Trace("feedback page");
    Sdk().FeedbackPage();
}

void PlatformSdk::OpenShare(std::function<void(bool)> shareBackEvent) {
    OnShareBackEvent = std::move(shareBackEvent);
    if (PlatformType != kBrimlow) return;
    if (Model::DAL::RunMode::InEditor) {
        // The editor shares nothing, so "0" goes through the usual handler and the caller is told
        // false at once.
        MShareCompleteEvent("0");
        return;
    }
    // The picture has a fixed name in the writable folder and is not made here, so it must have
    // been written before the share is opened.
    const std::string path = FileHelper::GetWriteAblePath() + "/cg2.jpg";
    Trace(fmt::format("share image {}", path));
    Sdk().ShareImage(path);
}

// Any text other than "0" is reported to the caller as a completed share.
void PlatformSdk::MShareCompleteEvent(const std::string& ret) { Answer(OnShareBackEvent, ret != "0"); }

void PlatformSdk::MsaveGameEvent(const std::string& data) { Trace(fmt::format("cloud save: {}", data)); }

std::string PlatformSdk::GetLanguage() {
    // Other editions get an empty text, which callers must take as no language given; the brimlow
    // editor answers "zh" without asking the service.
    if (PlatformType != kBrimlow) return {};
    if (Model::DAL::RunMode::InEditor) return "zh";
    std::string language = Sdk().Language();
    Trace(fmt::format("language {}", language));
    return language;
}

// The three level reports share one pattern: they are sent in the brimlow edition only, in the
// editor as well, and no answer is awaited.
void PlatformSdk::StartLevel(const std::string& levelName) {
    if (PlatformType != kBrimlow) return;
    Trace(fmt::format("level start {}", levelName));
    Sdk().LevelStart(levelName);
}
void PlatformSdk::FinishLevel(const std::string& levelName) {
    if (PlatformType != kBrimlow) return;
    Trace(fmt::format("level finish {}", levelName));
    Sdk().LevelFinish(levelName);
}
void PlatformSdk::FailLevel(const std::string& levelName) {
    if (PlatformType != kBrimlow) return;
    Trace(fmt::format("level fail {}", levelName));
    Sdk().LevelFail(levelName);
}
