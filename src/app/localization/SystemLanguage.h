#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Localization {

// The engine's system languages; the value is what the preference keeps, the name forms the text
// bundle's name and is what the server stores.
enum class SystemLanguage {
    Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6, Czech = 7,
    Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13, French = 14, German = 15,
    Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19, Indonesian = 20, Italian = 21, Japanese = 22,
    Korean = 23, Latvian = 24, Lithuanian = 25, Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29,
    Russian = 30, SerboCroatian = 31, Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36,
    Turkish = 37, Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42,
};

// The value's name ("English"); the number for a value outside the enumeration.
std::string ToString(SystemLanguage language);
// The value of a name as the server stores it ("English"); nothing for an unknown name.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);

}  // namespace Corvane::Localization
