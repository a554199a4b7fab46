#pragma once
// The global edition's publisher service as the platform facade uses it: requests go out through these
// operations, and the service answers later, on the main thread, by calling the handlers registered in Answers
// with text (mostly JSON). The facade registers its handlers once, when it starts the service.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Check.h"

class PublisherSdk {
public:
    using TextAnswer = std::function<void(const std::string&)>;

    // The answer events, each with at most one handler.
    struct AnswerEvents {
        TextAnswer GameLogin;   // a login answer record
        TextAnswer PayResult;   // "1": bought
        TextAnswer ReadStatus;  // a download answer record
        TextAnswer SaveGame;    // what the cloud save said; only logged
        TextAnswer RewardedVideoLoaded;
        std::function<void(const std::string& advert, const std::string& errorCode)> RewardedVideoFailed;
        TextAnswer RewardedVideoShown;
        std::function<void(const std::string& advert, const std::string& reward, float amount)> RewardedVideoReward;
        TextAnswer RewardedVideoClosed;
        TextAnswer UserLoginResponses;
        TextAnswer ShareComplete;  // "0": not shared
        TextAnswer SkuDetail;      // a JSON array of product records
    };
    AnswerEvents Answers;

    virtual ~PublisherSdk() = default;

    virtual void Start() = 0;
    virtual std::string DeviceId() = 0;
    virtual void ServicesLogin(const std::string& deviceId, int number, const std::string& gameName,
                               const std::string& extra) = 0;
    // Mode 0 interactive, 1 re-login, 3 silent.
    virtual void GameLogin(int mode) = 0;
    virtual void BuyProduct(const std::string& productId, const std::string& activityId) = 0;
    virtual void ProductDetails(const std::vector<std::string>& productIds) = 0;
    virtual void SaveNamedText(const std::string& name, const std::string& text) = 0;
    virtual void LoadNamedText(const std::string& name) = 0;
    // Answered at once.
    virtual bool RewardedVideoReady() = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void ShareImage(const std::string& path) = 0;
    virtual void ReviewPrompt() = 0;
    virtual void FeedbackPage() = 0;
    virtual void HideLoadingScreen() = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void ScheduleNotification(int id, const std::string& title, const std::string& body,
                                      int64_t delaySeconds) = 0;
    // Answered at once.
    virtual std::string Language() = 0;
    virtual void LevelStart(const std::string& levelName) = 0;
    virtual void LevelFinish(const std::string& levelName) = 0;
    virtual void LevelFail(const std::string& levelName) = 0;
    virtual void CustomEvent(const std::string& name,
                             const std::vector<std::pair<std::string, std::string>>& labels) = 0;

    // ---- The China edition's host ----
    // The China edition's service lives in the app that hosts the game. The game calls the host's methods by
    // name with text arguments; the host answers later by sending a text message to the scene object named
    // "TorvaneSdk", naming the receiver's operation that takes it. A call the host cannot take fails with
    // zn::Error.

    // Whether the game runs inside a host app that takes calls.
    virtual bool HostPresent() { return false; }
    // Runs the host's method on the host's own thread and returns at once.
    virtual void PostToHost(const std::string& method, const std::vector<std::string>&) {
        zn::Fail("no host app takes the call {}", method);
    }
    // Calls the host's method at once, on the calling thread, and returns its text result.
    virtual std::string CallHost(const std::string& method, const std::vector<std::string>&) {
        zn::Fail("no host app takes the call {}", method);
    }

    // Delivers the answers that are due; the facade calls it once a frame.
    virtual void Update() {}
};
