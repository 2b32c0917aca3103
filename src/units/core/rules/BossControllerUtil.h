#pragma once

#include <string>

#include "units/core/entities/BossType.h"

namespace Corvane::Gameplay::Unit {

// The boss rules the unit core needs so far: the two-letter code of a boss's specialisation in its
// class, which names its animation and effect assets.
class BossControllerUtil {
public:
    static std::string GetSpecAbreviation(Bosses::BossSpec specialisation, Bosses::BossClass bossClass);
};

}  // namespace Corvane::Gameplay::Unit
