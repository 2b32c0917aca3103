#include "app/localization/SystemLanguage.h"

#include <array>
#include <string_view>

namespace Corvane::Localization {

std::string ToString(SystemLanguage language) {
    static constexpr std::array<std::string_view, 43> Names{
        "Afrikaans", "Arabic",    "Basque",     "Belarusian", "Bulgarian", "Catalan",  "Chinese",
        "Czech",     "Danish",    "Dutch",      "English",    "Estonian",  "Faroese",  "Finnish",
        "French",    "German",    "Greek",      "Hebrew",     "Hungarian", "Icelandic", "Indonesian",
        "Italian",   "Japanese",  "Korean",     "Latvian",    "Lithuanian", "Norwegian", "Polish",
        "Portuguese", "Romanian", "Russian",    "SerboCroatian", "Slovak", "Slovenian", "Spanish",
        "Swedish",   "Thai",      "Turkish",    "Ukrainian",  "Vietnamese", "ChineseSimplified",
        "ChineseTraditional", "Unknown"};
    const int index = static_cast<int>(language);
    if (index < 0 || index >= static_cast<int>(Names.size())) return std::to_string(index);
    return std::string(Names[static_cast<std::size_t>(index)]);
}

}  // namespace Corvane::Localization
