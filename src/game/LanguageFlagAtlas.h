#pragma once

#include <string>

#include "social/settings/ILanguageFlagAtlas.h"

namespace Corvane::Game {

// The language flags' atlas. The game's atlases are names the headless sprites carry; the flag
// atlas is held from the start, so every request answers at once with its name.
class LanguageFlagAtlas : public Social::Settings::ILanguageFlagAtlas {
public:
    static constexpr const char* FlagAtlasName = "FlagLanguageAtlas";

    void GetFlagLanguageIconAtlas(Loaded loaded) override {
        if (loaded) loaded(FlagAtlasName);
    }
};

}  // namespace Corvane::Game
