/*
 * Numbers the languages a device can report, 0 to 42, for records that carry a language, such as
 * GlobalMessageLocalization.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO {

// The system language; Hugarian and Hungarian name the one value 18.
enum class DeviceLanguage : std::int32_t {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    // Sharing a value with the next name means a switch cannot have a case for both.
    Hugarian = 18,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    // Unknown is 42, not zero: a value-initialised language is Afrikaans.
    Unknown = 42,
};

using DeviceLanguageFormatter = Wire::Formatter<DeviceLanguage>;

}  // namespace POCO
