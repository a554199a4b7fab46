#pragma once
// The platform facade: the edition, the writable folder, the stored files and their save stamp, and the
// publisher's services. All class-level.
//
// A stored record with key K is the file "PlayerPrefs/K.prefs" in the writable folder, holding the record's text
// in the stored-text encoding; cloud copies kept as files go to "Cloud/K.prefs". Keys come from stored lists and
// cloud downloads, so a key that could reach outside its folder is refused.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Model/Entity/PlatformType.h"
#include "platform/PlatformRecords.h"
#include "platform/PublisherSdk.h"

class PlatformSdk {
public:
    // The edition; brimlow (5) is the global edition.
    static inline Model::Entity::PlatformType PlatformType = Model::Entity::PlatformType::brimlow;
    // Enables the first-run copy of the sample archives.
    static inline bool IsDebug = false;
    // The persistent data folder followed by "/"; set by Init. Until then the engine's user folder is used.
    static inline std::string WriteAblePath;
    // The preference that holds the local time of the last stamped write, in ticks.
    static inline const std::string StatusDateticksKey = "savestatus_dateticks";
    // The same text for the last write of any kind; empty before the first. Archive writes set it on their task,
    // so it is read through a lock.
    static std::string StatusVersion();

    // Takes the writable folder from the engine's user folder and starts the publisher's services.
    static void Init();

    // ---- Stored files ----
    // Writes `data` as the stored file `name` (under "Cloud/" when iscloud); empty data writes nothing. The file
    // is replaced whole or not at all. Fails with an error for an unsafe name or a file that cannot be written.
    static void SaveFile(const std::string& name, const std::string& data, bool iscloud);
    // Writes several stored files, in order, all or none: each text goes to a staged copy beside its file first,
    // and the copies replace the files only when every one was written. Empty texts are skipped as by SaveFile.
    // Fails with an error, leaving every file as it was, when one cannot be written.
    static void SaveFiles(const std::vector<std::pair<std::string, std::string>>& files, bool iscloud);
    // The decoded text of the stored file, or "" when there is none. Fails with an error for an unsafe name, a
    // file that cannot be read and text that is no encoded base64.
    static std::string ReadFile(const std::string& name, bool iscloud);
    // The stamped write: writes the file, notes the time in StatusVersion and, unless it is the archive save
    // task's write (istask), stamps the preference and uploads a copy in the global edition. Failures are
    // logged; false when the file was not written.
    static bool StorageStatus(const std::string& name, const std::string& data, bool istask);
    // ReadFile, with any error logged and read as "".
    static std::string ReadStatus(const std::string& name);

    // The path of a stored file; fails with an error for an unsafe name.
    static std::string StoredPath(std::string_view name, bool iscloud);
    // A key that stays inside its folder: no "/", "\", ".." or NUL in it.
    static bool IsSafeKey(std::string_view name);

    // ---- Publisher services ----
    // Each pending answer holds one callback: a new request of its kind replaces it and an answer does not clear
    // it, so at most one request of a kind is in flight and a callback may be answered more than once.
    using LoginBack = std::function<void(bool ok, const std::optional<std::string>& userId)>;

    // The user of the last successful login; a logout keeps it.
    static inline std::optional<std::string> UserID;
    // The report name of the product being bought.
    static inline std::string GoodsID;
    static inline LoginBack OnLoginBackEvent;
    static inline std::function<void(const BrmLoadGameBackData&)> OnLoadGameBackEvent;
    static inline std::function<void(bool)> OnPayBackEvent;
    static inline std::function<void(bool)> OnPlayADBackEvent;
    static inline std::function<void(bool)> OnShareBackEvent;
    static inline std::function<void(const std::string&)> OnQueryGoodsBackEvent;
    // What a failed cloud download calls.
    static inline std::function<void()> SyncCloudFailedEvent;

    // The global edition's publisher service; the local one unless a test set another.
    static PublisherSdk& Sdk();
    // The same service, for holders that must keep it alive while they use it.
    static std::shared_ptr<PublisherSdk> SharedSdk();
    static void SetSdk(std::unique_ptr<PublisherSdk> sdk);
    // The edition's part of Init: starts the publisher's service and registers the answer handlers.
    static void InitServices();
    // Lets the publisher's service deliver its answers; once a frame.
    static void Update();

    static void Login(bool ys, LoginBack onLoginBack);
    static void SilentLogin(LoginBack onLoginBack);
    static void ReLogin(bool ys, LoginBack onLoginBack);
    static void LoginOut(std::function<void(const std::string&)> loginOutCallback);
    static void License();
    static void Privacy();
    static void Helper();
    static void UserCenter();
    static void Quit();
    static void HideSplash();
    static void SetAchievement(const std::string& name);
    static void SetStat(const std::string& name, int val);
    // type 500: ten resurrection coins; 800: the starter pack.
    static void Pay(int type, std::function<void(bool)> onPayCallBack);
    static void QueryGoods(const std::string& goodsid, std::function<void(const std::string&)> queryBack);
    static void OpenRewardedAd(std::function<void(bool)> playADBackEvent);
    // Reminders at 19:00 on each of the next thirty days, replacing any scheduled before.
    static void SetNotification();
    static void Evaluate();
    static void OpenBBS();
    static void OpenFeedback();
    static void OpenShare(std::function<void(bool)> shareBackEvent);
    static std::string GetLanguage();
    static void StartLevel(const std::string& levelName);
    static void FinishLevel(const std::string& levelName);
    static void FailLevel(const std::string& levelName);

    // The China edition's login answer: admits an adult or a player of unknown age.
    static void TorvaneLoginAnswer(const std::string& data, const LoginBack& onLoginBack);

    // Answers of the global edition's service.
    static void OnLoginCallBack(const std::string& data);
    static void OnBrimlowPayResultEvent(const std::string& state);
    static void BrimlowReadStatusCallBack(const std::string& data);
    static void MsaveGameEvent(const std::string& data);
    static void MOnRewardedVideoLoadedEvent(const std::string& advert);
    static void MOnRewardedVideoFailedEvent(const std::string& advert, const std::string& errorCode);
    static void MOnRewardedVideoShownEvent(const std::string& advert);
    static void MOnRewardedVideoReceivedRewardEvent(const std::string& advert, const std::string& reward, float amount);
    static void MOnRewardedVideoClosedEvent(const std::string& advert);
    static void UserLoginResponsesEvent(const std::string& data);
    static void MShareCompleteEvent(const std::string& ret);
    static void MOnSkuDetailEvent(const std::string& data);

    // ---- Cloud copies ----
    // Copies one text to the cloud, compressed when zip; nothing for an empty name.
    static void UploadCloud(const std::string& name, const std::string& data, bool zip);
    // Brings the local records up to the cloud's when the cloud's stamp is newer, then calls syncCloudFinished,
    // also after a failure. Nothing is written unless every text arrived and read.
    static void SyncCloud(std::function<void()> syncCloudFinished);
    static void DownloadCloud(const std::string& name, std::function<void(const BrmLoadGameBackData&)> callBack);
    // Downloads the archives of the ids one after the other and hands all of them on.
    static void RecursionDownloadFile(std::vector<std::string> gid, std::vector<statusTemp> result,
                                      std::function<void(std::vector<statusTemp>)> allDownloadCallBack);
};
