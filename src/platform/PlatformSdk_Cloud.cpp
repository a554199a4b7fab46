// The cloud copies of the save files. Every record the player's progress consists of is copied to the cloud when
// it is stored; at login the whole set comes down when the cloud's save stamp is newer than the device's. A sync is
// a chain of single downloads, each storing its continuation in the one download slot, and it writes nothing until
// every text has arrived and read.
#include <charconv>

#include <fmt/ranges.h>

#include "Model/DAL/RunMode.h"
#include "Model/DAL/StatusManager.h"
#include "Model/Entity/PlatformType.h"
#include "Model/InstanceModel/IMAchievement.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMGameSetting.h"
#include "Model/InstanceModel/IMGameTable.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/Logic/gate/LGame.h"
#include "engine/core/Check.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Records.h"
#include "engine/core/Worker.h"
#include "platform/PlatformSdk.h"
#include "utility/ZipHelper.h"

namespace {

using namespace Model::InstanceModel;

constexpr auto kBrimlow = Model::Entity::PlatformType::brimlow;
const char* kArchiveSuffix = "_GStatus";

int64_t ReadTicks(const std::string& text, const char* what) {
    int64_t ticks = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, ticks);
    if (ec != std::errc() || ptr != end) zn::Fail("the {} \"{}\" is no number of ticks", what, text);
    return ticks;
}

// The JSON of a compressed cloud text; an empty or unreadable text ends the sync.
std::string Decompress(const std::string& name, const std::string& data) {
    std::string json = ZipHelper::GZipDeCompress(data);
    if (json.empty()) zn::Fail("the cloud copy of {} does not decompress", name);
    return json;
}

// Proves that the text reads as the record, as the store reads it at the next start; the text itself is what is
// stored. A text that only a laxer reader takes would replace the device's record with one that reads as nothing.
template <class T>
void Prove(const std::string& name, const std::string& json) {
    std::string error;
    if (!Model::DAL::StoredRecord::FromText<T>(json, name, &error))
        zn::Fail("the cloud copy of {} does not read: {}", name, error.empty() ? "it is empty" : error);
}

// Runs one step of a sync: a step that fails ends the sync.
void RunStep(const std::function<void(const BrmLoadGameBackData&)>& step, const BrmLoadGameBackData& answer) {
    try {
        auto copy = step;
        if (copy) copy(answer);
    } catch (const std::exception& e) {
        zn::Log::Error("cloud download failed: {}", e.what());
        auto failed = PlatformSdk::SyncCloudFailedEvent;
        if (failed) failed();
    }
}

void Trace(std::string_view what) {
    if (Model::Logic::LGame::ShowLogInfo) zn::Log::Info("publisher service: {}", what);
}

struct Kept {
    std::string setting, achievement, otherStatus, table;
};

void WriteAll(const std::shared_ptr<Kept>& kept, const std::vector<statusTemp>& archives,
              const std::function<void()>& finished) {
    std::vector<std::pair<std::string, std::string>> files = {{"GameSetting", kept->setting},
                                                              {"Achievement", kept->achievement},
                                                              {"OtherStatus", kept->otherStatus},
                                                              {"GameStatusTable", kept->table}};
    for (const auto& a : archives) files.emplace_back(a.id, a.content);
    // Saves still waiting on the task are stored first; the cloud's list then replaces theirs.
    if (zn::Worker::Pending() > 0) zn::Worker::Drain();
    try {
        // All of them or none: a device that refuses one file keeps its own records whole.
        PlatformSdk::SaveFiles(files, false);
    } catch (const std::exception& e) {
        zn::Log::Error("cloud download failed: {}", e.what());
    }
    // The next save builds on the archive list now stored, not on the one the last save built.
    Model::DAL::StatusManager::Instance().LastBuiltGameList.reset();
    if (finished) finished();
}

}  // namespace

void PlatformSdk::UploadCloud(const std::string& name, const std::string& data, bool zip) {
    if (name.empty()) return;
    if (Model::Logic::LGame::ShowLogInfo) zn::Log::Info("upload to the cloud: {} {}", name, data);
    const std::string text = zip ? ZipHelper::GZipCompress(data) : data;
    if (Model::DAL::RunMode::InEditor) {
        SaveFile(name, text, true);
        return;
    }
    Trace(fmt::format("save named text {}", name));
    Sdk().SaveNamedText(name, text);
}

