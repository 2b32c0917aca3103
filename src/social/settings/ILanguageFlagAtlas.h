#pragma once

#include <functional>
#include <string>

namespace Corvane::Social::Settings {

// The atlas of the language flags, as the icon atlas catalogue keeps it: the answer comes at once
// when the atlas is held, else once it has loaded. Installed by the composition root
// (game/LanguageFlagAtlas); without one the flag keeps the atlas its template gives it.
class ILanguageFlagAtlas {
public:
    using Loaded = std::function<void(const std::string& atlasName)>;

    virtual ~ILanguageFlagAtlas() = default;
    virtual void GetFlagLanguageIconAtlas(Loaded loaded) = 0;

    static inline ILanguageFlagAtlas* Current = nullptr;
};

}  // namespace Corvane::Social::Settings
