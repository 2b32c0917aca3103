#pragma once

#include <string>

#include "units/core/passives/PassiveSkillTemplatesSO.h"

namespace Corvane::Game {

// The passive skills' effect templates, read from the essential configuration bundle under the
// player-and-boss configuration's path; the effects' visuals are scene templates of LooksFolder.
class PassiveSkillTemplatesSource {
public:
    static constexpr const char* LooksFolder = "boss/passives";
    static bool Load(Gameplay::Unit::Passives::PassiveSkillTemplatesSO& templates, std::string& error);
};

}  // namespace Corvane::Game
