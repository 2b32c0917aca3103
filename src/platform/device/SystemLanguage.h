#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace Platform {

// The names of the platform's language enumeration, as records and the localisation spell them.
class SystemLanguage {
public:
    static constexpr std::array<std::string_view, 43> Names = {
        "Afrikaans", "Arabic",   "Basque",    "Belarusian", "Bulgarian",    "Catalan",          "Chinese",
        "Czech",     "Danish",   "Dutch",     "English",    "Estonian",     "Faroese",          "Finnish",
        "French",    "German",   "Greek",     "Hebrew",     "Hungarian",    "Icelandic",        "Indonesian",
        "Italian",   "Japanese", "Korean",    "Latvian",    "Lithuanian",   "Norwegian",        "Polish",
        "Portuguese", "Romanian", "Russian",  "SerboCroatian", "Slovak",    "Slovenian",        "Spanish",
        "Swedish",   "Thai",     "Turkish",   "Ukrainian",  "Vietnamese",   "ChineseSimplified", "ChineseTraditional",
        "Unknown"};

    // Exactly a member's name (letter case counts).
    static bool IsName(std::string_view text) {
        return std::find(Names.begin(), Names.end(), text) != Names.end();
    }
};

}  // namespace Platform
