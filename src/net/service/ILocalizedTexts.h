#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Network::Service {

// The localised texts as the server connection reads them.
class ILocalizedTexts {
public:
    virtual ~ILocalizedTexts() = default;
    // The asset manager has loaded the localisation bundle without error.
    virtual bool LoadedCorrectly() const = 0;
    // The entry of the current language's main table; nothing when the key is absent.
    virtual std::optional<std::string> MainText(std::string_view key) const = 0;
    // The current language's name as the platform spells it ("English", "ChineseSimplified").
    virtual std::string CurrentLanguageName() const = 0;
};

}  // namespace Corvane::Network::Service
