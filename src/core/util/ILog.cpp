#include "core/util/ILog.h"

#include <vector>

#include "core/util/DebugConsole.h"
#include "core/util/TextFormat.h"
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
    return TextFormat::Format(format, std::span<const std::string_view>(values));
}

}  // namespace Corvane::Util::Logging
