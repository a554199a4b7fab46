#include "platform/StatManager.h"

#include <charconv>
#include <exception>
#include <string_view>

#include "Model/Logic/gate/LGame.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/io/Http.h"
#include "platform/BuildSettings.h"

namespace {

std::string& Held() {
    static std::string id;
    return id;
}

// Fills the path's "{0}".."{3}" with the values, each percent-encoded.
std::string Fill(std::string_view path, const std::string (&values)[4]) {
    std::string out;
    for (size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '{' && i + 2 < path.size() && path[i + 2] == '}' && path[i + 1] >= '0' && path[i + 1] <= '3') {
            out += zn::Http::Escape(values[path[i + 1] - '0']);
            i += 2;
        } else {
            out += path[i];
        }
    }
    return out;
}

bool IsWebAddress(std::string_view base) { return base.starts_with("http://") || base.starts_with("https://"); }

void Send(const char* path, const std::string& type, const std::string& value, const std::string& otherInfo) {
    try {
        const std::string& base = BuildSettings::Current().statisticsAddress;
        if (base.empty()) return;
        if (!IsWebAddress(base)) {
            zn::Log::Warn("the statistics address is no web address; no statistic is sent");
            return;
        }
        zn::HttpOptions options;
        options.timeoutSeconds = StatManager::TimeoutSeconds;
        options.connectTimeoutSeconds = StatManager::ConnectTimeoutSeconds;
        zn::Http::Send(StatManager::RequestAddress(base, path, type, value, otherInfo), options);
    } catch (const std::exception& e) {
        if (Model::Logic::LGame::ShowLogInfo) zn::Log::Info("set stat error:{}", e.what());
    }
}

}  // namespace

const std::string& StatManager::guid() {
    std::string& id = Held();
    if (!id.empty()) return id;
    id = zn::Prefs::Get(kIdPreference);
    if (id.empty()) {
        id = zn::Guid::New();
        zn::Prefs::Set(kIdPreference, id);
        zn::Prefs::Save();
    }
    return id;
}

std::string StatManager::RequestAddress(const std::string& base, const std::string& path, const std::string& type,
                                        const std::string& value, const std::string& otherInfo) {
    if (base.empty()) return "";
    const std::string values[4] = {guid(), type, value, otherInfo};
    std::string url = base;
    if (url.back() != '/') url += '/';
    return url + Fill(path, values);
}

void StatManager::SetIntStat(const std::string& type, int intValue, const std::string& otherInfo) {
    Send("Stat/SetIntStat?uid={0}&type={1}&intValue={2}&otherInfo={3}", type, std::to_string(intValue), otherInfo);
}

void StatManager::SetFloatStat(const std::string& type, float floatValue, const std::string& otherInfo) {
    // The shortest text that reads back as the same float, in no locale: "0.5", "12.25", "1e-05".
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, floatValue).ptr;
    Send("Stat/SetFloatStat?uid={0}&type={1}&floatValue={2}&otherInfo={3}", type, std::string(text, end), otherInfo);
}

void StatManager::SetStringStat(const std::string& type, const std::string& stringValue, const std::string& otherInfo) {
    Send("Stat/SetStringStat?uid={0}&type={1}&stringValue={2}&otherInfo={3}", type, stringValue, otherInfo);
}