void PlatformSdk::DownloadCloud(const std::string& name, std::function<void(const BrmLoadGameBackData&)> callBack) {
    if (Model::DAL::RunMode::InEditor) {
        // The editor's cloud folder answers at once, so the callback is called here and not kept.
        BrmLoadGameBackData answer;
        answer.Code = 200;
        try {
            answer.Data = ReadFile(name, true);
        } catch (const std::exception& e) {
            zn::Log::Error("cloud download failed: {}", e.what());
            auto failed = SyncCloudFailedEvent;
            if (failed) failed();
            return;
        }
        RunStep(callBack, answer);
        return;
    }
    OnLoadGameBackEvent = std::move(callBack);
    Trace(fmt::format("load named text {}", name));
    Sdk().LoadNamedText(name);
}

void PlatformSdk::BrimlowReadStatusCallBack(const std::string& data) {
    BrmLoadGameBackData answer;
    std::vector<std::string> errors;
    if (!zn::FromJsonText(answer, data, &errors, zn::RecordReadOptions{.ignoreUnknownKeys = true})) {
        zn::Log::Error("cloud download failed: the answer does not read: {}", fmt::join(errors, "; "));
        auto failed = SyncCloudFailedEvent;
        if (failed) failed();
        return;
    }
    if (answer.Code != 200) {
        zn::Log::Error("cloud download failed with code {}", answer.Code);
        auto failed = SyncCloudFailedEvent;
        if (failed) failed();
        return;
    }
    RunStep(OnLoadGameBackEvent, answer);
}

void PlatformSdk::RecursionDownloadFile(std::vector<std::string> gid, std::vector<statusTemp> result,
                                        std::function<void(std::vector<statusTemp>)> allDownloadCallBack) {
    if (gid.empty()) {
        if (allDownloadCallBack) allDownloadCallBack(std::move(result));
        return;
    }
    const std::string name = gid.front() + kArchiveSuffix;
    DownloadCloud(name, [name, gid, result, allDownloadCallBack](const BrmLoadGameBackData& answer) mutable {
        std::string json = Decompress(name, answer.Data);
        Prove<IMGame>(name, json);
        result.push_back(statusTemp{name, std::move(json)});
        gid.erase(gid.begin());
        RecursionDownloadFile(std::move(gid), std::move(result), std::move(allDownloadCallBack));
    });
}

void PlatformSdk::SyncCloud(std::function<void()> syncCloudFinished) {
    if (PlatformType != kBrimlow) {
        if (syncCloudFinished) syncCloudFinished();
        return;
    }
    SyncCloudFailedEvent = syncCloudFinished;
    auto finished = std::move(syncCloudFinished);
    auto kept = std::make_shared<Kept>();

    auto onTable = [kept, finished](const BrmLoadGameBackData& answer) {
        kept->table = Decompress("GameStatusTable", answer.Data);
        if (zn::Json::Parse(kept->table).IsNull()) {
            if (finished) finished();
            return;
        }
        Prove<IMGameTableList>("GameStatusTable", kept->table);
        IMGameTableList list;
        zn::FromJsonText(list, kept->table, nullptr, zn::RecordReadOptions{.ignoreUnknownKeys = true});
        std::vector<std::string> ids;
        for (const auto& entry : list.List) {
            const std::string id = zn::Deref(entry.get(), "archive list entry").ID;
            // The ids become local file names: one that could leave the save folder ends the sync here.
            if (!zn::Files::IsSafeName(id + kArchiveSuffix)) zn::Fail("the archive id \"{}\" is not a safe name", id);
            ids.push_back(id);
        }
        RecursionDownloadFile(std::move(ids), {}, [kept, finished](const std::vector<statusTemp>& archives) {
            WriteAll(kept, archives, finished);
        });
    };
    auto onOtherStatus = [kept, onTable](const BrmLoadGameBackData& answer) {
        kept->otherStatus = Decompress("OtherStatus", answer.Data);
        Prove<IMOtherStatus>("OtherStatus", kept->otherStatus);
        DownloadCloud("GameStatusTable", onTable);
    };
    auto onAchievement = [kept, onOtherStatus](const BrmLoadGameBackData& answer) {
        kept->achievement = Decompress("Achievement", answer.Data);
        Prove<IMAchievementData>("Achievement", kept->achievement);
        DownloadCloud("OtherStatus", onOtherStatus);
    };
    auto onSetting = [kept, onAchievement](const BrmLoadGameBackData& answer) {
        kept->setting = Decompress("GameSetting", answer.Data);
        Prove<IMGameSetting>("GameSetting", kept->setting);
        DownloadCloud("Achievement", onAchievement);
    };
    DownloadCloud(StatusDateticksKey, [finished, onSetting](const BrmLoadGameBackData& answer) {
        const int64_t cloud = answer.Data.empty() ? 0 : ReadTicks(answer.Data, "cloud save stamp");
        const int64_t local = ReadTicks(zn::Prefs::Get(StatusDateticksKey, "0"), "local save stamp");
        if (local >= cloud) {
            if (finished) finished();
            return;
        }
        DownloadCloud("GameSetting", onSetting);
    });
}
