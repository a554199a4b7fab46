#include "utility/NotBuilt.h"

#include <mutex>
#include <set>
#include <utility>

#include "engine/core/Log.h"

void NotBuilt(const char* what, std::source_location where) {
    static std::mutex mutex;
    // A call site's file name is one literal for the whole run, so its address names it; looking it up
    // allocates nothing, which keeps hot paths that still reach a placeholder free of allocations.
    static std::set<std::pair<const char*, unsigned>> seen;
    {
        std::lock_guard lock(mutex);
        const std::pair<const char*, unsigned> site{where.file_name(), where.line()};
        if (seen.contains(site)) return;
        seen.insert(site);
    }
    zn::Log::Warn("not built yet: {} ({}:{})", what, where.file_name(), where.line());
}
