#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace zn {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::mutex mutex;
    // Lines come from the background worker and the job threads too. Sinks get them one at a time, so a sink
    // needs no lock of its own; recursive, since a sink may log.
    std::recursive_mutex delivery;
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool quiet = false;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::vector<SinkEntry> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (!s.quiet) std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
        sinks = s.sinks;  // a sink may add or remove sinks
    }
    std::lock_guard deliver(s.delivery);
    for (auto& e : sinks) e.sink(level, text);
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.push_back({s.nextId, std::move(sink)});
    return s.nextId++;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetQuiet(bool quiet) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.quiet = quiet;
}

}  // namespace zn
