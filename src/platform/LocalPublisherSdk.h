#pragma once
// The publisher service of a build without the publisher's library: it logs in a local user, keeps the cloud
// copies as files in a folder of their own, answers purchases and adverts without any money changing hands, gives
// the system's language and writes notifications and reports to the log. It answers on a later frame with the same
// texts as the publisher's service, so the facade's real answer handlers run. Tests can make it refuse or wait.
//
// It is also the China edition's host app: the calls by name are taken on its next update, as a host's own thread
// would take them, and answered with text messages to the object "TorvaneSdk", like the host's service does.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/PublisherSdk.h"

class LocalPublisherSdk : public PublisherSdk {
public:
    struct Options {
        std::string UserId = "player1";     // the local user
        std::filesystem::path CloudFolder;  // where the cloud copies are kept
        int DelayFrames = 1;                // answers come this many frames after the request (at least one)
        bool Hold = false;                  // while set, no answer is delivered
        bool RefuseLogin = false;
        bool RefusePurchase = false;
        bool AdvertReady = true;
        bool AdvertFails = false;
        std::set<std::string> RefusedDownloads;  // cloud names whose download answers an error code
        std::string Price = "HK$0.00";
        // The China edition's host app: whether the game runs inside one, and the login that it answers.
        bool HostPresent = true;
        std::string HostAge = "19";  // empty: the service does not know the age
        bool HostGuest = false;
        std::string HostLoginStatus = "1";  // anything else refuses the login with HostLoginMemo
        std::string HostLoginMemo = "登录成功";
        std::string HostToken;  // the session token of the login answer
    };
    struct Notification {
        int Id = 0;
        std::string Title;
        std::string Body;
        int64_t DelaySeconds = 0;
    };

    explicit LocalPublisherSdk(Options options) : options_(std::move(options)) {}

    Options& Settings() { return options_; }
    const std::vector<Notification>& Notifications() const { return notifications_; }
    // Every request in the order it came, as "Operation arguments".
    const std::vector<std::string>& Requests() const { return requests_; }
    size_t PendingAnswers() const { return pending_.size(); }

    void Start() override;
    std::string DeviceId() override;
    void ServicesLogin(const std::string& deviceId, int number, const std::string& gameName,
                       const std::string& extra) override;
    void GameLogin(int mode) override;
    void BuyProduct(const std::string& productId, const std::string& activityId) override;
    void ProductDetails(const std::vector<std::string>& productIds) override;
    void SaveNamedText(const std::string& name, const std::string& text) override;
    void LoadNamedText(const std::string& name) override;
    bool RewardedVideoReady() override;
    void ShowRewardedVideo() override;
    void ShareImage(const std::string& path) override;
    void ReviewPrompt() override;
    void FeedbackPage() override;
    void HideLoadingScreen() override;
    void CancelAllNotifications() override;
    void ScheduleNotification(int id, const std::string& title, const std::string& body, int64_t delaySeconds) override;
    std::string Language() override;
    void LevelStart(const std::string& levelName) override;
    void LevelFinish(const std::string& levelName) override;
    void LevelFail(const std::string& levelName) override;
    void CustomEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& labels) override;

    bool HostPresent() override;
    void PostToHost(const std::string& method, const std::vector<std::string>& args) override;
    std::string CallHost(const std::string& method, const std::vector<std::string>& args) override;
    // A message that the host's service sends on its own, as when the player logs out in the service's own page.
    void SendHostMessage(const std::string& receiverMethod, const std::string& text);

    void Update() override;

    static constexpr const char* kReceiverObject = "TorvaneSdk";

private:
    struct Pending {
        int64_t dueFrame;
        std::function<void()> deliver;
    };
    // Queues an answer `extraFrames` after the usual delay.
    void Answer(std::function<void()> deliver, int extraFrames = 0);
    void Note(std::string request);
    std::string HostLoginAnswer() const;
    static void DeliverToReceiver(const std::string& receiverMethod, const std::string& text);

    Options options_;
    int64_t frame_ = 0;
    std::deque<Pending> pending_;
    std::vector<Notification> notifications_;
    std::vector<std::string> requests_;
    int orders_ = 0;
};
