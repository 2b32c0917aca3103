/*
 * Turns text arguments into the platform's format arguments and leaves the parsing to
 * CompositeFormat. FormatOrAsIs runs the same path but catches the error of a text that doesn't
 * fit.
 */
#include "core/util/TextFormat.h"

#include <stdexcept>
#include <vector>

#include "platform/log/LogSink.h"

namespace Corvane::Util {

std::string TextFormat::Format(std::string_view format, std::initializer_list<std::string_view> args) {
    // The span only borrows the list's views, which stay alive for the length of this call.
    return Format(format, std::span<const std::string_view>(args.begin(), args.size()));
}

std::string TextFormat::Format(std::string_view format, std::span<const std::string_view> list) {
    std::vector<Platform::FormatArgument> arguments;
    arguments.reserve(list.size());
    for (std::string_view text : list) arguments.push_back(Platform::FormatArgument::Of(text));
    return Platform::CompositeFormat::Format(format, arguments);
}

std::string TextFormat::FormatOrAsIs(std::string_view format, std::initializer_list<std::string_view> args) {
    try {
        return Format(format, args);
    } catch (const std::invalid_argument&) {
        Platform::Debug::LogWarning("A text does not fit its values: " + std::string(format));
        return std::string(format);
    }
}

}  // namespace Corvane::Util
