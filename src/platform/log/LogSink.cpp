#include "platform/log/LogSink.h"

#include "platform/log/LogTally.h"

#include <cstdio>

#include "platform/log/FirstReport.h"

namespace Platform {
namespace {
struct SinkState {
    std::vector<LogEntry> entries;
    // Texts with their room already made, taken by the lines written in a level: a warning first met
    // in a steady frame copies its line into one and allocates nothing.
    std::vector<std::string> spare;
    bool echo = false;
};
constexpr std::size_t SpareTexts = 64;
constexpr std::size_t SpareRoom = 192;
void FillSpare(SinkState& s) {
    if (s.spare.capacity() < SpareTexts) s.spare.reserve(SpareTexts);
    while (s.spare.size() < SpareTexts) s.spare.emplace_back().reserve(SpareRoom);
}
std::string TextOf(SinkState& s, std::string_view message) {
    if (s.spare.empty() || message.size() > s.spare.back().capacity()) return std::string(message);
    std::string text = std::move(s.spare.back());
    s.spare.pop_back();
    text.assign(message.data(), message.size());
    return text;
}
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
    if (s.entries.capacity() < MaxKept) {
        s.entries.reserve(MaxKept);
        FillSpare(s);
    }
    s.entries.push_back(LogEntry{level, TextOf(s, message)});
    LogTally::Add(level);
    if (s.echo) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    }
}

void LogSink::SetEcho(bool echo) { State().echo = echo; }
bool LogSink::Echo() { return State().echo; }
const std::vector<LogEntry>& LogSink::Entries() { return State().entries; }
void LogSink::Clear() {
    State().entries.clear();
    LogTally::Reset();
    // A cleared log starts again with its texts made ahead, as a fresh one does.
    FillSpare(State());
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
