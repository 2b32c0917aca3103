/*
 * Looks up texts in the main localization table and fills their numbered placeholders; Format is
 * Of followed by Compose.
 */
#include "social/friends/FriendTexts.h"

#include <stdexcept>
#include <vector>

#include "app/localization/LocalizationUtil.h"
#include "platform/text/CompositeFormat.h"

namespace Corvane::Social {

std::string FriendTexts::Of(std::string_view key) {
    // The table pointer can be null, and the key is then returned just as for a missing entry.
    const auto& table = Localization::LocalizationUtil::Main;
    if (table != nullptr) {
        auto it = table->Data.find(std::string(key));
        if (it != table->Data.end()) return it->second;
    }
    return std::string(key);
}

std::string FriendTexts::Format(std::string_view key, const std::string& value) { return Compose(Of(key), {value}); }

std::string FriendTexts::Compose(const std::string& text, std::initializer_list<std::string> values) {
    std::vector<Platform::FormatArgument> arguments;
    // Values go in as arguments, so braces inside a value are not read as placeholders.
    for (const auto& value : values) arguments.push_back(Platform::FormatArgument::Of(value));
    try {
        return Platform::CompositeFormat::Format(text, arguments);
    } catch (const std::invalid_argument&) {
        // An authored text with a stray brace shows as written.
        return text;
    }
}

}  // namespace Corvane::Social
