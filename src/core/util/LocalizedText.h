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
    // The text where the table keeps it, or none: for what reads a text while a level plays.
    using Finder = const std::string* (*)(std::string_view key);

    static void Install(Lookup lookup, Finder finder = nullptr) {
        _lookup = lookup;
        _finder = finder;
    }
    static std::string Get(std::string_view key) { return _lookup != nullptr ? _lookup(key) : std::string(); }
    // The same text as Get, unless it is empty: none then. Without a finder the lookup's copy is
    // kept until the next call.
    static const std::string* Find(std::string_view key) {
        if (_finder != nullptr) return _finder(key);
        if (_lookup == nullptr) return nullptr;
        _found = _lookup(key);
        return _found.empty() ? nullptr : &_found;
    }

private:
    static inline Lookup _lookup = nullptr;
    static inline Finder _finder = nullptr;
    static inline std::string _found;
};

}  // namespace Corvane::Util
