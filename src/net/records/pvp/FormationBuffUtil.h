#pragma once

#include <cstdint>

#include "net/records/pvp/FormationBuff.h"
#include "net/records/pvp/MultiplayerConfig.h"

namespace POCO::Multiplayer {

// The extra amount of a formation buff: the point its AttributeDV picks within the configured
// formation range of its stat, Min + DV x (Max - Min) / 100 in single precision, rounded half to
// even. Only attack and health buffs have a range; any other stat gets 0.
class FormationBuffUtil {
public:
    static std::int32_t ExtraAmount(const FormationBuff& buff, const MultiplayerConfig& config);
};

}  // namespace POCO::Multiplayer
