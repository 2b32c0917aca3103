/*
 * Turns a fault's text, such as "delay:250", into a Fault, or into a message saying why it can't
 * be one. The text is trimmed, split at its first colon into name and argument, and matched
 * against the known names. Numbers go through ParseInt and then a range check of their own.
 * `problem` is written on failure alone, so the returned optional, not the string, tells whether
 * the parse worked.
 */
#include "Fault.h"

#include <charconv>

namespace DevServer {

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    // A first non-blank character guarantees a last one, so this length can't wrap: " a b\n" has
    // first 1 and last 3, giving 3 characters.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "50x" stops at the x and is refused. Empty,
    // overflowing, space-led and "+5" texts fail too.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<Fault> Fault::Parse(std::string_view text, std::string& problem) {
    text = Trim(text);
    const auto colon = text.find(':');
    // Without a colon, substr takes npos and the name is the whole text. Later colons stay in the
    // argument: "business:a:b" gives "a:b".
    const std::string_view name = text.substr(0, colon);
    const bool hasArgument = colon != std::string_view::npos;
    const std::string_view argument = hasArgument ? text.substr(colon + 1) : std::string_view();

    Fault fault;
    // Status keeps its default of 500 here. "status500:" counts as having an argument, even an
    // empty one, and falls through to the unknown fault.
    if (name == "status500" && !hasArgument) {
        fault.What = Kind::Status;
    } else if (name == "status") {
        const auto status = ParseInt(argument);
        if (!status || *status < 400 || *status > 599) {
            problem = "status needs a code from 400 to 599";
            return std::nullopt;
        }
        fault.What = Kind::Status;
        fault.Status = *status;
    } else if (name == "empty" && !hasArgument) {
        fault.What = Kind::EmptyBody;
    } else if (name == "garbage" && !hasArgument) {
        fault.What = Kind::Garbage;
    } else if (name == "nil" && !hasArgument) {
        fault.What = Kind::Nil;
    } else if (name == "trickle") {
        const auto rate = ParseInt(argument);
        if (!rate || *rate < 1 || *rate > 1000) {
            problem = "trickle needs 1 to 1000 bytes a second";
            return std::nullopt;
        }
        fault.What = Kind::Trickle;
        fault.BytesPerSecond = *rate;
    } else if (name == "business") {
        fault.What = Kind::BusinessError;
        if (hasArgument) {
            // Bare "business" keeps the default Error, while "business:" is refused.
            if (argument.empty()) {
                problem = "business needs an error text after the colon";
                return std::nullopt;
            }
            fault.Error = std::string(argument);
        }
    } else if (name == "maintenance" && !hasArgument) {
        fault.What = Kind::Maintenance;
    } else if (name == "delay") {
        const auto ms = ParseInt(argument);
        if (!ms || *ms < 0 || *ms > MaxDelayMs) {
            problem = "delay needs milliseconds from 0 to " + std::to_string(MaxDelayMs);
            return std::nullopt;
        }
        fault.What = Kind::Delay;
        fault.DelayMs = *ms;
    } else {
        problem = "unknown fault '" + std::string(text) +
                  "' (status500, status:N, empty, garbage, nil, business[:TEXT], maintenance, delay:MS)";
        return std::nullopt;
    }
    return fault;
}

}  // namespace DevServer
