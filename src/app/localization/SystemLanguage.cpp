/*
 * Converts between SystemLanguage values and their names through one table, where a name's
 * position is the enumeration's number.
 */
#include "app/localization/SystemLanguage.h"

#include <array>
#include <string_view>

namespace Corvane::Localization {

namespace {

// The order must match the enumeration: "English" stands at index 10 because English is 10. A name
// moved or inserted alone would shift the result of both functions.
constexpr std::array<std::string_view, 43> Names{
        "Afrikaans", "Arabic",    "Basque",     "Belarusian", "Bulgarian", "Catalan",  "Chinese",
        "Czech",     "Danish",    "Dutch",      "English",    "Estonian",  "Faroese",  "Finnish",
        "French",    "German",    "Greek",      "Hebrew",     "Hungarian", "Icelandic", "Indonesian",
        "Italian",   "Japanese",  "Korean",     "Latvian",    "Lithuanian", "Norwegian", "Polish",
        "Portuguese", "Romanian", "Russian",    "SerboCroatian", "Slovak", "Slovenian", "Spanish",
        "Swedish",   "Thai",      "Turkish",    "Ukrainian",  "Vietnamese", "ChineseSimplified",
        "ChineseTraditional", "Unknown"};

}  // namespace

std::string ToString(SystemLanguage language) {
    const int index = static_cast<int>(language);
    if (index < 0 || index >= static_cast<int>(Names.size())) return std::to_string(index);
    return std::string(Names[static_cast<std::size_t>(index)]);
}

// Matches the exact spelling, so "english" gives nothing, and neither does a number that ToString
// wrote for an outside value.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name) return static_cast<SystemLanguage>(i);
    }
    return std::nullopt;
}

}  // namespace Corvane::Localization
