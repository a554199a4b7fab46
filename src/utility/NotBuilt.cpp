#include "utility/NotBuilt.h"

#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Log.h"

void NotBuilt(const char* what, std::source_location where) {
    static std::mutex mutex;
    static std::set<std::pair<std::string, unsigned>> seen;
    {
        std::lock_guard lock(mutex);
        if (!seen.emplace(where.file_name(), where.line()).second) return;
    }
    zn::Log::Warn("not built yet: {} ({}:{})", what, where.file_name(), where.line());
}
