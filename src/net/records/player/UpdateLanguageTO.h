#pragma once

#include "net/records/base/Record.h"

namespace TO::Language {

// Changes the player's language, by its name.
struct UpdateLanguageTO {
    Wire::Text PlayerId;
    Wire::Text Language;

    static constexpr auto WireKeys = Wire::Keys<UpdateLanguageTO>(
        Wire::Key<0>(&UpdateLanguageTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&UpdateLanguageTO::Language, "Language"));
};

using UpdateLanguageTOFormatter = Wire::Formatter<UpdateLanguageTO>;

}  // namespace TO::Language
