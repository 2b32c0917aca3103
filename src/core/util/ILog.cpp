/*
 * Sends a message of any level to the platform log and then to the debug console. The four level
 * methods and the header's format templates all end in Write, the templates after FormatMessage
 * has filled their placeholders.
 */
#include "core/util/ILog.h"

#include <stdexcept>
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
    std::vector<Platform::FormatArgument> values;
    for (const std::string& a : args) values.push_back(Platform::FormatArgument::Of(a));
    // The vector converts to the span overload and not to this one, so the call does not recurse.
    return FormatMessage(format, values);
}

std::string ILog::FormatMessage(std::string_view format, std::span<const Platform::FormatArgument> args) {
    try {
        return Platform::CompositeFormat::Format(format, args);
    } catch (const std::invalid_argument&) {
        // Only invalid_argument is handled here; other exceptions reach the caller.
        return std::string(format);
    }
}

}  // namespace Corvane::Util::Logging
