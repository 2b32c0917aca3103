#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class LogLevel { Log, Warning, Error };

struct LogEntry {
    LogLevel Level = LogLevel::Log;
    std::string Message;
};

// The engine's log. Every message of the game ends here; the runner echoes it to the terminal and
// tests capture it to assert on what was said.
class LogSink {
public:
    static void Write(LogLevel level, std::string_view message);

    // Echo to standard error (the runner's readable log). Off by default so tests stay quiet.
    static void SetEcho(bool echo);
    static bool Echo();

    // Messages kept since the last Clear, oldest first; bounded so a long run cannot grow without end.
    static const std::vector<LogEntry>& Entries();
    static void Clear();
    static bool Contains(std::string_view fragment);
    static bool Contains(LogLevel level, std::string_view fragment);
    static std::size_t Count(LogLevel level);

    static constexpr std::size_t MaxKept = 10000;
};

// Unity-style entry points that game code calls.
namespace Debug {
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
}  // namespace Debug

}  // namespace Platform
