/*
 * Fetches texts of the main table for the player's operations; Format builds on Main, so a key
 * with no text goes through the formatter as its own pattern.
 */
#include "player/PlayerTexts.h"

#include <stdexcept>

#include "net/service/RequestServices.h"
#include "platform/log/LogSink.h"
#include "platform/text/CompositeFormat.h"

namespace Corvane::Players {

std::string PlayerTexts::Main(const std::string& key) {
    if (auto* texts = Network::Service::RequestServices::Texts) {
        if (auto text = texts->MainText(key)) return *text;
    }
    return key;
}

std::string PlayerTexts::Format(const std::string& key, std::span<const Platform::FormatArgument> arguments) {
    const std::string text = Main(key);
    try {
        return Platform::CompositeFormat::Format(text, arguments);
    } catch (const std::invalid_argument&) {
        // The log names the key, since the unfilled text alone would not tell which entry is
        // wrong.
        Platform::Debug::LogError("text \"" + key + "\" does not fit its arguments");
        return text;
    }
}

}  // namespace Corvane::Players
