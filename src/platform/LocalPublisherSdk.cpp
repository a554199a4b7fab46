#include <fmt/ranges.h>

#include "platform/LocalPublisherSdk.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Records.h"
#include "engine/io/Device.h"
#include "platform/PlatformRecords.h"

namespace {

// Calls an answer handler through a copy, so that a handler may replace itself.
template <class F, class... A>
void Call(const F& handler, A&&... args) {
    F copy = handler;
    if (copy) copy(std::forward<A>(args)...);
}

}  // namespace

void LocalPublisherSdk::Note(std::string request) {
    zn::Log::Info("local publisher service: {}", request);
    requests_.push_back(std::move(request));
}

void LocalPublisherSdk::Answer(std::function<void()> deliver, int extraFrames) {
    pending_.push_back({frame_ + std::max(1, options_.DelayFrames) + extraFrames, std::move(deliver)});
}

void LocalPublisherSdk::Update() {
    ++frame_;
    if (options_.Hold) return;
    // Answers queued by a handler wait for a later frame.
    std::deque<Pending> due;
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
    if (options_.RefusedDownloads.count(name) || !zn::Files::IsSafeName(name + ".txt")) {
        answer.Code = 500;
    } else {
        // A name that was never saved reads as empty text.
        zn::Files::TryReadText(options_.CloudFolder / (name + ".txt"), answer.Data);
    }
    Answer([this, text = zn::ToJsonText(answer)] { Call(Answers.ReadStatus, text); });
}

bool LocalPublisherSdk::RewardedVideoReady() { return options_.AdvertReady; }

void LocalPublisherSdk::ShowRewardedVideo() {
    Note("ShowRewardedVideo");
    const std::string advert = "local-advert";
    if (options_.AdvertFails) {
        Answer([this, advert] { Call(Answers.RewardedVideoFailed, advert, std::string("1")); });
        return;
    }
    Answer([this, advert] { Call(Answers.RewardedVideoShown, advert); });
    Answer([this, advert] { Call(Answers.RewardedVideoReward, advert, std::string("reward"), 1.f); }, 1);
    Answer([this, advert] { Call(Answers.RewardedVideoClosed, advert); }, 2);
    // The next advert is ready at once.
    Answer([this, advert] { Call(Answers.RewardedVideoLoaded, advert); }, 3);
}

void LocalPublisherSdk::ShareImage(const std::string& path) {
    Note(fmt::format("ShareImage {}", path));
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
    std::erase_if(notifications_, [id](const Notification& n) { return n.Id == id; });
    notifications_.push_back({id, title, body, delaySeconds});
}

std::string LocalPublisherSdk::Language() { return zn::Device::SystemLanguage(); }

void LocalPublisherSdk::LevelStart(const std::string& levelName) { Note("LevelStart " + levelName); }
void LocalPublisherSdk::LevelFinish(const std::string& levelName) { Note("LevelFinish " + levelName); }
void LocalPublisherSdk::LevelFail(const std::string& levelName) { Note("LevelFail " + levelName); }

void LocalPublisherSdk::CustomEvent(const std::string& name,
                                    const std::vector<std::pair<std::string, std::string>>& labels) {
    std::string text = "CustomEvent " + name;
    for (const auto& [k, v] : labels) text += " " + k + "=" + v;
    Note(std::move(text));
}
