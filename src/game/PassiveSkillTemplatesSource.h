#pragma once

#include <string>

#include "units/core/passives/PassiveSkillTemplatesAsset.h"

namespace Corvane::Game {

// The passive skills' effect templates, read from the essential configuration bundle under the
// player-and-boss configuration's path.
class PassiveSkillTemplatesSource {
public:
    static bool Load(Gameplay::Unit::Passives::PassiveSkillTemplatesAsset& templates, std::string& error);
};

}  // namespace Corvane::Game
