#pragma once
// The engine's log. Every line goes to the sinks in order; tests add a sink to catch lines they did not expect.
#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace zn {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warn(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }

    static void Write(LogLevel level, std::string_view text);

    // Returns an id for RemoveSink. The standard-error sink is always there unless silenced.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    static void SetQuiet(bool quiet);  // silences standard error, keeps the other sinks
};

}  // namespace zn
