#include "units/core/rules/BossControllerUtil.h"

namespace Corvane::Gameplay::Unit {

std::string BossControllerUtil::GetSpecAbreviation(Bosses::BossSpec specialisation, Bosses::BossClass bossClass) {
    using Bosses::BossClass;
    using Bosses::BossSpec;
    if (specialisation == BossSpec::AnySpec) return "AnySpec";
    const int column = bossClass == BossClass::Warrior ? 0 : bossClass == BossClass::Mage ? 1 : bossClass == BossClass::Archer ? 2 : -1;
    if (column < 0) return {};
    static const char* const codes[3][3] = {{"2H", "ST", "BW"}, {"DW", "WB", "CB"}, {"SS", "OB", "RF"}};
    switch (specialisation) {
        case BossSpec::SpecOne: return codes[0][column];
        case BossSpec::SpecTwo: return codes[1][column];
        case BossSpec::SpecThree: return codes[2][column];
        default: return {};
    }
}

}  // namespace Corvane::Gameplay::Unit
