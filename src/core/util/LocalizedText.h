#pragma once

#include <string>
#include <string_view>

namespace Corvane::Util {

// How the core reads a text of the current language without standing on the localisation: through
// the lookup the localisation provides, which the composition root installs. Until then every text
// reads as the empty text, as it does before the tables are loaded.
class LocalizedText {
public:
    using Lookup = std::string (*)(std::string_view key);

    static void Install(Lookup lookup) { _lookup = lookup; }
    static std::string Get(std::string_view key) { return _lookup != nullptr ? _lookup(key) : std::string(); }

private:
    static inline Lookup _lookup = nullptr;
};

}  // namespace Corvane::Util
