/*
 * Gathers log lines other than Info through a sink that lives as long as the object; its end turns
 * each one that no expected part covers into a test failure.
 */
#include "support/LogWatch.h"

#include <gtest/gtest.h>

namespace zn::test {

LogWatch::LogWatch() {
    sink_ = Log::AddSink([this](LogLevel level, std::string_view text) {
        if (level != LogLevel::Info) lines_.emplace_back(text);
    });
}

LogWatch::~LogWatch() {
    Log::RemoveSink(sink_);
    for (auto& line : Unexpected()) ADD_FAILURE() << "unexpected log line: " << line;
}

void LogWatch::Expect(std::string part) { expected_.push_back(std::move(part)); }

std::vector<std::string> LogWatch::Unexpected() const {
    std::vector<std::string> out;
    for (auto& l : lines_) {
        bool ok = false;
        // Matching waits until this call, so an Expect made after the line was logged still covers
        // it.
        for (auto& e : expected_) ok = ok || l.find(e) != std::string::npos;
        if (!ok) out.push_back(l);
    }
    return out;
}

bool LogWatch::Saw(std::string_view part) const {
    for (auto& l : lines_)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace zn::test
