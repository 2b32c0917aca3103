#include "core/util/ILog.h"

#include <vector>

#include "core/util/DebugConsole.h"
#include "platform/log/LogSink.h"

namespace Corvane::Util::Logging {

void ILog::Info(std::string_view message) const { Write(message); }
void ILog::Debug(std::string_view message) const { Write(message); }
void ILog::Warn(std::string_view message) const { Write(message); }
void ILog::Error(std::string_view message) const { Write(message); }

void ILog::Write(std::string_view message) {
    ::Platform::Debug::Log(message);
    DebugConsole::Instance()->AddMessage(std::string(message), "warn");
}

std::string ILog::FormatMessage(std::string_view format, std::initializer_list<std::string> args) {
    const std::vector<std::string_view> values(args.begin(), args.end());
    std::string out;
    out.reserve(format.size());
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            const auto close = format.find('}', i + 1);
            if (close != std::string_view::npos) {
                // "{index}" or "{index:format}" / "{index,width}": the index picks the argument.
                const auto spec = format.substr(i + 1, close - i - 1);
                std::size_t index = 0;
                auto [end, ec] = std::from_chars(spec.data(), spec.data() + spec.size(), index);
                const bool validTail = end == spec.data() + spec.size() || *end == ':' || *end == ',';
                if (ec == std::errc() && end != spec.data() && validTail && index < values.size()) {
                    out += values[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace Corvane::Util::Logging
