#include "platform/log/LogSink.h"

#include <cstdio>

#include "platform/log/FirstReport.h"

namespace Platform {
namespace {
struct SinkState {
    std::vector<LogEntry> entries;
    bool echo = false;
};
SinkState& State() {
    static SinkState state;
    return state;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "[warn] ";
        case LogLevel::Error: return "[error] ";
        case LogLevel::Log: break;
    }
    return "";
}
}  // namespace

void LogSink::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    if (s.entries.size() >= MaxKept) {
        s.entries.erase(s.entries.begin(), s.entries.begin() + static_cast<std::ptrdiff_t>(MaxKept / 2));
    }
    // Its whole room at once: a long run's log never grows its list line by line.
    if (s.entries.capacity() < MaxKept) s.entries.reserve(MaxKept);
    s.entries.push_back(LogEntry{level, std::string(message)});
    if (s.echo) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    }
}

void LogSink::SetEcho(bool echo) { State().echo = echo; }
bool LogSink::Echo() { return State().echo; }
const std::vector<LogEntry>& LogSink::Entries() { return State().entries; }
void LogSink::Clear() {
    State().entries.clear();
    FirstReport::Forget();
}

bool LogSink::Contains(std::string_view fragment) {
    for (const auto& e : State().entries) {
        if (e.Message.find(fragment) != std::string::npos) return true;
    }
    return false;
}

bool LogSink::Contains(LogLevel level, std::string_view fragment) {
    for (const auto& e : State().entries) {
        if (e.Level == level && e.Message.find(fragment) != std::string::npos) return true;
    }
    return false;
}

std::size_t LogSink::Count(LogLevel level) {
    std::size_t n = 0;
    for (const auto& e : State().entries) n += e.Level == level ? 1 : 0;
    return n;
}

namespace Debug {
void Log(std::string_view message) { LogSink::Write(LogLevel::Log, message); }
void LogWarning(std::string_view message) { LogSink::Write(LogLevel::Warning, message); }
void LogError(std::string_view message) { LogSink::Write(LogLevel::Error, message); }
}  // namespace Debug

}  // namespace Platform
