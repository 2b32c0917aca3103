#pragma once

#include <string>

#include "social/settings/ILanguageFlagAtlas.h"

namespace Corvane::Game {

// The language flags' atlas from the registry's atlas manager, which loads it once from the bundle
// its configuration names and keeps it. Without a manager, or while the atlas cannot be had, nothing
// answers and the flag keeps the atlas its template gives it.
class LanguageFlagAtlas : public Social::Settings::ILanguageFlagAtlas {
public:
    void GetFlagLanguageIconAtlas(Loaded loaded) override;
};

}  // namespace Corvane::Game
